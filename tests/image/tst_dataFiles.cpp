// The files of the data folder as the backup lists see them, the names typed for new backups, and
// the writer every file goes through: never through a link, a full disk told apart.

#include "backupFiles.h"
#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "fileWriting.h"
#include "fixedText.h"
#include "settingsFile.h"
#include "tempDataFolder.h"
#include "tst_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zel;

namespace {

QByteArray wholeImage(char fill) { return QByteArray(kImageSize, fill); }

} // namespace

void TestDataFiles::backupNames_data() {
    QTest::addColumn<QStringList>("files");  // whole images, except where the name says otherwise
    QTest::addColumn<QStringList>("listed"); // sorted
    QTest::newRow("only the ending goes")
        << QStringList{"semana.backup", "semana.backup.backup", "a.backup.x.backup"}
        << QStringList{"a.backup.x", "semana", "semana.backup"};
    QTest::newRow("ending in capitals is no backup") << QStringList{"x.BACKUP", "y.backup"} << QStringList{"y"};
    QTest::newRow("bare ending is an empty name") << QStringList{".backup"} << QStringList{};
}

void TestDataFiles::backupNames() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, listed);
    zelrtest::TempDataFolder folder;
    for (const QString& name : files)
        folder.write(name, wholeImage(1));
    QStringList names = BackupNames(folder.path());
    names.removeAll(QString()); // ".backup" is a hidden file the folder listing leaves out
    names.sort();
    QCOMPARE(names, listed);
    // Every name leads back to its own file.
    TOrvantaZELData store(folder.path());
    for (const QString& name : names)
        QVERIFY2(files.contains(QFileInfo(store.BackupFileName(name)).fileName()), qPrintable(name));
}

void TestDataFiles::linksAreNeverListed() {
    zelrtest::TempDataFolder folder;
    zelrtest::TempDataFolder elsewhere;
    elsewhere.write("target", wholeImage(5));
    folder.write("real.backup", wholeImage(1));
    QVERIFY(QFile::link(elsewhere.file("target"), folder.file("evil.backup")));
    QVERIFY(QFile::link(folder.file("real.backup"), folder.file("alias.backup")));
    QCOMPARE(BackupNames(folder.path()), QStringList{"real"});
}

void TestDataFiles::typedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // the backup it stands for
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "semana" << "semana" << true;
    QTest::newRow("ending typed too") << "semana.backup" << "semana" << true;
    QTest::newRow("only one ending goes") << "semana.backup.backup" << "semana.backup" << true;
    QTest::newRow("ending only") << ".backup" << "" << false;
    QTest::newRow("factory name") << "Default" << "Default" << false;
    QTest::newRow("factory name in other case") << "default" << "default" << false;
    QTest::newRow("factory name with ending") << "DEFAULT.backup" << "DEFAULT" << false;
    QTest::newRow("near the factory name") << "Default2" << "Default2" << true;
    QTest::newRow("colon") << "a:b" << "a:b" << false;
}

void TestDataFiles::typedNames() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    QCOMPARE(TypedBackupName(typed), name);
    QCOMPARE(IsValidNewBackupName(typed), allowed);
}

void TestDataFiles::storableText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");
    QTest::newRow("ASCII") << "Sol 1" << true;
    QTest::newRow("Latin-1 accents") << QString::fromUtf8("Ação ÿ") << true;
    QTest::newRow("sun sign") << QString::fromUtf8("☀ Sol") << false;
    QTest::newRow("euro sign") << QString::fromUtf8("€uro") << false;
    QTest::newRow("L with stroke") << QString::fromUtf8("Łuk") << false;
    QTest::newRow("zero character") << QString(QChar(0)) + "x" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
}

void TestDataFiles::storableText() {
    QFETCH(QString, text);
    QFETCH(bool, storable);
    QCOMPARE(IsStorableText(text), storable);
    if (!storable)
        return;
    // What passes reads back exactly as written: the screen shows what the image holds.
    Byte field[24]{};
    WriteFixedText(text, field);
    QCOMPARE(ReadFixedText(field), text);
}

void TestDataFiles::writersRefuseLinks_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("backup being edited") << "evil.backup";
    QTest::newRow("last data of a unit") << "zel-a123456789";
    QTest::newRow("factory backup") << "Default.backup";
}

void TestDataFiles::writersRefuseLinks() {
    QFETCH(QString, file);
    zelrtest::TempDataFolder folder;
    zelrtest::TempDataFolder elsewhere;
    const QByteArray precious = wholeImage(7);
    elsewhere.write("precious", precious);
    QVERIFY(QFile::link(elsewhere.file("precious"), folder.file(file)));

    TOrvantaZELData store(folder.path());
    try {
        if (file == "Default.backup") {
            BuildDefaultData(folder.path(), {});
        } else if (file.startsWith("zel-")) {
            store.SetZelID("a123456789");
            store.SaveData();
        } else {
            store.SetBackupFile("evil"); // read through the link is harmless
            QCOMPARE(store.BackupFile(), QString("evil"));
            store.SaveData();
        }
        QFAIL("a write through a link must be refused");
    } catch (const TFileError& e) {
        QCOMPARE(e.FileErrorKind(), TFileError::Kind::Link);
        QCOMPARE(QFileInfo(e.FileName()).fileName(), file);
        QVERIFY(e.MessageTemplate().contains("%1"));
    }
    QCOMPARE(elsewhere.read("precious"), precious);
    QVERIFY(QFileInfo(folder.file(file)).isSymLink());
}

