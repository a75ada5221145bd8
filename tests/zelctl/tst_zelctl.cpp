// zelctl as a separate process: the sub-commands that work on files, discovery against a stand-in
// unit, and each failure with its exit code, its one-line message and no half-written file.

#include "tst_zelctl.h"

#include "passwordDigest.h"
#include "zelSimUnit.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zelrtest;

// Each row gives the arguments, the exit code, text that stdout must contain and text that stderr
// must contain. An empty stderrHas means stderr must stay empty. In these rows, 0 is success, 1
// means check found an error, 2 is a usage error and 3 is a file error.
void TestZelctl::offlineCommands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");

    QTest::newRow("export to standard output")
        << QStringList{"export", "default.backup"} << 0 << R"("format": "zelr-configuration")"
        << "";
    QTest::newRow("check of the default image") << QStringList{"check", "default.backup"} << 0 << ""
                                                << "";
    // overlap.backup puts Fix5 at slot 4, and the text output counts from one, so it reads as
    // Fixture 5.
    QTest::newRow("check finds an overlap") << QStringList{"check", "overlap.backup"} << 1 << "error: Fixture 5 'Fix5'"
                                            << "";
    // changed.backup edits color slot 3, which the diff shows as Color 4.
    QTest::newRow("diff in the screens' words")
        << QStringList{"diff", "default.backup", "changed.backup"} << 0 << "Color 4 'Azul cl'"
        << "";
    QTest::newRow("diff of equal images")
        << QStringList{"diff", "default.backup", "default.backup"} << 0 << "No changes"
        << "";

    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "zelctl: no command given";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << ""
                                     << "unknown command \"frobnicate\"";
    QTest::newRow("unknown option") << QStringList{"--frob", "check", "default.backup"} << 2 << ""
                                    << "Unknown option 'frob'";
    QTest::newRow("too many arguments") << QStringList{"check", "a", "b"} << 2 << ""
                                        << "usage: zelctl check SOURCE";
    QTest::newRow("too few arguments") << QStringList{"import", "x.json"} << 2 << ""
                                       << "usage: zelctl import JSON OUT";
    QTest::newRow("wait that is no number") << QStringList{"discover", "--wait", "soon"} << 2 << ""
                                            << "--wait takes a number";

    QTest::newRow("missing file") << QStringList{"check", "missing.backup"} << 3 << ""
                                  << "missing.backup: no such file";
    QTest::newRow("unreadable file") << QStringList{"check", "folder.backup"} << 3 << ""
                                     << "folder.backup: cannot read";
    // short.backup is the default image minus its last byte, so it has 131071 bytes against the
    // 131072 that the message gives for a backup.
    QTest::newRow("one byte short")
        << QStringList{"export", "short.backup", "out.json"} << 3 << ""
        << "short.backup: neither a backup (131072 bytes) nor a configuration document (it has 131071 bytes)";
    QTest::newRow("one byte long") << QStringList{"diff", "default.backup", "long.backup"} << 3 << ""
                                   << "it has 131073 bytes";
    QTest::newRow("document breaking a rule") << QStringList{"import", "broken.json", "previous.backup"} << 3 << ""
                                              << "broken.json: $.colors";
    QTest::newRow("not a document") << QStringList{"import", "notjson.json", "previous.backup"} << 3 << ""
                                    << "notjson.json:";
    QTest::newRow("output folder missing") << QStringList{"export", "default.backup", "nowhere/out.json"} << 3 << ""
                                           << "nowhere/out.json: cannot create";
    QTest::newRow("output is a folder") << QStringList{"import", "good.json", "folder.backup"} << 3 << ""
                                        << "folder.backup: cannot create";
}

// Runs zelctl in a fresh folder of fixtures. An empty stdoutHas matches any output, because every
// string contains the empty string.
void TestZelctl::offlineCommands() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    WorkingFolder folder;
    writeFixtures(folder);

    const ZelctlResult r = runZelctl(folder.path(), args);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.outText().contains(stdoutHas), qPrintable(r.outText().left(400)));
    if (stderrHas.isEmpty()) {
        QCOMPARE(r.errText(), QString());
    } else {
        // An error must start with "zelctl: " and end in exactly one newline.
        QVERIFY2(r.errText().startsWith("zelctl: ") && r.errText().contains(stderrHas), qPrintable(r.errText()));
        QCOMPARE(r.errText().count('\n'), 1); // one line
    }
    // previous.backup is the target only in the import rows, but it and the folder are checked
    // after every row that fails with 2 or 3.
    if (exitCode >= 2) {
        // Nothing written: the file that was there is as it was, and nothing is left beside it.
        QCOMPARE(fileBytes(folder.path() + "/previous.backup"), QByteArray("the file that was there before"));
        // strayFiles counts any name that starts with out, so an out.json left by a failed export
        // fails this check.
        QCOMPARE(strayFiles(folder.path()), QStringList());
    }
}

