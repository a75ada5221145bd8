#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "linkPackets.h"
#include "loopbackPeer.h"
#include "passwordDigest.h"
#include "relayHandshake.h"
#include "tst_link.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// The identity the relay's challenge hands out; packets through the relay carry it as their remote
// identity.
const RemoteId kRelayIdentity = {10, 20, 30, 40};
// Nothing listens here: a local connect to it fails at once.
const QString kNoUnitAddress = QStringLiteral("127.0.0.253");

// The facade with its relay client pointed at a relay on loopback.
struct FacadeRig {
    LoopbackPeer relay;
    TOrvantaZELData data;
    // Held by pointer so TRC is built only after relay.listen has fixed the host and port written
    // into settings.
    std::unique_ptr<TRC> rc;

    FacadeRig() {
        // Answering every connection with a challenge at once lets the relay client finish its
        // handshake as soon as it connects.
        relay.onConnection = [](LoopbackPeer& peer) { peer.send(relayChallenge(1, kRelayIdentity, {1, 2, 3, 4})); };
        if (!relay.listen())
            qFatal("no loopback port for the stand-in relay");
        TRemoteSettings settings;
        settings.relayHost = relay.host();
        settings.relayPort = relay.port();
        rc = std::make_unique<TRC>(data, settings);
    }
    // Lets the relay client's background attempt run now and waits for the handshake answer.
    void relayOnline() {
        // Calls the reconnect slot directly rather than waiting for FTimerReconnect, so the test
        // does not depend on its interval.
        rc->RCProxyClientRemote().OnReconnect();
        // next yields a code-0 packet on timeout, so a missing answer fails the comparison below.
        const TRCDataObject answer = relay.next();
        QCOMPARE(answer.a->Command, appcmd::kRelayHandshakeAnswer);
        QVERIFY(rc->RCProxyClientRemote().Online());
    }
};

// Which client the last command went to shows in its send packet.
bool lastCommandWas(const TRCClientRemote& client, Byte code, Byte data0) {
    // Reads the client's send buffer, which holds the last packet built, so no socket traffic is
    // needed; Data[0] tells this command apart from earlier ones.
    return client.SendBuffer().a->Command == code && client.SendBuffer().a->Data[0] == data0;
}

} // namespace

void TestFacade::creation() {
    FacadeRig rig;
    TRC& rc = *rig.rc;
    QVERIFY(!rc.LastConnectionLocal());
    // No cloud login yet, so all ten ID bytes are zero.
    QCOMPARE(MyIdText(*rc.RCProxyClientRemote().SendBuffer().a), QByteArray(kMyIdSize, '\0'));
    QCOMPARE(rc.RCProxyClientRemote().CommandRouterRemote(), &rc.RCCommandRouterRemote());
    // Until the first connect only the relay client, which commands go to, reaches the router.
    QCOMPARE(rc.RCLocalClientRemote().CommandRouterRemote(), nullptr);
    QCOMPARE(rc.RCLocalClientRemote().Port(), kLocalPort);
    QCOMPARE(rc.RCProxyClientRemote().Port(), rig.relay.port());
    // The relay is wanted from start-up on.
    QVERIFY(rc.RCProxyClientRemote().findChild<QTimer*>("FTimerReconnect")->isActive());
}

void TestFacade::routingFollowsLastConnectCall_data() {
    QTest::addColumn<QStringList>("connects");
    QTest::addColumn<bool>("toLocal");
    QTest::newRow("no connect yet") << QStringList{} << false;
    QTest::newRow("cloud") << QStringList{"cloud"} << false;
    QTest::newRow("local") << QStringList{"local"} << true;
    QTest::newRow("local that failed") << QStringList{"local", "wait for failure"} << true;
    QTest::newRow("local, then cloud") << QStringList{"local", "cloud"} << false;
    QTest::newRow("local, then cloud with a short ID") << QStringList{"local", "cloud short"} << false;
    QTest::newRow("local, then cloud with a long ID") << QStringList{"local", "cloud long"} << false;
    QTest::newRow("cloud, then local") << QStringList{"cloud", "local"} << true;
}

