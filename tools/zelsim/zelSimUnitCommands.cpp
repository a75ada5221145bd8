// What the unit does with each packet a remote sends.

#include "zelClock.h"
#include "zelSimLink.h"
#include "zelSimProtocol.h"
#include "zelSimRelayUplink.h"
#include "zelSimUnit.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstddef>
#include <cstring>

using namespace zel::rc;
using zel::sim::TPacketFlow;

namespace {

// What a remote may do at each login level. Before a login only the password counts; a remote
// that may only run scenes (answer 3) sees the status, downloads the image and changes the
// running scene; everything else needs the administrator's password (answer 4).
bool viewOnlyCommand(Byte code) {
    return code == appcmd::kHelloAndGetStatus || code == appcmd::kRequestPage || code == appcmd::kChangeScene;
}

// The records are for tests and for looking back a while; a unit left running for days must not
// grow without end (each download alone adds a thousand records).
constexpr qsizetype kMaxRecords = 50000;

template <typename T>
void keep(QList<T>& records, const T& record) {
    if (records.size() >= kMaxRecords)
        records.removeFirst();
    records.append(record);
}

} // namespace

void TZelSimUnit::handlePacket(Session& session, const TLRCObj& packet) {
    if (!IsRunning())
        return;
    FLog.Packet(FWho, true, peerOf(session), packet, TPacketFlow::FromRemote);
    if (!session.viaRelay && RemoteIdOf(packet) != session.remoteId) {
        FLog.Event(FWho, QStringLiteral("ignored: RemoteId of another connection"));
        return;
    }
    ++session.packets;
    if (isSilenced(session)) {
        FLog.Event(FWho, QStringLiteral("ignored: silent after %1 packets").arg(FFaults.silentAfterPackets));
        return;
    }
    if (!allowed(session, packet.Command)) {
        FLog.Event(FWho, QStringLiteral("ignored: not allowed at login level %1").arg(session.level));
        if (packet.Command == appcmd::kSendPage) {
            keep(FPagesReceived, PageNumber(packet));
            TRCDataObject refused = replyFor(session);
            WritePageStoredAnswer(*refused.a, false);
            send(session, refused);
        }
        return;
    }
    if (packet.Command != appcmd::kSendPassword)
        record(session, packet);

    switch (packet.Command) {
    case appcmd::kSendPassword: login(session, packet); break;
    case appcmd::kHelloAndGetStatus: sendStatus(session); break;
    case appcmd::kRequestPage: servePage(session, PageNumber(packet)); break;
    case appcmd::kSendPage: storePage(session, packet); break;
    case appcmd::kStartEdit: startEdit(session); break;
    case appcmd::kEndEdit: endEdit(session); break;
    case appcmd::kChangeScene: FExecutorSlot = packet.Data[0]; break;
    case appcmd::kSendDateTime: setDateTime(packet); break;
    case appcmd::kSendLanguage: FLanguage = packet.Data[0]; break;
    case appcmd::kSendNet:
    case appcmd::kSendNewID:
    case appcmd::kSendReset: applySettingAndRestart(packet); return;
    default: break; // recorded only: edit colour and scene, the DMX test
    }
    if (packet.Command != appcmd::kSendPassword)
        emit commandAccepted(packet.Command);
    PublishStatusIfChanged();
}

bool TZelSimUnit::allowed(const Session& session, Byte code) const {
    if (code == appcmd::kSendPassword)
        return true;
    if (session.level == unitcmd::kLoginCanEdit)
        return true;
    return session.level == unitcmd::kLoginViewOnly && viewOnlyCommand(code);
}

void TZelSimUnit::record(const Session& session, const TLRCObj& packet) {
    TZelSimCommand c;
    c.code = packet.Command;
    std::copy(std::begin(packet.Parameter), std::end(packet.Parameter), c.parameter.begin());
    c.data = QByteArray(reinterpret_cast<const char*>(packet.Data), kDataSize);
    c.remoteId = session.remoteId;
    c.viaRelay = session.viaRelay;
    keep(FCommands, c);
}

// --- Login -----------------------------------------------------------------------------------------

void TZelSimUnit::login(Session& session, const TLRCObj& packet) {
    const zel::ZELCONFIG& config = FStore->Data.ZELConfigs;
    const Byte* digest = packet.Data;
    Byte answer = unitcmd::kLoginRefused;
    if (std::memcmp(digest, config.PasswordAdmin, kPasswordDigestSize) == 0)
        answer = unitcmd::kLoginCanEdit;
    else if (std::memcmp(digest, config.PasswordExec, kPasswordDigestSize) == 0)
        answer = unitcmd::kLoginViewOnly;

    if (answer != unitcmd::kLoginRefused) {
        const int others = LoggedInCount() - (session.level != 0 ? 1 : 0);
        if (others >= FConfig.maxRemotes)
            answer = unitcmd::kLoginTooManyRemotes;
    }
    const bool accepted = answer == unitcmd::kLoginCanEdit || answer == unitcmd::kLoginViewOnly;
    session.level = accepted ? answer : 0;
    TRCDataObject reply = replyFor(session);
    WriteLoginAnswer(*reply.a, answer);
    send(session, reply);
}

// --- Pages -----------------------------------------------------------------------------------------

