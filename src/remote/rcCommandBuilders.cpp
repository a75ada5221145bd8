/*
 * Fills the application's send packet for each command. Every writer sets Command and the Data,
 * Parameter or Page bytes that command carries, and leaves every other byte as it was. The
 * identity helpers copy MyId and RemoteId from a unit's greeting or the relay's challenge, or set
 * MyId directly. Page numbers go through SetPageNumber, and the password goes through
 * PasswordDigest.
 */
#include "rcCommandBuilders.h"

#include "passwordDigest.h"

#include <algorithm>
#include <cstring>

namespace zel::rc {

void WriteCommand(TLRCObj& packet, Byte code, Byte p0) {
    packet.Command = code;
    packet.Parameter[0] = p0;
}

void WriteHelloAndGetStatus(TLRCObj& packet) { WriteCommand(packet, appcmd::kHelloAndGetStatus); }

// At most 32 digest bytes are copied. A shorter digest leaves the rest of Data[0..31] from the
// previous packet, and the caller gets the whole digest back whatever its length.
QByteArray WriteSendPassword(TLRCObj& packet, const QString& password) {
    const QByteArray digest = zel::PasswordDigest(password);
    packet.Command = appcmd::kSendPassword;
    std::memcpy(packet.Data, digest.constData(), std::min<std::size_t>(digest.size(), kPasswordDigestSize));
    return digest;
}

void WriteSendNet(TLRCObj& packet, bool dhcp, const Octets& ip, const Octets& mask, const Octets& gateway) {
    packet.Command = appcmd::kSendNet;
    packet.Data[0] = dhcp ? kSendNetDhcpOn : 0;
    std::copy(ip.begin(), ip.end(), packet.Data + 1);
    std::copy(mask.begin(), mask.end(), packet.Data + 5);
    std::copy(gateway.begin(), gateway.end(), packet.Data + 9);
}

void WriteSendDateTime(TLRCObj& packet, Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month,
                       Byte year) {
    packet.Command = appcmd::kSendDateTime;
    // Data[0..6] receive the seven fields in argument order, second first and year last.
    const Byte fields[] = {second, minute, hour, weekday, day, month, year};
    std::copy(std::begin(fields), std::end(fields), packet.Data);
}

void WriteStartEdit(TLRCObj& packet) { WriteCommand(packet, appcmd::kStartEdit); }
void WriteStartEditColor(TLRCObj& packet) { WriteCommand(packet, appcmd::kStartEditColor); }
void WriteStartEditScene(TLRCObj& packet) { WriteCommand(packet, appcmd::kStartEditScene); }
void WriteEndEdit(TLRCObj& packet) { WriteCommand(packet, appcmd::kEndEdit); }

// The size is checked before anything is written, so a refused page leaves the packet untouched.
// Page 300 (0x12C) goes to Parameter[1] = 44 and Parameter[2] = 1.
bool WriteSendPage(TLRCObj& packet, int page, std::span<const Byte> pageBytes) {
    if (pageBytes.size() != static_cast<std::size_t>(kDataSize))
        return false;
    packet.Command = appcmd::kSendPage;
    std::copy(pageBytes.begin(), pageBytes.end(), packet.Data);
    SetPageNumber(packet, page);
    return true;
}

void WriteSetEditColor(TLRCObj& packet, Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l) {
    packet.Command = appcmd::kSetEditColor;
    const Byte levels[] = {r, g, b, w, a, u, y, l};
    std::copy(std::begin(levels), std::end(levels), packet.Data);
}

void WriteSetEditScene(TLRCObj& packet, const TLRCObj& editParts) {
    packet.Command = appcmd::kSetEditScene;
    std::memmove(packet.Data, editParts.Data, kDataSize); // the two may be the same packet
}

void WriteChangeScene(TLRCObj& packet, Byte sceneSlot) {
    packet.Command = appcmd::kChangeScene;
    packet.Data[0] = sceneSlot;
}

void WriteRequestPage(TLRCObj& packet, int page) {
    packet.Command = appcmd::kRequestPage;
    SetPageNumber(packet, page);
}

// The five bytes go to Data[0..4] in argument order.
void WriteSendNewID(TLRCObj& packet, Byte b1, Byte b2, Byte b3, Byte b4, Byte b5) {
    packet.Command = appcmd::kSendNewID;
    const Byte chars[] = {b1, b2, b3, b4, b5};
    std::copy(std::begin(chars), std::end(chars), packet.Data);
}

void WriteSendReset(TLRCObj& packet) { WriteCommand(packet, appcmd::kSendReset); }

void WriteSendLanguage(TLRCObj& packet, Byte language) {
    packet.Command = appcmd::kSendLanguage;
    packet.Data[0] = language;
}

void WriteStartDMXTest(TLRCObj& packet) { WriteCommand(packet, appcmd::kStartDMXTest); }

// Channel 513 gives Data[0] = 1 and Data[1] = 2, with the value in Data[2].
void WriteSendDMXTest(TLRCObj& packet, std::uint16_t channel, Byte value) {
    packet.Command = appcmd::kSendDMXTest;
    packet.Data[0] = static_cast<Byte>(channel & 0xFF);
    packet.Data[1] = static_cast<Byte>(channel >> 8);
    packet.Data[2] = value;
}

void WriteRelayHandshakeAnswer(TLRCObj& packet, const std::array<Byte, 4>& answer) {
    packet.Command = appcmd::kRelayHandshakeAnswer;
    packet.Page = answer[0];
    std::copy(answer.begin() + 1, answer.end(), packet.Parameter);
}

// The answer reuses the code the relay asks with, and WriteCommand's default clears Parameter[0].
void WriteRelayKeepAliveAnswer(TLRCObj& packet) { WriteCommand(packet, appcmd::kRelayKeepAlive); }

void AdoptGreeting(TLRCObj& packet, const TLRCObj& greeting) {
    std::memmove(packet.MyId, greeting.MyId, kMyIdSize);
    AdoptRemoteId(packet, greeting);
}

void AdoptRemoteId(TLRCObj& packet, const TLRCObj& challenge) {
    std::memmove(packet.RemoteId, challenge.RemoteId, kRemoteIdSize);
}

void SetUnitId(TLRCObj& packet, const std::array<Byte, kMyIdSize>& zelId) {
    std::copy(zelId.begin(), zelId.end(), packet.MyId);
}

} // namespace zel::rc
