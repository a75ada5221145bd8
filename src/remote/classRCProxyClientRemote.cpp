#include "classRCProxyClientRemote.h"

#include "rcCommandBuilders.h"
#include "rcUnitPackets.h"
#include "relayHandshake.h"
#include "zelClock.h"

#include <QTimer>

using namespace zel::rc;

TRCProxyClientRemote::TRCProxyClientRemote(QString relayHost, quint16 port, TStart start, QObject* parent)
    : TRCClientRemote(std::move(relayHost), port, parent), FTimerReconnect(new QTimer(this)),
      FTimerProxyTimeout(new QTimer(this)) {
    FTimerReconnect->setObjectName(QStringLiteral("FTimerReconnect"));
    FTimerProxyTimeout->setObjectName(QStringLiteral("FTimerProxyTimeout"));
    connect(FTimerReconnect, &QTimer::timeout, this, &TRCProxyClientRemote::OnReconnect);
    connect(FTimerProxyTimeout, &QTimer::timeout, this, &TRCProxyClientRemote::ProxyTimeout);
    FTimerProxyTimeout->setInterval(kRelaySilenceCheckMs);
    // As designed the relay is wanted from start-up on, whether or not the user ever opens the
    // cloud screens; the user may keep it for when a cloud login is asked for.
    if (start == TStart::AtCreation)
        FTimerReconnect->start(kRelayFirstAttemptMs);
}

void TRCProxyClientRemote::Open() { FTimerReconnect->start(kRelayOpenMs); }

void TRCProxyClientRemote::Want() {
    if (!FTimerReconnect->isActive())
        Open();
}

void TRCProxyClientRemote::Close() {
    FTimerReconnect->stop();
    CloseConnection(false);
}

void TRCProxyClientRemote::SetUnitID(const std::array<Byte, kMyIdSize>& id) { SetUnitId(Packet(), id); }

void TRCProxyClientRemote::SetUnitID(Byte b0, Byte b1, Byte b2, Byte b3, Byte b4, Byte b5, Byte b6, Byte b7, Byte b8,
                                     Byte b9) {
    SetUnitID({b0, b1, b2, b3, b4, b5, b6, b7, b8, b9});
}

void TRCProxyClientRemote::OnReconnect() {
    FTimerReconnect->setInterval(kRelayRetryMs);
    ConnectToHost(); // does nothing while a connection is up or a connect is under way
}

void TRCProxyClientRemote::ProxyTimeout() {
    if (LastDataReceived().secsTo(zel::clock::now()) <= kRelaySilenceLimitSeconds)
        return;
    FTimerProxyTimeout->stop();
    // Closed by us: the background attempts, not the quick reconnection, bring the relay back.
    CloseConnection(true);
}

void TRCProxyClientRemote::ConnectionUp() { FTimerProxyTimeout->start(); }

void TRCProxyClientRemote::ConnectionDown() { FTimerProxyTimeout->stop(); }

void TRCProxyClientRemote::AnswerChallenge(const TLRCObj& challenge) {
    AdoptRemoteId(Packet(), challenge); // MyId stays the unit chosen by SetUnitID
    AdoptRemoteIndex(challenge);
    WriteRelayHandshakeAnswer(Packet(), RelayAnswer(HandshakeBytes(challenge)));
    // Online before the send: a failed send closes the connection, which clears it again.
    FAuthenticated = true;
    SendToPeer();
}

void TRCProxyClientRemote::HandlePacket(const TRCDataObject& packet) {
    if (!FAuthenticated) {
        AnswerChallenge(*packet.a);
        return;
    }
    if (!SameRemoteId(*packet.a, *SendBuffer().a))
        return;
    if (packet.a->Command == appcmd::kRelayKeepAlive) {
        // Answered even while no unit is chosen, and never a unit's packet.
        WriteRelayKeepAliveAnswer(Packet());
        SendToPeer();
        return;
    }
    RoutePacket(packet);
}
