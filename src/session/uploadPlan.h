#pragma once
// Which pages an upload sends, in order. Page 0 carries the begin marker with the new change
// counter and always goes first: from then on every other remote knows the image is changing.
// Page 1023 carries the end marker and always goes last: with it the image is whole again. Between
// the two go the pages of the range; when the unit's current image is known, only those whose bytes
// differ from it, because every page costs a round trip (and through the cloud relay an internet
// one), while most pages of a range are already on the unit byte for byte.

#include "zelImage.h"

#include <QList>

namespace zel::session {

// The pages startPage to startPage + pageCount (both included, the range ending at the last page at
// the latest) between page 0 and page 1023; those equal in image and unitImage are left out unless
// unitImage is null (the unit's image is not known: the whole range goes).
QList<int> UploadPages(const ZELDATA& image, const ZELDATA* unitImage, int startPage, int pageCount);

} // namespace zel::session