void TestDataFiles::unreadableBackupIsNotOpened() {
    zelrtest::TempDataFolder folder;
    TOrvantaZELData store(folder.path());
    folder.write("unit.backup", wholeImage(3));
    store.SetBackupFile("unit");
    QVERIFY(QDir(folder.path()).mkdir("locked.backup")); // exists, cannot be read
    QVERIFY_THROWS_EXCEPTION(TFileError, store.SetBackupFile("locked"));
    // Not under the unreadable backup's name, so no save can overwrite it with this image.
    QCOMPARE(store.BackupFile(), QString());
}

// The disk fills up for real: a tiny file system, mounted in a mount namespace of a child process
// so that nothing outside the test sees it. Needs root (the test suite runs as root).
void TestDataFiles::fullDiskIsToldApart() {
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    zelrtest::TempDataFolder folder;
    const QByteArray mountPoint = QFile::encodeName(folder.path());
    const pid_t child = fork();
    if (child == 0) {
        int code = 2;
        if (unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") == 0) {
            code = 3;
            try {
                TOrvantaZELData store(folder.path());
                store.SetZelID("a123456789");
                store.SaveData();
            } catch (const TFileError& e) {
                code = e.FileErrorKind() == TFileError::Kind::DiskFull ? 0 : 4;
            }
        }
        _exit(code);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        QSKIP("no mount namespace here");
    QCOMPARE(WEXITSTATUS(status), 0);
}

// zelr.ini follows the same rule, though QSettings writes it: a link in its place is refused at
// every write (the one asked for, the automatic one, the one when the object goes), and the link
// and what it leads to stay as they were.
void TestDataFiles::settingsFileRefusesLinks() {
    zelrtest::TempDataFolder folder;
    zelrtest::TempDataFolder elsewhere;
    const QByteArray precious = "[network]\nrelayhost=127.0.0.9\n";
    elsewhere.write("precious.ini", precious);
    QVERIFY(QFile::link(elsewhere.file("precious.ini"), folder.file("zelr.ini")));
    {
        const auto settings = OpenSettingsFile(folder.file("zelr.ini"));
        QCOMPARE(settings->value("network/relayhost").toString(), QString("127.0.0.9")); // read: harmless
        settings->setValue("ui/language", "en");
        try {
            SaveSettingsFile(*settings);
            QFAIL("a write through a link must be refused");
        } catch (const TFileError& e) {
            QCOMPARE(e.FileErrorKind(), TFileError::Kind::Link);
            QCOMPARE(e.FileName(), folder.file("zelr.ini"));
        }
        settings->setValue("ui/maximized", true);
        QCoreApplication::processEvents(); // the automatic write after a change
        settings->sync();
        QCOMPARE(settings->status(), QSettings::AccessError);
    }
    QCOMPARE(elsewhere.read("precious.ini"), precious);
    QVERIFY(QFileInfo(folder.file("zelr.ini")).isSymLink());
    // Nothing of ours is left beside the target or the link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"precious.ini"});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"zelr.ini"});
}

// The file keeps QSettings' INI form both ways: what the program wrote before reads the same, and
// what it writes now a plain INI reader understands, typed values included.
void TestDataFiles::settingsFileKeepsItsForm() {
    zelrtest::TempDataFolder folder;
    folder.write("zelr.ini", "[General]\nlast=\"a1,b2\"\n\n[ui]\nsize=@Size(400 700)\n\n"
                             "[defaultpasswords]\nadmin=sen ha;1\n");
    {
        const auto settings = OpenSettingsFile(folder.file("zelr.ini"));
        QCOMPARE(settings->value("last").toString(), QString("a1,b2"));
        QCOMPARE(settings->value("ui/size").toSize(), QSize(400, 700));
        settings->setValue("ui/position", QPoint(5, 6));
        settings->setValue("network/relayonstart", false);
        SaveSettingsFile(*settings);
    }
    const QSettings plain(folder.file("zelr.ini"), QSettings::IniFormat);
    QCOMPARE(plain.value("last").toString(), QString("a1,b2"));
    QCOMPARE(plain.value("ui/size").toSize(), QSize(400, 700));
    QCOMPARE(plain.value("ui/position").toPoint(), QPoint(5, 6));
    QCOMPARE(plain.value("network/relayonstart").toString(), QString("false"));
    QCOMPARE(plain.value("defaultpasswords/admin").toString(), QString("sen ha"));
}
