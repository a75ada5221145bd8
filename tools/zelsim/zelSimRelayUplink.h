#pragma once
// A unit's own connection to the relay. The unit connects like any remote, answers the relay's
// challenge with a registration (code 101, its ZEL ID in MyId) instead of code 100, answers the
// keep-alives, and from then on receives the packets of every remote that names it. A lost
// connection is tried again after a pause, for as long as the unit runs.

#include "classRCTypes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

class TZelSimLink;
class TZelSimPacketLog;
struct TZelSimFaults;

class TZelSimRelayUplink : public QObject {
    Q_OBJECT
public:
    using RemoteId = std::array<zel::rc::Byte, zel::rc::kRemoteIdSize>;

    TZelSimRelayUplink(const QString& who, const TZelSimPacketLog& log, QObject* parent = nullptr);

    // Connects from localAddress to the relay and keeps trying every retryMs while it is down.
    void Start(const QHostAddress& relay, const QHostAddress& localAddress, const QByteArray& zelId, int retryMs);
    void Stop();
    // Drops the connection now and connects again after the pause.
    void Reconnect();

    bool IsRegistered() const { return FRegistered; }
    void Send(const TRCDataObject& packet);
    void SetShaping(const TZelSimFaults* faults) { FFaults = faults; }

    std::function<void(TLRCObj& packet)> onRemotePacket; // a remote's packet for this unit
    std::function<void(const RemoteId& remote)> onRemoteLeft;

signals:
    void registered();
    void lost(); // the registration is gone: every remote that came through the relay with it

private:
    void connectNow();
    void onPacket(TLRCObj& packet);
    void onLinkClosed();
    void answer(TRCDataObject& packet);

    const QString& FWho; // the owner's name, which changes with its ZEL ID
    const TZelSimPacketLog& FLog;
    const TZelSimFaults* FFaults = nullptr;
    QHostAddress FRelay;
    QHostAddress FLocal;
    QByteArray FZelId;
    int FRetryMs = 1000;
    bool FRunning = false;
    bool FRegistered = false;
    TZelSimLink* FLink = nullptr;
    RemoteId FOwnRemoteId{};
    QTimer FRetry;
};
