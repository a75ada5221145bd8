#include "zelSimRelay.h"

#include "rcUnitPackets.h"
#include "relayHandshake.h"
#include "zelSimLink.h"
#include "zelSimProtocol.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <algorithm>

using namespace zel::rc;
using zel::sim::TPacketFlow;

namespace {

// Speaker name used in every relay log line.
const QString kWho = QStringLiteral("relay");

// Codes that belong to the relay itself and are never passed between remotes and units.
bool relayControlCode(Byte code) {
    // These codes are swallowed by fromRemote and fromUnit. That covers kRelayChallenge and
    // kRemoteLeft too, so no peer can pass relay-only packets to another peer.
    return code == appcmd::kRelayHandshakeAnswer || code == appcmd::kRelayKeepAlive ||
           code == zel::sim::kUnitRegistration || code == zel::sim::kRemoteLeft || code == zel::sim::kRelayChallenge;
}

// Accepts exactly kMyIdSize bytes, each a printable ASCII character other than space. An ID
// containing spaces or NUL padding is rejected.
bool isZelIdText(const QByteArray& id) {
    return id.size() == kMyIdSize &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

} // namespace

// Only wires signals here. Nothing listens until Start is called.
TZelSimRelay::TZelSimRelay(TZelSimRelayConfig config, QObject* parent) : QObject(parent), FConfig(std::move(config)) {
    connect(&FServer, &QTcpServer::newConnection, this, &TZelSimRelay::onNewConnection);
    connect(&FKeepAliveTimer, &QTimer::timeout, this, &TZelSimRelay::KeepAliveTick);
}

// Stop aborts every connection before the members are destroyed.
TZelSimRelay::~TZelSimRelay() { Stop(); }

// Calling Start while already listening succeeds and changes nothing. On failure, FError holds the
// reason that ErrorString returns.
bool TZelSimRelay::Start() {
    if (IsRunning())
        return true;
    FError.clear();
    if (FConfig.address.protocol() != QAbstractSocket::IPv4Protocol) {
        FError = QStringLiteral("the relay needs an IPv4 address, not \"%1\"").arg(FConfig.address.toString());
        return false;
    }
    if (!FConfig.address.isLoopback() && !FConfig.allowNonLoopback) {
        FError = QStringLiteral("%1 is not a loopback address; allow the network explicitly to use it")
                     .arg(FConfig.address.toString());
        return false;
    }
    if (!FServer.listen(FConfig.address, kRelayPort)) {
        FError = QStringLiteral("TCP %1:%2: %3").arg(FConfig.address.toString()).arg(kRelayPort).arg(FServer.errorString());
        return false;
    }
    // The keep-alive timer starts only once listening succeeded, so a failed Start leaves no timer
    // running.
    FKeepAliveTimer.start(FConfig.keepAlivePeriodMs);
    FLog.Event(kWho, QStringLiteral("listening on %1 (TCP %2)").arg(FConfig.address.toString()).arg(kRelayPort));
    return true;
}

// Closes the server first so no new peer arrives while the list is cleared. A link that reports
// closed afterwards finds no Peer in onLinkClosed and is only scheduled for deletion.
void TZelSimRelay::Stop() {
    FServer.close();
    FKeepAliveTimer.stop();
    for (Peer& peer : FPeers)
        peer.link->Abort();
    FPeers.clear();
}

// --- Connections -----------------------------------------------------------------------------------

TZelSimRelay::RemoteId TZelSimRelay::freshRemoteId() const {
    // Draws until the id differs from every peer's current RemoteId. Routing by RemoteId in
    // fromUnit and the forgery check in fromRemote depend on ids being unique.
    for (;;) {
        const quint32 r = QRandomGenerator::global()->generate();
        // The random word is split low byte first. For example 0x11223344 gives {0x44, 0x33, 0x22,
        // 0x11}.
        const RemoteId id{Byte(r), Byte(r >> 8), Byte(r >> 16), Byte(r >> 24)};
        if (std::none_of(FPeers.begin(), FPeers.end(), [&](const Peer& p) { return p.remoteId == id; }))
            return id;
    }
}

void TZelSimRelay::onNewConnection() {
    // One newConnection signal can stand for several pending sockets, so the loop drains them all.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        auto* link = new TZelSimLink(socket, this);
        // FPeers is a std::list, so this reference stays valid while other peers are added or
        // erased.
        Peer& peer = FPeers.emplace_back();
        peer.link = link;
        peer.remoteId = freshRemoteId();
        const quint32 r = QRandomGenerator::global()->generate();
        peer.challenge = {Byte(r), Byte(r >> 8), Byte(r >> 16), Byte(r >> 24)};
        // Queued: a packet handler may drop its own connection.
        connect(link, &TZelSimLink::closed, this, &TZelSimRelay::onLinkClosed, Qt::QueuedConnection);
        // The handler looks the Peer up again for every packet, because the Peer may have been
        // erased while the link lives on.
        link->SetPacketHandler([this, link](TLRCObj& packet) { onPacket(link, packet); });
        FLog.Event(kWho, QStringLiteral("connection from %1").arg(link->PeerText()));

        TRCDataObject challenge;
        // With relaySilent, sendTo skips peers that are not units, and a new peer is Challenged.
        // So no challenge is sent, and KeepAliveTick never drops such a peer for not answering it.
        WriteRelayChallenge(*challenge.a, zel::sim::kRelayChallenge, peer.remoteId, peer.challenge);
        sendTo(peer, challenge);
    }
}

