/*
 * Runs the unit's life cycle, its image file and its connections. Start() checks the address and
 * the ZEL ID, loads the image, then opens the TCP server, UDP discovery when enabled and the relay
 * uplink when a relay is set; Stop() and a restart tear all of these down through stopListening().
 * Local connections and remotes behind the relay each become a Session in FSessions, and every
 * packet from either goes to handlePacket with its session. A restart has two steps:
 * beginRestart() closes everything and arms FRestartTimer, and CompleteRestart() moves to any
 * address SendNet left in FComeBackAt and listens again. FWholeImage holds the last whole image,
 * so an unfinished upload can be rolled back.
 */
#include "zelSimUnit.h"

#include "defaultData.h"
#include "zelSimDiscovery.h"
#include "zelSimLink.h"
#include "zelSimProtocol.h"
#include "zelSimRelayUplink.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTcpSocket>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace zel::rc;

namespace {

// The status bytes are compared every tick and sent only when they differ, so one second is enough
// to catch each change of the clock's minute.
constexpr int kStatusTimerMs = 1000;

std::array<Byte, 4> octetsOf(const QHostAddress& address) {
    bool ok = false;
    const quint32 v = address.toIPv4Address(&ok);
    if (!ok)
        return {};
    return {Byte(v >> 24), Byte(v >> 16), Byte(v >> 8), Byte(v)};
}

} // namespace

TZelSimUnit::TZelSimUnit(TZelSimUnitConfig config, QObject* parent)
    : QObject(parent), FConfig(std::move(config)), FZelId(FConfig.zelId),
      FStore(std::make_unique<TOrvantaZELData>(QString(), FConfig.passwords)) {
    FWho = QStringLiteral("unit %1").arg(FZelId);
    FDiscovery = new TZelSimDiscovery(FWho, FLog, this);
    // The uplink keeps FWho as a const reference, so reassigning FWho after a new ZEL ID renames
    // its log lines too.
    FUplink = new TZelSimRelayUplink(FWho, FLog, this);
    FUplink->SetShaping(&FFaults);
    FUplink->onRemotePacket = [this](TLRCObj& packet) { onRelayPacket(packet); };
    FUplink->onRemoteLeft = [this](const RemoteId& remote) { onRemoteLeft(remote); };
    // Queued: the relay connection can be dropped from inside a packet handler, which must not
    // see its session vanish under it.
    connect(FUplink, &TZelSimRelayUplink::lost, this, &TZelSimUnit::onRelayLost, Qt::QueuedConnection);
    connect(FUplink, &TZelSimRelayUplink::registered, this, &TZelSimUnit::relayRegistered);
    connect(&FServer, &QTcpServer::newConnection, this, &TZelSimUnit::onNewConnection);

    FStatusTimer.setInterval(kStatusTimerMs);
    connect(&FStatusTimer, &QTimer::timeout, this, &TZelSimUnit::PublishStatusIfChanged);
    FRestartTimer.setSingleShot(true);
    connect(&FRestartTimer, &QTimer::timeout, this, &TZelSimUnit::CompleteRestart);

    FIP = octetsOf(FConfig.address);
    FGateway = FIP;
    if (!FConfig.address.isLoopback()) {
        FMask = {255, 255, 255, 0};
        FGateway[3] = 1;
    }
}

TZelSimUnit::~TZelSimUnit() { Stop(); }

// --- Life cycle ------------------------------------------------------------------------------------

bool TZelSimUnit::Start() {
    // A second Start() while running does nothing and reports success.
    if (FRunning)
        return true;
    FError.clear();
    if (FConfig.address.protocol() != QAbstractSocket::IPv4Protocol) {
        FError = QStringLiteral("the unit needs an IPv4 address, not \"%1\"").arg(FConfig.address.toString());
        return false;
    }
    if (!FConfig.address.isLoopback() && !FConfig.allowNonLoopback) {
        FError = QStringLiteral("%1 is not a loopback address; allow the network explicitly to use it")
                     .arg(FConfig.address.toString());
        return false;
    }
    if (FZelId.size() != kMyIdSize) {
        FError = QStringLiteral("a ZEL ID has ten characters, \"%1\" has %2").arg(FZelId).arg(FZelId.size());
        return false;
    }
    // The image is loaded before any port opens, so no remote can reach a unit without one.
    if (!loadImage() || !listen())
        return false;
    FRunning = true;
    FStatusTimer.start();
    // Emptying the last published bytes makes the next status check send the status even when it
    // has not changed since the last run.
    FLastPublished = QByteArray();
    FLog.Event(FWho, QStringLiteral("listening on %1 (TCP %2, UDP %3)")
                         .arg(FConfig.address.toString())
                         .arg(kLocalPort)
                         .arg(kDiscoveryPort));
    return true;
}

