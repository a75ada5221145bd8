// Reading the history, and letting versions go by the keeping rule.

#include "designedText.h"
#include "historyDatabase.h"
#include "historyKeeping.h"
#include "unitHistory.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariantList>

namespace zel::history {

using namespace detail;

namespace {

// Times are stored as milliseconds since the epoch, and every time read back is tagged as UTC.
QDateTime utc(const QVariant& ms) { return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::UTC); }

// The columns are in the order that versionAt reads by index 0 to 5, so both must change together.
constexpr char kVersionColumns[] = "id, zel_id, time, counter, origin, summary";

// An origin word that OriginFromKey does not recognise reads as Downloaded, so one odd row never
// makes a whole list fail.
TVersionEntry versionAt(const QSqlQuery& q) {
    return {q.value(0).toLongLong(),
            q.value(1).toString(),
            utc(q.value(2)),
            q.value(3).toInt(),
            OriginFromKey(q.value(4).toString()).value_or(TOrigin::Downloaded),
            q.value(5).toString()};
}

// The indexes follow kUnitQuery's select list; the sixth column is the unit's version count.
TUnitEntry unitAt(const QSqlQuery& q) {
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
            q.value(3).toString(), utc(q.value(4)),       q.value(5).toInt()};
}

// This query has no ORDER BY or WHERE, so Units and Unit each append their own clause. The count
// is a correlated subquery, so a unit row with no versions still shows, with 0.
constexpr char kUnitQuery[] = "SELECT u.zel_id, u.device_name, u.last_address, u.last_cloud_id, u.last_seen, "
                              "(SELECT count(*) FROM versions v WHERE v.zel_id = u.zel_id) FROM units u";

} // namespace

// A closed store answers an empty list and leaves LastError as it was. Only Prepare and Run can
// throw, and both come before any row is appended, so a failure also answers an empty list, with
// LastError set.
QList<TUnitEntry> THistoryStore::Units() const {
    QList<TUnitEntry> units;
    if (!IsOpen())
        return units;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        QSqlQuery q = sql.Prepare(QLatin1String(kUnitQuery) + QStringLiteral(" ORDER BY u.zel_id"));
        THistoryDatabase::Run(q);
        while (q.next())
            units.append(unitAt(q));
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return units;
}

// This answers nullopt both when no unit has that ZEL ID and on a failure; only the failure sets
// LastError.
std::optional<TUnitEntry> THistoryStore::Unit(const QString& zelId) const {
    if (!IsOpen())
        return std::nullopt;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        QSqlQuery q = sql.Prepare(QLatin1String(kUnitQuery) + QStringLiteral(" WHERE u.zel_id = ?"));
        q.addBindValue(zelId);
        THistoryDatabase::Run(q);
        if (q.next())
            return unitAt(q);
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return std::nullopt;
}

QList<TVersionEntry> THistoryStore::Versions(const QString& zelId) const {
    QList<TVersionEntry> versions;
    if (!IsOpen())
        return versions;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        // "Newest first" here means highest id first.
        QSqlQuery q = sql.Prepare(QStringLiteral("SELECT %1 FROM versions WHERE zel_id = ? ORDER BY id DESC")
                                      .arg(QLatin1String(kVersionColumns)));
        // The rows are read once, in order, so the query need not keep the rows it has passed.
        q.setForwardOnly(true);
        q.addBindValue(zelId);
        THistoryDatabase::Run(q);
        while (q.next())
            versions.append(versionAt(q));
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return versions;
}

// An unknown id and a failed query both answer nullopt; only the failure writes LastError.
std::optional<TVersionEntry> THistoryStore::Version(qint64 id) const {
    if (!IsOpen())
        return std::nullopt;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        QSqlQuery q =
            sql.Prepare(QStringLiteral("SELECT %1 FROM versions WHERE id = ?").arg(QLatin1String(kVersionColumns)));
        q.addBindValue(id);
        THistoryDatabase::Run(q);
        if (q.next())
            return versionAt(q);
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return std::nullopt;
}

QStringList THistoryStore::VersionChanges(qint64 id) const {
    if (!IsOpen())
        return {};
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        QSqlQuery q = sql.Prepare(QStringLiteral("SELECT changes FROM versions WHERE id = ?"));
        q.addBindValue(id);
        THistoryDatabase::Run(q);
        // The changes column holds the lines joined by newlines. An empty value answers an empty
        // list, because splitting an empty string would give one empty line instead.
        if (q.next() && !q.value(0).toString().isEmpty())
            return q.value(0).toString().split(QLatin1Char('\n'));
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return {};
}

// The count comes first, so an unknown id answers null without calling Image. The id is a qint64,
// so formatting it into the SQL text yields only digits. Failures inside Image arrive as
// TSqlFailure and are caught below.
std::unique_ptr<ZELDATA> THistoryStore::LoadImage(qint64 id) const {
    if (!IsOpen())
        return nullptr;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        if (!sql.Value(QStringLiteral("SELECT count(*) FROM versions WHERE id = %1").arg(id)).toInt())
            return nullptr;
        return sql.Image(id).image;
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return nullptr;
}

std::optional<qint64> THistoryStore::VersionBefore(qint64 id) const {
    if (!IsOpen())
        return std::nullopt;
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        // max over no rows still yields one row, holding NULL. For example, with a unit's versions
        // 3, 7 and 12, id 12 gives 7, while id 3 or an id no version has gives NULL, hence the
        // isNull check.
        QSqlQuery q = sql.Prepare(QStringLiteral("SELECT max(id) FROM versions WHERE id < ? AND "
                                                 "zel_id = (SELECT zel_id FROM versions WHERE id = ?)"));
        q.addBindValue(id);
        q.addBindValue(id);
        THistoryDatabase::Run(q);
        if (q.next() && !q.value(0).isNull())
            return q.value(0).toLongLong();
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
    }
    return std::nullopt;
}

