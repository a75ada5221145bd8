#pragma once
// The values the stand-ins choose where the protocol leaves them open: the unit's greeting code,
// the relay's challenge code, and the two packets between a unit and the relay that the program
// itself never sees. tools/zelsim/README.md describes them.

#include "rcProtocol.h"

namespace zel::sim {

using zel::rc::Byte;

// First packet of every local connection: the unit's ZEL ID and the connection's RemoteId.
constexpr Byte kUnitGreeting = 0;
// First packet of every relay connection: a fresh RemoteId and four challenge bytes.
constexpr Byte kRelayChallenge = 99;
// A unit's answer to the relay's challenge: its ZEL ID in MyId and the same four answer bytes a
// remote sends with code 100. The relay then forwards to this connection every remote packet
// whose MyId names the unit.
constexpr Byte kUnitRegistration = 101;
// Relay to unit: the remote whose RemoteId this packet carries has gone (disconnected, or turned
// to another unit). The unit forgets that remote's login and edit mode.
constexpr Byte kRemoteLeft = 102;

// The RemoteId a status names as the editor when the unit is told to report a foreign remote
// editing (no connection ever gets it: RemoteIds are drawn so that none equals it).
constexpr Byte kOtherEditorRemoteId[4] = {0xFE, 0xED, 0xFA, 0xCE};

} // namespace zel::sim
