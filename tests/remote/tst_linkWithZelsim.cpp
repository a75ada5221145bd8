// The link against the stand-in unit and relay, over loopback, through the facade as the main
// window uses it.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "lanDiscovery.h"
#include "tst_link.h"
#include "zelClock.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <functional>
#include <memory>

using namespace zel::rc;

namespace {

// Taken from TDefaultPasswords; the localLogin rows show admin gets kLoginCanEdit and exec gets
// kLoginViewOnly.
const QString kAdmin = zel::TDefaultPasswords{}.admin;
const QString kExec = zel::TDefaultPasswords{}.exec;
// Each party has its own loopback address, so sockets bound to one address never clash with
// another party's.
const QHostAddress kLocalUnitAddress(QStringLiteral("127.0.0.83"));
const QHostAddress kRelayAddress(QStringLiteral("127.0.0.81"));
const QHostAddress kCloudUnitAddress(QStringLiteral("127.0.0.82"));
const QString kCloudUnitId = QStringLiteral("a000000082");

// The unit is returned even when Start fails, after a warning with its ErrorString, so callers
// must check IsRunning themselves.
std::unique_ptr<TZelSimUnit> startUnit(TZelSimUnitConfig config) {
    auto unit = std::make_unique<TZelSimUnit>(std::move(config));
    if (!unit->Start())
        qWarning("stand-in unit: %s", qPrintable(unit->ErrorString()));
    return unit;
}

// Default settings except for relayHost, which is the relay client's target.
TRemoteSettings relayAt(const QHostAddress& address) {
    TRemoteSettings settings;
    settings.relayHost = address.toString();
    return settings;
}

// Waits for the next packet the router handles and returns its login answer, if it was one.
int nextLoginAnswer(TRC& rc) {
    // The spy is made before waiting so a packet handled right away is still counted; -2 comes
    // back when nothing is processed within 5000 ms, so the comparison fails instead of hanging.
    QSignalSpy processed(&rc, &TRC::unitPacketProcessed);
    return processed.wait(5000) ? rc.RCCommandRouterRemote().TakeLoginAnswer() : -2;
}

// The router's flags are read-and-clear, so each is read once per poll.
bool waitForFlag(const std::function<bool()>& readAndClear) { return QTest::qWaitFor(readAndClear, 5000); }

// A relay, and a unit that registers with it, both on loopback.
struct CloudRig {
    TZelSimRelay relay{TZelSimRelayConfig{kRelayAddress, false, 10000}};
    std::unique_ptr<TZelSimUnit> unit;
    // Declared before rc, so it is destroyed after rc, which is built from it.
    TOrvantaZELData data;
    std::unique_ptr<TRC> rc;

    // Order matters: the relay must listen before the unit registers with it. The unit has
    // discovery off so it answers no probes, and true comes back only once the unit is registered,
    // within 5 s.
    bool start() {
        if (!relay.Start()) {
            qWarning("stand-in relay: %s", qPrintable(relay.ErrorString()));
            return false;
        }
        TZelSimUnitConfig config;
        config.zelId = kCloudUnitId;
        config.address = kCloudUnitAddress;
        config.relayAddress = kRelayAddress;
        config.discovery = false;
        unit = startUnit(config);
        rc = std::make_unique<TRC>(data, relayAt(kRelayAddress));
        return unit->IsRunning() && QTest::qWaitFor([&] { return unit->IsRegisteredWithRelay(); }, 5000);
    }
    // OnReconnect starts the handshake; success needs both sides to agree, with exactly one remote
    // online at the relay.
    bool clientOnline() {
        rc->RCProxyClientRemote().OnReconnect();
        return QTest::qWaitFor([&] { return rc->RCProxyClientRemote().Online() && relay.OnlineRemoteCount() == 1; },
                               5000);
    }
};

} // namespace

// Undoes zel::clock::freezeAt from relaySilenceAndNewHandshake, so later tests run on real time.
void TestLinkWithZelsim::cleanup() { zel::clock::useSystemTime(); }

void TestLinkWithZelsim::localLogin_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("maxRemotes");
    QTest::addColumn<int>("answer");
    QTest::newRow("administrator: may edit") << kAdmin << 4 << int(unitcmd::kLoginCanEdit);
    QTest::newRow("run-only: may view") << kExec << 4 << int(unitcmd::kLoginViewOnly);
    QTest::newRow("wrong password") << "errada" << 4 << int(unitcmd::kLoginRefused);
    // maxRemotes 0 means even the administrator password is turned away with kLoginTooManyRemotes.
    QTest::newRow("too many remotes") << kAdmin << 0 << int(unitcmd::kLoginTooManyRemotes);
}

