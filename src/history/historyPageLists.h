#pragma once
// How a version names its pages. A version stores either the whole list (the id of each of its
// 1024 pages) or only the pages that differ from the version it is based on, the unit's newest
// before it: a version that changed one page costs six bytes of list. Every kMaxChainDepth versions
// the whole list is stored again, so reading an image never walks a long chain.

#include "zelImage.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <array>
#include <optional>

namespace zel::history::detail {

using TPageIds = std::array<qint64, kPageCount>;

constexpr int kMaxChainDepth = 32;

// The whole list: four bytes per page, little-endian.
QByteArray EncodeWholeList(const TPageIds& ids);
// The pages of after that differ from before: two bytes of page number and four of id each.
QByteArray EncodeChanges(const TPageIds& before, const TPageIds& after);
// Puts a stored list onto ids (a whole list replaces them); false when the list is malformed.
bool ApplyList(const QByteArray& list, bool whole, TPageIds& ids);
// Every page id a stored list names.
QList<qint64> ListedIds(const QByteArray& list, bool whole);

struct TVersionTime {
    qint64 id;
    QDateTime time;
};

} // namespace zel::history::detail
