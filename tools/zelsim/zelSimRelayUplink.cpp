/*
 * Connects a simulated unit to the relay and keeps it connected. Start stores the relay address,
 * the local address and the padded ZEL ID, then connectNow opens one link. The first packet on
 * that link is taken as the challenge and answered with a registration. After that, keep-alives
 * are answered, kRemoteLeft goes to onRemoteLeft, and every other packet goes to onRemotePacket.
 * When the link closes, lost is emitted if the unit was registered, and while running the
 * single-shot retry timer reconnects after FRetryMs.
 */
#include "zelSimRelayUplink.h"

#include "rcUnitPackets.h"
#include "relayHandshake.h"
#include "zelSimLink.h"
#include "zelSimPacketLog.h"
#include "zelSimProtocol.h"

#include <QTcpSocket>

#include <algorithm>

using namespace zel::rc;
using zel::sim::TPacketFlow;

TZelSimRelayUplink::TZelSimRelayUplink(const QString& who, const TZelSimPacketLog& log, QObject* parent)
    : QObject(parent), FWho(who), FLog(log) {
    // Single-shot, so each closure schedules exactly one reconnection attempt.
    FRetry.setSingleShot(true);
    connect(&FRetry, &QTimer::timeout, this, &TZelSimRelayUplink::connectNow);
}

void TZelSimRelayUplink::Start(const QHostAddress& relay, const QHostAddress& localAddress, const QByteArray& zelId,
                               int retryMs) {
    // Aborts any current link. If FLink is still set when connectNow runs below, it returns early,
    // and the retry that onLinkClosed starts connects later.
    Stop();
    FRelay = relay;
    FLocal = localAddress;
    // The ID is padded with NULs or truncated to exactly kMyIdSize bytes, the size of the MyId
    // field it is copied into.
    FZelId = zelId.leftJustified(kMyIdSize, '\0', true);
    FRetryMs = retryMs;
    FRunning = true;
    connectNow();
}

void TZelSimRelayUplink::Stop() {
    FRunning = false;
    FRetry.stop();
    if (FLink)
        FLink->Abort(); // onLinkClosed tidies up
}

// Only aborts; onLinkClosed schedules the retry while the uplink is running.
void TZelSimRelayUplink::Reconnect() {
    if (FLink)
        FLink->Abort();
}

void TZelSimRelayUplink::connectNow() {
    // At most one link at a time, and none after Stop.
    if (!FRunning || FLink)
        return;
    auto* socket = new QTcpSocket;
    // From the unit's own address, so the relay (and its log) sees which unit this is.
    socket->bind(FLocal, 0);
    socket->connectToHost(FRelay, kRelayPort);
    FLink = new TZelSimLink(socket, this);
    // Fault shaping is applied only when a link is created.
    FLink->SetShaping(FFaults);
    FLink->SetPacketHandler([this](TLRCObj& packet) { onPacket(packet); });
    connect(FLink, &TZelSimLink::closed, this, &TZelSimRelayUplink::onLinkClosed);
}

void TZelSimRelayUplink::onLinkClosed() {
    // lost is emitted only when the link had completed registration. Failed connection attempts
    // only schedule the next retry.
    const bool wasRegistered = FRegistered;
    FRegistered = false;
    FLink->deleteLater();
    FLink = nullptr;
    if (wasRegistered) {
        FLog.Event(FWho, QStringLiteral("relay connection lost"));
        emit lost();
    }
    if (FRunning)
        FRetry.start(FRetryMs);
}

// Packets sent before registration, or while disconnected, are silently discarded.
void TZelSimRelayUplink::Send(const TRCDataObject& packet) {
    if (!FLink || !FRegistered)
        return;
    FLog.Packet(FWho, false, QStringLiteral("relay"), *packet.a, TPacketFlow::ToRemote);
    FLink->Send(packet);
}

// Stamps the unit's own ID and the RemoteId the relay gave it, then sends without the registration
// check. This lets it carry the registration itself.
void TZelSimRelayUplink::answer(TRCDataObject& packet) {
    std::copy(FZelId.begin(), FZelId.end(), packet.a->MyId);
    std::copy(FOwnRemoteId.begin(), FOwnRemoteId.end(), packet.a->RemoteId);
    FLog.Packet(FWho, false, QStringLiteral("relay"), *packet.a, TPacketFlow::FromRemote);
    FLink->Send(packet);
}

void TZelSimRelayUplink::onPacket(TLRCObj& packet) {
    // Registration counts as done as soon as the answer is sent. A wrong answer shows up only when
    // the relay closes the link.
    if (!FRegistered) {
        // The relay's first packet is its challenge, whatever its code.
        FLog.Packet(FWho, true, QStringLiteral("relay"), packet, TPacketFlow::ToRemote);
        FOwnRemoteId = RemoteIdOf(packet);
        TRCDataObject registration;
        registration.a->Command = zel::sim::kUnitRegistration;
        const auto reply = RelayAnswer(HandshakeBytes(packet));
        // The first answer byte goes in Page and the other three in Parameter.
        registration.a->Page = reply[0];
        std::copy(reply.begin() + 1, reply.end(), registration.a->Parameter);
        answer(registration);
        FRegistered = true;
        FLog.Event(FWho, QStringLiteral("registered with the relay"));
        emit registered();
        return;
    }
    // A keep-alive under a foreign RemoteId does not match here and falls through to
    // onRemotePacket.
    if (packet.Command == appcmd::kRelayKeepAlive && RemoteIdOf(packet) == FOwnRemoteId) {
        FLog.Packet(FWho, true, QStringLiteral("relay"), packet, TPacketFlow::ToRemote);
        TRCDataObject keepAlive;
        WriteRelayKeepAlive(*keepAlive.a);
        answer(keepAlive);
        return;
    }
    if (packet.Command == zel::sim::kRemoteLeft) {
        FLog.Packet(FWho, true, QStringLiteral("relay"), packet, TPacketFlow::ToRemote);
        if (onRemoteLeft)
            onRemoteLeft(RemoteIdOf(packet));
        return;
    }
    // Both callbacks are optional; without one, the packet is ignored.
    if (onRemotePacket)
        onRemotePacket(packet);
}