// Exports changed.backup with and without --keep-passwords and checks what each document holds and
// how it can be used again.
void TestZelctl::exportImportRoundTrip() {
    WorkingFolder folder;
    writeFixtures(folder);
    const QByteArray original = fileBytes(folder.path() + "/changed.backup");

    // With the digests kept, the document holds every byte: back through import it is the same image.
    ZelctlResult r = runZelctl(folder.path(), {"export", "--keep-passwords", "changed.backup", "doc.json"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(fileBytes(folder.path() + "/doc.json").contains("passwordAdmin"));
    // Importing over previous.backup replaces its placeholder text, and the result must equal
    // changed.backup byte for byte.
    r = runZelctl(folder.path(), {"import", "doc.json", "previous.backup"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(fileBytes(folder.path() + "/previous.backup"), original);

    // Without them, the document keeps no secret, and a document is a SOURCE as good as a backup.
    r = runZelctl(folder.path(), {"export", "changed.backup", "plain.json"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(!fileBytes(folder.path() + "/plain.json").contains("passwordAdmin"));
    // diff accepts the digest-free document as its second SOURCE and must find nothing that
    // differs from the backup.
    r = runZelctl(folder.path(), {"diff", "changed.backup", "plain.json"});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.outText().trimmed(), QString("No changes"));
}

// A plain word where a digest belongs is refused with 3 and a JSON path, and no file is made. The
// same document imports once the passwords come from named environment variables. Naming a
// variable that is not set is a usage error, 2.
void TestZelctl::importTakesPasswordsFromTheEnvironment() {
    WorkingFolder folder;
    writeFixtures(folder);
    QJsonObject document = QJsonDocument::fromJson(fileBytes(folder.path() + "/good.json")).object();
    QJsonObject device = document.value("device").toObject();
    device["passwordAdmin"] = "segredo"; // a plain word where the digest goes
    document["device"] = device;
    folder.write("plain.json", QJsonDocument(document).toJson());

    ZelctlResult r = runZelctl(folder.path(), {"import", "plain.json", "out.backup"});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errText().contains("$.device.passwordAdmin: "), qPrintable(r.errText()));
    QVERIFY(!QFile::exists(folder.path() + "/out.backup"));

    QProcessEnvironment environment;
    environment.insert("NEW_ADMIN", "segredo");
    environment.insert("NEW_EXEC", "só rodar");
    r = runZelctl(folder.path(),
                  {"import", "--admin-password-from-env", "NEW_ADMIN", "--exec-password-from-env", "NEW_EXEC",
                   "plain.json", "out.backup"},
                  environment);
    QCOMPARE(r.exitCode, 0);
    const QByteArray image = fileBytes(folder.path() + "/out.backup");
    // As these comparisons read the image, the admin digest is the 32 bytes at offset 24 into
    // ZELConfigs and the exec digest is the 32 bytes at offset 56.
    QCOMPARE(image.mid(offsetof(zel::ZELDATA, ZELConfigs) + 24, 32), zel::PasswordDigest("segredo"));
    QCOMPARE(image.mid(offsetof(zel::ZELDATA, ZELConfigs) + 56, 32),
             zel::PasswordDigest(QString::fromUtf8("só rodar")));

    // No variable of this name is set in the environment passed to the run, so the option alone
    // must fail, and its message must name the variable.
    r = runZelctl(folder.path(), {"import", "--admin-password-from-env", "UNSET_VARIABLE", "good.json", "o2.backup"});
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.errText().contains("UNSET_VARIABLE"), qPrintable(r.errText()));
}

// An image whose ZELVersion is set to 1 fails check with 1 but still exports. Import then refuses
// the exported document at $.markers.zelVersion with a file error, 3.
void TestZelctl::checkAndImportRefuseAnUnusableImage() {
    WorkingFolder folder;
    writeFixtures(folder);
    TImageBuilder b = TImageBuilder::Default();
    b.Image().ZELBegin.ZELVersion = 1;
    folder.write("format1.backup", b.Bytes());
    ZelctlResult r = runZelctl(folder.path(), {"check", "format1.backup"});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.outText().contains("error: Configuration: "), qPrintable(r.outText()));

    r = runZelctl(folder.path(), {"export", "format1.backup", "format1.json"});
    QCOMPARE(r.exitCode, 0);
    r = runZelctl(folder.path(), {"import", "format1.json", "out.backup"});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errText().contains("$.markers.zelVersion: "), qPrintable(r.errText()));
}

// With --json, check returns counts and structured findings, and diff returns a summary and a list
// of changes.
void TestZelctl::jsonOutput() {
    WorkingFolder folder;
    writeFixtures(folder);

    ZelctlResult r = runZelctl(folder.path(), {"check", "--json", "overlap.backup"});
    QCOMPARE(r.exitCode, 1);
    QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QVERIFY(o.value("errors").toInt() >= 1);
    const QJsonObject first = o.value("findings").toArray().first().toObject();
    QCOMPARE(first.value("level").toString(), QString("error"));
    QCOMPARE(first.value("table").toString(), QString("fixtures"));
    // JSON keeps the zero-based slot, 4, for the finding that the text output calls Fixture 5.
    QCOMPARE(first.value("slot").toInt(), 4);
    QCOMPARE(first.value("name").toString(), QString("Fix5"));

    r = runZelctl(folder.path(), {"diff", "--json", "default.backup", "changed.backup"});
    QCOMPARE(r.exitCode, 0);
    o = QJsonDocument::fromJson(r.out).object();
    QVERIFY(!o.value("summary").toString().isEmpty());
    const QJsonArray changes = o.value("changes").toArray();
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.first().toObject().value("table").toString(), QString("colors"));
    // The first change is color slot 3, the only slot that changed.backup edits.
    QCOMPARE(changes.first().toObject().value("slot").toInt(), 3);
}