void TestFacade::routingFollowsLastConnectCall() {
    QFETCH(QStringList, connects);
    QFETCH(bool, toLocal);
    FacadeRig rig;
    TRC& rc = *rig.rc;
    // Steps run in order and only the last connect call decides routing, even a local one whose
    // connection to the dead address has already failed.
    for (const QString& step : connects) {
        if (step == "cloud")
            rc.ConnectCloudRemote(QStringLiteral("a123456789"), QStringLiteral("x"));
        else if (step == "cloud short")
            rc.ConnectCloudRemote(QStringLiteral("a12345678"), QStringLiteral("x"));
        else if (step == "cloud long")
            rc.ConnectCloudRemote(QStringLiteral("a1234567890"), QStringLiteral("x"));
        else if (step == "local")
            rc.ConnectLocalRemote(kNoUnitAddress, QStringLiteral("x"));
        else if (step == "wait for failure")
            QTRY_COMPARE(rc.RCLocalClientRemote().State(), QAbstractSocket::UnconnectedState);
    }
    QCOMPARE(rc.LastConnectionLocal(), toLocal);

    // ChangeScene(42) must land in exactly one of the two send buffers, the one the last connect
    // chose.
    rc.ChangeScene(42);
    QCOMPARE(lastCommandWas(rc.RCLocalClientRemote(), appcmd::kChangeScene, 42), toLocal);
    QCOMPARE(lastCommandWas(rc.RCProxyClientRemote(), appcmd::kChangeScene, 42), !toLocal);
}

void TestFacade::cloudLoginNeedsTenCharacters_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("sent");
    QTest::newRow("ten") << "aK3m9Q0zT1" << true;
    QTest::newRow("nine") << "aK3m9Q0zT" << false;
    QTest::newRow("eleven") << "aK3m9Q0zT1x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFacade::cloudLoginNeedsTenCharacters() {
    QFETCH(QString, id);
    QFETCH(bool, sent);
    FacadeRig rig;
    rig.relayOnline();
    // Only a ten-character ID makes ConnectCloudRemote send the login and return true; other
    // lengths send nothing.
    QCOMPARE(rig.rc->ConnectCloudRemote(id, QStringLiteral("senha")), sent);
    // Something always follows, so a login packet would have to come before it.
    QVERIFY(rig.rc->HelloAndGetStatus());

    // With a login, the password packet comes first and carries the ID, the relay's identity and
    // the password digest; the Hello after it also carries the ID, while without a login its ID
    // bytes stay zero.
    TRCDataObject first = rig.relay.next();
    if (sent) {
        QCOMPARE(first.a->Command, appcmd::kSendPassword);
        QCOMPARE(MyIdText(*first.a), id.toLatin1());
        QCOMPARE(RemoteIdOf(*first.a), kRelayIdentity);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(first.a->Data), kPasswordDigestSize),
                 zel::PasswordDigest(QStringLiteral("senha")));
        first = rig.relay.next();
    }
    QCOMPARE(first.a->Command, appcmd::kHelloAndGetStatus);
    QCOMPARE(MyIdText(*first.a), sent ? id.toLatin1() : QByteArray(kMyIdSize, '\0'));
}

void TestFacade::startEditColorSendsTwoPackets() {
    FacadeRig rig;
    rig.relayOnline();
    // Non-zero levels first, so a blank SetEditColor that merely resent the old packet would show
    // them.
    QVERIFY(rig.rc->SetEditColor(1, 2, 3, 4, 5, 6, 7, 8)); // levels a stale packet would still carry
    QCOMPARE(rig.relay.next().a->Command, appcmd::kSetEditColor);

    // StartEditColor sends two packets in order: a SetEditColor with all eight levels zero, then
    // the start command with parameter 0.
    QVERIFY(rig.rc->StartEditColor());
    const TRCDataObject blank = rig.relay.next();
    QCOMPARE(blank.a->Command, appcmd::kSetEditColor);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(blank.a->Data), 8), QByteArray(8, '\0'));
    const TRCDataObject start = rig.relay.next();
    QCOMPARE(start.a->Command, appcmd::kStartEditColor);
    QCOMPARE(start.a->Parameter[0], Byte(0));
}

void TestFacade::payloadsFromFacadeObjects() {
    FacadeRig rig;
    rig.relayOnline();
    auto& dataToSend = rig.rc->RCCommandRouterRemote().DataToSend;
    // Two different patterns, i * 3 and 255 - i, so SendPage and SetEditScene each show which
    // object they copied from.
    for (int i = 0; i < kDataSize; ++i) {
        dataToSend[i] = static_cast<Byte>(i * 3);
        rig.rc->EditPartsObject.a->Data[i] = static_cast<Byte>(255 - i);
    }

    QVERIFY(rig.rc->SendPage(513));
    const TRCDataObject page = rig.relay.next();
    QCOMPARE(page.a->Command, appcmd::kSendPage);
    QCOMPARE(PageNumber(*page.a), 513);
    QVERIFY(std::equal(dataToSend.begin(), dataToSend.end(), page.a->Data));

    QVERIFY(rig.rc->SetEditScene());
    const TRCDataObject scene = rig.relay.next();
    QCOMPARE(scene.a->Command, appcmd::kSetEditScene);
    QVERIFY(std::equal(scene.a->Data, scene.a->Data + kDataSize, rig.rc->EditPartsObject.a->Data));
}

