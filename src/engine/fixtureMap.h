#pragma once
// What the fixture, fixture type and group tables say about painting, read from the image once per
// tick: which fixture slots are in use, which output components each fixture's type drives, and
// which fixtures in use each group holds. The image may be edited between ticks, never during one.

#include "fixtureComponents.h"
#include "fixtureSet.h"
#include "zelImage.h"

#include <array>
#include <cstdint>

namespace zel {

class TFixtureMap {
public:
    void Read(const ZELDATA& data);

    // Byte c of the mask (in memory order) is 0xFF when the fixture's type lists the letter of
    // component c; a write to the fixture changes only those bytes of its output row.
    std::uint64_t ComponentMask(int fixture) const { return FComponentMask[fixture]; }

    const TFixtureSet& GroupFixtures(int group) const { return FGroupFixtures[group]; }
    int GroupLength(int group) const { return FGroupLength[group]; }

    // N: the length of a part's fixture sequence, a fixture counting once per selected group.
    int SequenceLength(const ZELSCENEPART& part) const;
    // The fixtures that occur at least once in a part's sequence.
    TFixtureSet PartFixtures(const ZELSCENEPART& part) const;

private:
    std::array<std::uint64_t, kFixtureCount> FComponentMask{};
    std::array<TFixtureSet, kGroupCount> FGroupFixtures{};
    std::array<int, kGroupCount> FGroupLength{};
};

} // namespace zel
