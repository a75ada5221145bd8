#pragma once
// Every image each unit has had, kept in the data folder's "history.sqlite": the units, their
// versions newest first with how each came and what it changed, and the images themselves, whose
// 128-byte pages are stored once by content, so a version that differs from the one before in a few
// pages costs a few pages on disk.
//
// Every write is one transaction, so a crash or a full disk never leaves half a version; the file
// is in WAL mode with a busy timeout, so the window and zelctl may write at the same time. A file
// this program cannot use (written by a newer version, damaged, not a history at all, a symbolic
// link) is refused and left as it is: the store then stays closed, says why once, and the program
// works on without history.
//
// One object is one connection: use it from the thread that made it. Qt Core and Qt Sql only.

#include "zelImage.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace zel::history {

// The history file's name in the data folder.
inline const QString kHistoryFileName = QStringLiteral("history.sqlite");

// How the program learnt a unit's image.
enum class TOrigin {
    Downloaded, // read from the unit
    Sent,       // an edit or a settings change the unit confirmed
    Restored,   // a backup (or the last data) put on the unit whole
    Reverted,   // an earlier version of this history put back on the unit
    Imported,   // taken from a backup file
};

// The word stored in the file and printed by zelctl --json ("downloaded", "sent", ...).
QString OriginKey(TOrigin origin);
std::optional<TOrigin> OriginFromKey(const QString& key);
// The designed (Portuguese) word the screens and zelctl show, marked for translation.
QString OriginText(TOrigin origin);

// Who the image belongs to. The device name is read from the image itself.
struct TUnitIdentity {
    QString zelId;   // ten letters and digits
    QString address; // the last local address it was reached at, or empty
    QString cloudId; // the ZEL ID it was reached by through the relay, or empty
};

struct TUnitEntry {
    QString zelId;
    QString deviceName;
    QString lastAddress;
    QString lastCloudId;
    QDateTime lastSeen; // UTC
    int versionCount = 0;
};

struct TVersionEntry {
    qint64 id = 0;
    QString zelId;
    QDateTime time;        // UTC
    int changeCounter = 0; // the image's own counter, byte 0
    TOrigin origin = TOrigin::Downloaded;
    // What changed from the version before it, in the diff's words; empty for a unit's first version.
    QString summary;
};

struct TAddResult {
    enum Kind {
        Added,        // a new version, id
        SameAsNewest, // the image is the unit's newest version already (id): nothing added
        Failed,       // error says why; the history is as it was
    } kind = Failed;
    qint64 id = 0;
    QString error;
};

// How much history is kept. Every version by default; with allDays set, every version of the last
// allDays days, one a day (the day's last) before that, and never fewer than the newest `newest`.
struct TKeepRule {
    int allDays = 0; // 0: keep every version
    int newest = 0;

    bool KeepsAll() const { return allDays <= 0; }
    // [history] keepdays= and keepnewest= of zelr.ini.
    static TKeepRule FromSettings(const QSettings& settings);
};

class THistoryStore {
public:
    // The schema this program writes; a file that says a higher one is refused.
    static constexpr int kSchemaVersion = 1;

    // Opens fileName, creating it (and its schema) when missing. IsOpen() tells whether it can be used.
    explicit THistoryStore(const QString& fileName);
    ~THistoryStore();
    THistoryStore(const THistoryStore&) = delete;
    THistoryStore& operator=(const THistoryStore&) = delete;

    // The file of a data folder (its path ends with a separator).
    static QString FileIn(const QString& dataPath) { return dataPath + kHistoryFileName; }

    bool IsOpen() const;
    // Why the file was refused, in the program's language; empty when it is open.
    const QString& OpenError() const { return FOpenError; }
    const QString& FileName() const { return FFileName; }

    // Adds image as the unit's newest version (time in UTC), with the summary of what changed from the
    // unit's newest before it; the unit's record (device name, address, last seen) is brought up to
    // date either way. An image the same as the unit's newest is never added twice.
    TAddResult AddVersion(const TUnitIdentity& unit, const ZELDATA& image, TOrigin origin,
                          const QDateTime& time = QDateTime::currentDateTimeUtc());

    // Every unit with a version, by ZEL ID.
    QList<TUnitEntry> Units() const;
    std::optional<TUnitEntry> Unit(const QString& zelId) const;
    // The unit's versions, newest first, without their images.
    QList<TVersionEntry> Versions(const QString& zelId) const;
    std::optional<TVersionEntry> Version(qint64 id) const;
    // Every line of what the version changed from the one before it (the diff's lines).
    QStringList VersionChanges(qint64 id) const;
    // The version's image; null when there is no such version or it could not be read (see LastError).
    std::unique_ptr<ZELDATA> LoadImage(qint64 id) const;
    // The same unit's version just before id, if any.
    std::optional<qint64> VersionBefore(qint64 id) const;

    // Bytes the history takes on disk (the file and its write-ahead log).
    qint64 RoomUsed() const;
    // Drops the versions rule does not keep (of every unit) and the pages no version uses any more;
    // answers how many versions went, or -1 on a failure (see LastError).
    int Prune(const TKeepRule& rule, const QDateTime& now = QDateTime::currentDateTimeUtc());

    // The text of the last failure of a read or a prune, in the program's language.
    const QString& LastError() const { return FLastError; }

    // Called inside AddVersion's transaction, once everything is written and before the commit: tests
    // stop a writer there to see that a half-written version never shows.
    void SetBeforeCommit(std::function<void()> hook) { FBeforeCommit = std::move(hook); }

private:
    void refuse(const QString& why);
    bool openFile();
    QString failure(const QString& what) const;

    QString FFileName;
    QString FConnection;
    QString FOpenError;
    mutable QString FLastError;
    std::function<void()> FBeforeCommit;
};

} // namespace zel::history
