/*
 * Runs the five configuration test classes in one process, under a Qt core application.
 */
#include "multiTestMain.h"
#include "tst_config.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestConfigJson, TestConfigDiff, TestConfigCheck, TestConfigSchedule, TestConfigReport>(
        argc, argv);
}
