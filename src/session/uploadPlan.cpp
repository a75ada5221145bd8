#include "uploadPlan.h"

#include <algorithm>
#include <cstring>

namespace zel::session {

namespace {

const Byte* pageOf(const ZELDATA& image, int page) { return reinterpret_cast<const Byte*>(&image) + pageOffset(page); }

} // namespace

QList<int> UploadPages(const ZELDATA& image, const ZELDATA* unitImage, int startPage, int pageCount) {
    QList<int> pages{0};
    // The marker pages go once each, at their own places, whatever the range names.
    const int first = std::max(startPage, 1);
    const int last = std::min(startPage + pageCount, kLastPage - 1);
    for (int page = first; page <= last; ++page) {
        if (!unitImage || std::memcmp(pageOf(image, page), pageOf(*unitImage, page), kPageSize) != 0)
            pages << page;
    }
    pages << kLastPage;
    return pages;
}

} // namespace zel::session
