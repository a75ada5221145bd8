#pragma once
// Reads a CSV file back the way a spreadsheet does (RFC 4180), so that tests compare what a user
// would see in the cells, not the bytes.

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zelrtest {

// The rows of the file; a leading byte-order mark is dropped. Rows end in CRLF; a lone LF inside
// quotes belongs to its cell. False in ok for a file no spreadsheet reads the same way.
inline QList<QStringList> CsvRows(const QByteArray& bytes, bool* ok = nullptr) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false, wasQuoted = false, good = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            good = good && cell.isEmpty() && !wasQuoted;
            quoted = wasQuoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            wasQuoted = false;
            ++i;
        } else {
            good = good && !wasQuoted && c != u'\n' && c != u'\r';
            cell += c;
        }
    }
    good = good && !quoted && row.isEmpty() && cell.isEmpty();
    if (ok)
        *ok = good;
    return rows;
}

// A cell as a spreadsheet shows it after the file's guard against formulas.
inline QString Unguarded(const QString& cell) {
    return cell.size() > 1 && cell.front() == u'\'' && QStringLiteral("=+-@\t\r").contains(cell[1]) ? cell.mid(1)
                                                                                                    : cell;
}

} // namespace zelrtest
