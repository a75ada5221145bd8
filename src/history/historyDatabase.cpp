/*
 * Turns every SQLite failure of the history file into a thrown TSqlFailure that carries its
 * reason, so a caller can run its statements as plain steps and catch once at the end. Prepare,
 * Run, Exec and Value are the building blocks that the unit, version and page statements use.
 * Image rebuilds a whole image in two steps: PageIds resolves a version's page ids, then the
 * distinct pages are fetched in a single query. TWriteTransaction runs BEGIN IMMEDIATE when it is
 * built and rolls back when it is destroyed unless Commit ran, so a throw from any statement
 * between the two undoes the whole write.
 */
#include "historyDatabase.h"

#include "designedText.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstring>

namespace zel::history::detail {

namespace {

// When the driver gives an empty error text, a fixed message is used instead, so every failure has
// a reason to show.
[[noreturn]] void fail(const QSqlError& error) {
    throw TSqlFailure{error.text().isEmpty() ? zelr::Tr("erro desconhecido") : error.text()};
}

// Raised for any inconsistency in the stored structure: a chain that does not start with a whole
// list, a malformed list, a page of the wrong size, or a listed page id with no row.
[[noreturn]] void damaged() { throw TSqlFailure{zelr::Tr("uma versão aponta para dados que faltam")}; }

} // namespace

void THistoryDatabase::Run(QSqlQuery& query) {
    if (!query.exec())
        fail(query.lastError());
}

QSqlQuery THistoryDatabase::Prepare(const QString& statement) {
    QSqlQuery query(FDb);
    if (!query.prepare(statement))
        fail(query.lastError());
    return query;
}

void THistoryDatabase::Exec(const QString& statement) {
    QSqlQuery query(FDb);
    if (!query.exec(statement))
        fail(query.lastError());
}

QVariant THistoryDatabase::Value(const QString& statement) {
    QSqlQuery query(FDb);
    if (!query.exec(statement))
        fail(query.lastError());
    // A statement that returns no row gives an invalid QVariant, which toInt reads as 0 and
    // toString as empty.
    return query.next() ? query.value(0) : QVariant();
}

void THistoryDatabase::UpsertUnit(const TUnitIdentity& unit, const QString& deviceName, const QDateTime& seen) {
    // An address or cloud ID not given this time keeps the one known before.
    QSqlQuery q = Prepare(QStringLiteral(
        "INSERT INTO units(zel_id, device_name, last_address, last_cloud_id, last_seen) "
        "VALUES(?, coalesce(?, ''), coalesce(?, ''), coalesce(?, ''), ?) "
        "ON CONFLICT(zel_id) DO UPDATE SET device_name = excluded.device_name, "
        "last_address = CASE WHEN excluded.last_address <> '' THEN excluded.last_address ELSE last_address END, "
        "last_cloud_id = CASE WHEN excluded.last_cloud_id <> '' THEN excluded.last_cloud_id ELSE last_cloud_id END, "
        "last_seen = max(last_seen, excluded.last_seen)"));
    q.addBindValue(unit.zelId);
    q.addBindValue(deviceName);
    q.addBindValue(unit.address);
    q.addBindValue(unit.cloudId);
    // Times are stored as milliseconds since the epoch.
    q.addBindValue(seen.toMSecsSinceEpoch());
    Run(q);
}

std::optional<TNewestVersion> THistoryDatabase::Newest(const QString& zelId) {
    // The newest version is the one with the highest id, which is the last one inserted, whatever
    // its time column says.
    QSqlQuery q =
        Prepare(QStringLiteral("SELECT id, image_hash, depth FROM versions WHERE zel_id = ? ORDER BY id DESC LIMIT 1"));
    q.addBindValue(zelId);
    Run(q);
    if (!q.next())
        return std::nullopt;
    return TNewestVersion{q.value(0).toLongLong(), q.value(1).toByteArray(), q.value(2).toInt()};
}

TPageIds THistoryDatabase::PageIds(qint64 versionId) {
    // The recursive query walks from the version to its base, then to that version's base, and so
    // on. The level limit stops a base cycle from looping forever. Ordering by level descending
    // puts the root first. Example: version 7 based on 5, based on 3 with a whole list, gives the
    // rows 3, 5, 7. The ids start from 3's whole list, and then 5's and 7's changes overwrite only
    // their own pages.
    QSqlQuery q = Prepare(QStringLiteral(
        "WITH RECURSIVE chain(id, base, list, level) AS ("
        " SELECT id, base, page_list, 0 FROM versions WHERE id = ?"
        " UNION ALL SELECT v.id, v.base, v.page_list, c.level + 1 FROM versions v JOIN chain c ON v.id = c.base"
        " WHERE c.level < 10000) "
        "SELECT base IS NULL, list FROM chain ORDER BY level DESC"));
    q.addBindValue(versionId);
    Run(q);
    TPageIds ids{};
    bool first = true;
    while (q.next()) {
        const bool whole = q.value(0).toBool();
        // The chain must start with a whole list.
        if (first && !whole)
            damaged();
        if (!ApplyList(q.value(1).toByteArray(), whole, ids))
            damaged();
        first = false;
    }
    // No row at all means that no version has this id.
    if (first)
        damaged();
    return ids;
}

TStoredImage THistoryDatabase::Image(qint64 versionId) {
    TStoredImage stored;
    stored.ids = PageIds(versionId);
    // Identical pages share one id, so the set collapses the repeats before the query.
    const QSet<qint64> distinct(stored.ids.begin(), stored.ids.end());
    QStringList numbers;
    numbers.reserve(distinct.size());
    for (const qint64 id : distinct)
        numbers.append(QString::number(id));
    // The ids are this file's own integers, written into the statement as numbers: one query for
    // every page is far quicker than a query a page.
    QSqlQuery q(FDb);
    if (!q.exec(QStringLiteral("SELECT id, bytes FROM pages WHERE id IN (%1)").arg(numbers.join(QLatin1Char(',')))))
        fail(q.lastError());
    QHash<qint64, QByteArray> pages;
    pages.reserve(distinct.size());
    while (q.next()) {
        const QByteArray bytes = q.value(1).toByteArray();
        // Every page must be exactly kPageSize bytes, because the copy below takes that many bytes
        // from each page.
        if (bytes.size() != kPageSize)
            damaged();
        pages.insert(q.value(0).toLongLong(), bytes);
    }
    stored.image = std::make_unique<ZELDATA>();
    auto* out = reinterpret_cast<char*>(stored.image.get());
    // Page n is copied to offset n × kPageSize of the image. An id that has no fetched row means
    // the file is damaged.
    for (int page = 0; page < kPageCount; ++page) {
        const auto found = pages.constFind(stored.ids[page]);
        if (found == pages.constEnd())
            damaged();
        std::memcpy(out + qsizetype(page) * kPageSize, found->constData(), kPageSize);
    }
    return stored;
}

qint64 THistoryDatabase::PageId(const QByteArray& hash, const Byte* bytes) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), kPageSize);
    QSqlQuery find = Prepare(QStringLiteral("SELECT id, bytes FROM pages WHERE hash = ?"));
    find.addBindValue(hash);
    Run(find);
    // The hash only narrows the search to candidates. The bytes are then compared in full, so two
    // different pages with the same hash are never merged.
    while (find.next())
        if (find.value(1).toByteArray() == content)
            return find.value(0).toLongLong();
    QSqlQuery insert = Prepare(QStringLiteral("INSERT INTO pages(hash, bytes) VALUES(?, ?)"));
    insert.addBindValue(hash);
    insert.addBindValue(content);
    Run(insert);
    // The new page's rowid becomes its id.
    return insert.lastInsertId().toLongLong();
}

