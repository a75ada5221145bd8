// Opening the history file and adding versions to it.

#include "unitHistory.h"

#include "configDiff.h"
#include "designedText.h"
#include "fileWriting.h"
#include "fixedText.h"
#include "historyDatabase.h"
#include "historyPageLists.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstring>

namespace zel::history {

using namespace detail;

namespace {

constexpr char kDriver[] = "QSQLITE";
// How long a write waits for another program's write to end before it gives up.
constexpr int kBusyTimeoutMs = 10'000;

// On a new file these statements run in order, inside one write transaction. Pages are stored once
// for each distinct content and found through their hash index. Versions are indexed by unit and
// id for Newest, and by base for the versions built on another.
const char* const kSchema[] = {
    "CREATE TABLE units(zel_id TEXT PRIMARY KEY, device_name TEXT NOT NULL, last_address TEXT NOT NULL, "
    "last_cloud_id TEXT NOT NULL, last_seen INTEGER NOT NULL)",
    "CREATE TABLE pages(id INTEGER PRIMARY KEY, hash BLOB NOT NULL, bytes BLOB NOT NULL)",
    "CREATE INDEX pages_by_hash ON pages(hash)",
    // base: the version whose pages page_list changes; none when page_list names every page.
    "CREATE TABLE versions(id INTEGER PRIMARY KEY, zel_id TEXT NOT NULL REFERENCES units(zel_id), "
    "time INTEGER NOT NULL, counter INTEGER NOT NULL, origin TEXT NOT NULL, image_hash BLOB NOT NULL, "
    "base INTEGER REFERENCES versions(id), depth INTEGER NOT NULL, page_list BLOB NOT NULL, "
    "summary TEXT NOT NULL, changes TEXT NOT NULL)",
    "CREATE INDEX versions_by_unit ON versions(zel_id, id)",
    "CREATE INDEX versions_by_base ON versions(base)",
};

QByteArray digest(const void* bytes, int size) {
    // SHA-1 is used both for the whole image, to test whether it matches the newest version, and
    // for each page, as the lookup key that PageId confirms byte by byte.
    return QCryptographicHash::hash(QByteArrayView(static_cast<const char*>(bytes), size), QCryptographicHash::Sha1);
}

const Byte* pageOf(const ZELDATA& image, int page) {
    // Page n is the kPageSize bytes starting at offset n × kPageSize of the image struct.
    return reinterpret_cast<const Byte*>(&image) + qsizetype(page) * kPageSize;
}

} // namespace

// --- Opening -------------------------------------------------------------------------------------

THistoryStore::THistoryStore(const QString& fileName)
    : FFileName(fileName), FConnection(QStringLiteral("zelr-history-") + QUuid::createUuid().toString()) {
    // The connection name is unique for each store, so several stores can be open in one process.
    // A refused file has its registered connection closed and removed. A symbolic-link refusal
    // never registered one.
    if (!openFile() && QSqlDatabase::contains(FConnection)) {
        QSqlDatabase::database(FConnection, false).close();
        QSqlDatabase::removeDatabase(FConnection);
    }
}

THistoryStore::~THistoryStore() {
    if (!QSqlDatabase::contains(FConnection))
        return;
    QSqlDatabase::database(FConnection, false).close();
    QSqlDatabase::removeDatabase(FConnection);
}

// Both conditions are needed: opening can fail after the connection was added, and a store can be
// refused before any connection exists.
bool THistoryStore::IsOpen() const { return FOpenError.isEmpty() && QSqlDatabase::contains(FConnection); }

void THistoryStore::refuse(const QString& why) { FOpenError = why; }

bool THistoryStore::openFile() {
    // The file is written by SQLite, which would follow a link to wherever it leads.
    if (IsLinkedFile(FFileName)) {
        refuse(zelr::Tr("O histórico %1 é um link simbólico e não foi aberto; o programa segue sem histórico.")
                   .arg(FFileName));
        return false;
    }
    // A missing or empty file counts as new and skips the integrity check.
    const bool existed = QFileInfo(FFileName).size() > 0;
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(kDriver), FConnection);
    db.setDatabaseName(FFileName);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        refuse(zelr::Tr("O histórico %1 não pôde ser aberto (%2); o programa segue sem histórico.")
                   .arg(FFileName, db.lastError().text()));
        return false;
    }
    const auto damaged = [this](const QString& reason) {
        refuse(zelr::Tr("O histórico %1 está danificado ou não é um histórico deste programa (%2); ele fica como "
                        "está e o programa segue sem histórico.")
                   .arg(FFileName, reason));
        return false;
    };
    try {
        THistoryDatabase sql(db);
        if (existed) {
            // A damaged file is told now, not half-way through a later write.
            const QString check = sql.Value(QStringLiteral("PRAGMA quick_check")).toString();
            if (check != QLatin1String("ok"))
                return damaged(check);
        }
        const int schema = sql.Value(QStringLiteral("PRAGMA user_version")).toInt();
        if (schema > kSchemaVersion) {
            refuse(zelr::Tr("O histórico %1 foi gravado por uma versão mais nova deste programa (esquema %2; esta "
                            "versão lê até o %3); ele fica como está e o programa segue sem histórico.")
                       .arg(FFileName)
                       .arg(schema)
                       .arg(kSchemaVersion));
            return false;
        }
        // Tables without a schema number are another program's: such a file is left as it is.
        if (schema == 0 && sql.Value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0)
            return damaged(zelr::Tr("tabelas de outro programa"));
        // Room let go by a prune goes back to the disk; SQLite takes this only before the first table,
        // and outside a transaction.
        if (schema == 0)
            sql.Exec(QStringLiteral("PRAGMA auto_vacuum=INCREMENTAL"));
        sql.Exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // A commit is then safe from a crash of the program without waiting for the disk; a power cut
        // may lose the last versions, never leave half of one.
        sql.Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        // The log is folded into the file every half megabyte and cut back to that size.
        sql.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=128"));
        sql.Exec(QStringLiteral("PRAGMA journal_size_limit=524288"));
        // user_version is read again once the write lock is held. Returning from damaged inside
        // this block leaves write uncommitted, so its destructor rolls back.
        if (schema == 0) {
            TWriteTransaction write(sql);
            // Another program may have made the schema while this one waited for the file.
            const int now = sql.Value(QStringLiteral("PRAGMA user_version")).toInt();
            if (now == 0) {
                if (sql.Value(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() > 0)
                    return damaged(zelr::Tr("tabelas de outro programa"));
                for (const char* statement : kSchema)
                    sql.Exec(QLatin1String(statement));
                sql.Exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
            }
            write.Commit();
        } else if (sql.Value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                                            "('units','pages','versions')"))
                       .toInt() != 3) {
            return damaged(zelr::Tr("faltam tabelas"));
        }
    } catch (const TSqlFailure& e) {
        // Any failed statement during opening counts as a damaged file.
        return damaged(e.reason);
    }
    return true;
}

