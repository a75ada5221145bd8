/*
 * Folds text by decomposing it, dropping combining marks and folding case; a query matches when
 * each of its space-separated words occurs in the folded text.
 */
#include "searchFolding.h"

#include <QStringList>

namespace zel {

QString FoldedForSearch(const QString& text) {
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain.toCaseFolded();
}

bool MatchesEveryWord(const QString& text, const QString& typed) {
    const QString haystack = FoldedForSearch(text);
    const QStringList words = FoldedForSearch(typed).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (!haystack.contains(word))
            return false;
    // An empty or all-space query has no words, so it matches any text.
    return true;
}

} // namespace zel