void TestFacade::disconnectRemoteKeepsConnection() {
    FacadeRig rig;
    rig.relayOnline();
    QVERIFY(rig.rc->ConnectCloudRemote(QStringLiteral("a123456789"), QStringLiteral("x")));
    // DisconnectRemote clears the unit ID in the relay client's buffer but leaves the relay
    // connection open and online.
    rig.rc->DisconnectRemote();
    QCOMPARE(MyIdText(*rig.rc->RCProxyClientRemote().SendBuffer().a), QByteArray(kMyIdSize, '\0'));
    QVERIFY(rig.rc->RCProxyClientRemote().Online());
    QVERIFY(rig.relay.isConnected());
}

void TestFacade::unitPacketProcessedFromEitherClient() {
    FacadeRig rig;
    rig.relayOnline();
    QSignalSpy processed(rig.rc.get(), &TRC::unitPacketProcessed);
    // The keep-alive goes first on the same connection as the status, so a single processed signal
    // shows the keep-alive raised none.
    rig.relay.send(relayKeepAlive(kRelayIdentity)); // the relay's own: not a unit's packet
    rig.relay.send(unitStatus(kRelayIdentity, 9));
    QVERIFY(processed.wait(5000));
    QCOMPARE(processed.count(), 1);
    QCOMPARE(rig.rc->RCCommandRouterRemote().ZELBaseVersion, 9);

    // The local client is wired the same way; a unit on its port is needed to show it.
    LoopbackPeer unit;
    unit.onConnection = [](LoopbackPeer& peer) { peer.send(unitGreeting(0, zelId("aLOCAL0001"), {7, 7, 7, 7})); };
    if (!unit.listen(QHostAddress(QStringLiteral("127.0.0.72")), kLocalPort))
        QSKIP("the local unit port is taken on 127.0.0.72");
    rig.rc->ConnectLocalRemote(unit.host(), QStringLiteral("x"));
    QCOMPARE(unit.next().a->Command, appcmd::kSendPassword);
    unit.send(unitPacket(unitcmd::kLoginCanEdit, {7, 7, 7, 7}));
    QVERIFY(processed.wait(5000));
    QCOMPARE(processed.count(), 2);
    QCOMPARE(rig.rc->RCCommandRouterRemote().TakeLoginAnswer(), int(unitcmd::kLoginCanEdit));
}

namespace {

// The facade logged in on a local stand-in unit at `address` under identity {7, 7, 7, 7}.
bool localLogin(FacadeRig& rig, LoopbackPeer& unit, const char* address) {
    unit.onConnection = [](LoopbackPeer& peer) { peer.send(unitGreeting(0, zelId("aLOCAL0001"), {7, 7, 7, 7})); };
    if (!unit.listen(QHostAddress(QLatin1String(address)), kLocalPort))
        return false;
    rig.rc->ConnectLocalRemote(unit.host(), QStringLiteral("x"));
    // False when the port cannot be bound, which callers turn into a skip, or when the first
    // packet back is not the password; no login answer is sent.
    return unit.next().a->Command == appcmd::kSendPassword;
}

} // namespace

void TestFacade::relayPacketsNeverReachALocalSession() {
    FacadeRig rig;
    rig.relayOnline();
    LoopbackPeer unit;
    if (!localLogin(rig, unit, "127.0.0.74"))
        QSKIP("the local unit port is taken on 127.0.0.74");
    TRCCommandRouterRemote& router = rig.rc->RCCommandRouterRemote();
    QSignalSpy processed(rig.rc.get(), &TRC::unitPacketProcessed);
    // Relay status and page-stored packets arriving during a local session must be dropped.
    rig.relay.send(unitStatus(kRelayIdentity, 9));
    rig.relay.send(unitPacket(unitcmd::kPageStored, kRelayIdentity));
    // The relay client still keeps its own connection alive.
    rig.relay.send(relayKeepAlive(kRelayIdentity));
    // The keep-alive answer comes back after the two packets above were read from the same
    // connection, so by now they would have been processed had they been passed on.
    QCOMPARE(rig.relay.next().a->Command, appcmd::kRelayKeepAlive);
    QCOMPARE(processed.count(), 0);
    QVERIFY(!router.TakeNewStatus());
    QVERIFY(!router.TakeSendAnswer());
    // The unit in use still speaks.
    unit.send(unitStatus({7, 7, 7, 7}, 3));
    QVERIFY(processed.wait(5000));
    QCOMPARE(router.ZELBaseVersion, 3);
}

