/*
 * Paints each part in turn by listing the fixtures of its painted groups in group order, then
 * choosing each fixture's colour from the part's effect number and its timer state, and writing
 * only the channels the fixture type declares, scaled by `level`.
 */
#pragma once
// A second, deliberately plain painter for one tick of one step: it walks every position of every
// part's fixture sequence in order and writes letter by letter, exactly as the rules read, with no
// shortcut. The processor must produce the same output.

#include "classOrvantaZELProcessScene.h"

#include <vector>

namespace zelrtest {

using Output = std::array<TOrvantaZELProcessScene::FixtureLevels, zel::kFixtureCount>;

// Paints `step` over `out` using the part states after the tick's timers moved (ProcessData).
inline void paintPlainly(const zel::ZELDATA& data, const zel::ZELPROCESSSCENE& state, int step, int level,
                         Output& out) {
    using namespace zel;
    const ZELSCENESTEP& s = data.ZELScenes[0].Steps[step];
    auto write = [&](int f, const ComponentLevels& values) {
        // A fixture whose type index is out of range gets nothing written.
        if (data.ZELFixtures[f].FixtureType >= kFixtureTypeCount)
            return;
        const ZELFIXTURETYPE& type = data.ZELFixtureTypes[data.ZELFixtures[f].FixtureType];
        // Letters that map to no component are skipped, and each value is scaled by `level`: 200
        // at level 128 gives 100.
        for (int i = 0; i < type.ChannelCount && i < kFixtureTypeChannelsWidth; ++i) {
            const int c = ComponentOfLetter(type.Channels[i]);
            if (c >= 0)
                out[f][c] = static_cast<Byte>(values[c] * level / 255);
        }
    };
    for (int p = 0; p < s.PartCount && p < kPartCount; ++p) {
        const ZELSCENEPART& part = s.Parts[p];
        // Colour slots at or above kColorCount are dropped, so a part with no valid colour, or
        // with an effect above 5, leaves `out` untouched.
        std::vector<const ZELCOLOR*> colors;
        for (Byte c : part.Colors)
            if (c < kColorCount)
                colors.push_back(&data.ZELColors[c]);
        const int C = static_cast<int>(colors.size());
        if (C == 0 || part.Effect > 5)
            continue;
        // A fixture in two painted groups appears twice, so it is written twice and the later
        // write wins.
        std::vector<int> sequence;
        for (int g = 0; g < kGroupCount; ++g)
            if (partPaintsGroup(part, g))
                for (int f = 0; f < kFixtureCount; ++f)
                    if (isMember(data.ZELGroups[g], f) && isUsed(data.ZELFixtures[f]))
                        sequence.push_back(f);
        const int N = static_cast<int>(sequence.size());
        const ZELPROCESSPART& ps = state.Steps[step][p];
        // Ticks per colour, with ColorTime 0 counted as 1: ColorTime 2 gives 50.
        const int P = (part.ColorTime == 0 ? 1 : part.ColorTime) * 25;
        const int param = part.EffectParameter;
        // Indexes wrap, so with 3 colours index 4 gives colour 1.
        auto color = [&](int i) { return ComponentsOf(*colors[i % C]); };
        auto blend = [](const ComponentLevels& a, const ComponentLevels& b, int num, int den) {
            ComponentLevels w{};
            for (int c = 0; c < kComponentCount; ++c)
                w[c] = a[c] + (b[c] - a[c]) * num / den;
            return w;
        };
        // With P 25, Counter 10, param 10 and i 2, phase 30 moves one colour on and blends 5/25
        // toward the next; a phase of exactly P stays and gives the next colour in full.
        auto gradient = [&](int i) {
            int phase = ps.Counter + param * i;
            int q = ps.ColorIndex;
            while (phase > P) {
                ++q;
                phase -= P;
            }
            return blend(color(q), color(q + 1), phase, P);
        };
        for (int n = 0; n < N; ++n) {
            const int f = sequence[n];
            // With param 3, fixtures 0–2 get k 0 and fixtures 3–5 get k 1.
            const int k = param > 0 ? n / param : 0;
            switch (part.Effect) {
            case 0: write(f, color(n)); break;
            case 1: write(f, color(ps.ColorIndex + k)); break;
            case 2: {
                // The fade stops at F, and FadeTime 0 shows the colour without blending.
                const int F = part.FadeTime * 25;
                const int position = std::min(ps.Counter, F);
                const ComponentLevels a = color(ps.ColorIndex + k);
                write(f, F <= 0 ? a : blend(a, color(ps.ColorIndex + k + 1), position, F));
                break;
            }
            case 3: write(f, gradient(n)); break;
            // Runs the gradient backwards with offsets N down to 1.
            case 4: write(f, gradient(N - n)); break;
            // Only the fixture at the 1-based RandomPoint is lit; every other fixture has its
            // channels written as zero.
            case 5: write(f, n + 1 == ps.RandomPoint ? color(ps.ColorIndex) : ComponentLevels{}); break;
            }
        }
    }
}

} // namespace zelrtest
