#pragma once
// Which versions a keeping rule lets go.

#include "historyPageLists.h"
#include "unitHistory.h"

namespace zel::history::detail {

// The ids of one unit's versions (newest first) that rule does not keep at now.
QList<qint64> VersionsToDrop(const QList<TVersionTime>& newestFirst, const TKeepRule& rule, const QDateTime& now);

} // namespace zel::history::detail