// A unit that answers twice per page: the second answer, read before the next page went out or
// left over from the page before, never counts for the next page; a refusal among them is kept.
void TestFacade::pageAnswersCountOnlyAfterTheirPage() {
    FacadeRig rig;
    LoopbackPeer unit;
    if (!localLogin(rig, unit, "127.0.0.75"))
        QSKIP("the local unit port is taken on 127.0.0.75");
    TRCCommandRouterRemote& router = rig.rc->RCCommandRouterRemote();
    QSignalSpy processed(rig.rc.get(), &TRC::unitPacketProcessed);
    // An answer with no page sent counts for none.
    unit.send(unitPacket(unitcmd::kPageStored, {7, 7, 7, 7}));
    QVERIFY(processed.wait(5000));
    QVERIFY(!router.TakeSendAnswer());

    QVERIFY(rig.rc->SendPage(4));
    QCOMPARE(unit.next().a->Command, appcmd::kSendPage);
    unit.send(unitPacket(unitcmd::kPageStored, {7, 7, 7, 7}));
    QTRY_COMPARE(processed.count(), 2);
    QVERIFY(router.TakeSendAnswer());
    QVERIFY(router.SendStatus());
    // The refusal comes after the stored answer was taken: it yields no new send answer and leaves
    // SendStatus true, but TakeLateRefusal reports it once.
    unit.send(unitPacket(unitcmd::kPageNotStored, {7, 7, 7, 7})); // a second answer to page 4
    QTRY_COMPARE(processed.count(), 3);
    QVERIFY(!router.TakeSendAnswer());
    QVERIFY(router.SendStatus());
    QVERIFY(router.TakeLateRefusal());
    QVERIFY(!router.TakeLateRefusal());
}

void TestFacade::refusedConnectionIsKnownAtOnce() {
    FacadeRig rig;
    QVERIFY(!rig.rc->ConnectionRefused());
    rig.rc->ConnectLocalRemote(kNoUnitAddress, QStringLiteral("x"));
    // A local connect to an address with no listener is expected to be known refused within a
    // second.
    QTRY_VERIFY_WITH_TIMEOUT(rig.rc->ConnectionRefused(), 1000);
    // A new connect starts clean.
    rig.rc->ConnectLocalRemote(kNoUnitAddress, QStringLiteral("x"));
    QVERIFY(!rig.rc->ConnectionRefused());
}

void TestFacade::anotherRemoteIsEditing_data() {
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("proxyFlag");
    QTest::addColumn<int>("editor"); // every byte of the editing remote's identity
    QTest::addColumn<bool>("other");
    // This connection is {7, 7, 7, 7}, locally or through the relay.
    QTest::newRow("unit not editing") << true << 0 << 0 << 9 << false;
    QTest::newRow("local, this connection") << true << 1 << 0 << 7 << false;
    QTest::newRow("local, another local remote") << true << 1 << 0 << 9 << true;
    QTest::newRow("local, same number through the relay") << true << 1 << 255 << 7 << true;
    QTest::newRow("relay, this connection") << false << 1 << 255 << 7 << false;
    QTest::newRow("relay, another relay remote") << false << 1 << 255 << 9 << true;
    QTest::newRow("relay, same number on the local network") << false << 1 << 0 << 7 << true;
    QTest::newRow("no identity yet") << false << 1 << 255 << -1 << true;
}

void TestFacade::anotherRemoteIsEditing() {
    QFETCH(bool, local);
    QFETCH(int, mode);
    QFETCH(int, proxyFlag);
    QFETCH(int, editor);
    QFETCH(bool, other);
    FacadeRig rig;
    TRC& rc = *rig.rc;
    // Connecting to the dead address is enough to make the local client the connection in use; the
    // fields below are set by hand, so no unit is needed.
    if (local)
        rc.ConnectLocalRemote(kNoUnitAddress, QStringLiteral("x"));
    TRCClientRemote& mine = local ? static_cast<TRCClientRemote&>(rc.RCLocalClientRemote())
                                  : static_cast<TRCClientRemote&>(rc.RCProxyClientRemote());
    // With editor -1 this connection's index is filled with -1 and the unit reports 255 in every
    // byte, and the row expects another remote.
    mine.MyRemoteIndex.fill(editor < 0 ? -1 : 7);
    TRCCommandRouterRemote& router = rc.RCCommandRouterRemote();
    router.ZELMode = mode;
    router.ZELRemoteEditProxy = Byte(proxyFlag);
    router.ZELRemoteEdit.fill(Byte(editor < 0 ? 255 : editor));
    QCOMPARE(rc.AnotherRemoteIsEditing(), other);
}
