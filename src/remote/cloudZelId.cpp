/*
 * Normalises a typed ZEL ID by removing blanks and trimming characters at or below 0x20 from both
 * ends. It then accepts only ten ASCII letters or digits starting with "a".
 */
#include "cloudZelId.h"

namespace zel::net {

QString CleanZelId(const QString& typed) {
    QString id = typed;
    id.remove(QLatin1Char(' '));
    qsizetype first = 0, last = id.size();
    while (first < last && id.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && id.at(last - 1).unicode() <= 0x20)
        --last;
    return id.mid(first, last - first);
}

bool IsCloudZelId(const QString& id) {
    if (id.size() != kZelIdLength || id.front() != QLatin1Char('a'))
        return false;
    for (const QChar c : id)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

} // namespace zel::net