// Linear search. It returns end() for a link whose Peer has already been erased.
TZelSimRelay::PeerIt TZelSimRelay::find(TZelSimLink* link) {
    return std::find_if(FPeers.begin(), FPeers.end(), [link](const Peer& p) { return p.link == link; });
}

// Only open links count. A unit dropped with drop(), but not yet erased, no longer holds its ID,
// so a restarting unit can register again at once.
TZelSimRelay::Peer* TZelSimRelay::findUnit(const QByteArray& zelId) {
    for (Peer& p : FPeers)
        if (p.role == Role::Unit && p.unitId == zelId && p.link->IsOpen())
            return &p;
    return nullptr;
}

// Runs queued, after the handler that may have aborted this link has returned. A remote's unit is
// told before the Peer disappears, because tellUnitRemoteLeft needs the Peer's unitId and
// remoteId.
void TZelSimRelay::onLinkClosed(TZelSimLink* link) {
    const PeerIt it = find(link);
    if (it != FPeers.end()) {
        FLog.Event(kWho, QStringLiteral("%1 closed").arg(who(*it)));
        if (it->role == Role::Remote)
            tellUnitRemoteLeft(*it);
        FPeers.erase(it);
        emit connectionDropped();
    }
    // The link is deleted even when no Peer was found, for example after Stop cleared the list.
    link->deleteLater();
}

// Only aborts. The Peer stays in FPeers until onLinkClosed erases it, which is why lookups and
// counts check IsOpen.
void TZelSimRelay::drop(Peer& peer, const QString& why) {
    FLog.Event(kWho, QStringLiteral("dropping %1: %2").arg(who(peer), why));
    peer.link->Abort();
}

// A Challenged peer is named by its address alone.
QString TZelSimRelay::who(const Peer& peer) const {
    switch (peer.role) {
    case Role::Remote: return QStringLiteral("remote %1").arg(peer.link->PeerText());
    case Role::Unit: return QStringLiteral("unit %1 at %2").arg(QString::fromLatin1(peer.unitId), peer.link->PeerText());
    default: return peer.link->PeerText();
    }
}

// Under relaySilent only units still receive anything. Remotes and challenged peers get neither
// forwarded packets nor keep-alives.
void TZelSimRelay::sendTo(Peer& peer, const TRCDataObject& packet) {
    if (FFaults.relaySilent && peer.role != Role::Unit)
        return;
    // What goes to a unit is a remote's command, unless it is the relay's own.
    const bool remoteCommand = peer.role == Role::Unit && !relayControlCode(packet.a->Command);
    // A unit's keep-alive or kRemoteLeft is logged with the ToRemote table. A forwarded remote
    // command is logged with the FromRemote table, so its own name appears.
    FLog.Packet(kWho, false, who(peer), *packet.a, remoteCommand ? TPacketFlow::FromRemote : TPacketFlow::ToRemote);
    peer.link->Send(packet);
}

// --- Packets ---------------------------------------------------------------------------------------

