#pragma once
// The eight colour components a fixture can show, and how a fixture type's channel letters and a
// colour record map onto them.

#include "zelImage.h"

#include <array>

namespace zel {

// Order of the components in the processor's output row of each fixture.
enum TColorComponent : int { ccRed, ccGreen, ccBlue, ccWhite, ccAmber, ccUV, ccCyan, ccLime };
constexpr int kComponentCount = 8;

using ComponentLevels = std::array<int, kComponentCount>;

// The component a channel letter drives, or -1 for a letter that is not a colour (dimmer, strobe,
// effect channels, ignored channels, or anything else a type may hold).
constexpr int ComponentOfLetter(Byte letter) {
    switch (letter) {
    case 'R': return ccRed;
    case 'G': return ccGreen;
    case 'B': return ccBlue;
    case 'W': return ccWhite;
    case 'A': return ccAmber;
    case 'U': return ccUV;
    case 'Y': return ccCyan;
    case 'L': return ccLime;
    default: return -1;
    }
}

// A colour's levels in component order (the record keeps cyan and lime ahead of red).
constexpr ComponentLevels ComponentsOf(const ZELCOLOR& c) {
    return {c.Red, c.Green, c.Blue, c.White, c.Ambar, c.UV, c.Cyan, c.Lime};
}

} // namespace zel
