#include "multiTestMain.h"
#include "tst_zelsim.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestZelSimUnit, TestZelSimUnitSettings, TestZelSimUnitSetup, TestZelSimFaults, TestZelSimRelay, TestZelSimOptions>(
        argc, argv);
}
