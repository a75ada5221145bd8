/*
 * Declares the Qt Test classes for the remote-link tests, one per part of the link: local client,
 * relay client, facade, LAN discovery, remote settings, and the whole link against TZelSimUnit and
 * TZelSimRelay. QTest runs each private slot as a test function. A slot ending in _data supplies
 * the rows for the test of the same name, which reads them with QFETCH. A slot named cleanup runs
 * after every test function of its class.
 */
#pragma once

#include <QObject>

// Defined in tst_localClient.cpp; each test builds its own loopback peer, so no state carries over
// between tests.
class TestLocalClient : public QObject {
    Q_OBJECT
private slots:
    void loginAnswers_data();
    void loginAnswers();
    void foreignRemoteIdIgnored();
    void reconnectsAfterUnitDrops();
    void closeStopsReconnection();
    void openReplacesConnection();
    void sendDuringConnectIsBuffered();
    void sendWithoutHostFails();
};

class TestRelayClient : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void backgroundAttemptTimers();
    void handshakeAnswer();
    void keepAliveAnsweredNeverRouted();
    void foreignRemoteIdDropped();
    void silenceClosesConnection_data();
    void silenceClosesConnection();
    void reconnectionNeedsNewHandshake();
    void setUnitIdSendsNothing();
    void dropByRelayReconnectsQuickly();
};

class TestFacade : public QObject {
    Q_OBJECT
private slots:
    void creation();
    void routingFollowsLastConnectCall_data();
    void routingFollowsLastConnectCall();
    void cloudLoginNeedsTenCharacters_data();
    void cloudLoginNeedsTenCharacters();
    void startEditColorSendsTwoPackets();
    void payloadsFromFacadeObjects();
    void disconnectRemoteKeepsConnection();
    void unitPacketProcessedFromEitherClient();
    void relayPacketsNeverReachALocalSession();
    void pageAnswersCountOnlyAfterTheirPage();
    void refusedConnectionIsKnownAtOnce();
    void anotherRemoteIsEditing_data();
    void anotherRemoteIsEditing();
};

// Defined in tst_lanDiscovery.cpp; both tests use port 30324 and the loopback broadcast, away from
// the real discovery port.
class TestLanDiscovery : public QObject {
    Q_OBJECT
private slots:
    void findsEachUnitOnce();
    void bindFailureIsSilentAndRetried();
};

class TestRemoteSettings : public QObject {
    Q_OBJECT
private slots:
    void defaults();
    void fromIniFile_data();
    void fromIniFile();
    void relayOnStart_data();
    void relayOnStart();
};

// The same link against the stand-in unit and relay.
class TestLinkWithZelsim : public QObject {
    Q_OBJECT
private slots:
    // Puts zel::clock back on system time, even after a test that failed with the clock frozen.
    void cleanup();
    void localLogin_data();
    void localLogin();
    void unitDropIsFollowedByNewLogin();
    void cloudLoginAndStatus();
    void relaySilenceAndNewHandshake();
    void discoveryFindsTwoUnits();
};
