/*
 * Builds a QCoreApplication and hands the seven zelctl test classes to zelrtest::runAll, whose
 * result becomes the exit code.
 */
#include "multiTestMain.h"
#include "tst_zelctl.h"
#include "tst_zelctlFixtureTypes.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestZelctl, TestZelctlFiles, TestZelctlOnline, TestZelctlHistory, TestZelctlUnits,
                            TestZelctlReport, TestZelctlFixtureTypes>(argc, argv);
}
