/*
 * Converts a unit's status between its named fields and the Data bytes of a status packet, and
 * writes the other packets a unit or the relay sends. Read and WriteData use the same statusdata
 * offsets, so a status written and then read back gives the same values. Data[10..12] are neither
 * read nor written. Each of the other writers sets Command and its own fields only.
 */
#include "rcUnitPackets.h"

#include <algorithm>

namespace zel::rc {

namespace {
// Copies N bytes starting at Data[offset]. With the statusdata offsets, the furthest read is
// Data[26..29], well inside the 128 Data bytes.
template <std::size_t N>
void copyOut(const TLRCObj& packet, int offset, std::array<Byte, N>& to) {
    std::copy_n(packet.Data + offset, N, to.begin());
}
template <std::size_t N>
void copyIn(TLRCObj& packet, int offset, const std::array<Byte, N>& from) {
    std::copy(from.begin(), from.end(), packet.Data + offset);
}
} // namespace

// Every field comes from its fixed Data offset. Command is not checked, so any packet given here
// is read as a status.
TRCUnitStatus TRCUnitStatus::Read(const TLRCObj& packet) {
    using namespace statusdata;
    const Byte* d = packet.Data;
    TRCUnitStatus s;
    s.ZELMode = d[kMode];
    s.ZELPDStatus = d[kPDStatus];
    s.ZELBaseVersion = d[kBaseVersion];
    s.StatusMinute = d[kMinute];
    s.StatusHour = d[kHour];
    s.StatusWeekday = d[kWeekday];
    s.StatusDay = d[kDay];
    s.StatusMonth = d[kMonth];
    s.StatusYear = d[kYear];
    s.ExecutorSlot = d[kExecutorSlot];
    copyOut(packet, kGateway, s.Gateway);
    copyOut(packet, kMask, s.Mask);
    copyOut(packet, kIP, s.IP);
    s.DHCPEnabled = d[kDHCP];
    copyOut(packet, kRemoteEdit, s.ZELRemoteEdit);
    s.ZELRemoteEditProxy = d[kRemoteEditProxy];
    return s;
}

// Writes Data[0..9] and Data[13..30] only. Data[10..12] and Command keep what the packet held, and
// WriteStatus sets the code.
void TRCUnitStatus::WriteData(TLRCObj& packet) const {
    using namespace statusdata;
    Byte* d = packet.Data;
    d[kMode] = ZELMode;
    d[kPDStatus] = ZELPDStatus;
    d[kBaseVersion] = ZELBaseVersion;
    d[kMinute] = StatusMinute;
    d[kHour] = StatusHour;
    d[kWeekday] = StatusWeekday;
    d[kDay] = StatusDay;
    d[kMonth] = StatusMonth;
    d[kYear] = StatusYear;
    d[kExecutorSlot] = ExecutorSlot;
    copyIn(packet, kGateway, Gateway);
    copyIn(packet, kMask, Mask);
    copyIn(packet, kIP, IP);
    d[kDHCP] = DHCPEnabled;
    copyIn(packet, kRemoteEdit, ZELRemoteEdit);
    d[kRemoteEditProxy] = ZELRemoteEditProxy;
}

// Only Command, MyId and RemoteId change. Parameter, Page and Data keep their earlier bytes.
void WriteUnitGreeting(TLRCObj& packet, Byte code, const std::array<Byte, kMyIdSize>& zelId,
                       const std::array<Byte, kRemoteIdSize>& remoteId) {
    packet.Command = code;
    std::copy(zelId.begin(), zelId.end(), packet.MyId);
    std::copy(remoteId.begin(), remoteId.end(), packet.RemoteId);
}

void WriteLoginAnswer(TLRCObj& packet, Byte code) { packet.Command = code; }

void WriteStatus(TLRCObj& packet, const TRCUnitStatus& status) {
    packet.Command = unitcmd::kStatus;
    status.WriteData(packet);
}

// Same rule as the application's page builder. Page 300 lands as Parameter[1] = 44 and
// Parameter[2] = 1.
bool WritePageAnswer(TLRCObj& packet, int page, std::span<const Byte> pageBytes) {
    if (pageBytes.size() != static_cast<std::size_t>(kDataSize))
        return false;
    packet.Command = unitcmd::kPage;
    std::copy(pageBytes.begin(), pageBytes.end(), packet.Data);
    SetPageNumber(packet, page);
    return true;
}

void WritePageStoredAnswer(TLRCObj& packet, bool stored) {
    packet.Command = stored ? unitcmd::kPageStored : unitcmd::kPageNotStored;
}

// A challenge {c0, c1, c2, c3} goes out as Page = c0 and Parameter[0..2] = c1..c3. HandshakeBytes
// reads them back in that same order.
void WriteRelayChallenge(TLRCObj& packet, Byte code, const std::array<Byte, kRemoteIdSize>& remoteId,
                         const std::array<Byte, 4>& challenge) {
    packet.Command = code;
    std::copy(remoteId.begin(), remoteId.end(), packet.RemoteId);
    packet.Page = challenge[0];
    std::copy(challenge.begin() + 1, challenge.end(), packet.Parameter);
}

// Clearing Parameter[0] makes the relay's request match the application's answer in both code and
// parameter.
void WriteRelayKeepAlive(TLRCObj& packet) {
    packet.Command = appcmd::kRelayKeepAlive;
    packet.Parameter[0] = 0;
}

std::array<Byte, 4> HandshakeBytes(const TLRCObj& packet) {
    return {packet.Page, packet.Parameter[0], packet.Parameter[1], packet.Parameter[2]};
}

} // namespace zel::rc
