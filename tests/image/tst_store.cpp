/*
 * Tests how TOrvantaZELData moves its image between memory and the data folder. This covers
 * loading a file, the unit's last-data file zel-<id> chosen by SetZelID, backup mode on
 * <name>.backup, saving, the download buffer TempData, version bumps and password reset. A fresh
 * TempDataFolder is made before each test and dropped after it through the shared folder pointer,
 * and newStore opens a store on it. Failures are checked as TFileError carrying the file's name,
 * and a lowered file-size limit makes writes fail part-way, as on a full disk.
 */
#include "classOrvantaZELData.h"
#include "fixedText.h"
#include "imageFixtures.h"
#include "tempDataFolder.h"
#include "tst_image.h"

#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace zel;
using zelrtest::imageBytes;

namespace {

// A ten-character id, the length SetZelID accepts.
const QString kId = QStringLiteral("a123456789");

// Set in init and reset in cleanup, so it is valid only while a test runs; every store from
// newStore works in its path.
std::unique_ptr<zelrtest::TempDataFolder> folder;

std::unique_ptr<TOrvantaZELData> newStore() { return std::make_unique<TOrvantaZELData>(folder->path()); }

QByteArray imageOf(const TOrvantaZELData& store) {
    // Reads the image through Bytes(), the same kImageSize bytes that Data and GetByte show.
    return QByteArray(reinterpret_cast<const char*>(store.Bytes()), kImageSize);
}

bool isZero(const TOrvantaZELData& store) { return imageOf(store) == QByteArray(kImageSize, 0); }

// Limits the size of any file this process writes, so a save fails part-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored first, so writing past the limit fails with an error instead of
        // ending the test process. The old limits are saved, and only the soft limit is lowered.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the saved limits; the signal stays ignored.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

} // namespace

void TestStore::init() { folder = std::make_unique<zelrtest::TempDataFolder>(); }

void TestStore::cleanup() { folder.reset(); }

void TestStore::increaseBaseVersion_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("grows") << 10 << 11;
    QTest::newRow("0 grows to 1") << 0 << 1;
    // The version wraps from 255 to 10, not to 0.
    QTest::newRow("255 wraps to 10") << 255 << 10;
}

void TestStore::increaseBaseVersion() {
    QFETCH(int, before);
    QFETCH(int, after);
    auto store = newStore();
    store->Data.ZELBegin.BaseVersion = static_cast<Byte>(before);
    store->Data.ZELEnd.BaseVersion = 3; // whatever it was, it follows the begin marker
    store->IncreaseBaseVersion();
    QCOMPARE(int(store->Data.ZELBegin.BaseVersion), after);
    QCOMPARE(int(store->Data.ZELEnd.BaseVersion), after);
}

void TestStore::fixtureCount() {
    auto store = newStore();
    QCOMPARE(store->GetFixtureCount(), 0);
    WriteFixedText("A", store->Data.ZELFixtures[0].Name);
    WriteFixedText("B", store->Data.ZELFixtures[639].Name);
    // A fixture counts as used only when it has a name; a type alone does not make it used.
    store->Data.ZELFixtures[5].FixtureType = 2; // no name: free
    QCOMPARE(store->GetFixtureCount(), 2);
    // Byte 1568 is the first byte of fixture 0's name, so GetByte reads the same memory as Data.
    QCOMPARE(store->GetByte(1568), Byte('A'));
}

void TestStore::statusSettersFlagOnlyChanges() {
    auto store = newStore();
    using Setter = void (TOrvantaZELData::*)(Byte);
    const Setter setters[] = {&TOrvantaZELData::SetExecutorSlot, &TOrvantaZELData::SetStatusMinute,
                              &TOrvantaZELData::SetStatusHour,   &TOrvantaZELData::SetStatusWeekday,
                              &TOrvantaZELData::SetStatusDay,    &TOrvantaZELData::SetStatusMonth,
                              &TOrvantaZELData::SetStatusYear};
    // Each setter is called twice with 7. The first call raises the flag; the second, made after
    // the flag is cleared, must leave it down.
    for (Setter set : setters) {
        (store.get()->*set)(7);
        QVERIFY(store->StatusDataChanged());
        store->SetStatusDataChanged(false);
        (store.get()->*set)(7);
        QVERIFY(!store->StatusDataChanged());
    }
    QCOMPARE(store->StatusHour(), Byte(7));
    store->SetStatusDataChanged(true);
    store->SetStatusHour(7); // unchanged value leaves the flag as it was
    QVERIFY(store->StatusDataChanged());
}

