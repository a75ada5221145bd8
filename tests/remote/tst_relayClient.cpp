/*
 * Drives TRCProxyClientRemote against a LoopbackPeer that plays the relay. RelayRig listens on
 * loopback, challenges each new connection and builds a client wired to a TRCCommandRouterRemote.
 * goOnline runs the background attempt and returns the client's handshake answer. Tests then
 * exchange packets and check the client's named timers, Online, MyRemoteIndex and what reaches the
 * router. Tests that depend on time freeze zel::clock, and cleanup restores system time after each
 * test, so the silence limit can be checked to the millisecond.
 */
#include "classRCCommandRouterRemote.h"
#include "classRCProxyClientRemote.h"
#include "linkPackets.h"
#include "loopbackPeer.h"
#include "relayHandshake.h"
#include "tst_link.h"
#include "zelClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// The same challenge goes out on every connection, so every answer must carry
// RelayAnswer(kChallenge).
const std::array<Byte, 4> kChallenge = {0x01, 0x80, 0xFE, 0x33};

// A relay on loopback that challenges every new connection with a fresh identity
// (10,20,30,40 for the first, 11,21,31,41 for the second, ...).
struct RelayRig {
    LoopbackPeer relay;
    TRCCommandRouterRemote router{nullptr};
    std::unique_ptr<TRCProxyClientRemote> client;
    // Cleared to hold the challenge back, so a test can see a connected client that is not yet
    // online.
    bool challengeAtOnce = true;

    RelayRig() {
        relay.onConnection = [this](LoopbackPeer& peer) {
            if (challengeAtOnce)
                peer.send(challenge());
        };
        if (!relay.listen())
            qFatal("no loopback port for the stand-in relay");
        client = std::make_unique<TRCProxyClientRemote>(relay.host(), relay.port());
        client->SetCommandRouterRemote(&router);
    }
    // Called once the new connection is counted: connection 1 gives n = 0, connection 2 gives n =
    // 1.
    RemoteId identity() const {
        const Byte n = static_cast<Byte>(relay.connections() - 1);
        return {static_cast<Byte>(10 + n), static_cast<Byte>(20 + n), static_cast<Byte>(30 + n),
                static_cast<Byte>(40 + n)};
    }
    TRCDataObject challenge() const { return relayChallenge(77, identity(), kChallenge); }
    // Lets the background attempt run now and takes the handshake answer.
    TRCDataObject goOnline() {
        // OnReconnect starts the attempt without waiting for FTimerReconnect. next() then waits
        // for the client's first packet, its answer to the challenge.
        client->OnReconnect();
        return relay.next();
    }
};

// Looks the timer up by object name, so the tests rely on those names; a name not found gives
// null.
QTimer* timer(TRCClientRemote& client, const char* name) { return client.findChild<QTimer*>(name); }

// The answer must echo the identity from the challenge, answer its bytes and carry the unit id.
void verifyHandshakeAnswer(const TRCDataObject& answer, const RemoteId& identity, const QByteArray& unitId) {
    QCOMPARE(answer.a->Command, appcmd::kRelayHandshakeAnswer);
    QCOMPARE(RemoteIdOf(*answer.a), identity);
    QCOMPARE(HandshakeBytes(*answer.a), RelayAnswer(kChallenge));
    QCOMPARE(MyIdText(*answer.a), unitId);
}

// Before any unit id is set, the id field holds kMyIdSize zero bytes.
const QByteArray kNoUnit(kMyIdSize, '\0');

} // namespace

void TestRelayClient::cleanup() { zel::clock::useSystemTime(); }

void TestRelayClient::backgroundAttemptTimers() {
    RelayRig rig;
    QTimer* reconnect = timer(*rig.client, "FTimerReconnect");
    QVERIFY(reconnect->isActive()); // from creation on, without any call
    QCOMPARE(reconnect->interval(), kRelayFirstAttemptMs);
    QVERIFY(!timer(*rig.client, "FTimerProxyTimeout")->isActive());
    QCOMPARE(rig.relay.connections(), 0);

    rig.goOnline();
    QCOMPARE(reconnect->interval(), kRelayRetryMs);
    QVERIFY(reconnect->isActive());
    QVERIFY(timer(*rig.client, "FTimerProxyTimeout")->isActive());

    // Open switches the attempts to kRelayOpenMs; Close stops them, and the relay sees the
    // connection drop.
    rig.client->Open();
    QCOMPARE(reconnect->interval(), kRelayOpenMs);
    rig.client->Close();
    QVERIFY(!reconnect->isActive());
    QVERIFY(rig.relay.waitForDrop());
}

void TestRelayClient::handshakeAnswer() {
    RelayRig rig;
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);
    QVERIFY(!rig.client->Online());

    verifyHandshakeAnswer(rig.goOnline(), {10, 20, 30, 40}, kNoUnit);
    QVERIFY(rig.client->Online());
    QCOMPARE(rig.client->MyRemoteIndex, (std::array<int, 4>{10, 20, 30, 40}));
    QCOMPARE(routed.count(), 0);
    // The handshake alone neither emits packetRouted nor stamps the router's receive time.
    QCOMPARE(rig.router.LastPacketReceived, TRCCommandRouterRemote::NeverReceived());
}

