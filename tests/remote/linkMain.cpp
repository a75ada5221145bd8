/*
 * Creates the QCoreApplication the socket tests need and hands the six link test classes to
 * runAll, whose result becomes the exit code.
 */
#include "multiTestMain.h"
#include "tst_link.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestLocalClient, TestRelayClient, TestFacade, TestLanDiscovery, TestRemoteSettings,
                           TestLinkWithZelsim>(
        argc, argv);
}