// Also ends a restart under way: FRestarting and any pending new address are cleared, so a later
// Start() listens at FConfig.address.
void TZelSimUnit::Stop() {
    if (!FRunning)
        return;
    FRunning = false;
    FRestarting = false;
    FComeBackAt = QHostAddress();
    stopListening();
    FStatusTimer.stop();
    FRestartTimer.stop();
    // The unfinished upload is settled after every session is closed, so no further page can
    // arrive in between.
    keepOrDropUnfinishedUpload();
}

// Nothing to do when no page was stored since the last whole image. Otherwise the pages are either
// written to the file as they are, or undone by copying FWholeImage back over the store.
void TZelSimUnit::keepOrDropUnfinishedUpload() {
    if (!FDirty)
        return;
    if (FFaults.tornImageOnRestart) {
        FLog.Event(FWho, QStringLiteral("keeping the pages of an unfinished upload: the image is torn"));
        // FDirty stays set if this save fails.
        SaveImage();
        return;
    }
    FLog.Event(FWho, QStringLiteral("dropping the pages of an unfinished upload"));
    std::memcpy(FStore->Bytes(), FWholeImage.constData(), zel::kImageSize);
    FDirty = false;
}

// When discovery cannot start, the TCP server is closed again, so a failed listen leaves nothing
// bound. The uplink cannot fail here; it keeps retrying every relayRetryMs on its own.
bool TZelSimUnit::listen() {
    if (!FServer.listen(FConfig.address, kLocalPort)) {
        FError =
            QStringLiteral("TCP %1:%2: %3").arg(FConfig.address.toString()).arg(kLocalPort).arg(FServer.errorString());
        return false;
    }
    if (FConfig.discovery && !FDiscovery->Start(FConfig.address)) {
        FError = FDiscovery->ErrorString();
        FServer.close();
        return false;
    }
    if (!FConfig.relayAddress.isNull())
        FUplink->Start(FConfig.relayAddress, FConfig.address, FZelId.toLatin1(), FConfig.relayRetryMs);
    return true;
}

void TZelSimUnit::stopListening() {
    FServer.close();
    FDiscovery->Stop();
    FUplink->Stop();
    // Closing a link calls back into onLinkClosed, which edits the list: walk a copy.
    QList<TZelSimLink*> links;
    for (const Session& s : FSessions)
        if (s.link)
            links << s.link;
    for (TZelSimLink* link : links)
        link->Abort();
    // Emptying the list drops the remotes behind the relay too and ends edit mode, so after a
    // restart every remote must log in again.
    FSessions.clear();
    FEditor = {};
}

// The guard makes a second SendNet, SendNewID or SendReset during a restart do nothing.
void TZelSimUnit::beginRestart() {
    if (FRestarting)
        return;
    FLog.Event(FWho, QStringLiteral("restarting"));
    keepOrDropUnfinishedUpload();
    FRestarting = true;
    stopListening();
    // Takes up an ID changed by SendNewID, so the log names the unit by its new ID from here on.
    FWho = QStringLiteral("unit %1").arg(FZelId);
    emit restartBegun();
    FRestartTimer.start(FConfig.restartDelayMs);
}

// On either failure the unit ends stopped (FRunning false, ErrorString says why) and only Start()
// brings it back.
void TZelSimUnit::CompleteRestart() {
    if (!FRestarting)
        return;
    FRestartTimer.stop();
    FRestarting = false;
    if (!moveToNewAddress()) {
        FRunning = false;
        FStatusTimer.stop();
        return;
    }
    if (!listen()) {
        FLog.Event(FWho, QStringLiteral("cannot come back after the restart: %1").arg(FError));
        FRunning = false;
        FStatusTimer.stop();
        return;
    }
    // Counted only once the unit listens again.
    ++FRestartCount;
    FLastPublished = QByteArray();
    FLog.Event(FWho, QStringLiteral("back after the restart"));
    emit restarted();
}

