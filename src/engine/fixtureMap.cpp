#include "fixtureMap.h"

#include <algorithm>
#include <cstring>

namespace zel {

namespace {

std::uint64_t maskOfType(const ZELFIXTURETYPE& type) {
    std::array<Byte, kComponentCount> bytes{};
    // A count above the field's width would read into the next record; the letters end with the field.
    const int letters = std::min<int>(type.ChannelCount, kFixtureTypeChannelsWidth);
    for (int i = 0; i < letters; ++i) {
        const int component = ComponentOfLetter(type.Channels[i]);
        if (component >= 0)
            bytes[component] = 0xFF;
    }
    std::uint64_t mask = 0;
    std::memcpy(&mask, bytes.data(), sizeof mask);
    return mask;
}

} // namespace

void TFixtureMap::Read(const ZELDATA& data) {
    std::array<std::uint64_t, kFixtureTypeCount> typeMask{};
    for (int t = 0; t < kFixtureTypeCount; ++t)
        typeMask[t] = maskOfType(data.ZELFixtureTypes[t]);

    TFixtureSet used;
    for (int f = 0; f < kFixtureCount; ++f) {
        const ZELFIXTURE& fixture = data.ZELFixtures[f];
        // A type number beyond the table (possible in an image from outside) drives nothing.
        FComponentMask[f] = fixture.FixtureType < kFixtureTypeCount ? typeMask[fixture.FixtureType] : 0;
        if (isUsed(fixture))
            used.Add(f);
    }

    for (int g = 0; g < kGroupCount; ++g) {
        FGroupFixtures[g] = TFixtureSet::FromMembers(data.ZELGroups[g]) & used;
        FGroupLength[g] = FGroupFixtures[g].Count();
    }
}

int TFixtureMap::SequenceLength(const ZELSCENEPART& part) const {
    int length = 0;
    for (int g = 0; g < kGroupCount; ++g)
        if (partPaintsGroup(part, g))
            length += FGroupLength[g];
    return length;
}

TFixtureSet TFixtureMap::PartFixtures(const ZELSCENEPART& part) const {
    TFixtureSet fixtures;
    for (int g = 0; g < kGroupCount; ++g)
        if (partPaintsGroup(part, g))
            fixtures |= FGroupFixtures[g];
    return fixtures;
}

} // namespace zel
