/*
 * Runs the seven protocol test classes through runAll under one QCoreApplication and exits with
 * whatever runAll returns.
 */
#include "multiTestMain.h"
#include "tst_remote.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestPacket, TestCommandBuilders, TestRingBuffer, TestPacketCutter, TestCommandRouter,
                            TestUnitNetRules, TestCloudZelId>(argc, argv);
}
