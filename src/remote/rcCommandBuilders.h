#pragma once
// Builders of the packets the application sends to a unit (directly or through the relay).
// Each client keeps one send packet for its whole life; every builder writes Command and only the
// fields its command names. All other bytes keep what the previous packet left there: MyId and
// RemoteId, filled at login, travel unchanged in every later packet, and Parameter and Data bytes
// that a command does not name are stale on purpose (the unit ignores them).

#include "classRCTypes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <span>

namespace zel::rc {

using Octets = std::array<Byte, 4>;

// Command := code and Parameter[0] := p0, nothing else: the plain commands.
void WriteCommand(TLRCObj& packet, Byte code, Byte p0 = 0);

void WriteHelloAndGetStatus(TLRCObj& packet);
// Writes the digest of the password and returns it (the clients keep it as FMD5).
QByteArray WriteSendPassword(TLRCObj& packet, const QString& password);
void WriteSendNet(TLRCObj& packet, bool dhcp, const Octets& ip, const Octets& mask, const Octets& gateway);
// weekday 1 = Monday .. 7 = Sunday; year is years after 2000.
void WriteSendDateTime(TLRCObj& packet, Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month,
                       Byte year);
void WriteStartEdit(TLRCObj& packet);
void WriteStartEditColor(TLRCObj& packet);
void WriteStartEditScene(TLRCObj& packet);
void WriteEndEdit(TLRCObj& packet);
// Writes nothing and returns false unless the page holds exactly 128 bytes.
bool WriteSendPage(TLRCObj& packet, int page, std::span<const Byte> pageBytes);
void WriteSetEditColor(TLRCObj& packet, Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l);
void WriteSetEditScene(TLRCObj& packet, const TLRCObj& editParts); // takes editParts' Data
void WriteChangeScene(TLRCObj& packet, Byte sceneSlot);             // kSceneOutputOff: output off
void WriteRequestPage(TLRCObj& packet, int page);
void WriteSendNewID(TLRCObj& packet, Byte b1, Byte b2, Byte b3, Byte b4, Byte b5);
void WriteSendReset(TLRCObj& packet);
void WriteSendLanguage(TLRCObj& packet, Byte language);
void WriteStartDMXTest(TLRCObj& packet);
void WriteSendDMXTest(TLRCObj& packet, std::uint16_t channel, Byte value); // channel little-endian
// The answer to the relay's challenge: Page and Parameter[0..2] := the four answer bytes.
void WriteRelayHandshakeAnswer(TLRCObj& packet, const std::array<Byte, 4>& answer);
void WriteRelayKeepAliveAnswer(TLRCObj& packet);

// --- Identity of the send packet ------------------------------------------------------------------
// Local login: the unit's greeting gives the unit's ZEL ID and this connection's identity
// (bytes 3 to 16 of the greeting).
void AdoptGreeting(TLRCObj& packet, const TLRCObj& greeting);
// Relay: only the connection's identity is taken; MyId stays the unit chosen by the user.
void AdoptRemoteId(TLRCObj& packet, const TLRCObj& challenge);
void SetUnitId(TLRCObj& packet, const std::array<Byte, kMyIdSize>& zelId);

} // namespace zel::rc
