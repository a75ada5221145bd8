#pragma once
// What any document may be before it is parsed at all: small enough to be a configuration, no
// list longer than the largest table, no key given twice in an object. The parser would take all
// of these (the last of two keys silently winning) and grow with a list of any length.

#include "configReader.h"

#include <QByteArray>

#include <optional>

namespace zelconfig {

// A full image's document, every table at its limit, is a few megabytes.
inline constexpr qsizetype kMostDocumentBytes = 64 * 1024 * 1024;
// The largest table: the 640 fixtures (a group's members, the fixtures list).
inline constexpr int kMostListItems = zel::kFixtureCount;

// The document's own nesting is 7 deep (a colour reference inside a part of a step of a scene).
inline constexpr int kMostDepth = 16;

std::optional<TImportFailure> CheckDocumentBounds(const QByteArray& json);

} // namespace zelconfig
