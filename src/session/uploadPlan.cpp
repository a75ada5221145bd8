/*
 * Plans an upload's pages: RangePages frames the clamped range with the two marker pages, and
 * UploadPages filters that list, keeping the order and dropping a range page only when it is
 * vouched for and byte-equal to the unit's copy.
 */
#include "uploadPlan.h"

#include <algorithm>
#include <cstring>

namespace zel::session {

namespace {

// Takes a page straight from the image's bytes at pageOffset(page).
const Byte* pageOf(const ZELDATA& image, int page) { return reinterpret_cast<const Byte*>(&image) + pageOffset(page); }

} // namespace

QList<int> RangePages(PageRange range) {
    QList<int> pages{0};
    // The marker pages go once each, at their own places, whatever the range names.
    const int first = std::max(range.first, 1);
    // Capped below kLastPage so the end marker is never listed twice: a range from 0 to kLastPage
    // gives 0, then 1 up to kLastPage - 1, then kLastPage.
    const int last = std::min(range.last, kLastPage - 1);
    for (int page = first; page <= last; ++page)
        pages << page;
    pages << kLastPage;
    return pages;
}

QList<int> UploadPages(const ZELDATA& image, const ZELDATA& unitImage, const TPageSet& vouched, PageRange range) {
    QList<int> pages;
    for (const int page : RangePages(range)) {
        const bool marker = page == 0 || page == kLastPage;
        // An equal page that is not vouched for still goes, since the copy may not be what the
        // unit holds.
        const bool held = vouched.test(std::size_t(page)) &&
                          std::memcmp(pageOf(image, page), pageOf(unitImage, page), kPageSize) == 0;
        if (marker || !held)
            pages << page;
    }
    return pages;
}

} // namespace zel::session