void TestStore::loadFile() {
    auto store = newStore();
    store->Data.ZELBegin.BaseVersion = 5;
    // A missing file returns false and leaves Data as it was.
    QVERIFY(!store->LoadFile(folder->file("missing")));
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(5));

    // No size or marker check: a longer file gives its first image, unequal markers are taken.
    folder->write("x", imageBytes(20, 21, 3) + QByteArray("tail"));
    QVERIFY(store->LoadFile(folder->file("x")));
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(20));
    QCOMPARE(store->Data.ZELEnd.BaseVersion, Byte(21));
    QCOMPARE(store->GetByte(100), Byte(3));
    // LoadFile also copies the image into TempData.
    QCOMPARE(store->TempData[100], Byte(3));
}

void TestStore::loadFileShortIsReadError() {
    auto store = newStore();
    // A file one byte short throws TFileError naming the file, instead of returning false.
    folder->write("short", QByteArray(kImageSize - 1, 1));
    try {
        store->LoadFile(folder->file("short"));
        QFAIL("a short file must raise");
    } catch (const TFileError& e) {
        QVERIFY(QString::fromStdString(e.what()).contains(folder->file("short")));
    }
}

void TestStore::loadLastData_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("kept");
    // Only a file of exactly kImageSize bytes with equal begin and end versions is kept. SetZelID
    // deletes any other file from the folder and leaves the store all zero.
    QTest::newRow("sound") << imageBytes(12, 12, 1) << true;
    QTest::newRow("short-131071") << QByteArray(kImageSize - 1, 1) << false;
    QTest::newRow("long-131073") << QByteArray(kImageSize + 1, 1) << false;
    QTest::newRow("markers-differ 12/11") << imageBytes(12, 11, 1) << false;
}

void TestStore::loadLastData() {
    QFETCH(QByteArray, file);
    QFETCH(bool, kept);
    folder->write("zel-" + kId, file);
    auto store = newStore();
    store->SetZelID(kId);
    QCOMPARE(store->ZelID(), kId);
    QCOMPARE(folder->exists("zel-" + kId), kept);
    QCOMPARE(isZero(*store), !kept);
    if (kept)
        QCOMPARE(imageOf(*store), file);
}

void TestStore::setZelIdSameIdKeepsImage() {
    folder->write("zel-" + kId, imageBytes(12, 12));
    auto store = newStore();
    store->SetZelID(kId);
    store->Data.ZELColors[0].Red = 99;
    folder->write("zel-" + kId, imageBytes(13, 13));
    // Setting the id the store already has does not reload, so the edit in memory survives and the
    // newer file is ignored.
    store->SetZelID(kId);
    QCOMPARE(store->Data.ZELColors[0].Red, Byte(99));
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(12));
}

void TestStore::setZelIdRefusesUnsafeIds_data() {
    QTest::addColumn<QString>("id");
    // Only ids of exactly ten characters from a plain ASCII set are taken; each row breaks one
    // rule.
    QTest::newRow("nine characters") << "a12345678";
    QTest::newRow("eleven characters") << "a1234567890";
    QTest::newRow("slash") << "a1234/6789";
    QTest::newRow("backslash") << "a1234\\6789";
    QTest::newRow("dot-dot") << "../a123456";
    QTest::newRow("control character") << QString("a1234\n6789");
    QTest::newRow("blank") << "a1234 6789";
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("a1234é6789");
}

void TestStore::setZelIdRefusesUnsafeIds() {
    QFETCH(QString, id);
    auto store = newStore();
    store->SetZelID(kId);
    store->Data.ZELColors[0].Red = 1;
    store->SetZelID(id);
    // A refused id clears the current one and zeroes the image, dropping the earlier edit.
    QCOMPARE(store->ZelID(), QString());
    QVERIFY(isZero(*store));
    // A save in unit mode then writes "zel-" with nothing after it, inside the data folder.
    store->SaveData();
    QVERIFY(folder->exists("zel-"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"zel-"});
}

