#pragma once
// How a user compares names when searching: case and accents do not count, so "acao" finds
// "Ação" and "robe" finds "Robe". Every search of the program folds by this one rule.

#include <QString>

namespace zel {

// The text with its accents taken off and its case folded.
QString FoldedForSearch(const QString& text);

// Whether text contains every word of typed, each folded as above, in any order.
bool MatchesEveryWord(const QString& text, const QString& typed);

} // namespace zel
