// The history store: what goes in comes back byte for byte, never twice; the keeping rule; files it
// must refuse; a writer killed half-way; writers side by side.

#include "configDiff.h"
#include "eventLoopWait.h"
#include "historyImages.h"
#include "tempDataFolder.h"
#include "unitHistory.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

#include <cstring>
#include <vector>

using namespace zel;
using namespace zel::history;
using namespace zelrtest;

namespace {

// The unit most tests add versions under; the other unit ids used here have the same form, so a
// test can check that one unit's list holds none of another's versions.
const QString kUnit = QStringLiteral("a123456789");

// Copies exactly kImageSize bytes of the image, so a QCOMPARE of two results fails on any
// differing byte and prints both.
QByteArray bytesOf(const ZELDATA& image) { return QByteArray(reinterpret_cast<const char*>(&image), kImageSize); }

// Opens its own connection named "peek" straight on the file, around the store, and gives -1 if
// the file will not open or the query yields no row.
int rowCount(const QString& fileName, const QString& table) {
    int count = -1;
    {
        // The database and query live in this inner scope so they are destroyed before
        // removeDatabase below; Qt warns if a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(fileName);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT count(*) FROM ") + table, db);
            if (q.next())
                count = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return count;
}

// Fixed UTC times counted in days from one first day, so stored times compare exactly and the
// keeping rule's "now" is the same on every run; day(3) is three days after the first at noon.
QDateTime day(int n, int hour = 12) { return QDateTime(QDate(2026, 1, 1).addDays(n), QTime(hour, 0), Qt::UTC); }

} // namespace

// Every slot makes its own TempDataFolder, so no test sees a history file another left behind.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void versionsComeBackAndNeverTwice();
    void longChainsComeBackWhole();
    void unitsKeepTheirAddresses();
    void keepingRule_data();
    void keepingRule();
    void refusedFiles_data();
    void refusedFiles();
    void killedWriterLeavesOlderVersions();
    void writersSideBySide();
};

void TestHistory::versionsComeBackAndNeverTwice() {
    TempDataFolder folder;
    THistoryStore store(THistoryStore::FileIn(folder.path()));
    QVERIFY2(store.IsOpen(), qPrintable(store.OpenError()));
    const auto first = FactoryImage();
    const TAddResult a = store.AddVersion({kUnit, QStringLiteral("127.0.0.1"), {}}, *first, TOrigin::Downloaded);
    QCOMPARE(a.kind, TAddResult::Added);
    // The same image again, by any path, is the newest version already.
    const TAddResult same = store.AddVersion({kUnit, {}, {}}, *first, TOrigin::Sent);
    QCOMPARE(same.kind, TAddResult::SameAsNewest);
    QCOMPARE(same.id, a.id);

    // The second image differs in one colour and carries 7 in both markers' BaseVersion, which the
    // version entry reports as its changeCounter.
    auto second = std::make_unique<ZELDATA>(*first);
    second->ZELColors[3].Blue = 200;
    second->ZELBegin.BaseVersion = second->ZELEnd.BaseVersion = 7;
    // The time is given explicitly here so the entry's time can be compared exactly below.
    const TAddResult b = store.AddVersion({kUnit, {}, {}}, *second, TOrigin::Sent, day(3));
    QCOMPARE(b.kind, TAddResult::Added);
    // Back to the first image: a new version, the revert is history too.
    const TAddResult c = store.AddVersion({kUnit, {}, {}}, *first, TOrigin::Reverted);
    QCOMPARE(c.kind, TAddResult::Added);

    // Versions lists newest first: index 0 is the revert c, index 2 the first version a.
    const QList<TVersionEntry> versions = store.Versions(kUnit);
    QCOMPARE(versions.size(), 3);
    QCOMPARE(versions[0].id, c.id);
    QCOMPARE(versions[2].id, a.id);
    QCOMPARE(versions[1].origin, TOrigin::Sent);
    QCOMPARE(versions[1].changeCounter, 7);
    QCOMPARE(versions[1].time, day(3));
    QVERIFY(versions[2].summary.isEmpty());
    // The expected summary and change lines come from diffing the version before b (first) against
    // b (second); the first version has nothing before it, hence its empty summary.
    const zelconfig::TConfigDiff diff = zelconfig::DiffConfigurations(*first, *second);
    QCOMPARE(versions[1].summary, diff.Summary());
    QCOMPARE(store.VersionChanges(b.id), diff.Lines());

    QCOMPARE(bytesOf(*store.LoadImage(a.id)), bytesOf(*first));
    QCOMPARE(bytesOf(*store.LoadImage(b.id)), bytesOf(*second));
    QCOMPARE(bytesOf(*store.LoadImage(c.id)), bytesOf(*first));
    // An id that was never handed out gives a null pointer, not an image.
    QVERIFY(!store.LoadImage(c.id + 100));
    // VersionBefore steps one version back within the unit and gives nullopt at its first version.
    QCOMPARE(store.VersionBefore(c.id), std::optional<qint64>(b.id));
    QCOMPARE(store.VersionBefore(a.id), std::nullopt);
    // Three versions of nearly one image: the pages are stored once.
    QVERIFY(rowCount(store.FileName(), QStringLiteral("pages")) < 1024);
}