void TZelSimUnit::servePage(Session& session, int page) {
    keep(FPagesRequested, page);
    if (page < 0 || page > zel::kLastPage) {
        FLog.Event(FWho, QStringLiteral("ignored: no page %1").arg(page));
        return;
    }
    if (FFaults.wrongPageFrom >= 0 && page >= FFaults.wrongPageFrom)
        page = (page + 1) % zel::kPageCount;
    std::array<Byte, kDataSize> bytes;
    std::memcpy(bytes.data(), FStore->Bytes() + page * zel::kPageSize, kDataSize);
    if (page == 0 && FFaults.formatVersionOne)
        bytes[offsetof(zel::ZELMARKER, ZELVersion)] = 1;
    if (page == zel::kLastPage && FFaults.markers != TZelSimFaults::Markers::Equal) {
        constexpr int endMarker = offsetof(zel::ZELDATA, ZELEnd) - zel::kLastPage * zel::kPageSize;
        bytes[endMarker] = Byte(FStore->Data.ZELBegin.BaseVersion + 1);
        if (FFaults.markers == TZelSimFaults::Markers::DifferOnce)
            FFaults.markers = TZelSimFaults::Markers::Equal;
    }
    TRCDataObject reply = replyFor(session);
    WritePageAnswer(*reply.a, page, bytes);
    send(session, reply);
    countPage(session);
}

void TZelSimUnit::storePage(Session& session, const TLRCObj& packet) {
    const int page = PageNumber(packet);
    keep(FPagesReceived, page);
    const bool inRange = page >= 0 && page <= zel::kLastPage;
    const bool refused = FFaults.refusePagesFrom >= 0 && page >= FFaults.refusePagesFrom;
    // Only the remote in edit mode changes the image: a second editor must not overwrite it.
    const bool editor = FEditor.active && FEditor.remoteId == session.remoteId && FEditor.viaRelay == session.viaRelay;
    if (!editor && !FFaults.pagesFromAnyRemote)
        FLog.Event(FWho, QStringLiteral("SendPage refused: the remote is not the one in edit mode"));
    bool stored = inRange && !refused && (editor || FFaults.pagesFromAnyRemote);
    if (stored) {
        std::memcpy(FStore->Bytes() + page * zel::kPageSize, packet.Data, kDataSize);
        FDirty = true;
        // The program always ends an upload with page 1023, the end marker: the image is whole
        // again then, and that is when it goes to the file. A file that cannot be written is a
        // page not stored, so the program does not take the upload for a success.
        if (page == zel::kLastPage)
            stored = SaveImage();
        emit pageStored(page);
    }
    TRCDataObject reply = replyFor(session);
    WritePageStoredAnswer(*reply.a, stored);
    send(session, reply);
    if (FFaults.duplicatePageAnswers)
        send(session, reply);
    countPage(session);
}

void TZelSimUnit::countPage(Session& session) {
    ++session.pages;
    if (FFaults.dropAfterPages < 0 || session.pages < FFaults.dropAfterPages)
        return;
    FLog.Event(FWho, QStringLiteral("dropping the connection after %1 pages").arg(session.pages));
    if (session.link)
        session.link->CloseAfterPending();
    else
        FUplink->Reconnect(); // a remote behind the relay loses the unit with the relay connection
}

// --- Edit mode -------------------------------------------------------------------------------------

void TZelSimUnit::startEdit(const Session& session) {
    const bool mine = FEditor.remoteId == session.remoteId && FEditor.viaRelay == session.viaRelay;
    if (FEditor.active && !mine) {
        FLog.Event(FWho, QStringLiteral("StartEdit ignored: another remote is editing"));
        return;
    }
    FEditor = {true, session.remoteId, session.viaRelay};
}

void TZelSimUnit::endEdit(const Session& session) {
    if (FEditor.active && FEditor.remoteId == session.remoteId && FEditor.viaRelay == session.viaRelay)
        FEditor = {};
}

// --- Settings --------------------------------------------------------------------------------------

void TZelSimUnit::setDateTime(const TLRCObj& packet) {
    const Byte* d = packet.Data;
    const QDateTime wanted(QDate(2000 + d[6], d[5], d[4]), QTime(d[2], d[1], d[0]));
    if (!wanted.isValid()) {
        FLog.Event(FWho, QStringLiteral("SendDateTime ignored: not a date"));
        return;
    }
    FClockOffsetMs = wanted.toMSecsSinceEpoch() - zel::clock::nowMs();
}

void TZelSimUnit::applySettingAndRestart(const TLRCObj& packet) {
    const Byte* d = packet.Data;
    if (packet.Command == appcmd::kSendNet) {
        FDHCP = d[0] != 0;
        std::copy_n(d + 1, 4, FIP.begin());
        std::copy_n(d + 5, 4, FMask.begin());
        std::copy_n(d + 9, 4, FGateway.begin());
        // A fixed address is where the unit comes back after the restart; a DHCP server is taken
        // to give it the address it had.
        if (!FDHCP)
            FComeBackAt =
                QHostAddress((quint32(FIP[0]) << 24) | (quint32(FIP[1]) << 16) | (quint32(FIP[2]) << 8) | FIP[3]);
    } else if (packet.Command == appcmd::kSendNewID) {
        FZelId = FZelId.left(5) + QString::fromLatin1(reinterpret_cast<const char*>(d), 5);
    }
    emit commandAccepted(packet.Command);
    beginRestart();
}
