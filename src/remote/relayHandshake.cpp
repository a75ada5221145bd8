#include "relayHandshake.h"

namespace zel::rc {

namespace {

// Mixes each position differently, so that an answer copied from the challenge, or bytes
// answered in the wrong places, are refused.
constexpr std::array<Byte, kHandshakeSize> kPositionKey = {0x5A, 0xC3, 0x96, 0x3C};

constexpr Byte rotateLeft(Byte value, int bits) {
    return static_cast<Byte>((value << bits) | (value >> (8 - bits)));
}

} // namespace

Byte RelayAnswer(Byte challenge, int position) {
    const int at = ((position % kHandshakeSize) + kHandshakeSize) % kHandshakeSize;
    const Byte mixed = static_cast<Byte>(challenge ^ kPositionKey[at]);
    return static_cast<Byte>(rotateLeft(mixed, at + 1) + 17 * at + 1);
}

std::array<Byte, kHandshakeSize> RelayAnswer(const std::array<Byte, kHandshakeSize>& challenge) {
    std::array<Byte, kHandshakeSize> answer{};
    for (int i = 0; i < kHandshakeSize; ++i)
        answer[i] = RelayAnswer(challenge[i], i);
    return answer;
}

} // namespace zel::rc