// Versions changing random pages of each other, far past the length at which a whole page list is
// stored again, each read back as it went in, also by a second connection.
void TestHistory::longChainsComeBackWhole() {
    TempDataFolder folder;
    THistoryStore store(THistoryStore::FileIn(folder.path()));
    // A fixed seed, so a failure repeats with the same changes.
    QRandomGenerator random(29);
    auto image = FactoryImage();
    std::vector<std::pair<qint64, QByteArray>> added;
    for (int n = 0; n < 80; ++n) {
        auto* bytes = reinterpret_cast<Byte*>(image.get());
        // Each round XORs one to three random bytes of the image with a value from 1 to 255.
        for (int changes = random.bounded(1, 4); changes > 0; --changes)
            bytes[random.bounded(kImageSize)] ^= Byte(random.bounded(1, 256));
        const TAddResult r = store.AddVersion({kUnit, {}, {}}, *image, TOrigin::Sent);
        QCOMPARE(r.kind, TAddResult::Added);
        // The bytes are copied now because the same image is changed in place in the next round.
        added.emplace_back(r.id, bytesOf(*image));
    }
    // A second store on the same file must read every version from what was written, not from the
    // writing object's state.
    THistoryStore reader(store.FileName());
    for (const auto& [id, bytes] : added)
        QCOMPARE(bytesOf(*reader.LoadImage(id)), bytes);
    QCOMPARE(reader.Versions(kUnit).size(), 80);
}

void TestHistory::unitsKeepTheirAddresses() {
    TempDataFolder folder;
    THistoryStore store(THistoryStore::FileIn(folder.path()));
    auto image = FactoryImage();
    // The address is given only in the first add; the second gives none but a cloud id, so
    // lastAddress must still be this one and lastCloudId the cloud id.
    store.AddVersion({kUnit, QStringLiteral("10.0.0.5"), {}}, *image, TOrigin::Downloaded, day(1));
    image->ZELColors[0].Red = 9;
    store.AddVersion({kUnit, {}, kUnit}, *image, TOrigin::Sent, day(2));
    // Same image as kUnit's second version, under another unit and an earlier day.
    store.AddVersion({QStringLiteral("a000000001"), {}, {}}, *image, TOrigin::Downloaded, day(1));
    const QList<TUnitEntry> units = store.Units();
    QCOMPARE(units.size(), 2);
    QCOMPARE(units[0].zelId, QStringLiteral("a000000001"));
    const TUnitEntry unit = *store.Unit(kUnit);
    QCOMPARE(unit.lastAddress, QStringLiteral("10.0.0.5"));
    QCOMPARE(unit.lastCloudId, kUnit);
    QCOMPARE(unit.lastSeen, day(2));
    QCOMPARE(unit.versionCount, 2);
    // Passes when deviceName is empty or a leading part of "Orvanta ZEL"; a longer name fails,
    // since left then returns the whole string.
    QCOMPARE(unit.deviceName, QStringLiteral("Orvanta ZEL").left(unit.deviceName.size()));
}

// Versions at (day, hour); the rule; which of them are left (indexes into the list).
void TestHistory::keepingRule_data() {
    // Each QPoint is (day, hour) of one version; allDays and newest are the two parts of the rule,
    // and 0 for both keeps everything.
    QTest::addColumn<QList<QPoint>>("times");
    QTest::addColumn<int>("allDays");
    QTest::addColumn<int>("newest");
    QTest::addColumn<QList<int>>("kept");
    const QList<QPoint> spread{{1, 8}, {1, 9}, {1, 10}, {2, 8}, {5, 8}, {5, 9}, {9, 8}, {9, 9}};
    // now is day 10, noon
    QTest::newRow("every version by default") << spread << 0 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // With now at day 10 and allDays 3, both day-9 versions (6, 7) are kept; days 1, 2 and 5 keep
    // their last version each (2, 3, 5), so 0, 1 and 4 go.
    QTest::newRow("older days keep their last") << spread << 3 << 0 << QList<int>{2, 3, 5, 6, 7};
    // newest 4 also keeps the four newest versions 4 to 7, which brings back 4 on top of the row
    // above.
    QTest::newRow("never fewer than the newest") << spread << 3 << 4 << QList<int>{2, 3, 4, 5, 6, 7};
    QTest::newRow("all days kept") << spread << 30 << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
}