void TZelSimRelay::onPacket(TZelSimLink* link, TLRCObj& packet) {
    // A packet can still arrive after its Peer was erased; it is then ignored.
    const PeerIt it = find(link);
    if (it == FPeers.end())
        return;
    Peer& peer = *it;
    // From a unit, everything except the keep-alive answer is a reply meant for a remote. The
    // keep-alive answer, like anything from remotes or challenged peers, is looked up in the
    // FromRemote table.
    const TPacketFlow flow = peer.role == Role::Unit && packet.Command != appcmd::kRelayKeepAlive
                                 ? TPacketFlow::ToRemote
                                 : TPacketFlow::FromRemote;
    FLog.Packet(kWho, true, who(peer), packet, flow);
    switch (peer.role) {
    case Role::Challenged: answerChallenge(peer, packet); break;
    case Role::Remote: fromRemote(peer, packet); break;
    case Role::Unit: fromUnit(peer, packet); break;
    }
}

void TZelSimRelay::answerChallenge(Peer& peer, const TLRCObj& packet) {
    // The same expected answer serves both roles; only the code and the MyId decide between remote
    // and unit.
    const bool rightAnswer = HandshakeBytes(packet) == RelayAnswer(peer.challenge);
    if (packet.Command == appcmd::kRelayHandshakeAnswer && rightAnswer) {
        peer.role = Role::Remote;
        FLog.Event(kWho, QStringLiteral("%1 online").arg(who(peer)));
        emit remoteOnline();
        return;
    }
    // A unit is accepted only with code 101, the right answer, and a well-formed ZEL ID.
    const QByteArray zelId = MyIdText(packet);
    if (packet.Command == zel::sim::kUnitRegistration && rightAnswer && isZelIdText(zelId)) {
        // An ID belongs to the connection that registered it first, for as long as that one
        // answers its keep-alives; otherwise any program could take a unit's remotes over. A
        // unit that restarts closes its old connection first, and one that vanished without a
        // word is dropped by the keep-alive, so the ID is free again soon.
        if (findUnit(zelId)) {
            // The newcomer is the one dropped; the first registration keeps the ID.
            drop(peer, QStringLiteral("ZEL ID %1 is registered already").arg(QString::fromLatin1(zelId)));
            return;
        }
        peer.role = Role::Unit;
        peer.unitId = zelId;
        FLog.Event(kWho, QStringLiteral("%1 registered").arg(who(peer)));
        emit unitRegistered(QString::fromLatin1(zelId));
        return;
    }
    // Anything else is dropped, including a right answer sent under an unexpected code.
    drop(peer, QStringLiteral("wrong answer to the challenge"));
}

// Order matters: the identity check comes first, then the keep-alive answer, then control codes
// are discarded, then the packet is routed to its unit.
void TZelSimRelay::fromRemote(Peer& remote, const TLRCObj& packet) {
    // A remote speaks only for itself: a packet under another identity could take over another
    // remote's login at the unit.
    if (RemoteIdOf(packet) != remote.remoteId)
        return;
    if (packet.Command == appcmd::kRelayKeepAlive) {
        remote.keepAlivePending = false;
        return;
    }
    if (relayControlCode(packet.Command))
        return;
    const QByteArray zelId = MyIdText(packet);
    // A remote that names a different unit is treated as having left the old one, so the old unit
    // gets kRemoteLeft before the new one sees any packet. On the first packet unitId is empty and
    // nothing is sent.
    if (remote.unitId != zelId) {
        tellUnitRemoteLeft(remote);
        remote.unitId = zelId;
    }
    // The new unitId is kept even when no such unit is registered, so a unit that registers later
    // receives this remote's next packets.
    Peer* unit = findUnit(zelId);
    if (!unit)
        return; // no such unit here: the remote's own time-out tells its user
    TRCDataObject forwarded;
    // The whole kPacketSize bytes are copied unchanged, including the MyId and RemoteId the remote
    // wrote.
    std::copy_n(reinterpret_cast<const Byte*>(&packet), kPacketSize, forwarded.bytes());
    sendTo(*unit, forwarded);
}

