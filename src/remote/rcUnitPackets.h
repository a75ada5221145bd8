#pragma once
// The packets a unit (or the relay) sends, for the stand-ins and the tests, and the one
// definition of where each status value sits in a status packet, shared with the router.
// Like the application's builders, each writer sets Command and only the fields it names.

#include "classRCTypes.h"

#include <array>
#include <span>

namespace zel::rc {

// What a status packet (code 5) carries, in the names the router and the store use.
struct TRCUnitStatus {
    Byte ZELMode = 0;     // 0: running normally; anything else: in edit mode for some remote
    Byte ZELPDStatus = 0; // kPenDriveValid: a valid USB drive is connected
    Byte ZELBaseVersion = 0;
    Byte StatusMinute = 0;
    Byte StatusHour = 0;
    Byte StatusWeekday = 0;
    Byte StatusDay = 0;
    Byte StatusMonth = 0;
    Byte StatusYear = 0;
    Byte ExecutorSlot = 0;
    std::array<Byte, 4> Gateway{};
    std::array<Byte, 4> Mask{};
    std::array<Byte, 4> IP{};
    Byte DHCPEnabled = 0; // the raw byte: any non-zero value means DHCP on
    std::array<Byte, kRemoteIdSize> ZELRemoteEdit{};
    Byte ZELRemoteEditProxy = 0; // kRemoteEditViaRelay: compare with the relay identity

    static TRCUnitStatus Read(const TLRCObj& packet);
    void WriteData(TLRCObj& packet) const; // Data[0..30] only
};

// Status byte offsets inside Data. The unit sends gateway, mask, IP in that order.
namespace statusdata {
constexpr int kMode = 0;
constexpr int kPDStatus = 1;
constexpr int kBaseVersion = 2;
constexpr int kMinute = 3;
constexpr int kHour = 4;
constexpr int kWeekday = 5;
constexpr int kDay = 6;
constexpr int kMonth = 7;
constexpr int kYear = 8;
constexpr int kExecutorSlot = 9;
constexpr int kGateway = 13;
constexpr int kMask = 17;
constexpr int kIP = 21;
constexpr int kDHCP = 25;
constexpr int kRemoteEdit = 26;
constexpr int kRemoteEditProxy = 30;
} // namespace statusdata

// First packet of a local connection: the unit's ZEL ID and the identity it gives this connection.
// Its code is free; the application takes any first packet as the greeting.
void WriteUnitGreeting(TLRCObj& packet, Byte code, const std::array<Byte, kMyIdSize>& zelId,
                       const std::array<Byte, kRemoteIdSize>& remoteId);
void WriteLoginAnswer(TLRCObj& packet, Byte code); // unitcmd::kLoginTooManyRemotes .. kLoginCanEdit
void WriteStatus(TLRCObj& packet, const TRCUnitStatus& status);
// Writes nothing and returns false unless the page holds exactly 128 bytes.
bool WritePageAnswer(TLRCObj& packet, int page, std::span<const Byte> pageBytes);
void WritePageStoredAnswer(TLRCObj& packet, bool stored); // code 8 or 9

// The relay's first packet: the connection's identity and four challenge bytes in Page and
// Parameter[0..2].
void WriteRelayChallenge(TLRCObj& packet, Byte code, const std::array<Byte, kRemoteIdSize>& remoteId,
                         const std::array<Byte, 4>& challenge);
void WriteRelayKeepAlive(TLRCObj& packet);
// The four challenge bytes of a challenge, or the four answer bytes of an answer (same places).
std::array<Byte, 4> HandshakeBytes(const TLRCObj& packet);

} // namespace zel::rc
