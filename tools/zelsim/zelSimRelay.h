#pragma once
// A stand-in for the cloud relay. Every connection on TCP 29122 gets a challenge: a fresh
// RemoteId and four challenge bytes. A remote answers with code 100 and the four answer bytes and
// is online; a unit answers with code 101, its ZEL ID in MyId, and is registered under that ID; a
// wrong answer is dropped. Online remotes and units get a keep-alive (code 190) every period and
// are dropped when they did not answer the previous one. Each remote packet goes to the unit its
// MyId names (nowhere when that unit is not registered); each unit packet goes back to the remote
// its RemoteId names, if that remote is talking to that unit.
//
// The keep-alive handler is public so tests can play it instead of waiting.

#include "classRCTypes.h"
#include "zelSimFaults.h"
#include "zelSimPacketLog.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <array>
#include <list>

class TZelSimLink;

struct TZelSimRelayConfig {
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    bool allowNonLoopback = false; // required for an address outside 127.0.0.0/8
    int keepAlivePeriodMs = 10000;
};

class TZelSimRelay : public QObject {
    Q_OBJECT
public:
    using RemoteId = std::array<zel::rc::Byte, zel::rc::kRemoteIdSize>;

    explicit TZelSimRelay(TZelSimRelayConfig config = {}, QObject* parent = nullptr);
    ~TZelSimRelay() override;

    bool Start();
    void Stop();
    bool IsRunning() const { return FServer.isListening(); }
    QString ErrorString() const { return FError; }
    const TZelSimRelayConfig& Config() const { return FConfig; }

    int OnlineRemoteCount() const;
    int ConnectionCount() const; // every connection, answered or not
    QStringList RegisteredUnits() const;

    // Only relaySilent matters here.
    const TZelSimFaults& Faults() const { return FFaults; }
    void SetFaults(const TZelSimFaults& faults) { FFaults = faults; }

    TZelSimPacketLog& Log() { return FLog; }

    // Timer handler: drops whoever did not answer the last keep-alive (or the challenge), then
    // sends the next keep-alive.
    void KeepAliveTick();

signals:
    void remoteOnline();
    void unitRegistered(const QString& zelId);
    void connectionDropped();

private:
    enum class Role { Challenged, Remote, Unit };
    struct Peer {
        TZelSimLink* link = nullptr;
        Role role = Role::Challenged;
        RemoteId remoteId{};
        std::array<zel::rc::Byte, 4> challenge{};
        QByteArray unitId;        // a unit: its ZEL ID; a remote: the unit it talks to now
        bool keepAlivePending = false;
        bool sawKeepAliveTick = false;
    };
    using PeerIt = std::list<Peer>::iterator;

    void onNewConnection();
    void onLinkClosed(TZelSimLink* link);
    void onPacket(TZelSimLink* link, TLRCObj& packet);
    void answerChallenge(Peer& peer, const TLRCObj& packet);
    void fromRemote(Peer& remote, const TLRCObj& packet);
    void fromUnit(Peer& unit, const TLRCObj& packet);
    void tellUnitRemoteLeft(const Peer& remote);
    void sendTo(Peer& peer, const TRCDataObject& packet);
    void drop(Peer& peer, const QString& why);
    PeerIt find(TZelSimLink* link);
    Peer* findUnit(const QByteArray& zelId);
    RemoteId freshRemoteId() const;
    QString who(const Peer& peer) const;

    TZelSimRelayConfig FConfig;
    TZelSimFaults FFaults;
    TZelSimPacketLog FLog;
    QTcpServer FServer;
    QTimer FKeepAliveTimer;
    std::list<Peer> FPeers;
    QString FError;
};