void TestHistory::keepingRule() {
    QFETCH(QList<QPoint>, times);
    QFETCH(int, allDays);
    QFETCH(int, newest);
    QFETCH(QList<int>, kept);
    TempDataFolder folder;
    THistoryStore store(THistoryStore::FileIn(folder.path()));
    QList<qint64> ids;
    QList<QByteArray> images;
    for (int n = 0; n < times.size(); ++n) {
        const auto image = NumberedImage(n);
        // Each NumberedImage(n) differs from the others in its own page, so no add comes back as
        // SameAsNewest.
        ids.append(store.AddVersion({kUnit, {}, {}}, *image, TOrigin::Sent, day(times[n].x(), times[n].y())).id);
        images.append(bytesOf(*image));
    }
    // Another unit's lone old version is its newest: kept by "never fewer than the newest" only.
    store.AddVersion({QStringLiteral("a000000001"), {}, {}}, *FactoryImage(), TOrigin::Downloaded, day(0));
    // Prune returns how many versions it dropped; the count is compared with kUnit's alone, so the
    // other unit's version must survive every row.
    const int dropped = store.Prune({allDays, newest}, day(10));
    QCOMPARE(dropped, times.size() - kept.size());
    QList<qint64> left;
    // Versions comes newest first; prepending turns it oldest first, the order of ids and of kept.
    for (const TVersionEntry& v : store.Versions(kUnit))
        left.prepend(v.id);
    QList<qint64> expected;
    for (const int i : kept)
        expected.append(ids[i]);
    QCOMPARE(left, expected);
    // What is left still reads whole, and the pages of what went are gone.
    for (const int i : kept)
        QCOMPARE(bytesOf(*store.LoadImage(ids[i])), images[i]);
    if (dropped > 0) {
        // A fresh store opens the file anew, so these checks see what the prune left on disk.
        THistoryStore fresh(store.FileName());
        QCOMPARE(fresh.Versions(QStringLiteral("a000000001")).size(), 1);
        // One factory image's distinct pages, plus one numbered page per version kept.
        const int factoryPages = rowCount(store.FileName(), QStringLiteral("pages")) - int(kept.size());
        QVERIFY2(factoryPages < 1024, qPrintable(QString::number(factoryPages)));
        // NumberedImage(100) fills page 1 + 100 % 1022 = 101, while the versions above used pages
        // 1 to 8, so this add must store a new page into the pruned file.
        auto more = NumberedImage(100);
        QCOMPARE(fresh.AddVersion({kUnit, {}, {}}, *more, TOrigin::Sent).kind, TAddResult::Added);
    }
}

void TestHistory::refusedFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    // Except for the 4096 'x' bytes, each content is a key refusedFiles reads to build the file;
    // told is a part the open error must contain.
    QTest::newRow("future schema") << QByteArray("future") << QStringLiteral("versão mais nova");
    QTest::newRow("not a database") << QByteArray(4096, 'x') << QStringLiteral("danificado");
    QTest::newRow("cut in half") << QByteArray("cut") << QStringLiteral("danificado");
    QTest::newRow("another program's database") << QByteArray("foreign") << QStringLiteral("danificado");
    QTest::newRow("symbolic link") << QByteArray("link") << QStringLiteral("link simbólico");
}

// Such a file is left as it is, every call answers nothing or the refusal, and the program works on.
void TestHistory::refusedFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    TempDataFolder folder;
    const QString file = THistoryStore::FileIn(folder.path());
    if (content == "future" || content == "foreign" || content == "cut") {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
            // For "cut" a whole database is made first under a side name; only half of it becomes
            // the history file.
            db.setDatabaseName(content == "cut" ? file + QStringLiteral(".whole") : file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            if (content == "future") {
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE units(x)")));
                // A schema version one past the store's own, on a file that does have a units
                // table.
                QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=%1").arg(THistoryStore::kSchemaVersion + 1)));
            } else if (content == "foreign") {
                // A valid SQLite file holding none of the store's tables.
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE songs(title TEXT)")));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maker"));
        if (content == "cut") {
            {
                // Own scope, so the store is closed before its file's bytes are read.
                THistoryStore whole(file + QStringLiteral(".whole"));
                for (int n = 0; n < 40; ++n)
                    whole.AddVersion({kUnit, {}, {}}, *NumberedImage(n), TOrigin::Sent);
            }
            QByteArray bytes = folder.read(kHistoryFileName + QStringLiteral(".whole"));
            // Forty versions make the file big enough that halving it cuts away written data.
            QVERIFY(bytes.size() > 8192);
            bytes.truncate(bytes.size() / 2);
            folder.write(kHistoryFileName, bytes);
        }
    } else if (content == "link") {
        folder.write(QStringLiteral("elsewhere"), "keep");
        // The history file's name becomes a link to a file in the same folder holding "keep".
        QVERIFY(QFile::link(folder.file(QStringLiteral("elsewhere")), file));
    } else {
        folder.write(kHistoryFileName, content);
    }
    // Read through the link for "link"; at the end the file must be byte for byte the same.
    const QByteArray before = folder.read(kHistoryFileName);

    THistoryStore store(file);
    QVERIFY(!store.IsOpen());
    QVERIFY2(store.OpenError().contains(told), qPrintable(store.OpenError()));
    QVERIFY(store.OpenError().contains(file));
    // A store that refused its file answers every add with Failed and the open error.
    const TAddResult r = store.AddVersion({kUnit, {}, {}}, *FactoryImage(), TOrigin::Downloaded);
    QCOMPARE(r.kind, TAddResult::Failed);
    QCOMPARE(r.error, store.OpenError());
    QVERIFY(store.Versions(kUnit).isEmpty());
    QVERIFY(store.Units().isEmpty());
    QCOMPARE(folder.read(kHistoryFileName), before);
    if (content == "link")
        QCOMPARE(folder.read(QStringLiteral("elsewhere")), QByteArray("keep"));
}

