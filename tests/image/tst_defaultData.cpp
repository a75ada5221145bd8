/*
 * Checks the default show that BuildDefaultData writes into a data folder as Default.backup: its
 * size and first bytes, how many slots of each table it fills, sample records from each table, and
 * where the two password digests come from. loadDefault writes the file and then opens it through
 * a store in backup mode. Most tests therefore read the image back the way the program does, not
 * by parsing the file themselves.
 */
#include "tst_image.h"

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "fixedText.h"
#include "tempDataFolder.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace zel;

namespace {

std::unique_ptr<TOrvantaZELData> loadDefault(const zelrtest::TempDataFolder& folder) {
    BuildDefaultData(folder.path(), TDefaultPasswords{});
    auto store = std::make_unique<TOrvantaZELData>(folder.path());
    // The store is returned already switched to the backup named kDefaultBackupName, so its Data
    // holds the freshly written default image.
    store->SetBackupFile(kDefaultBackupName);
    return store;
}

} // namespace

void TestDefaultData::writesDefaultBackup() {
    zelrtest::TempDataFolder folder;
    // A stale file of the wrong size is put there first, to show that BuildDefaultData overwrites
    // an existing backup rather than keeping it.
    folder.write("Default.backup", "an older, broken file");
    BuildDefaultData(folder.path(), TDefaultPasswords{});
    const QByteArray file = folder.read("Default.backup");
    // Byte 0 is the begin marker's base version, as the store tests show through byte 0 of a saved
    // unit file. Byte 131040 starts the last 32 bytes of the image and carries the same 10. Byte 1
    // is the format number.
    QCOMPARE(file.size(), kImageSize);
    QCOMPARE(int(file.at(0)), 10);
    QCOMPARE(int(file.at(131040)), 10);
    QCOMPARE(int(file.at(1)), 0); // format 0
}

void TestDefaultData::tableCounts() {
    zelrtest::TempDataFolder folder;
    auto store = loadDefault(folder);
    // The backup name is reported without its .backup suffix.
    QCOMPARE(store->BackupFile(), QString("Default"));
    const ZELDATA& d = store->Data;
    // usedCount and firstFreeSlot apply each table's own occupancy rule. Because firstFreeSlot
    // equals the used count for colours and fixtures, the default records sit together from slot 0
    // with no gaps.
    QCOMPARE(usedCount(d.ZELFixtureTypes), 1);
    QCOMPARE(store->GetFixtureCount(), 4);
    QCOMPARE(usedCount(d.ZELColors), 10);
    QCOMPARE(usedCount(d.ZELScenes), 11);
    QCOMPARE(usedCount(d.ZELSchedulers), 13);
    QCOMPARE(firstFreeSlot(d.ZELColors), 10);
    QCOMPARE(firstFreeSlot(d.ZELFixtures), 4);
}

