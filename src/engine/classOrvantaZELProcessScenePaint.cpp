// Painting one part's fixture sequence: the six effects and the colour arithmetic behind them.

#include "classOrvantaZELProcessScene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace zel;

void TOrvantaZELProcessScene::PaintPart(const TPartTick& tick, const TFixtureSet& claimed) {
    // The sequence runs through the selected groups in ascending order, each group's fixtures in
    // ascending slot order. A fixture may occur in several groups; it is painted at its last
    // occurrence, the one whose write would show, so the groups are walked from the last.
    std::array<int, kGroupCount> groupStart{};
    for (int g = 0, n = 0; g < kGroupCount; ++g) {
        groupStart[g] = n;
        if (partPaintsGroup(*tick.part, g))
            n += FFixtureMap.GroupLength(g);
    }

    TFixtureSet remaining = claimed;
    for (int g = kGroupCount - 1; g >= 0 && !remaining.Empty(); --g) {
        if (!partPaintsGroup(*tick.part, g))
            continue;
        const TFixtureSet& members = FFixtureMap.GroupFixtures(g);
        const TFixtureSet here = members & remaining;
        members.ForEachWithRank(here, [&](int fixture, int rank) { PaintFixture(fixture, groupStart[g] + rank, tick); });
        remaining.Remove(here);
    }
}

// Fixture `fixture` at position n of the part's sequence.
void TOrvantaZELProcessScene::PaintFixture(int fixture, int n, const TPartTick& tick) {
    const ZELSCENEPART& part = *tick.part;
    // Effects 1 and 2: runs of EffectParameter consecutive fixtures share a colour; 0 = all one run.
    const int run = part.EffectParameter > 0 ? n / part.EffectParameter : 0;
    switch (part.Effect) {
    case seFixedColors:
        SetFixtureColor(fixture, tick.color(n), tick.level);
        break;
    case seAlternateColors:
        SetFixtureColor(fixture, tick.color(tick.pos + run), tick.level);
        break;
    case seAlternateColorsFade:
        SetFixtureFade(fixture, tick.color(tick.pos + run), tick.color(tick.pos + run + 1), tick.counter,
                       part.FadeTime * kTicksPerSecond, tick.level);
        break;
    case seGradientLeft:
        SetFixtureGradient(fixture, n, tick);
        break;
    case seGradientRight:
        SetFixtureGradient(fixture, tick.length - n, tick);
        break;
    case seRandomPoints:
        if (n + 1 == tick.randomPoint)
            SetFixtureColor(fixture, tick.color(tick.pos), tick.level);
        else
            ResetFixture(fixture);
        break;
    default:
        break;
    }
}

void TOrvantaZELProcessScene::SetFixtureColor(int fixture, const ZELCOLOR& color, int level) {
    ComponentLevels levels = ComponentsOf(color);
    for (int& v : levels)
        v = v * level / kFullLevel;
    WriteFixture(fixture, levels);
}

void TOrvantaZELProcessScene::SetFixtureWorkColor(int fixture, int level) {
    ComponentLevels levels{lcr, lcg, lcb, lcw, lca, lcu, lcy, lcl};
    for (int& v : levels)
        v = v * level / kFullLevel;
    WriteFixture(fixture, levels);
}

// Blends from A to B over `length` ticks and holds B after that. At the next colour change the new
// A is the old B, so a fade that ran to its end continues without a jump.
void TOrvantaZELProcessScene::SetFixtureFade(int fixture, const ZELCOLOR& colorA, const ZELCOLOR& colorB,
                                             int position, int length, int level) {
    position = std::min(position, length);
    const ComponentLevels a = ComponentsOf(colorA);
    ComponentLevels work = a;
    if (length > 0) {
        const ComponentLevels b = ComponentsOf(colorB);
        for (int c = 0; c < kComponentCount; ++c)
            work[c] = a[c] + (b[c] - a[c]) * position / length;
    }
    SetWorkColor(work);
    SetFixtureWorkColor(fixture, level);
}

// The effect parameter is the offset in ticks between neighbouring fixtures, so as the counter grows
// the gradient moves along the sequence.
void TOrvantaZELProcessScene::SetFixtureGradient(int fixture, int index, const TPartTick& tick) {
    const int colorTicks = tick.colorTicks;
    int phase = tick.counter + tick.part->EffectParameter * index;
    int q = tick.pos;
    // Whole colour periods ahead move on to later colours, leaving 0 <= phase <= P: the same as
    // subtracting P while phase > P, without a loop as long as the sequence.
    if (phase > colorTicks) {
        const int periods = (phase - 1) / colorTicks;
        q += periods;
        phase -= periods * colorTicks;
    }
    const ComponentLevels a = ComponentsOf(tick.color(q));
    const ComponentLevels b = ComponentsOf(tick.color(q + 1));
    ComponentLevels work{};
    for (int c = 0; c < kComponentCount; ++c)
        work[c] = a[c] + (b[c] - a[c]) * phase / colorTicks;
    SetWorkColor(work);
    SetFixtureWorkColor(fixture, tick.level);
}

void TOrvantaZELProcessScene::ResetFixture(int fixture) { WriteFixture(fixture, {}); }

void TOrvantaZELProcessScene::SetWorkColor(const ComponentLevels& levels) {
    lcr = static_cast<Byte>(levels[ccRed]);
    lcg = static_cast<Byte>(levels[ccGreen]);
    lcb = static_cast<Byte>(levels[ccBlue]);
    lcw = static_cast<Byte>(levels[ccWhite]);
    lca = static_cast<Byte>(levels[ccAmber]);
    lcu = static_cast<Byte>(levels[ccUV]);
    lcy = static_cast<Byte>(levels[ccCyan]);
    lcl = static_cast<Byte>(levels[ccLime]);
}

// Sets the components the fixture's type lists (a letter listed twice writes the same value twice);
// the others keep what they hold.
void TOrvantaZELProcessScene::WriteFixture(int fixture, const ComponentLevels& levels) {
    FixtureLevels bytes{};
    for (int c = 0; c < kComponentCount; ++c)
        bytes[c] = static_cast<Byte>(levels[c]);
    std::uint64_t value = 0;
    std::uint64_t row = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    std::memcpy(&row, Fixtures[fixture].data(), sizeof row);
    const std::uint64_t mask = FFixtureMap.ComponentMask(fixture);
    row = (row & ~mask) | (value & mask);
    std::memcpy(Fixtures[fixture].data(), &row, sizeof row);
}