qint64 THistoryDatabase::InsertVersion(const TStoredVersion& v) {
    QSqlQuery q = Prepare(
        QStringLiteral("INSERT INTO versions(zel_id, time, counter, origin, image_hash, base, depth, page_list, "
                       "summary, changes) VALUES(?, ?, ?, ?, ?, ?, ?, ?, coalesce(?, ''), coalesce(?, ''))"));
    q.addBindValue(v.zelId);
    q.addBindValue(v.time.toMSecsSinceEpoch());
    q.addBindValue(v.counter);
    q.addBindValue(v.origin);
    q.addBindValue(v.imageHash);
    // A version without a base gets a NULL base column, which PageIds reads as a whole list.
    q.addBindValue(v.base ? QVariant(*v.base) : QVariant(QMetaType::fromType<qint64>()));
    q.addBindValue(v.depth);
    q.addBindValue(v.pageList);
    q.addBindValue(v.summary);
    q.addBindValue(v.changes);
    Run(q);
    return q.lastInsertId().toLongLong();
}

TWriteTransaction::TWriteTransaction(THistoryDatabase& sql) : FSql(sql) {
    // If BEGIN fails, the constructor throws and the destructor never runs, so no ROLLBACK is
    // attempted.
    FSql.Exec(QStringLiteral("BEGIN IMMEDIATE"));
}

TWriteTransaction::~TWriteTransaction() {
    if (!FOpen)
        return;
    try {
        // The failure is swallowed because the destructor may be running while an earlier
        // TSqlFailure unwinds the stack.
        FSql.Exec(QStringLiteral("ROLLBACK"));
    } catch (const TSqlFailure&) {
        // SQLite has rolled back already when a statement failed with a full disk.
    }
}

void TWriteTransaction::Commit() {
    FSql.Exec(QStringLiteral("COMMIT"));
    // FOpen is cleared only after COMMIT succeeds. If COMMIT throws, the destructor still tries to
    // roll back.
    FOpen = false;
}

} // namespace zel::history::detail
