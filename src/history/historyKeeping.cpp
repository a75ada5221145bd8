// The keeping rule and the words of a version's origin.

#include "historyKeeping.h"

#include "designedText.h"

#include <QSettings>

namespace zel::history {

namespace {

struct TOriginWords {
    TOrigin origin;
    const char* key;
    const char* text;
};

// There is one row per origin. key is the word stored in versions.origin, and text is the words
// shown for that origin. An origin or key not in the table gives an empty key or text, or nullopt.
constexpr TOriginWords kOriginWords[]{
    {TOrigin::Downloaded, "downloaded", zelr::Mark("lida do ZEL")},
    {TOrigin::Sent, "sent", zelr::Mark("enviada por este programa")},
    {TOrigin::Restored, "restored", zelr::Mark("backup restaurado")},
    {TOrigin::Reverted, "reverted", zelr::Mark("versão anterior restaurada")},
    {TOrigin::Imported, "imported", zelr::Mark("importada de um backup")},
};

} // namespace

QString OriginKey(TOrigin origin) {
    for (const TOriginWords& w : kOriginWords)
        if (w.origin == origin)
            return QLatin1String(w.key);
    return {};
}

std::optional<TOrigin> OriginFromKey(const QString& key) {
    for (const TOriginWords& w : kOriginWords)
        if (key == QLatin1String(w.key))
            return w.origin;
    return std::nullopt;
}

QString OriginText(TOrigin origin) {
    for (const TOriginWords& w : kOriginWords)
        if (w.origin == origin)
            return QString::fromUtf8(w.text);
    return {};
}

TKeepRule TKeepRule::FromSettings(const QSettings& settings) {
    // A missing setting reads as 0, and a negative one is raised to 0.
    return {qMax(0, settings.value(QStringLiteral("history/keepdays"), 0).toInt()),
            qMax(0, settings.value(QStringLiteral("history/keepnewest"), 0).toInt())};
}

} // namespace zel::history

namespace zel::history::detail {

// A version is kept when it is among the first rule.newest, when it is no older than now minus
// allDays, or when it is the newest version of its UTC day. Example with newest 1 and all versions
// older than the cut: A and B on day D, C and E on day D−1. A is kept as the first, B is dropped,
// C is kept as the newest of D−1, and E is dropped.
QList<qint64> VersionsToDrop(const QList<TVersionTime>& newestFirst, const TKeepRule& rule, const QDateTime& now) {
    QList<qint64> drop;
    if (rule.KeepsAll())
        return drop;
    const QDateTime keepAllFrom = now.addDays(-rule.allDays);
    QDate lastDayKept;
    for (qsizetype i = 0; i < newestFirst.size(); ++i) {
        const TVersionTime& v = newestFirst.at(i);
        // Days are taken in UTC, so the same history drops the same versions whatever the
        // computer's time zone.
        const QDate day = v.time.toUTC().date();
        // Newest first: the first version met of an older day is that day's last.
        const bool firstOfDay = day != lastDayKept;
        // lastDayKept moves on every kept version, whatever the reason it was kept, so each later
        // day still keeps its newest.
        if (i < rule.newest || v.time >= keepAllFrom || firstOfDay)
            lastDayKept = day;
        else
            drop.append(v.id);
    }
    return drop;
}

} // namespace zel::history::detail