// A writer killed inside its transaction leaves the versions it had committed, whole, and the file
// goes on taking versions.
void TestHistory::killedWriterLeavesOlderVersions() {
    TempDataFolder folder;
    const QString file = THistoryStore::FileIn(folder.path());
    QProcess writer;
    writer.start(QStringLiteral(HISTORY_WRITER_PATH),
                 {file, kUnit, QStringLiteral("10"), QStringLiteral("--stop-at"), QStringLiteral("4")});
    QVERIFY(writer.waitForStarted());
    QByteArray said;
    // Output is gathered across polls because "writing 4" may arrive in several reads; up to 30000
    // ms.
    QVERIFY(waitUntil(
        [&] {
            said += writer.readAllStandardOutput();
            return said.contains("writing 4");
        },
        30000));
    writer.kill(); // SIGKILL: no destructor, no rollback
    QVERIFY(writer.waitForFinished());

    THistoryStore store(file);
    QVERIFY2(store.IsOpen(), qPrintable(store.OpenError()));
    const QList<TVersionEntry> versions = store.Versions(kUnit);
    // Versions 1 to 3 were committed; the 4th was inside its transaction when killed.
    QCOMPARE(versions.size(), 3);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(bytesOf(*store.LoadImage(versions[3 - n].id)), bytesOf(*NumberedImage(n)));
    // Added, not SameAsNewest: the killed writer's 4th version never reached the file.
    QCOMPARE(store.AddVersion({kUnit, {}, {}}, *NumberedImage(4), TOrigin::Sent).kind, TAddResult::Added);
    QCOMPARE(bytesOf(*store.LoadImage(store.Versions(kUnit).first().id)), bytesOf(*NumberedImage(4)));
}

// Two other programs and this one add versions to the same file at once: none is lost or refused.
void TestHistory::writersSideBySide() {
    TempDataFolder folder;
    const QString file = THistoryStore::FileIn(folder.path());
    constexpr int kEach = 40;
    QProcess one;
    QProcess two;
    // Both writers start without waiting, so this store opens and adds while they may be writing.
    one.start(QStringLiteral(HISTORY_WRITER_PATH), {file, QStringLiteral("a000000001"), QString::number(kEach)});
    two.start(QStringLiteral(HISTORY_WRITER_PATH), {file, kUnit, QString::number(kEach)});
    THistoryStore store(file);
    QVERIFY2(store.IsOpen(), qPrintable(store.OpenError()));
    for (int n = 1; n <= kEach; ++n) {
        const TAddResult r =
            store.AddVersion({QStringLiteral("a000000002"), {}, {}}, *NumberedImage(n), TOrigin::Downloaded);
        QVERIFY2(r.kind == TAddResult::Added, qPrintable(r.error));
    }
    QVERIFY(one.waitForFinished(60000));
    QVERIFY(two.waitForFinished(60000));
    // On failure the writer's error output, where it prints the failed add's error, is shown.
    QVERIFY2(one.exitCode() == 0, one.readAllStandardError().constData());
    QVERIFY2(two.exitCode() == 0, two.readAllStandardError().constData());
    for (const QString& unit : {QStringLiteral("a000000001"), kUnit, QStringLiteral("a000000002")}) {
        const QList<TVersionEntry> versions = store.Versions(unit);
        QCOMPARE(versions.size(), kEach);
        // Each writer adds versions 1 to 40 in order, so every unit's newest is NumberedImage(40).
        QCOMPARE(bytesOf(*store.LoadImage(versions.first().id)), bytesOf(*NumberedImage(kEach)));
    }
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
