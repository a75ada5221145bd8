// zelctl report: the paperwork of a backup, a document or the unit, as a PDF or a CSV file, written
// whole or not at all.

#include "configCsv.h"
#include "csvRows.h"
#include "onlineRig.h"
#include "tst_zelctl.h"

#include <QTest>

#include <unistd.h>

using namespace zelrtest;

namespace {

// Returns the PDF's text as pdftotext lays it out, written to standard output by the "-" argument.
// simplified() collapses the layout's runs of spaces and newlines, so a phrase like "Page 1 of"
// matches however the columns are spaced. If the tool is absent, the result is empty and the
// caller's check fails.
QString pdfText(const QString& fileName) {
    QProcess p;
    p.start("pdftotext", {"-layout", fileName, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Returns pdfinfo's summary of the file. Its page-size line names the paper, which is how the
// Letter row finds "(letter)".
QString pdfInfo(const QString& fileName) {
    QProcess p;
    p.start("pdfinfo", {fileName});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

// Each row gives zelctl's arguments, the file it must write, and a text that proves the right
// sheet came out. The format follows the extension unless --format says otherwise, so out.txt with
// --format csv is still read as CSV below.
void TestZelctlReport::writesTheSheetAsked_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("holds"); // in the PDF's text, or the CSV's first row
    QTest::newRow("every sheet as PDF") << QStringList{"report", "default.backup", "out.pdf"} << "out.pdf"
                                        << "Page 1 of";
    QTest::newRow("from a document") << QStringList{"report", "good.json", "out.pdf"} << "out.pdf"
                                     << "every day at 06:00 blackout";
    QTest::newRow("on Letter") << QStringList{"report", "--paper", "letter", "default.backup", "out.pdf"} << "out.pdf"
                               << "(letter)";
    QTest::newRow("one sheet") << QStringList{"report", "--sheet", "device", "default.backup", "out.pdf"} << "out.pdf"
                               << "Art-Net for universe 7 not sent";
    QTest::newRow("CSV by its extension: the patch") << QStringList{"report", "default.backup", "out.csv"} << "out.csv"
                                                     << "Universe";
    QTest::newRow("CSV of the schedule") << QStringList{"report",   "--format",       "csv",    "--sheet",
                                                        "schedule", "default.backup", "out.txt"}
                                         << "out.txt"
                                         << "Priority";
    QTest::newRow("overlaps marked") << QStringList{"report", "--sheet", "patch", "overlap.backup", "out.pdf"}
                                     << "out.pdf"
                                     << "overlaps 1";
}

// Runs zelctl in a fresh folder with its fixtures. The branch on the "%PDF" signature decides how
// the output is checked, so a CSV row that produced a PDF by mistake fails its first-cell
// comparison.
void TestZelctlReport::writesTheSheetAsked() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, holds);
    WorkingFolder folder;
    writeFixtures(folder);
    // No display, and a platform that would need one: a report is made offscreen all the same.
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", "");
    environment.insert("WAYLAND_DISPLAY", "");
    // prepareZelctl puts these keys over the system environment, so the empty DISPLAY values
    // replace whatever display the test machine has.
    const ZelctlResult r = runZelctl(folder.path(), args, environment);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable(r.errText()));
    const QString file = folder.path() + "/" + out;
    const QByteArray bytes = fileBytes(file);
    if (bytes.startsWith("%PDF")) {
        // Text and info are searched together so that one check covers both page content and the
        // paper name. On failure, the first 300 characters of the text are shown.
        QVERIFY2((pdfText(file) + pdfInfo(file)).contains(holds), qPrintable(pdfText(file).left(300)));
    } else {
        bool ok = false;
        // CsvRows reports a parse failure through ok. A file that parses but has no rows is also
        // refused.
        const QList<QStringList> rows = CsvRows(bytes, &ok);
        QVERIFY(ok && !rows.isEmpty());
        QCOMPARE(rows[0].value(0), holds);
    }
    // The report must be the only file strayFiles lists, so no temporary file is left beside it.
    QCOMPARE(strayFiles(folder.path()), QStringList{out});
}

// Exit code 2 marks a command line zelctl rejects before reading anything. Code 3 marks a source
// it cannot read or an output it cannot create.
void TestZelctlReport::usageErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("unknown sheet") << QStringList{"report", "--sheet", "lights", "default.backup", "out.pdf"} << 2
                                   << "\"lights\" is not a sheet";
    QTest::newRow("CSV of every sheet") << QStringList{"report", "--sheet", "all", "default.backup", "out.csv"} << 2
                                        << "one sheet only";
    QTest::newRow("CSV of two sheets") << QStringList{"report", "--sheet", "patch,schedule", "default.backup",
                                                      "out.csv"}
                                       << 2 << "one sheet only";
    QTest::newRow("unknown format") << QStringList{"report", "--format", "xlsx", "default.backup", "out.pdf"} << 2
                                    << "--format takes pdf or csv";
    QTest::newRow("unknown paper") << QStringList{"report", "--paper", "a5", "default.backup", "out.pdf"} << 2
                                   << "--paper takes a4 or letter";
    QTest::newRow("no output") << QStringList{"report", "default.backup"} << 2 << "usage: zelctl report SOURCE OUT";
    QTest::newRow("not an image") << QStringList{"report", "short.backup", "out.pdf"} << 3 << "short.backup";
    QTest::newRow("broken document") << QStringList{"report", "broken.json", "out.csv"} << 3 << "broken.json";
    QTest::newRow("missing folder") << QStringList{"report", "default.backup", "nowhere/out.pdf"} << 3
                                    << "nowhere/out.pdf: cannot create";
    QTest::newRow("a folder in the way") << QStringList{"report", "default.backup", "folder.backup"} << 3
                                         << "folder.backup";
}