// --help must list every exit code on a line indented by two spaces, and a failed check names the
// line that was missing.
void TestZelctl::helpNamesExitCodes() {
    WorkingFolder folder;
    const ZelctlResult r = runZelctl(folder.path(), {"--help"});
    QCOMPARE(r.exitCode, 0);
    for (const char* line : {"  2  usage", "  3  file error", "  4  cannot connect", "  5  login refused",
                             "  6  unit refused", "  1  check found"})
        QVERIFY2(r.outText().contains(line), line);
}

// A Portuguese terminal reads the designed texts; the other runs here are English (C locale).
void TestZelctl::speaksTheTerminalsLanguage() {
    // Both variables are set because LC_ALL overrides LANG when the locale is looked up.
    WorkingFolder folder;
    writeFixtures(folder);
    QProcessEnvironment portuguese;
    portuguese.insert("LANG", "pt_BR.UTF-8");
    portuguese.insert("LC_ALL", "pt_BR.UTF-8");
    ZelctlResult r = runZelctl(folder.path(), {"diff", "default.backup", "default.backup"}, portuguese);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.outText().trimmed(), QString("Nenhuma alteração"));
    // An empty argument list gives the no-command usage error, here in Portuguese.
    r = runZelctl(folder.path(), {}, portuguese);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.errText().contains("zelctl: nenhum comando (veja zelctl --help)"), qPrintable(r.errText()));
    r = runZelctl(folder.path(), {"check", "overlap.backup"}, portuguese);
    QCOMPARE(r.exitCode, 1);
    // The _qs literal builds the QString from UTF-16, so the accented letters compare exactly.
    QVERIFY2(r.outText().startsWith(u"erro: Luminária 5 'Fix5'"_qs), qPrintable(r.outText()));
}

// Two rows start a unit and take text or JSON output, and one row starts nothing.
void TestZelctl::discover_data() {
    QTest::addColumn<bool>("withUnit");
    QTest::addColumn<bool>("json");
    QTest::newRow("a unit answers") << true << false;
    QTest::newRow("a unit answers, as JSON") << true << true;
    QTest::newRow("nothing answers") << false << false;
}

// The unit object exists in every row but is started only when withUnit, so nothing answers the
// probe otherwise. --wait keeps each run short.
void TestZelctl::discover() {
    QFETCH(bool, withUnit);
    QFETCH(bool, json);
    WorkingFolder folder; // its settings send the probe to 127.255.255.255
    TZelSimUnitConfig config;
    config.address = QHostAddress("127.0.0.61");
    TZelSimUnit unit(config);
    if (withUnit)
        QVERIFY2(unit.Start(), qPrintable(unit.ErrorString()));

    QStringList args{"discover", "--wait", "300"};
    if (json)
        args.append("--json");
    const ZelctlResult r = runZelctl(folder.path(), args);
    if (!withUnit) {
        // With no answer, discovery ends with 4 (cannot connect, by --help), and the message names
        // the broadcast address that was probed.
        QCOMPARE(r.exitCode, 4);
        QVERIFY2(r.errText().contains("no unit answered") && r.errText().contains("127.255.255.255"),
                 qPrintable(r.errText()));
        return;
    }
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.errText(), QString());
    // Only the first unit in the array is checked. The text form must be exactly one address and a
    // newline.
    if (json)
        QCOMPARE(QJsonDocument::fromJson(r.out).object().value("units").toArray().first().toObject().value("address"),
                 QJsonValue("127.0.0.61"));
    else
        QCOMPARE(r.outText(), QString("127.0.0.61\n"));
}