void TestStore::saveDataUnitAndBackupMode() {
    auto store = newStore();
    store->SetZelID(kId);
    store->Data.ZELBegin.BaseVersion = 17;
    // In unit mode SaveData writes the whole image to zel-<id>.
    store->SaveData();
    QCOMPARE(folder->read("zel-" + kId), imageOf(*store));

    folder->write("Show.backup", imageBytes(30, 30));
    // SetBackupFile loads Show.backup into Data at once, replacing the unit image.
    store->SetBackupFile("Show");
    QCOMPARE(store->BackupFile(), QString("Show"));
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(30));
    store->Data.ZELColors[1].Blue = 200;
    store->SaveData();
    QCOMPARE(folder->read("Show.backup"), imageOf(*store));
    QCOMPARE(QByteArray(folder->read("zel-" + kId)).at(0), char(17)); // unit file untouched

    store->SetBackupFile(QString()); // leaves the image alone
    QCOMPARE(store->BackupFile(), QString());
    QCOMPARE(store->Data.ZELColors[1].Blue, Byte(200));
}

void TestStore::setBackupFileMissingLeavesMode() {
    auto store = newStore();
    store->Data.ZELColors[0].Red = 5;
    // A backup that does not exist leaves the store out of backup mode with its image unchanged.
    store->SetBackupFile("Nothing");
    QCOMPARE(store->BackupFile(), QString());
    QCOMPARE(store->Data.ZELColors[0].Red, Byte(5));
}

void TestStore::loadLastDataInBackupModeReloadsBackup() {
    folder->write("Show.backup", imageBytes(30, 31)); // backups are not marker-checked
    auto store = newStore();
    store->SetBackupFile("Show");
    store->Data.ZELBegin.BaseVersion = 99;
    // In backup mode LoadLastData reloads the backup instead of zel-<id>. It skips the marker
    // check that would delete a file with versions 30 and 31.
    store->LoadLastData();
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(30));
    QVERIFY(folder->exists("Show.backup"));
}

void TestStore::saveTempAndLoad() {
    auto store = newStore();
    store->SetZelID(kId);
    const QByteArray downloaded = imageBytes(44, 44, 7);
    std::memcpy(store->TempData.data(), downloaded.constData(), kImageSize);
    store->Data.ZELColors[0].Red = 1; // replaced by what was downloaded
    // SaveTempAndLoad writes TempData to the unit file and then makes it the image, discarding the
    // unsaved edit.
    store->SaveTempAndLoad();
    QCOMPARE(folder->read("zel-" + kId), downloaded);
    QCOMPARE(imageOf(*store), downloaded);
}

void TestStore::loadFileAndIncreaseVersion_data() {
    QTest::addColumn<int>("storeVersion");
    QTest::addColumn<int>("fileVersion");
    QTest::addColumn<int>("result");
    // The new version is the store's version plus one, and the file's own version is ignored. From
    // 255 it wraps to 9, where IncreaseBaseVersion gives 10.
    QTest::newRow("one above the store's") << 20 << 77 << 21;
    QTest::newRow("255 wraps to 9") << 255 << 12 << 9;
}

void TestStore::loadFileAndIncreaseVersion() {
    QFETCH(int, storeVersion);
    QFETCH(int, fileVersion);
    QFETCH(int, result);
    folder->write("Show.backup", imageBytes(fileVersion, fileVersion, 2));
    auto store = newStore();
    store->SetZelID(kId);
    store->Data.ZELBegin.BaseVersion = static_cast<Byte>(storeVersion);
    QVERIFY(store->LoadFileAndIncreaseVersion(folder->file("Show.backup")));
    QCOMPARE(int(store->Data.ZELBegin.BaseVersion), result);
    QCOMPARE(int(store->Data.ZELEnd.BaseVersion), result);
    // The rest of the image comes from the file.
    QCOMPARE(store->GetByte(200), Byte(2));
    // Not the unit's last data yet: that is what the unit confirmed, once the upload is done.
    QVERIFY(!QFile::exists(folder->file("zel-" + kId)));

    QVERIFY(!store->LoadFileAndIncreaseVersion(folder->file("missing.backup"))); // nothing happens
    QCOMPARE(int(store->Data.ZELBegin.BaseVersion), result);
}

void TestStore::resetPasswordFile_data() {
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<int>("expectedColorByte"); // byte at offset 600 of the new file
    QTest::newRow("whole image") << imageBytes(12, 12, 9) << 9;
    // A source is used only if it is a whole image. The 1000-byte file is ignored, so the store's
    // all-zero image is written and byte 600 reads 0.
    QTest::newRow("1000-byte file keeps the store's image") << QByteArray(1000, 9) << 0;
}

