// The unit's status, its clock, and how its packets leave.

#include "zelSimUnit.h"

#include "zelClock.h"
#include "zelSimLink.h"
#include "zelSimProtocol.h"
#include "zelSimRelayUplink.h"

#include <algorithm>

using namespace zel::rc;
using zel::sim::TPacketFlow;

namespace {

// The status is written into a fresh packet's payload and kDataSize bytes are copied out, so two
// statuses compare equal exactly when their written bytes match.
QByteArray statusBytes(const TRCUnitStatus& status) {
    TRCDataObject packet;
    status.WriteData(*packet.a);
    return QByteArray(reinterpret_cast<const char*>(packet.a->Data), kDataSize);
}

} // namespace

// Each unit runs on the shared clock shifted by its own FClockOffsetMs.
QDateTime TZelSimUnit::UnitTime() const { return zel::clock::now().addMSecs(FClockOffsetMs); }

TRCUnitStatus TZelSimUnit::CurrentStatus() const {
    TRCUnitStatus s;
    s.ZELMode = FEditor.active ? 1 : 0;
    s.ZELPDStatus = FFaults.noUsbDrive ? 0 : kPenDriveValid;
    s.ZELBaseVersion = FStore->Data.ZELBegin.BaseVersion;
    const QDateTime t = UnitTime();
    s.StatusMinute = Byte(t.time().minute());
    s.StatusHour = Byte(t.time().hour());
    s.StatusWeekday = Byte(t.date().dayOfWeek()); // 1 = Monday .. 7 = Sunday, as SendDateTime
    s.StatusDay = Byte(t.date().day());
    s.StatusMonth = Byte(t.date().month());
    // The year is kept as an offset from 2000 in one byte, so 2031 becomes 31.
    s.StatusYear = Byte(t.date().year() - 2000);
    s.ExecutorSlot = FExecutorSlot;
    s.Gateway = FGateway;
    s.Mask = FMask;
    s.IP = FIP;
    s.DHCPEnabled = FDHCP ? kSendNetDhcpOn : 0;
    if (FEditor.active) {
        s.ZELRemoteEdit = FEditor.remoteId;
        s.ZELRemoteEditProxy = FEditor.viaRelay ? kRemoteEditViaRelay : 0;
    }
    // This fault is applied after the real editor state, so it overwrites the remote ID and proxy
    // flag and forces ZELMode to 1 even when no editor is active.
    if (FFaults.otherEditor != TZelSimFaults::OtherEditor::None) {
        s.ZELMode = 1;
        std::copy(std::begin(zel::sim::kOtherEditorRemoteId), std::end(zel::sim::kOtherEditorRemoteId),
                  s.ZELRemoteEdit.begin());
        s.ZELRemoteEditProxy = FFaults.otherEditor == TZelSimFaults::OtherEditor::ViaRelay ? kRemoteEditViaRelay : 0;
    }
    return s;
}

void TZelSimUnit::PublishStatusIfChanged() {
    if (!IsRunning())
        return;
    // Changes are found by comparing serialized bytes, so any field change, including the clock's
    // minute rolling over, counts.
    const QByteArray now = statusBytes(CurrentStatus());
    if (now == FLastPublished)
        return;
    // An empty FLastPublished means no status was stored yet, so the first call only records a
    // baseline and sends nothing.
    const bool first = FLastPublished.isEmpty();
    FLastPublished = now;
    if (first)
        return; // nothing was reported yet, so nothing changed for anyone
    // Only sessions with a nonzero level that are not silenced are sent the new status.
    for (Session& session : FSessions)
        if (session.level != 0 && !isSilenced(session))
            sendStatus(session);
}

void TZelSimUnit::sendStatus(Session& session) {
    TRCDataObject reply = replyFor(session);
    WriteStatus(*reply.a, CurrentStatus());
    send(session, reply);
}

bool TZelSimUnit::isSilenced(const Session& session) const {
    // A negative silentAfterPackets turns this off. With 3, a session is silenced once its packet
    // count passes 3.
    return FFaults.silentAfterPackets >= 0 && session.packets > FFaults.silentAfterPackets;
}

TRCDataObject TZelSimUnit::replyFor(const Session& session) const {
    TRCDataObject packet;
    const QByteArray id = FZelId.toLatin1();
    // At most kMyIdSize bytes of the Latin-1 ID are copied, so a longer ID is cut short and a
    // shorter one leaves the rest as the fresh packet holds it.
    std::copy_n(id.constData(), std::min<qsizetype>(id.size(), kMyIdSize), packet.a->MyId);
    std::copy(session.remoteId.begin(), session.remoteId.end(), packet.a->RemoteId);
    return packet;
}

void TZelSimUnit::send(Session& session, const TRCDataObject& packet) {
    // A session with a direct link is logged and sent here; one without a link goes out through
    // the relay uplink.
    if (session.link) {
        FLog.Packet(FWho, false, session.link->PeerText(), *packet.a, TPacketFlow::ToRemote);
        session.link->Send(packet);
    } else {
        FUplink->Send(packet); // logs it
    }
}
