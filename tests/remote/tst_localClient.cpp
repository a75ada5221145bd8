/*
 * Tests TRCLocalClientRemote against a LoopbackPeer that acts as the unit. UnitRig listens on
 * loopback, greets each new connection with kUnitId and a fresh identity, and the client answers
 * the greeting with a password packet, which tests read with unit.next(). Packets after the
 * greeting go to the rig's router, and the packetRouted signal counts them. The tests cover the
 * greeting code, packets for other identities, reconnection after a drop, Close, a second Open,
 * sending before the connection is up, and sending with no host.
 */
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "linkPackets.h"
#include "loopbackPeer.h"
#include "passwordDigest.h"
#include "tst_link.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace zel::rc;
using namespace zelrtest;

namespace {

const ZelId kUnitId = zelId("aB3xY9kLm0");
const RemoteId kFirstIdentity = {1, 2, 3, 4};
// Non-ASCII, so the digest is checked on more than plain ASCII text.
const QString kPassword = QStringLiteral("segredo-ção");

// A unit on loopback that greets every new connection with its ID and a fresh identity.
struct UnitRig {
    LoopbackPeer unit;
    TRCCommandRouterRemote router{nullptr};
    std::unique_ptr<TRCLocalClientRemote> client;
    // Read when a connection arrives, so a test may set it after construction but before login.
    Byte greetingCode = 0;

    UnitRig() {
        // The lambda keeps this, so a UnitRig must stay where it was built.
        unit.onConnection = [this](LoopbackPeer& peer) { peer.send(unitGreeting(greetingCode, kUnitId, identity())); };
        if (!unit.listen())
            qFatal("no loopback port for the stand-in unit");
        client = std::make_unique<TRCLocalClientRemote>(unit.port());
        client->SetCommandRouterRemote(&router);
    }
    // Each connection gets its own identity: 1,2,3,4 then 2,3,4,5 ...
    RemoteId identity() const {
        // connections() already includes the new one: the first gives n = 0, so 1,2,3,4, and the
        // second gives 2,3,4,5.
        const Byte n = static_cast<Byte>(unit.connections() - 1);
        return {static_cast<Byte>(1 + n), static_cast<Byte>(2 + n), static_cast<Byte>(3 + n), static_cast<Byte>(4 + n)};
    }
    // Opens the client and takes the password packet the greeting brings.
    TRCDataObject login(const QString& password = kPassword) {
        client->Open(unit.host(), password);
        return unit.next();
    }
};

// Found by object name; null if the client has no such timer.
QTimer* autoReconnectTimer(TRCClientRemote& client) { return client.findChild<QTimer*>("FTimerAutoReconnect"); }

void verifyPasswordPacket(const TRCDataObject& packet, const RemoteId& identity, const QString& password) {
    // The packet must echo the identity from the greeting and the unit ID. Its first
    // kPasswordDigestSize data bytes must equal the password digest.
    QCOMPARE(packet.a->Command, appcmd::kSendPassword);
    QCOMPARE(RemoteIdOf(*packet.a), identity);
    QCOMPARE(MyIdText(*packet.a), bytesOf(kUnitId));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(packet.a->Data), kPasswordDigestSize),
             zel::PasswordDigest(password));
}

} // namespace

void TestLocalClient::loginAnswers_data() {
    QTest::addColumn<int>("greetingCode");
    QTest::addColumn<int>("answer");
    // The greeting's code is the unit's choice: a code that means something later (status, page)
    // must still be taken as the greeting, and never reach the router.
    QTest::newRow("can edit, greeting 0") << 0 << int(unitcmd::kLoginCanEdit);
    QTest::newRow("view only, greeting looks like status") << int(unitcmd::kStatus) << int(unitcmd::kLoginViewOnly);
    QTest::newRow("refused, greeting looks like a page") << int(unitcmd::kPage) << int(unitcmd::kLoginRefused);
    // 200 is any code with no other meaning: the greeting is still taken as a greeting.
    QTest::newRow("too many remotes, greeting 200") << 200 << int(unitcmd::kLoginTooManyRemotes);
}

