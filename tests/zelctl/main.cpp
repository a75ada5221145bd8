#include "multiTestMain.h"
#include "tst_zelctl.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestZelctl, TestZelctlFiles, TestZelctlOnline, TestZelctlHistory, TestZelctlUnits,
                            TestZelctlReport>(argc, argv);
}
