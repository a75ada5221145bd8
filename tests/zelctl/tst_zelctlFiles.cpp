// What zelctl writes and where it takes its settings from, against hostile surroundings: a link
// planted where its output goes, a "data" folder that is not the user's, a full disk, and names
// that carry control characters to the terminal.

#include "tst_zelctl.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zelrtest;

namespace {

// Bytes that would act on a terminal rather than show: C0 controls, DEL and the C1 controls in
// UTF-8. A line feed ends each line and is allowed.
bool hasRawControls(const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if ((b < 0x20 && b != '\n') || b == 0x7f)
            return true;
        if (b == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) <= 0x9f &&
            static_cast<unsigned char>(bytes[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

QByteArray importedWith(const WorkingFolder& folder, const zel::TDefaultPasswords& defaults) {
    zelconfig::TImportPasswords passwords;
    passwords.defaults = defaults;
    const zelconfig::TImportResult imported =
        zelconfig::ImportConfiguration(fileBytes(folder.path() + "/good.json"), passwords);
    return imported.ok() ? QByteArray(reinterpret_cast<const char*>(imported.image.get()), zel::kImageSize)
                         : QByteArray();
}

} // namespace

void TestZelctlFiles::outputThroughLinkIsRefused_data() {
    QTest::addColumn<QStringList>("args"); // OUT is "out.link"
    QTest::addColumn<bool>("dangling");    // the link leads to a file not there yet
    QTest::newRow("export") << QStringList{"export", "default.backup", "out.link"} << false;
    QTest::newRow("import") << QStringList{"import", "good.json", "out.link"} << false;
    QTest::newRow("import, link to no file yet") << QStringList{"import", "good.json", "out.link"} << true;
}

void TestZelctlFiles::outputThroughLinkIsRefused() {
    QFETCH(QStringList, args);
    QFETCH(bool, dangling);
    WorkingFolder folder;
    writeFixtures(folder);
    QTemporaryDir elsewhere; // another user's file, say, behind a link planted in a sticky folder
    const QString target = elsewhere.filePath("victim");
    if (!dangling) {
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly) && victim.write("precious") == 8);
    }
    QVERIFY(QFile::link(target, folder.path() + "/out.link"));

    const ZelctlResult r = runZelctl(folder.path(), args);

    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errText().startsWith("zelctl: out.link: ") && r.errText().contains("symbolic link"),
             qPrintable(r.errText()));
    QCOMPARE(r.errText().count('\n'), 1);
    QVERIFY(QFileInfo(folder.path() + "/out.link").isSymLink());
    if (dangling)
        QVERIFY(!QFile::exists(target));
    else
        QCOMPARE(fileBytes(target), QByteArray("precious"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
             dangling ? QStringList() : QStringList{"victim"});
}

// The settings of a "data" folder that is not the user's alone are not taken (here: default
// passwords another user planted for the next import); the user's own folder is used, with a note.
void TestZelctlFiles::sharedDataFolderIsIgnored_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("used");
    QTest::newRow("own, owner only: used") << 0700 << false << true;
    QTest::newRow("everyone may write") << 0777 << false << false;
    QTest::newRow("group may write") << 0770 << false << false;
    QTest::newRow("another user's") << 0755 << true << false;
}