void TestLinkWithZelsim::localLogin() {
    QFETCH(QString, password);
    QFETCH(int, maxRemotes);
    QFETCH(int, answer);
    TZelSimUnitConfig config;
    config.address = kLocalUnitAddress;
    config.maxRemotes = maxRemotes;
    config.discovery = false;
    const auto unit = startUnit(config);
    QVERIFY(unit->IsRunning());
    TOrvantaZELData data;
    // Nothing listens at kRelayAddress in this test; only the local client talks.
    TRC rc(data, relayAt(kRelayAddress)); // no relay there: the relay client is not used here

    rc.ConnectLocalRemote(kLocalUnitAddress.toString(), password);
    QCOMPARE(nextLoginAnswer(rc), answer);
    // The unit ID comes from the greeting, so it is known even when the password is refused.
    QCOMPARE(rc.RCLocalClientRemote().GetLocalZELID(), config.zelId);
    if (answer != unitcmd::kLoginCanEdit)
        return;

    QVERIFY(rc.HelloAndGetStatus());
    // TakeNewStatus clears the flag it reads, so it is polled through waitForFlag rather than read
    // twice.
    QVERIFY(waitForFlag([&] { return rc.RCCommandRouterRemote().TakeNewStatus(); }));
    QCOMPARE(rc.RCCommandRouterRemote().ZELPDStatus, int(kPenDriveValid));
    QCOMPARE(rc.RCCommandRouterRemote().ZELBaseVersion, int(unit->Image().ZELBegin.BaseVersion));
}

void TestLinkWithZelsim::unitDropIsFollowedByNewLogin() {
    TZelSimUnitConfig config;
    config.address = kLocalUnitAddress;
    config.discovery = false;
    const auto unit = startUnit(config);
    QVERIFY(unit->IsRunning());
    TZelSimFaults faults;
    // The unit serves one page, then closes the connection.
    faults.dropAfterPages = 1;
    unit->SetFaults(faults);
    TOrvantaZELData data;
    TRC rc(data, relayAt(kRelayAddress));
    rc.ConnectLocalRemote(kLocalUnitAddress.toString(), kAdmin);
    QCOMPARE(nextLoginAnswer(rc), int(unitcmd::kLoginCanEdit));
    // A copy of the identity from the first greeting, compared after the new login.
    const auto firstIdentity = rc.RCLocalClientRemote().MyRemoteIndex;

    // The unit serves the page, then drops the connection.
    QVERIFY(rc.RequestPage(0));
    QVERIFY(waitForFlag([&] { return rc.RCCommandRouterRemote().TakePageReceived(); }));
    // MyRemoteIndex[0] set to -1 marks that the connection was lost.
    QTRY_COMPARE(rc.RCLocalClientRemote().MyRemoteIndex[0], -1);
    QElapsedTimer sinceDrop;
    sinceDrop.start();

    // No new ConnectLocalRemote call: the client logs in again by itself with the password it
    // kept, within 2.5 s of the drop.
    QCOMPARE(nextLoginAnswer(rc), int(unitcmd::kLoginCanEdit));
    QVERIFY2(sinceDrop.elapsed() < 2500, qPrintable(QString::number(sinceDrop.elapsed())));
    QVERIFY(rc.RCLocalClientRemote().MyRemoteIndex != firstIdentity);
    // Only the new session is counted; the dropped one is gone from the unit.
    QCOMPARE(unit->LoggedInCount(), 1);
}

