#pragma once
// The relay's handshake answer function. The relay opens every remote connection with four
// challenge bytes (in Page and Parameter[0..2] of its first packet); the remote proves it speaks
// our protocol by answering each byte through this function, in the same places of a code 100
// packet. The relay client and the stand-in relay both use this one definition, so they can never
// drift apart.
//
// It is a protocol handshake, not a secret: every copy of the program carries it.

#include "rcProtocol.h"

#include <array>

namespace zel::rc {

constexpr int kHandshakeSize = 4;

// The answer to one challenge byte at position 0..3 (Page, Parameter[0], [1], [2]); other
// positions are taken modulo 4.
Byte RelayAnswer(Byte challenge, int position);

// The four answer bytes for four challenge bytes.
std::array<Byte, kHandshakeSize> RelayAnswer(const std::array<Byte, kHandshakeSize>& challenge);

} // namespace zel::rc
