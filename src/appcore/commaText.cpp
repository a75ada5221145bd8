#include "commaText.h"

namespace zel {

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kDelimiter = u',';

bool isBlankOrControl(QChar c) { return c.unicode() >= 1 && c.unicode() <= 0x20; }

bool needsQuotes(const QString& entry) {
    for (QChar c : entry)
        if (c.unicode() <= 0x20 || c == kQuote || c == kDelimiter)
            return true;
    return false;
}

QString quoted(QString entry) {
    entry.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + entry + kQuote;
}

// Reads a quoted entry starting at text[pos] (the opening quote); leaves pos after the closing
// quote, or at the end when the quote is never closed.
QString readQuoted(const QString& text, qsizetype& pos) {
    QString entry;
    ++pos;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (c != kQuote) {
            entry += c;
        } else if (pos < text.size() && text.at(pos) == kQuote) {
            entry += kQuote; // doubled quote inside the entry
            ++pos;
        } else {
            break;
        }
    }
    return entry;
}

} // namespace

QString ToCommaText(const QStringList& entries) {
    QStringList parts;
    parts.reserve(entries.size());
    for (const QString& entry : entries)
        parts << (needsQuotes(entry) ? quoted(entry) : entry);
    return parts.join(kDelimiter);
}

QStringList FromCommaText(const QString& text) {
    QStringList entries;
    qsizetype pos = 0;
    const qsizetype end = text.size();
    auto skipBlanks = [&] {
        while (pos < end && isBlankOrControl(text.at(pos)))
            ++pos;
    };
    skipBlanks();
    while (pos < end) {
        if (text.at(pos) == kQuote) {
            entries << readQuoted(text, pos);
        } else {
            const qsizetype start = pos;
            while (pos < end && text.at(pos).unicode() > 0x20 && text.at(pos) != kDelimiter)
                ++pos;
            entries << text.mid(start, pos - start);
        }
        skipBlanks();
        if (pos < end && text.at(pos) == kDelimiter) {
            if (pos + 1 == end)
                entries << QString(); // a trailing comma ends with an empty entry
            ++pos;
            skipBlanks();
        }
    }
    return entries;
}

} // namespace zel