void TestZelctlFiles::sharedDataFolderIsIgnored() {
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, used);
    if (otherOwner && geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    WorkingFolder folder("[defaultpasswords]\nadmin=planted\nexec=planted2\n");
    writeFixtures(folder);
    const QByteArray data = QFile::encodeName(folder.path() + "/data");
    QCOMPARE(::chmod(data.constData(), mode_t(mode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(data.constData(), 4242, 4242), 0);

    const ZelctlResult r = runZelctl(folder.path(), {"import", "good.json", "out.backup"});

    QCOMPARE(r.exitCode, 0);
    const zel::TDefaultPasswords planted{"planted", "planted2"};
    QCOMPARE(fileBytes(folder.path() + "/out.backup"), importedWith(folder, used ? planted : zel::TDefaultPasswords{}));
    if (used) {
        QCOMPARE(r.errText(), QString());
        return;
    }
    QCOMPARE(r.errText().count('\n'), 1);
    QVERIFY2(r.errText().startsWith("zelctl: ") && r.errText().contains(folder.path() + "/data/ was not used") &&
                 r.errText().contains("Data folder: " + folder.path() + "/xdg/zelr/"),
             qPrintable(r.errText()));
    QVERIFY(QFileInfo(folder.path() + "/xdg/zelr").isDir());
}

// A write that fails for want of room says so, instead of the system's "Unknown error".
void TestZelctlFiles::fullDiskReadsAsSuch() {
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    WorkingFolder folder;
    writeFixtures(folder);
    QVERIFY(QDir(folder.path()).mkdir("small"));
    // A private mount namespace with a 16 KiB disk where the backup (128 KiB) is to go.
    const QString script = QStringLiteral("mount --make-rprivate / && mount -t tmpfs -o size=16k none \"$0\" "
                                          "|| exit 97; shift; exec \"$@\"");
    const ZelctlResult r = runZelctl(folder.path(),
                                     {"-m", "sh", "-c", script, folder.path() + "/small", "-", ZELCTL_PATH, "import",
                                      "good.json", "small/out.backup"},
                                     {}, {}, 30000, QStringLiteral("unshare"));
    if (!r.finished || r.exitCode == 97 || r.errText().startsWith("unshare:"))
        QSKIP("no mount namespace here");
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errText().contains("small/out.backup: cannot write: the disk is full"), qPrintable(r.errText()));
    QVERIFY(!r.errText().contains("Unknown error", Qt::CaseInsensitive));
}

// Names reach a terminal as text: every control character is escaped in every text output, and a
// crafted name can no longer erase or rewrite the error line above it. JSON stays exact.
void TestZelctlFiles::controlCharactersAreEscaped() {
    WorkingFolder folder;
    writeFixtures(folder);
    const QString erase = QStringLiteral("F\x1b[1A\x1b[2K");
    folder.write("crafted.backup", TImageBuilder::Default()
                                       .Fixture(4, erase, 0, 0, 1)
                                       .Fixture(5, QStringLiteral("a\rb\ac") + QChar(0x9b) + QChar(0x7f), 0, 0, 2)
                                       .Color(3, QStringLiteral("Az\x1b]0;x\a"), 0, 0, 200)
                                       .Bytes());

    ZelctlResult r = runZelctl(folder.path(), {"check", "crafted.backup"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(!hasRawControls(r.out), r.out.toPercentEncoding(" :'\n").constData());
    QVERIFY2(r.outText().contains(R"('F\x1b[1A\x1b[2K')"), qPrintable(r.outText()));
    QVERIFY2(r.outText().contains(R"('a\x0db\x07c\x9b\x7f')"), qPrintable(r.outText()));

    r = runZelctl(folder.path(), {"diff", "default.backup", "crafted.backup"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(!hasRawControls(r.out), r.out.toPercentEncoding(" :'\n").constData());
    QVERIFY2(r.outText().contains(R"(Az\x1b]0;x\x07)"), qPrintable(r.outText()));

    // A file name is a name too, in an error line.
    r = runZelctl(folder.path(), {"check", "gone\x1b[2K.backup"});
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!hasRawControls(r.err));
    QVERIFY2(r.errText().contains(R"(gone\x1b[2K.backup)"), qPrintable(r.errText()));

    // --json: the names exactly as the image holds them (JSON escapes them itself).
    r = runZelctl(folder.path(), {"check", "--json", "crafted.backup"});
    QCOMPARE(r.exitCode, 1);
    QStringList names;
    for (const QJsonValue f : QJsonDocument::fromJson(r.out).object().value("findings").toArray())
        names << f.toObject().value("name").toString();
    QVERIFY2(names.contains(erase), qPrintable(names.join(" | ")));
}
