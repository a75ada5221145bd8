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

struct TRgb {
    int red, green, blue;
    friend constexpr bool operator==(const TRgb&, const TRgb&) = default;
};

// How eight levels look as one colour on a screen or on paper: white first, then amber, UV, cyan
// and lime, then red, green and blue, each moving the mix toward full by its level.
constexpr TRgb FoldedRgb(const ComponentLevels& levels) {
    const auto blend = [](int x, int a) { return x < 255 ? x + (a * (255 - x)) / 255 : x; };
    const int white = levels[ccWhite], amber = levels[ccAmber], uv = levels[ccUV], cyan = levels[ccCyan],
              lime = levels[ccLime];
    int r = 0, g = 0, b = 0;
    if (white != 0)
        r = g = b = white;
    if (amber != 0) {
        if (white == 0) {
            r = amber;
            g = amber / 2;
        } else {
            r = blend(r, amber);
            g = blend(g, amber / 2);
        }
    }
    if (uv != 0) {
        r = blend(r, uv / 2);
        g = blend(g, uv);
    }
    if (cyan != 0) {
        g = blend(g, cyan);
        b = blend(b, cyan);
    }
    if (lime != 0) {
        r = blend(r, lime / 4);
        g = blend(g, lime);
    }
    return {blend(r, levels[ccRed]), blend(g, levels[ccGreen]), blend(b, levels[ccBlue])};
}

} // namespace zel