void TestLocalClient::loginAnswers() {
    QFETCH(int, greetingCode);
    QFETCH(int, answer);
    UnitRig rig;
    rig.greetingCode = static_cast<Byte>(greetingCode);
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);

    const TRCDataObject password = rig.login();
    verifyPasswordPacket(password, kFirstIdentity, kPassword);
    QCOMPARE(rig.client->MD5(), zel::PasswordDigest(kPassword));
    QVERIFY(rig.client->Authenticated());
    QCOMPARE(rig.client->GetLocalZELID(), QStringLiteral("aB3xY9kLm0"));
    QCOMPARE(rig.client->MyRemoteIndex, (std::array<int, 4>{1, 2, 3, 4}));
    auto* socket = rig.client->findChild<QTcpSocket*>("FTCPClient");
    // Low delay must be set on the socket so small packets go out at once.
    QCOMPARE(socket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);

    rig.unit.send(unitPacket(static_cast<Byte>(answer), kFirstIdentity));
    QVERIFY(routed.wait(5000));
    // Only the login answer was routed, not the greeting before it.
    QCOMPARE(routed.count(), 1); // the greeting was not routed
    QCOMPARE(rig.router.TakeLoginAnswer(), answer);
    QVERIFY(!rig.router.TakeNewStatus());
    QVERIFY(!rig.router.TakePageReceived());
}

void TestLocalClient::foreignRemoteIdIgnored() {
    UnitRig rig;
    rig.login();
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);

    // Sent in this order, so when the second one is routed the first one has been looked at.
    rig.unit.send(unitStatus({9, 9, 9, 9}, 99));
    rig.unit.send(unitStatus(kFirstIdentity, 7));
    QVERIFY(routed.wait(5000));
    QCOMPARE(routed.count(), 1);
    QCOMPARE(rig.router.ZELBaseVersion, 7);
}

void TestLocalClient::reconnectsAfterUnitDrops() {
    UnitRig rig;
    rig.login();
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);

    QElapsedTimer sinceDrop;
    sinceDrop.start();
    rig.unit.drop();
    // The drop must be noticed within 900 ms.
    QTRY_COMPARE_WITH_TIMEOUT(rig.client->MyRemoteIndex[0], -1, 900);
    QVERIFY(!rig.client->Authenticated());

    // The client comes back on its own within 2.5 s of the drop and sends the kept password with
    // the new identity.
    QVERIFY(rig.unit.waitForConnections(2, 3000));
    QVERIFY2(sinceDrop.elapsed() < 2500, qPrintable(QString::number(sinceDrop.elapsed())));
    const RemoteId secondIdentity = {2, 3, 4, 5};
    verifyPasswordPacket(rig.unit.next(), secondIdentity, kPassword);
    QCOMPARE(rig.client->MyRemoteIndex, (std::array<int, 4>{2, 3, 4, 5}));

    rig.unit.send(unitPacket(unitcmd::kLoginCanEdit, secondIdentity));
    QVERIFY(routed.wait(5000));
    QCOMPARE(rig.router.TakeLoginAnswer(), int(unitcmd::kLoginCanEdit));
}

void TestLocalClient::closeStopsReconnection() {
    UnitRig rig;
    rig.login();
    // After Close the reconnect timer must be stopped, or the client would dial the unit again.
    rig.client->Close();
    QVERIFY(rig.unit.waitForDrop());
    QTRY_COMPARE(rig.client->State(), QAbstractSocket::UnconnectedState);
    QCOMPARE(rig.client->MyRemoteIndex[0], -1);
    QVERIFY(!autoReconnectTimer(*rig.client)->isActive());
}

void TestLocalClient::openReplacesConnection() {
    UnitRig rig;
    rig.login();
    // Another login on the same client, as when the user tries again with another password: the
    // old connection is closed first (connecting a connected socket would do nothing).
    rig.client->Open(rig.unit.host(), QStringLiteral("outra"));
    QVERIFY(rig.unit.waitForConnections(2));
    verifyPasswordPacket(rig.unit.next(), {2, 3, 4, 5}, QStringLiteral("outra"));
    // Reopening must leave no reconnect pending from the replaced connection.
    QVERIFY(!autoReconnectTimer(*rig.client)->isActive());
}

void TestLocalClient::sendDuringConnectIsBuffered() {
    // The peer never greets, so the socket may still be connecting when the packet is sent; it
    // must be held and delivered once connected.
    LoopbackPeer unit; // silent: no greeting
    QVERIFY(unit.listen());
    TRCLocalClientRemote client(unit.port());
    client.Open(unit.host(), kPassword);
    QVERIFY(client.State() != QAbstractSocket::ConnectedState);
    QVERIFY(client.HelloAndGetStatus());
    QCOMPARE(unit.next().a->Command, appcmd::kHelloAndGetStatus);
}

void TestLocalClient::sendWithoutHostFails() {
    // Built with no port and never opened: each send fails and the socket stays unconnected.
    TRCLocalClientRemote client;
    QVERIFY(!client.HelloAndGetStatus());
    QVERIFY(!client.SendPassword(kPassword));
    QCOMPARE(client.State(), QAbstractSocket::UnconnectedState);
}
