#pragma once
// Numbers of the packet protocol that the program, the stand-in unit and relay, and the tests
// share: packet and buffer sizes, ports and the command codes of both directions.

#include <cstdint>

namespace zel::rc {

using Byte = std::uint8_t;

// --- Packet --------------------------------------------------------------------------------------
constexpr int kPacketSize = 151;
constexpr int kMyIdSize = 10;
constexpr int kRemoteIdSize = 4;
constexpr int kParameterSize = 3;
constexpr int kDataSize = 128;
constexpr int kPasswordDigestSize = 32;
// The unit's clock counts years from 2000 in one byte.
constexpr int kUnitYearBase = 2000;

constexpr Byte kStart1Identifier = 'L';
constexpr Byte kStart2Identifier = 'u';
constexpr Byte kEndIdentifier = 'E';

// Room for 20 packets: each connection's receive buffer; it never grows.
constexpr int kRingBufferCapacity = 20 * kPacketSize;

// --- Ports ---------------------------------------------------------------------------------------
constexpr std::uint16_t kLocalPort = 45090;     // TCP, a unit on the local network
constexpr std::uint16_t kRelayPort = 29122;     // TCP, the cloud relay
constexpr std::uint16_t kDiscoveryPort = 30304; // UDP, probe and answer
constexpr char kDiscoveryProbe = 'D';
constexpr char kDiscoveryAnswer = 'A';

// --- Commands from the application ----------------------------------------------------------------
namespace appcmd {
constexpr Byte kHelloAndGetStatus = 1;
constexpr Byte kSendPassword = 2;
constexpr Byte kSendNet = 3;
constexpr Byte kSendDateTime = 4;
constexpr Byte kStartEdit = 5;
constexpr Byte kStartEditColor = 6;
constexpr Byte kStartEditScene = 7;
constexpr Byte kEndEdit = 8;
constexpr Byte kSendPage = 10;
constexpr Byte kSetEditColor = 11;
constexpr Byte kSetEditScene = 12;
constexpr Byte kChangeScene = 14;
constexpr Byte kRequestPage = 15;
constexpr Byte kSendNewID = 16;
constexpr Byte kSendReset = 17;
constexpr Byte kSendLanguage = 18;
constexpr Byte kStartDMXTest = 19;
constexpr Byte kSendDMXTest = 20;
constexpr Byte kRelayHandshakeAnswer = 100;
constexpr Byte kRelayKeepAlive = 190; // also what the relay sends to ask for it
} // namespace appcmd

// --- Commands from the unit ----------------------------------------------------------------------
namespace unitcmd {
constexpr Byte kLoginTooManyRemotes = 1;
constexpr Byte kLoginRefused = 2; // unit not found or wrong password
constexpr Byte kLoginViewOnly = 3;
constexpr Byte kLoginCanEdit = 4;
constexpr Byte kStatus = 5;
constexpr Byte kPage = 6;
constexpr Byte kPageStored = 8;
constexpr Byte kPageNotStored = 9;
} // namespace unitcmd

// --- Argument values ------------------------------------------------------------------------------
constexpr Byte kSceneOutputOff = 255;   // ChangeScene: switch the output off
constexpr Byte kLanguagePortuguese = 0; // SendLanguage
constexpr Byte kLanguageEnglish = 1;
constexpr Byte kSendNetDhcpOn = 255;      // SendNet Data[0]
constexpr Byte kPenDriveValid = 3;        // status ZELPDStatus
constexpr Byte kRemoteEditViaRelay = 255; // status ZELRemoteEditProxy

} // namespace zel::rc
