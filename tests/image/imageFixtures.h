#pragma once
// Small image files for the store tests.

#include "zelImage.h"

#include <QByteArray>

namespace zelrtest {

// A whole image whose markers carry the given versions; every other byte is `fill`.
inline QByteArray imageBytes(int beginVersion, int endVersion, char fill = 0) {
    QByteArray bytes(zel::kImageSize, fill);
    bytes[0] = static_cast<char>(beginVersion);
    bytes[1] = 0;
    bytes[offsetof(zel::ZELDATA, ZELEnd)] = static_cast<char>(endVersion);
    return bytes;
}

} // namespace zelrtest