bool TZelSimUnit::moveToNewAddress() {
    // std::exchange empties FComeBackAt, so a later restart comes back where the unit is unless
    // SendNet sets an address again.
    const QHostAddress target = std::exchange(FComeBackAt, QHostAddress());
    if (target.isNull() || target == FConfig.address)
        return true;
    if (!target.isLoopback() && !FConfig.allowNonLoopback) {
        FError = QStringLiteral("sent to %1, outside loopback: unreachable until started again").arg(target.toString());
        FLog.Event(FWho, FError);
        return false;
    }
    FLog.Event(FWho, QStringLiteral("moving from %1 to %2").arg(FConfig.address.toString(), target.toString()));
    // listen() binds at FConfig.address, so changing it here is what moves the unit.
    FConfig.address = target;
    return true;
}

// --- Image file ------------------------------------------------------------------------------------

bool TZelSimUnit::loadImage() {
    if (!readImage())
        return false;
    // A counter of 7 sets both BaseVersion markers to 7 and saves the file, at every start.
    // FWholeImage is taken before saving so a rollback keeps the counter even when the save fails.
    if (FConfig.changeCounter >= 0) {
        FStore->Data.ZELBegin.BaseVersion = zel::Byte(FConfig.changeCounter);
        FStore->Data.ZELEnd.BaseVersion = zel::Byte(FConfig.changeCounter);
        FWholeImage = QByteArray(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize);
        return SaveImage();
    }
    return true;
}

bool TZelSimUnit::readImage() {
    const QString& name = FConfig.imageFile;
    // Without a file the image lives in memory, across Stop() and Start() alike.
    if (name.isEmpty() && FImageLoaded)
        return true;
    // With a file, the image is read again at every Start(), so changes made to the file between
    // runs are seen.
    FImageLoaded = true;
    FStore->Clear();
    // A missing file is created from the factory defaults; with no file name SaveImage only takes
    // the in-memory copy and returns true.
    if (name.isEmpty() || !QFile::exists(name)) {
        zel::FillDefaultData(*FStore);
        FDirty = false;
        if (!SaveImage()) {
            FError = QStringLiteral("cannot create \"%1\"").arg(name);
            return false;
        }
        return true;
    }
    // The size is checked before LoadFile, so a file of any other length is refused without being
    // read.
    if (QFileInfo(name).size() != zel::kImageSize) {
        FError = QStringLiteral("\"%1\" is not an image of %2 bytes").arg(name).arg(zel::kImageSize);
        return false;
    }
    try {
        FStore->LoadFile(name);
    } catch (const TFileError& e) {
        FError = QString::fromStdString(e.what());
        return false;
    }
    FDirty = false;
    FWholeImage = QByteArray(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize);
    return true;
}

// Without a file, saving only renews the copy that rollbacks return to; imageSaved is emitted only
// after a file was written.
bool TZelSimUnit::SaveImage() {
    if (FConfig.imageFile.isEmpty()) {
        FDirty = false;
        FWholeImage = QByteArray(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize);
        return true;
    }
    // A whole image or nothing: the old file stays when the write fails.
    QSaveFile file(FConfig.imageFile);
    // QSaveFile writes to a temporary file and replaces the image file only at commit(), which is
    // why a short write leaves the old file whole.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize) == zel::kImageSize &&
                    file.commit();
    if (!ok) {
        FLog.Event(FWho, QStringLiteral("cannot save \"%1\": %2").arg(FConfig.imageFile, file.errorString()));
        return false;
    }
    FDirty = false;
    FWholeImage = QByteArray(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize);
    emit imageSaved();
    return true;
}

// --- Connections -----------------------------------------------------------------------------------

TZelSimUnit::RemoteId TZelSimUnit::freshRemoteId() const {
    const RemoteId reserved{zel::sim::kOtherEditorRemoteId[0], zel::sim::kOtherEditorRemoteId[1],
                            zel::sim::kOtherEditorRemoteId[2], zel::sim::kOtherEditorRemoteId[3]};
    // Draws random four-byte IDs until one is neither the reserved ID nor held by another local
    // connection; remotes behind the relay bring their own IDs and are not compared.
    for (;;) {
        const quint32 r = QRandomGenerator::global()->generate();
        const RemoteId id{Byte(r), Byte(r >> 8), Byte(r >> 16), Byte(r >> 24)};
        const bool taken = std::any_of(FSessions.begin(), FSessions.end(),
                                       [&](const Session& s) { return !s.viaRelay && s.remoteId == id; });
        if (id != reserved && !taken)
            return id;
    }
}