void TestStore::resetPasswordFile() {
    QFETCH(QByteArray, existing);
    QFETCH(int, expectedColorByte);
    folder->write("zel-a1", existing);
    auto store = newStore();
    QVERIFY(store->ResetPasswordFile(folder->file("zel-a1"), folder->file("B.backup")));
    const QByteArray written = folder->read("B.backup");
    QCOMPARE(written.size(), kImageSize);
    QCOMPARE(int(Byte(written.at(600))), expectedColorByte);
    const int admin = offsetof(ZELDATA, ZELConfigs) + offsetof(ZELCONFIG, PasswordAdmin);
    const int exec = offsetof(ZELDATA, ZELConfigs) + offsetof(ZELCONFIG, PasswordExec);
    // Both digests are rewritten from the built-in passwords, whichever image was used.
    QCOMPARE(written.mid(admin, 32), PasswordDigest("qarbeno507"));
    QCOMPARE(written.mid(exec, 32), PasswordDigest("qarbeno"));

    // A missing source returns false and creates no destination file.
    QVERIFY(!store->ResetPasswordFile(folder->file("missing"), folder->file("C.backup")));
    QVERIFY(!folder->exists("C.backup"));
}

void TestStore::unreadableFileRaisesWithName() {
    // A directory where a file is expected cannot be read or written as an image.
    QVERIFY(QDir(folder->path()).mkdir("zel-" + kId));
    auto store = newStore();
    store->SetBackupFile(QString());
    try {
        // Whether SetZelID or SaveData throws, the message must name the zel- path.
        store->SetZelID(kId);
        store->SaveData();
        QFAIL("writing over a directory must raise");
    } catch (const TFileError& e) {
        QVERIFY2(QString::fromStdString(e.what()).contains("zel-" + kId), e.what());
    }
    QVERIFY(QDir(folder->path()).mkdir("Dir.backup"));
    // Loading a directory as a file throws, rather than returning false as it does for a missing
    // file.
    QVERIFY_THROWS_EXCEPTION(TFileError, store->LoadFile(folder->file("Dir.backup")));
}

void TestStore::failedWriteKeepsOldFile() {
    const QByteArray old = imageBytes(12, 12, 4);
    folder->write("zel-" + kId, old);
    auto store = newStore();
    store->SetZelID(kId);
    store->Data.ZELColors[0].Red = 200;
    {
        FileSizeLimit limit(4096); // the disk "fills up" after 4 KiB
        // When the write stops at 4096 bytes, SaveData must throw TFileError.
        QVERIFY_THROWS_EXCEPTION(TFileError, store->SaveData());
    }
    // The old file stays whole, and no other file is left behind in the folder.
    QCOMPARE(folder->read("zel-" + kId), old);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{"zel-" + kId}); // no leftovers
    store->SaveData();                                                                // and with room again it works
    // Byte 554 is colour 0's Red in the image, now holding 200.
    QCOMPARE(int(Byte(folder->read("zel-" + kId).at(554))), 200);
}

void TestStore::failedSaveTempKeepsDownloadInMemory() {
    QVERIFY(QDir(folder->path()).mkdir("zel-" + kId)); // the last-data file cannot be written
    auto store = newStore();
    store->SetZelID(kId);
    const QByteArray downloaded = imageBytes(44, 44, 7);
    std::memcpy(store->TempData.data(), downloaded.constData(), kImageSize);
    QVERIFY_THROWS_EXCEPTION(TFileError, store->SaveTempAndLoad());
    // Even though writing zel-<id> throws, the download is already the image in memory.
    QCOMPARE(imageOf(*store), downloaded);
}

void TestStore::isValidFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Show 2024" << true;
    QTest::newRow("latin-1 accent") << QString::fromUtf8("Promoção") << true;
    QTest::newRow("empty") << "" << false;
    for (const char* bad : {"a\"b", "a*b", "a/b", "a:b", "a?b", "a\\b", "a|b"})
        QTest::newRow(bad) << QString(bad) << false;
    QTest::newRow("outside the code page") << QString::fromUtf8("Show €") << false;
    QTest::newRow("dots inside") << "show.2024..v2" << true;
    QTest::newRow("leading dot, a hidden file") << ".show" << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("NUL") << QString(QChar(0)) + "b" << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
}

void TestStore::isValidFileName() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(TOrvantaZELData::IsValidFileName(name), valid);
}