void TZelSimRelay::fromUnit(Peer& unit, const TLRCObj& packet) {
    // A keep-alive counts only under the unit's own RemoteId. Any other keep-alive is a control
    // code and is discarded below.
    if (packet.Command == appcmd::kRelayKeepAlive && RemoteIdOf(packet) == unit.remoteId) {
        unit.keepAlivePending = false;
        return;
    }
    if (relayControlCode(packet.Command))
        return;
    // Back only to a remote that is talking to this very unit.
    const RemoteId to = RemoteIdOf(packet);
    // The target must be an open remote whose current unit is this one. This stops a unit from
    // writing to remotes that talk to another unit.
    auto remote = std::find_if(FPeers.begin(), FPeers.end(), [&](const Peer& p) {
        return p.role == Role::Remote && p.remoteId == to && p.unitId == unit.unitId && p.link->IsOpen();
    });
    if (remote == FPeers.end())
        return;
    TRCDataObject forwarded;
    std::copy_n(reinterpret_cast<const Byte*>(&packet), kPacketSize, forwarded.bytes());
    sendTo(*remote, forwarded);
}

void TZelSimRelay::tellUnitRemoteLeft(const Peer& remote) {
    // Nothing is sent when the remote never named a unit, or when that unit is gone.
    Peer* unit = remote.unitId.isEmpty() ? nullptr : findUnit(remote.unitId);
    if (!unit)
        return;
    TRCDataObject left;
    left.a->Command = zel::sim::kRemoteLeft;
    // MyId carries the unit's own ID and RemoteId names the remote that left, so the unit knows
    // which login to forget.
    std::copy(unit->unitId.begin(), unit->unitId.end(), left.a->MyId);
    std::copy(remote.remoteId.begin(), remote.remoteId.end(), left.a->RemoteId);
    sendTo(*unit, left);
}

// --- Keep-alive ------------------------------------------------------------------------------------

void TZelSimRelay::KeepAliveTick() {
    for (Peer& peer : FPeers) {
        // Aborted links awaiting onLinkClosed are skipped, so they are not dropped twice.
        if (!peer.link->IsOpen())
            continue;
        // The first tick only marks the peer and the second one drops it. With the default 10000
        // ms period, a connection made 2 s before a tick is dropped 12 s after it connected.
        if (peer.role == Role::Challenged) {
            // One whole period to answer the challenge.
            if (peer.sawKeepAliveTick && !FFaults.relaySilent)
                drop(peer, QStringLiteral("no answer to the challenge"));
            peer.sawKeepAliveTick = true;
            continue;
        }
        // Remotes got no keep-alive under relaySilent, so they are neither pinged nor dropped.
        // Units still are.
        const bool silentToIt = FFaults.relaySilent && peer.role == Role::Remote;
        if (silentToIt)
            continue; // it was never asked, so it cannot be blamed for not answering
        // The previous keep-alive is still unanswered, so the peer is dropped.
        if (peer.keepAlivePending) {
            drop(peer, QStringLiteral("no answer to the keep-alive"));
            continue;
        }
        TRCDataObject keepAlive;
        WriteRelayKeepAlive(*keepAlive.a);
        // The keep-alive carries the peer's own RemoteId, which fromRemote and fromUnit compare
        // against the answer.
        std::copy(peer.remoteId.begin(), peer.remoteId.end(), keepAlive.a->RemoteId);
        peer.keepAlivePending = true;
        sendTo(peer, keepAlive);
    }
}

// --- Counts ----------------------------------------------------------------------------------------

int TZelSimRelay::OnlineRemoteCount() const {
    // Counts only open links, so a dropped remote stops counting as soon as it is aborted.
    return int(std::count_if(FPeers.begin(), FPeers.end(),
                             [](const Peer& p) { return p.role == Role::Remote && p.link->IsOpen(); }));
}

// Includes peers still in the Challenged role.
int TZelSimRelay::ConnectionCount() const {
    return int(std::count_if(FPeers.begin(), FPeers.end(), [](const Peer& p) { return p.link->IsOpen(); }));
}

// Units are listed in the order their connections arrived.
QStringList TZelSimRelay::RegisteredUnits() const {
    QStringList units;
    for (const Peer& p : FPeers)
        if (p.role == Role::Unit && p.link->IsOpen())
            units << QString::fromLatin1(p.unitId);
    return units;
}
