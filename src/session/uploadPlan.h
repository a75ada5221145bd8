#pragma once
// Which pages an upload sends, in order. Page 0 carries the begin marker with the new change
// counter and always goes first: from then on every other remote knows the image is changing.
// Page 1023 carries the end marker and always goes last: with it the image is whole again. Between
// the two go the pages of the range; of those, a page the unit is known to hold byte for byte (seen
// on it in this connection) is left out, because every page costs a round trip (and through the
// cloud relay an internet one), while most pages of a range are already on the unit.

#include "zelImage.h"

#include <QList>

#include <bitset>

namespace zel::session {

using TPageSet = std::bitset<kPageCount>;

// Page 0, the pages of range, page 1023; each once, in ascending order.
QList<int> RangePages(PageRange range);

// RangePages, less the pages that are vouched for and equal in image and unitImage (never the
// marker pages).
QList<int> UploadPages(const ZELDATA& image, const ZELDATA& unitImage, const TPageSet& vouched, PageRange range);

} // namespace zel::session