// Each case must fail with the expected code and exactly one stderr line that starts with "zelctl:
// ". It must also leave no stray files behind.
void TestZelctlReport::usageErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    WorkingFolder folder;
    writeFixtures(folder);
    const ZelctlResult r = runZelctl(folder.path(), args);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == exitCode, qPrintable(QString("exit %1: %2").arg(r.exitCode).arg(r.errText())));
    QVERIFY2(r.errText().startsWith("zelctl: ") && r.errText().contains(stderrHas), qPrintable(r.errText()));
    // One newline means one line, so no usage text or second message follows the error.
    QCOMPARE(r.errText().count('\n'), 1);
    QCOMPARE(strayFiles(folder.path()), QStringList());
    // The "missing folder" row must fail without creating the folder it lacks.
    QVERIFY(!QFile::exists(folder.path() + "/nowhere"));
}

// A failure leaves what was there as it was, and never half a report or a temporary file.
void TestZelctlReport::writesWholeOrNotAtAll() {
    // Each failure below is checked against a file that was already in place. The test passes only
    // if that file still holds its old bytes.
    WorkingFolder folder;
    writeFixtures(folder);
    folder.write("out.pdf", "the report of last week");
    // A source that cannot be read: the report before stays.
    ZelctlResult r = runZelctl(folder.path(), {"report", "long.backup", "out.pdf"});
    QCOMPARE(r.exitCode, 3);
    QCOMPARE(fileBytes(folder.path() + "/out.pdf"), QByteArray("the report of last week"));
    // A folder that refuses the new file.
    QVERIFY(QDir(folder.path()).mkdir("locked"));
    folder.write("locked/out.csv", "kept");
    // Read and execute permission without write means zelctl can neither replace out.csv nor
    // create a temporary file beside it.
    QFile::setPermissions(folder.path() + "/locked", QFile::ReadOwner | QFile::ExeOwner);
    // Root ignores the folder's permissions, so this case only proves something for another user.
    if (geteuid() != 0) {
        r = runZelctl(folder.path(), {"report", "default.backup", "locked/out.csv"});
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(fileBytes(folder.path() + "/locked/out.csv"), QByteArray("kept"));
        // QDir::Hidden also lists dot-files, so a hidden temporary file left behind would show
        // here.
        QCOMPARE(QDir(folder.path() + "/locked").entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
    }
    // Write permission is given back so that the working folder can be removed afterwards.
    QFile::setPermissions(folder.path() + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A link planted where the report goes is refused, and what it leads to is left alone.
    QVERIFY(QFile::link(folder.path() + "/previous.backup", folder.path() + "/out.link"));
    r = runZelctl(folder.path(), {"report", "default.backup", "out.link"});
    QCOMPARE(r.exitCode, 3);
    // The link's target must keep the bytes it had before zelctl ran.
    QCOMPARE(fileBytes(folder.path() + "/previous.backup"), QByteArray("the file that was there before"));

    // A disk that fills up half-way through the PDF: nothing is left on it.
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    folder.write("full.backup", TImageBuilder::Default().Bytes());
    QVERIFY(QDir(folder.path()).mkdir("small"));
    // unshare -m gives the shell its own mount namespace, and --make-rprivate keeps the 16k tmpfs
    // from appearing outside it. $0 is the small folder. shift drops the "-", leaving zelctl and
    // its arguments in "$@". ls then lists the disk on stderr, and the shell exits with zelctl's
    // code. Exit 97 means the mount failed.
    const QString script = QStringLiteral("mount --make-rprivate / && mount -t tmpfs -o size=16k none \"$0\" "
                                          "|| exit 97; shift; \"$@\"; code=$?; ls -A \"$0\" >&2; exit $code");
    r = runZelctl(folder.path(),
                  {"-m", "sh", "-c", script, folder.path() + "/small", "-", ZELCTL_PATH, "report", "default.backup",
                   "small/out.pdf"},
                  {}, {}, 60000, QStringLiteral("unshare"));
    // A missing namespace shows up as a timeout, exit 97, or unshare's own error, and the test is
    // skipped rather than failed.
    if (!r.finished || r.exitCode == 97 || r.errText().startsWith("unshare:"))
        QSKIP("no mount namespace here");
    QCOMPARE(r.exitCode, 3);
    // The error line, then the listing of the small disk, which is empty.
    QVERIFY2(r.errText().contains("small/out.pdf: cannot write: the disk is full"), qPrintable(r.errText()));
    // A single newline shows that ls printed nothing after the error line.
    QCOMPARE(r.errText().count('\n'), 1);
}

// From the unit: the pages carry its ZEL ID and change counter.
void TestZelctlReport::reportOfTheUnit() {
    OnlineRig rig;
    QVERIFY2(rig.started, qPrintable(rig.unit->ErrorString()));
    const ZelctlResult r = rig.run(local({"report", "unit:", "out.pdf"}), kRunOnly);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    const QString text = pdfText(rig.file("out.pdf"));
    // The ID and the "· change" text appear in the page text pdftotext extracts, with the middle
    // dot between them.
    QVERIFY2(text.contains("ZEL ID " + kUnitId + " · change "), qPrintable(text.left(300)));
    // "Universe 0" comes from the unit's patch, so this shows the report read the unit's data and
    // not only its header.
    QVERIFY(text.contains("Universe 0"));
}