void TestDefaultData::contents() {
    zelrtest::TempDataFolder folder;
    auto store = loadDefault(folder);
    const ZELDATA& d = store->Data;

    QCOMPARE(ReadFixedText(d.ZELFixtureTypes[0].Channels), QString("RGB"));
    QCOMPARE(d.ZELFixtureTypes[0].ChannelCount, Byte(3));
    QCOMPARE(ReadFixedText(d.ZELFixtures[3].Name), QString("Fix4"));
    // Fix4 sits at address 10, and the first free slot reads 0 there, as for any zeroed record.
    QCOMPARE(fixtureAddress(d.ZELFixtures[3]), 10);
    QCOMPARE(fixtureAddress(d.ZELFixtures[4]), 0); // free slots are all zero

    const ZELCOLOR& pink = d.ZELColors[7];
    QCOMPARE(ReadFixedText(pink.Name), QString("Rosa"));
    QCOMPARE((QList<int>{pink.Red, pink.Green, pink.Blue, pink.White, pink.Cyan, pink.Lime}),
             (QList<int>{255, 60, 230, 0, 0, 0}));

    // Group names are read with an explicit width, unlike the other names, which use their array's
    // size. Group 0 holds every fixture from 0 to 639, and group 1 starts empty.
    QCOMPARE(ReadFixedText(d.ZELGroupNames[0], kGroupNameWidth), QString("Todas"));
    QVERIFY(isMember(d.ZELGroups[0], 0) && isMember(d.ZELGroups[0], 639));
    QVERIFY(!isMember(d.ZELGroups[1], 0));

    const ZELSCENE& scene = d.ZELScenes[2];
    QCOMPARE(ReadFixedText(scene.Name), QString("Roxo/Laranja"));
    QCOMPARE(scene.Id, Byte(2));
    QCOMPARE(scene.StepCount, Byte(1));
    const ZELSCENEPART& part = scene.Steps[0].Parts[0];
    // Only the first two colour places of the part carry colour indexes; places 2 and 7 read 255.
    QCOMPARE((QList<int>{part.Colors[0], part.Colors[1], part.Colors[2], part.Colors[7]}),
             (QList<int>{8, 4, 255, 255}));
    // ANDing the two group bytes to 255 proves that both are fully set.
    QCOMPARE(part.GroupsLow & part.GroupsHigh, 255);
    QCOMPARE(part.EffectParameter, Byte(1));
    QCOMPARE(scene.Steps[0].Parts[1].Colors[0], Byte(0)); // parts beyond the first stay zero
    QCOMPARE(d.ZELScenes[11].Id, Byte(0));

    const ZELSCHEDULER& off = d.ZELSchedulers[0];
    QCOMPARE(ReadFixedText(off.Name), QString("Off"));
    QCOMPARE((QList<int>{off.Day, off.Month, off.DayOfWeek, off.Hour, off.Minute, off.Scene}),
             (QList<int>{255, 255, 255, 6, 0, 255}));
    const ZELSCHEDULER& july = d.ZELSchedulers[7];
    QCOMPARE(ReadFixedText(july.Name), QString("Julho-Amarelo"));
    QCOMPARE((QList<int>{july.Month, july.Hour, july.Scene}), (QList<int>{7, 18, 5}));

    QCOMPARE(d.ZELConfigs.ArtNetOutputUniverses[7], Byte(255));
    QCOMPARE(d.ZELConfigs.PhisicalOutputUniverses[1], Byte(0));
    // Each password field holds the 32 hexadecimal characters of the digest, not 16 raw bytes, so
    // exactly 32 bytes are compared with PasswordDigest.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.ZELConfigs.PasswordAdmin), 32),
             PasswordDigest("qarbeno507"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.ZELConfigs.PasswordExec), 32), PasswordDigest("qarbeno"));
}

// Fixes the digest form with two well-known MD5 values and a non-ASCII case. It then shows that
// the defaultpasswords section of zelr.ini replaces a built-in password only for the key that is
// set.
void TestDefaultData::passwordsFromSettings() {
    // MD5 of the UTF-8 bytes, 32 lower-case hexadecimal digits.
    QCOMPARE(PasswordDigest(QString()), QByteArray("d47674ac2c7e54972b55dccb0338e717"));
    QCOMPARE(PasswordDigest("abc"), QByteArray("9098b617171e5464c43a69093fed6963"));
    QCOMPARE(PasswordDigest(QString::fromUtf8("\u00e9")),
             QCryptographicHash::hash("\xc3\xa9", QCryptographicHash::Md5).toHex()); // UTF-8, not Latin-1

    zelrtest::TempDataFolder folder;
    QSettings ini(folder.file("zelr.ini"), QSettings::IniFormat);
    // A settings file with nothing in it still yields the built-in admin password.
    QCOMPARE(TDefaultPasswords::fromSettings(ini).admin, QString("qarbeno507"));
    ini.setValue("defaultpasswords/exec", "other");
    const TDefaultPasswords passwords = TDefaultPasswords::fromSettings(ini);
    QCOMPARE(passwords.exec, QString("other"));
    BuildDefaultData(folder.path(), passwords);
    // The exec digest's file offset is derived from the struct layout, so the check reads the raw
    // file rather than going through a store.
    const int exec = offsetof(ZELDATA, ZELConfigs) + offsetof(ZELCONFIG, PasswordExec);
    QCOMPARE(folder.read("Default.backup").mid(exec, 32), PasswordDigest("other"));
}
