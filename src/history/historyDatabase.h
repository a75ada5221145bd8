#pragma once
// The statements of the history file, each raising TSqlFailure when SQLite fails it, so the store's
// functions read as their steps and answer one failure at their end.

#include "historyPageLists.h"
#include "unitHistory.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QVariant>

#include <memory>
#include <optional>

class QSqlQuery;

namespace zel::history::detail {

struct TSqlFailure {
    QString reason;
};

struct TNewestVersion {
    qint64 id = 0;
    QByteArray imageHash;
    int depth = 0;
};

struct TStoredVersion {
    QString zelId;
    QDateTime time;
    int counter = 0;
    QString origin;
    QByteArray imageHash;
    std::optional<qint64> base;
    int depth = 0;
    QByteArray pageList;
    QString summary;
    QString changes;
};

struct TStoredImage {
    TPageIds ids{};
    std::unique_ptr<ZELDATA> image;
};

class THistoryDatabase {
public:
    explicit THistoryDatabase(QSqlDatabase db) : FDb(std::move(db)) {}

    void Exec(const QString& statement);
    // The first column of the first row (null when there is none).
    QVariant Value(const QString& statement);
    // Runs a prepared query, raising its failure.
    static void Run(QSqlQuery& query);
    QSqlQuery Prepare(const QString& statement);

    void UpsertUnit(const TUnitIdentity& unit, const QString& deviceName, const QDateTime& seen);
    std::optional<TNewestVersion> Newest(const QString& zelId);
    // The version's page ids, following its chain of changes back to a whole list.
    TPageIds PageIds(qint64 versionId);
    TStoredImage Image(qint64 versionId);
    // The id of the page with these bytes, stored now when no page has them.
    qint64 PageId(const QByteArray& hash, const Byte* bytes);
    qint64 InsertVersion(const TStoredVersion& v);

private:
    QSqlDatabase FDb;
};

// BEGIN IMMEDIATE: the write lock is taken first (waiting for another program's write), so two
// writers never both read and then fail to write. Rolled back unless committed.
class TWriteTransaction {
public:
    explicit TWriteTransaction(THistoryDatabase& sql);
    ~TWriteTransaction();
    void Commit();

private:
    THistoryDatabase& FSql;
    bool FOpen = true;
};

} // namespace zel::history::detail
