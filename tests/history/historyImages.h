#pragma once
// Images for the history tests: the factory image, then the image a writer adds as its n-th version
// (one page of it carries n, so every version differs from the one before in one page).

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "zelImage.h"

#include <cstring>
#include <memory>

namespace zelrtest {

inline std::unique_ptr<zel::ZELDATA> FactoryImage() {
    TOrvantaZELData store;
    zel::FillDefaultData(store);
    return std::make_unique<zel::ZELDATA>(store.Data);
}

// The factory image with page 1 + n % 1022 (never a marker page) filled with n's bytes.
inline std::unique_ptr<zel::ZELDATA> NumberedImage(int n) {
    auto image = FactoryImage();
    auto* bytes = reinterpret_cast<zel::Byte*>(image.get());
    const int page = 1 + n % (zel::kPageCount - 2);
    for (int i = 0; i < zel::kPageSize; ++i)
        bytes[page * zel::kPageSize + i] = zel::Byte((n >> (8 * (i % 4))) + i);
    return image;
}

} // namespace zelrtest
