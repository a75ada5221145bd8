/*
 * Turns every used fixture whose address is a DMX channel and whose type is in use into a span on
 * one universe, sized by the type's channel count. Overlap compares two spans.
 */
#include "configPatch.h"

#include "configModel.h"

using namespace zel;

namespace zelconfig {

QList<TPatchedFixture> PatchedFixtures(const ZELDATA& image) {
    QList<TPatchedFixture> patched;
    for (int f = 0; f < kFixtureCount; ++f) {
        const ZELFIXTURE& fixture = image.ZELFixtures[f];
        const int address = fixtureAddress(fixture);
        if (!isUsed(fixture) || address < 1 || address > kUniverseCount * kChannelsPerUniverse ||
            fixture.FixtureType >= kFixtureTypeCount || !isUsed(image.ZELFixtureTypes[fixture.FixtureType]))
            continue;
        const DmxChannel at = decodeAddress(address);
        const int count = image.ZELFixtureTypes[fixture.FixtureType].ChannelCount;
        // A four-channel type at channel 510 gives the span 510 to 513, so last may pass 512.
        patched.append({f, FixtureName(image, f), at.universe, at.channel, at.channel + count - 1});
    }
    return patched;
}

bool Overlap(const TPatchedFixture& a, const TPatchedFixture& b) {
    // Compares through end(), so channels past 512 never count as shared.
    return a.universe == b.universe && a.first <= b.end() && b.first <= a.end();
}

} // namespace zelconfig