void TZelSimUnit::onNewConnection() {
    // Takes every pending socket, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        auto* link = new TZelSimLink(socket, this);
        link->SetShaping(&FFaults);
        Session& session = FSessions.emplace_back();
        session.link = link;
        session.remoteId = freshRemoteId();
        // Queued, for the same reason as the relay's: a packet handler may close its own link.
        connect(link, &TZelSimLink::closed, this, &TZelSimUnit::onLinkClosed, Qt::QueuedConnection);
        // The handler finds the session by its link on each packet instead of keeping a reference,
        // because the session may have been erased by then.
        link->SetPacketHandler([this, link](TLRCObj& packet) {
            auto it =
                std::find_if(FSessions.begin(), FSessions.end(), [link](const Session& s) { return s.link == link; });
            if (it != FSessions.end())
                handlePacket(*it, packet);
        });
        FLog.Event(FWho, QStringLiteral("connection from %1").arg(link->PeerText()));

        // The greeting: the unit's ZEL ID and the identity this connection has from now on.
        TRCDataObject greeting = replyFor(session);
        greeting.a->Command = zel::sim::kUnitGreeting;
        send(session, greeting);
    }
}

// The link is deleted even when its session is already gone, as after stopListening() emptied the
// list.
void TZelSimUnit::onLinkClosed(TZelSimLink* link) {
    auto it = std::find_if(FSessions.begin(), FSessions.end(), [link](const Session& s) { return s.link == link; });
    if (it != FSessions.end()) {
        FLog.Event(FWho, QStringLiteral("connection from %1 closed").arg(link->PeerText()));
        forgetSession(it);
    }
    link->deleteLater();
}

void TZelSimUnit::forgetSession(std::list<Session>::iterator session) {
    // A remote that goes away while editing must not leave the unit locked in edit mode.
    if (FEditor.active && FEditor.remoteId == session->remoteId && FEditor.viaRelay == session->viaRelay)
        FEditor = {};
    FSessions.erase(session);
    PublishStatusIfChanged();
}

void TZelSimUnit::onRelayPacket(TLRCObj& packet) {
    // A remote behind the relay becomes a session at its first packet, at login level 0, so only a
    // password is allowed until it logs in.
    const RemoteId remote = RemoteIdOf(packet);
    auto it = std::find_if(FSessions.begin(), FSessions.end(),
                           [&](const Session& s) { return s.viaRelay && s.remoteId == remote; });
    if (it == FSessions.end()) {
        Session& session = FSessions.emplace_back();
        session.viaRelay = true;
        session.remoteId = remote;
        it = std::prev(FSessions.end());
    }
    handlePacket(*it, packet);
}

void TZelSimUnit::onRemoteLeft(const RemoteId& remoteId) {
    auto it = std::find_if(FSessions.begin(), FSessions.end(),
                           [&](const Session& s) { return s.viaRelay && s.remoteId == remoteId; });
    if (it != FSessions.end())
        forgetSession(it);
}

void TZelSimUnit::onRelayLost() {
    // Every remote behind the relay is gone with the relay connection.
    for (auto it = FSessions.begin(); it != FSessions.end();) {
        // The next position is taken before forgetSession() erases the current one.
        auto next = std::next(it);
        if (it->viaRelay)
            forgetSession(it);
        it = next;
    }
}

bool TZelSimUnit::IsRegisteredWithRelay() const { return FUplink->IsRegistered(); }

int TZelSimUnit::ConnectionCount() const {
    // Sessions behind the relay have no link and are left out.
    return int(std::count_if(FSessions.begin(), FSessions.end(), [](const Session& s) { return s.link != nullptr; }));
}

int TZelSimUnit::LoggedInCount() const {
    return int(std::count_if(FSessions.begin(), FSessions.end(), [](const Session& s) { return s.level != 0; }));
}

QString TZelSimUnit::peerOf(const Session& session) const {
    return session.link ? session.link->PeerText() : QStringLiteral("relay");
}

// --- Records ---------------------------------------------------------------------------------------

QList<TZelSimCommand> TZelSimUnit::CommandsWithCode(Byte code) const {
    QList<TZelSimCommand> found;
    for (const TZelSimCommand& c : FCommands)
        if (c.code == code)
            found << c;
    return found;
}

void TZelSimUnit::ClearRecords() {
    // Only the records are cleared; sessions, edit mode and the image stay as they are.
    FCommands.clear();
    FPagesReceived.clear();
    FPagesRequested.clear();
}

void TZelSimUnit::SetFaults(const TZelSimFaults& faults) {
    FFaults = faults;
    // While running, the status check runs at once so remotes hear of any change in the status
    // bytes without waiting for the timer.
    if (FRunning)
        PublishStatusIfChanged();
}