void TestRelayClient::keepAliveAnsweredNeverRouted() {
    RelayRig rig;
    rig.goOnline();
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);
    const RemoteId identity = {10, 20, 30, 40};

    // The keep-alive is answered with Parameter[0] zero, and, as the count below shows, is never
    // routed.
    rig.relay.send(relayKeepAlive(identity));
    const TRCDataObject answer = rig.relay.next();
    QCOMPARE(answer.a->Command, appcmd::kRelayKeepAlive);
    QCOMPARE(answer.a->Parameter[0], Byte(0));
    QCOMPARE(RemoteIdOf(*answer.a), identity);
    QCOMPARE(MyIdText(*answer.a), kNoUnit); // no unit chosen, answered all the same

    rig.relay.send(unitStatus(identity, 5));
    QVERIFY(routed.wait(5000));
    QCOMPARE(routed.count(), 1); // only the status
    QCOMPARE(rig.router.ZELBaseVersion, 5);
}

void TestRelayClient::foreignRemoteIdDropped() {
    RelayRig rig;
    rig.goOnline();
    QSignalSpy routed(rig.client.get(), &TRCClientRemote::packetRouted);

    // Both packets tagged with another identity are dropped; only the status with the client's own
    // identity is routed, so the version is 7, not 99.
    rig.relay.send(relayKeepAlive({1, 1, 1, 1}));
    rig.relay.send(unitStatus({1, 1, 1, 1}, 99));
    rig.relay.send(unitStatus({10, 20, 30, 40}, 7));
    QVERIFY(routed.wait(5000));
    QCOMPARE(routed.count(), 1);
    QCOMPARE(rig.router.ZELBaseVersion, 7);
    // Checked after the later status was routed, so an answer to the foreign keep-alive would have
    // been sent before it.
    QVERIFY(rig.relay.received.isEmpty()); // the foreign keep-alive went unanswered
}

void TestRelayClient::silenceClosesConnection_data() {
    QTest::addColumn<int>("silentMs");
    QTest::addColumn<bool>("closed");
    // Silence is counted in whole seconds: 20.999 s counts as 20, and only 21 s passes the limit.
    QTest::newRow("20 s") << 20000 << false;
    QTest::newRow("20.999 s, still 20 whole seconds") << 20999 << false;
    QTest::newRow("21 s") << 21000 << true;
}

void TestRelayClient::silenceClosesConnection() {
    QFETCH(int, silentMs);
    QFETCH(bool, closed);
    // The clock is frozen before the rig exists, so the last receive time and the advance share
    // one base; ProxyTimeout is then called directly.
    zel::clock::freezeAt(QDateTime::currentDateTime());
    RelayRig rig;
    rig.goOnline();

    zel::clock::advanceMs(silentMs);
    rig.client->ProxyTimeout();
    if (!closed) {
        QVERIFY(rig.client->Online());
        QVERIFY(timer(*rig.client, "FTimerProxyTimeout")->isActive());
        return;
    }
    QVERIFY(!rig.client->Online());
    QVERIFY(rig.relay.waitForDrop());
    // -1 in the first slot marks the relay identity as forgotten.
    QCOMPARE(rig.client->MyRemoteIndex[0], -1);
    QVERIFY(!timer(*rig.client, "FTimerProxyTimeout")->isActive());
    // Closed by the client itself: the background attempts bring the relay back, not the quick
    // reconnection after a drop.
    QVERIFY(!timer(*rig.client, "FTimerAutoReconnect")->isActive());
    QVERIFY(timer(*rig.client, "FTimerReconnect")->isActive());
}

void TestRelayClient::reconnectionNeedsNewHandshake() {
    zel::clock::freezeAt(QDateTime::currentDateTime());
    RelayRig rig;
    // Set before the first handshake and expected again in the answer after reconnection.
    rig.client->SetUnitID(zelId("aQ7rT2wX5z"));
    rig.goOnline();
    zel::clock::advanceMs(21000);
    rig.client->ProxyTimeout();
    QVERIFY(rig.relay.waitForDrop());

    // Holding the challenge back shows that an open socket alone does not make the client online
    // again.
    rig.challengeAtOnce = false;
    rig.client->OnReconnect();
    QVERIFY(rig.relay.waitForConnections(2));
    QTRY_VERIFY(rig.client->IsConnected());
    QVERIFY(!rig.client->Online());

    rig.relay.send(rig.challenge());
    verifyHandshakeAnswer(rig.relay.next(), {11, 21, 31, 41}, "aQ7rT2wX5z");
    QVERIFY(rig.client->Online());
    QCOMPARE(rig.client->MyRemoteIndex, (std::array<int, 4>{11, 21, 31, 41}));
}

void TestRelayClient::setUnitIdSendsNothing() {
    RelayRig rig;
    rig.goOnline();
    // If SetUnitID sent a packet, next() would return it and the command check would fail. The id
    // only travels in the next packet the client sends.
    rig.client->SetUnitID('a', 'b', 'c', 'd', 'e', '1', '2', '3', '4', '5');
    QVERIFY(rig.client->HelloAndGetStatus());
    const TRCDataObject next = rig.relay.next();
    QCOMPARE(next.a->Command, appcmd::kHelloAndGetStatus);
    QCOMPARE(MyIdText(*next.a), QByteArray("abcde12345"));
}

void TestRelayClient::dropByRelayReconnectsQuickly() {
    RelayRig rig;
    rig.goOnline();
    // A drop by the relay arms FTimerAutoReconnect, which must bring a second connection within 3
    // seconds.
    rig.relay.drop();
    QTRY_VERIFY(!rig.client->Online());
    QVERIFY(timer(*rig.client, "FTimerAutoReconnect")->isActive());
    QVERIFY(rig.relay.waitForConnections(2, 3000));
    // The new connection is challenged at once, so the next packet answers the second identity.
    verifyHandshakeAnswer(rig.relay.next(), {11, 21, 31, 41}, kNoUnit);
    QVERIFY(rig.client->Online());
}