QString THistoryStore::failure(const QString& what) const {
    return zelr::Tr("O histórico %1 não pôde ser gravado nem lido (%2).").arg(FFileName, what);
}

qint64 THistoryStore::RoomUsed() const {
    // The WAL log is counted too, because committed versions can sit in it until a checkpoint.
    return QFileInfo(FFileName).size() + QFileInfo(FFileName + QStringLiteral("-wal")).size();
}

// --- Adding --------------------------------------------------------------------------------------

TAddResult THistoryStore::AddVersion(const TUnitIdentity& unit, const ZELDATA& image, TOrigin origin,
                                     const QDateTime& time) {
    if (!IsOpen())
        return {TAddResult::Failed, 0, FOpenError};
    const QByteArray imageHash = digest(&image, kImageSize);
    try {
        THistoryDatabase sql(QSqlDatabase::database(FConnection, false));
        TWriteTransaction write(sql);
        // The unit row is written first because versions.zel_id references units.
        sql.UpsertUnit(unit, ReadFixedText(image.ZELConfigs.Name), time);
        const std::optional<TNewestVersion> newest = sql.Newest(unit.zelId);
        // An identical image still commits the updated unit row, such as last_seen, and reports
        // the existing id without adding a version.
        if (newest && newest->imageHash == imageHash) {
            write.Commit();
            return {TAddResult::SameAsNewest, newest->id, {}};
        }
        TStoredVersion v;
        v.zelId = unit.zelId;
        v.time = time;
        v.counter = image.ZELBegin.BaseVersion;
        v.origin = OriginKey(origin);
        v.imageHash = imageHash;
        TPageIds ids{};
        if (newest) {
            const TStoredImage before = sql.Image(newest->id);
            for (int page = 0; page < kPageCount; ++page) {
                // A page equal to the previous image's page keeps its id. Any other page is looked
                // up or stored by content.
                ids[page] = std::memcmp(pageOf(*before.image, page), pageOf(image, page), kPageSize) == 0
                                ? before.ids[page]
                                : sql.PageId(digest(pageOf(image, page), kPageSize), pageOf(image, page));
            }
            // Each base link adds one to depth. Example: a newest version at depth 30 gives depth
            // 31 with a base, while one at depth 31 fails the test, so a whole list with depth 0
            // and no base is stored.
            if (newest->depth + 1 < kMaxChainDepth) {
                v.base = newest->id;
                v.depth = newest->depth + 1;
                v.pageList = EncodeChanges(before.ids, ids);
            } else {
                v.pageList = EncodeWholeList(ids);
            }
            // The summary and changes are computed only against an earlier version. A first
            // version stores them empty.
            const zelconfig::TConfigDiff diff = zelconfig::DiffConfigurations(*before.image, image);
            v.summary = diff.Summary();
            v.changes = diff.Lines().join(QLatin1Char('\n'));
        } else {
            // A first version looks up every page, so pages identical to another unit's share
            // their rows.
            for (int page = 0; page < kPageCount; ++page)
                ids[page] = sql.PageId(digest(pageOf(image, page), kPageSize), pageOf(image, page));
            v.pageList = EncodeWholeList(ids);
        }
        const qint64 id = sql.InsertVersion(v);
        // The hook runs after the insert and before the commit. A TSqlFailure thrown from it rolls
        // the version back.
        if (FBeforeCommit)
            FBeforeCommit();
        write.Commit();
        return {TAddResult::Added, id, {}};
    } catch (const TSqlFailure& e) {
        // The transaction's destructor has rolled back by now, so no partial version remains.
        return {TAddResult::Failed, 0, failure(e.reason)};
    }
}

} // namespace zel::history
