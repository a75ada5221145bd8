#pragma once
// Where each fixture sits on the DMX universes: the patch map draws it, the check reads overlaps
// and fixtures that run past the last channel from it.

#include "zelImage.h"

#include <QList>
#include <QString>

namespace zelconfig {

struct TPatchedFixture {
    int slot;
    QString name;
    int universe; // 0 to 7
    int first;    // first channel, 1 to 512
    int last;     // last channel of the fixture, may pass 512
    int end() const { return last < zel::kChannelsPerUniverse ? last : zel::kChannelsPerUniverse; }
};

// Fixtures in use whose address is a DMX channel and whose type exists, in slot order.
QList<TPatchedFixture> PatchedFixtures(const zel::ZELDATA& image);

// Whether two fixtures share a channel.
bool Overlap(const TPatchedFixture& a, const TPatchedFixture& b);

} // namespace zelconfig