void TestLinkWithZelsim::cloudLoginAndStatus() {
    CloudRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.clientOnline());

    // Keep-alives while no unit is chosen: the relay drops a remote that did not answer the
    // previous one by the next tick.
    int answers = 0;
    // Counts only the keep-alive answers the relay logs as coming from a remote.
    rig.relay.Log().SetSink([&answers](const QString& line) {
        if (line.contains(QStringLiteral("<- remote ")) && line.contains(QStringLiteral("KeepAliveAnswer")))
            ++answers;
    });
    // Each of three ticks must be answered before the next, so a missed answer would get the
    // remote dropped.
    for (int tick = 1; tick <= 3; ++tick) {
        rig.relay.KeepAliveTick();
        QTRY_COMPARE(answers, tick);
    }
    // The third tick was answered, so this fourth one keeps the remote online.
    rig.relay.KeepAliveTick();
    QCOMPARE(rig.relay.OnlineRemoteCount(), 1);
    QVERIFY(rig.rc->RCProxyClientRemote().Online());
    // Keep-alives are answered by the relay client and never reach the router.
    QCOMPARE(rig.rc->RCCommandRouterRemote().LastPacketReceived, TRCCommandRouterRemote::NeverReceived());

    QVERIFY(rig.rc->ConnectCloudRemote(kCloudUnitId, kAdmin));
    QCOMPARE(nextLoginAnswer(*rig.rc), int(unitcmd::kLoginCanEdit));
    QVERIFY(rig.rc->HelloAndGetStatus());
    QVERIFY(waitForFlag([&] { return rig.rc->RCCommandRouterRemote().TakeNewStatus(); }));
    QCOMPARE(rig.rc->RCCommandRouterRemote().ZELBaseVersion, int(rig.unit->Image().ZELBegin.BaseVersion));
}

void TestLinkWithZelsim::relaySilenceAndNewHandshake() {
    // With the clock frozen, advanceMs and the direct ProxyTimeout call stand in for 21 s of
    // waiting.
    zel::clock::freezeAt(QDateTime::currentDateTime());
    CloudRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.clientOnline());
    QVERIFY(rig.rc->ConnectCloudRemote(kCloudUnitId, kAdmin));
    QCOMPARE(nextLoginAnswer(*rig.rc), int(unitcmd::kLoginCanEdit));

    TZelSimFaults silent;
    silent.relaySilent = true;
    rig.relay.SetFaults(silent);
    zel::clock::advanceMs(21000);
    rig.rc->RCProxyClientRemote().ProxyTimeout();
    QVERIFY(!rig.rc->RCProxyClientRemote().Online());
    // The relay also drops the remote that went quiet.
    QTRY_COMPARE(rig.relay.OnlineRemoteCount(), 0);

    rig.relay.SetFaults({});
    // After the drop a fresh handshake is needed before the link is online again.
    QVERIFY(rig.clientOnline()); // a new challenge answered
    // The unit is still the one chosen before: a password alone logs in again.
    QVERIFY(rig.rc->RCProxyClientRemote().SendPassword(kAdmin));
    QCOMPARE(nextLoginAnswer(*rig.rc), int(unitcmd::kLoginCanEdit));
}

void TestLinkWithZelsim::discoveryFindsTwoUnits() {
    std::vector<std::unique_ptr<TZelSimUnit>> units;
    int answers = 0;
    // Two units at separate loopback addresses; their log sinks count each discovery answer.
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        TZelSimUnitConfig config;
        config.address = QHostAddress(QString::fromLatin1(address));
        units.push_back(startUnit(config));
        QVERIFY(units.back()->IsRunning());
        units.back()->Log().SetSink([&answers](const QString& line) {
            if (line.contains(QStringLiteral("discovery: answered")))
                ++answers;
        });
    }
    // No port given; the late answer below goes to kDiscoveryPort, where the probe socket listens.
    TLanDiscovery discovery(QHostAddress(QStringLiteral("127.255.255.255")));
    QSignalSpy found(&discovery, &TLanDiscovery::unitFound);

    discovery.Probe();
    QTRY_VERIFY(discovery.Found().contains(QStringLiteral("127.0.0.2")) &&
                discovery.Found().contains(QStringLiteral("127.0.0.3")));
    discovery.Probe();
    // Two probes answered by two units gives 4.
    QTRY_COMPARE(answers, 4);
    // Both units have answered again; an answer sent now arrives after theirs, so once it is
    // listed their second answers have been taken, and must not have been listed twice.
    QUdpSocket late;
    QVERIFY(late.bind(QHostAddress(QStringLiteral("127.0.0.4")), 0));
    // A single kDiscoveryAnswer byte from a third address is enough to be listed.
    late.writeDatagram(QByteArray(1, kDiscoveryAnswer), QHostAddress::LocalHost, kDiscoveryPort);
    QTRY_VERIFY(discovery.Found().contains(QStringLiteral("127.0.0.4")));
    QCOMPARE(discovery.Found().count(QStringLiteral("127.0.0.2")), 1);
    QCOMPARE(discovery.Found().count(QStringLiteral("127.0.0.3")), 1);
    // unitFound fires once per listed address, never for a repeat answer.
    QCOMPARE(found.count(), discovery.Found().size());
}
