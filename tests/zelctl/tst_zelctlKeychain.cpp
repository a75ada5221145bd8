// zelctl takes the password the window saved for a ZEL ID from the desktop's secret store: run in a
// D-Bus session of its own with gnome-keyring (see CMakeLists.txt), against the stand-in unit behind
// the stand-in relay.

#include "keychainVault.h"
#include "workingFolder.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"
#include "zelctlProcess.h"

#include <QTest>

using namespace zelrtest;

class TestZelctlKeychain : public QObject {
    Q_OBJECT
private slots:
    void passwordFromTheSecretStore() {
        WorkingFolder folder("[network]\nrelayhost=127.0.0.74\n[cloudconnections]\nlast=a123456789\n");
        TZelSimRelayConfig relayConfig;
        relayConfig.address = QHostAddress("127.0.0.74");
        TZelSimRelay relay(relayConfig);
        TZelSimUnitConfig unitConfig;
        unitConfig.address = QHostAddress("127.0.0.73");
        unitConfig.relayAddress = relayConfig.address;
        TZelSimUnit unit(unitConfig);
        QVERIFY(relay.Start() && unit.Start());
        QVERIFY(waitUntil([&] { return unit.IsRegisteredWithRelay(); }, 5000));

        // Saved as the window saves it: the run-only password under the unit's ID.
        TKeychainVault vault;
        bool stored = false;
        vault.Store("a123456789", "qarbeno", [&](bool ok) { stored = ok; });
        QVERIFY(waitUntil([&] { return stored; }, 10000));

        QProcessEnvironment extra;
        extra.insert("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        const ZelctlResult r = runZelctl(folder.path(), {"--cloud", "a123456789", "status"}, extra);
        QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
        QVERIFY2(r.outText().contains("login:          run scenes only"), qPrintable(r.outText()));

        // An ID the window never saved has no password there: without a terminal, zelctl says so.
        const ZelctlResult other = runZelctl(folder.path(), {"--cloud", "a000000001", "status"}, extra);
        QCOMPARE(other.exitCode, 2);
        QVERIFY2(other.errText().contains("no password"), qPrintable(other.errText()));
        vault.Remove("a123456789");
    }
};

QTEST_GUILESS_MAIN(TestZelctlKeychain)
#include "tst_zelctlKeychain.moc"