// --- Keeping -------------------------------------------------------------------------------------

namespace {

// The rows come grouped by unit, newest first within each unit. Each group goes whole to
// VersionsToDrop, which decides by the rule and now. The first takeUnit call, made before any row
// is read, passes an empty list.
QList<qint64> versionsToDrop(THistoryDatabase& sql, const TKeepRule& rule, const QDateTime& now) {
    QSqlQuery q = sql.Prepare(QStringLiteral("SELECT zel_id, id, time FROM versions ORDER BY zel_id, id DESC"));
    q.setForwardOnly(true);
    THistoryDatabase::Run(q);
    QList<qint64> drop;
    QString unit;
    QList<TVersionTime> versions;
    const auto takeUnit = [&] {
        drop += VersionsToDrop(versions, rule, now);
        versions.clear();
    };
    while (q.next()) {
        // This one comparison finds where a unit begins only because ORDER BY zel_id keeps each
        // unit's rows together.
        if (q.value(0).toString() != unit) {
            takeUnit();
            unit = q.value(0).toString();
        }
        versions.append({q.value(1).toLongLong(), utc(q.value(2))});
    }
    // The last unit's group is still pending when the rows run out.
    takeUnit();
    return drop;
}

// A version kept whose list names only its changes from one that goes gets its whole list.
void detachFrom(THistoryDatabase& sql, const QSet<qint64>& dropped) {
    // A non-null base means the row's page_list holds only changes from its base's list. A kept
    // version whose base goes is rewritten as a standalone whole list.
    QSqlQuery q = sql.Prepare(QStringLiteral("SELECT id, base FROM versions WHERE base IS NOT NULL"));
    THistoryDatabase::Run(q);
    QList<qint64> detach;
    while (q.next())
        if (dropped.contains(q.value(1).toLongLong()) && !dropped.contains(q.value(0).toLongLong()))
            detach.append(q.value(0).toLongLong());
    // All whole lists are built before the first update, so each PageIds call sees the versions as
    // they were.
    QList<std::pair<qint64, QByteArray>> lists;
    for (const qint64 id : detach)
        lists.append({id, EncodeWholeList(sql.PageIds(id))});
    QSqlQuery update =
        sql.Prepare(QStringLiteral("UPDATE versions SET base = NULL, depth = 0, page_list = ? WHERE id = ?"));
    for (const auto& [id, list] : lists) {
        update.addBindValue(list);
        update.addBindValue(id);
        THistoryDatabase::Run(update);
    }
}

// A page is kept if any remaining version's list names it, whole or as changes. ListedIds is told
// which kind each list is by the "base IS NULL" column. Every other page is deleted in one batch.
void dropUnusedPages(THistoryDatabase& sql) {
    QSet<qint64> used;
    QSqlQuery lists = sql.Prepare(QStringLiteral("SELECT base IS NULL, page_list FROM versions"));
    lists.setForwardOnly(true);
    THistoryDatabase::Run(lists);
    while (lists.next())
        for (const qint64 id : ListedIds(lists.value(1).toByteArray(), lists.value(0).toBool()))
            used.insert(id);
    QSqlQuery pages = sql.Prepare(QStringLiteral("SELECT id FROM pages"));
    pages.setForwardOnly(true);
    THistoryDatabase::Run(pages);
    QVariantList unused;
    while (pages.next())
        if (!used.contains(pages.value(0).toLongLong()))
            unused.append(pages.value(0));
    if (unused.isEmpty())
        return;
    QSqlQuery remove = sql.Prepare(QStringLiteral("DELETE FROM pages WHERE id = ?"));
    // A QVariantList bound this way gives execBatch one execution per id.
    remove.addBindValue(unused);
    if (!remove.execBatch())
        throw TSqlFailure{remove.lastError().text()};
}

} // namespace

// A closed store answers -1 with its open error as LastError. A rule that keeps everything answers
// 0 without starting a transaction.
int THistoryStore::Prune(const TKeepRule& rule, const QDateTime& now) {
    if (!IsOpen()) {
        FLastError = FOpenError;
        return -1;
    }
    if (rule.KeepsAll())
        return 0;
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    int dropped = 0;
    try {
        THistoryDatabase sql(db);
        // The choice of versions, the detaching, the deletes and the page cleanup all happen
        // inside this one write.
        TWriteTransaction write(sql);
        const QList<qint64> drop = versionsToDrop(sql, rule, now);
        if (drop.isEmpty())
            return 0;
        // Detaching runs before the deletes, while the bases through which the kept versions'
        // pages are read still exist.
        detachFrom(sql, QSet<qint64>(drop.begin(), drop.end()));
        QSqlQuery remove = sql.Prepare(QStringLiteral("DELETE FROM versions WHERE id = ?"));
        for (const qint64 id : drop) {
            remove.addBindValue(id);
            THistoryDatabase::Run(remove);
        }
        // This runs after the version rows are gone, so only the lists that remain count as users
        // of a page.
        dropUnusedPages(sql);
        write.Commit();
        // The count is taken only after the commit succeeds, so a failed commit answers -1, not a
        // count.
        dropped = int(drop.size());
    } catch (const TSqlFailure& e) {
        FLastError = failure(e.reason);
        return -1;
    }
    // The room of the pages let go goes back to the disk, a page at each step; the history is whole
    // whether or not this gets done.
    QSqlQuery vacuum(db);
    // The vacuum runs after the commit and outside the try, so its failure is ignored and Prune
    // still answers the number of versions dropped.
    if (vacuum.exec(QStringLiteral("PRAGMA incremental_vacuum")))
        while (vacuum.next()) {
        }
    return dropped;
}

} // namespace zel::history
