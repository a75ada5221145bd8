/*
 * Runs the eight settings test classes in one QApplication process through zelrtest::runAll,
 * passing the command line along.
 */
#include "multiTestMain.h"
#include "tst_settings.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return zelrtest::runAll<TestUnitCommands, TestUnitNetwork, TestImageSettings, TestUnitBackup, TestDMXTest,
                            TestUnitQuestions, TestUnitHistory, TestUnitReports>(argc, argv);
}
