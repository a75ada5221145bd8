// zelctl as a separate process against the stand-in unit (on the local network and through the
// stand-in relay): every command that talks to a unit, and each failure with its exit code, its
// one-line message, and no file half written.

#include "classOrvantaZELData.h"
#include "fixedText.h"
#include "onlineRig.h"
#include "passwordDigest.h"
#include "tst_zelctl.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"

#include <QJsonArray>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <memory>

using namespace zelrtest;

namespace {

enum class Fault { None, RefusePages, DropAfterPages, NoUsb, WrongPage, MarkersDiffer };

TZelSimFaults faultsFor(Fault fault) {
    TZelSimFaults f;
    switch (fault) {
    case Fault::None: break;
    case Fault::RefusePages: f.refusePagesFrom = 100; break;
    case Fault::DropAfterPages: f.dropAfterPages = 300; break;
    case Fault::NoUsb: f.noUsbDrive = true; break;
    case Fault::WrongPage: f.wrongPageFrom = 5; break;
    case Fault::MarkersDiffer: f.markers = TZelSimFaults::Markers::DifferAlways; break;
    }
    return f;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

void TestZelctlOnline::commands_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("password");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");

    QTest::newRow("status") << local({"status"}) << kAdmin << Fault::None << 0 << "id:             a123456789"
                            << "";
    QTest::newRow("status as JSON") << local({"status", "--json"}) << kAdmin << Fault::None << 0
                                    << R"("id": "a123456789")"
                                    << "";
    QTest::newRow("status through the relay")
        << cloud({"status"}) << kRunOnly << Fault::None << 0 << "login:          run scenes only"
        << "";
    QTest::newRow("scenes") << local({"scenes"}) << kAdmin << Fault::None << 0 << "  3  Azul claro"
                            << "";
    QTest::newRow("scenes through the relay, as JSON")
        << cloud({"scenes", "--json"}) << kAdmin << Fault::None << 0 << R"("name": "Azul claro")"
        << "";
    QTest::newRow("play by slot") << local({"play", "3"}) << kRunOnly << Fault::None << 0 << ""
                                  << "";
    QTest::newRow("play by name") << local({"play", "Azul claro"}) << kRunOnly << Fault::None << 0 << ""
                                  << "";
    QTest::newRow("play a free slot") << local({"play", "99"}) << kAdmin << Fault::None << 2 << ""
                                      << "the unit has no scene in slot 99";
    QTest::newRow("play an unknown name") << local({"play", "Nada"}) << kAdmin << Fault::None << 2 << ""
                                          << "no scene named \"Nada\"";
    QTest::newRow("off") << local({"off"}) << kAdmin << Fault::None << 0 << ""
                         << "";
    QTest::newRow("set-time") << local({"set-time", "2030-01-02T03:04:05"}) << kAdmin << Fault::None << 0 << ""
                              << "";
    QTest::newRow("set-time now through the relay") << cloud({"set-time"}) << kAdmin << Fault::None << 0 << ""
                                                    << "";
    QTest::newRow("set-time of no time") << local({"set-time", "tomorrow"}) << kAdmin << Fault::None << 2 << ""
                                         << "set-time takes \"now\"";
    QTest::newRow("backup") << local({"backup", "out.backup"}) << kAdmin << Fault::None << 0 << ""
                            << "";
    QTest::newRow("export of the unit") << local({"export", "unit:"}) << kAdmin << Fault::None << 0
                                        << R"("format": "zelr-configuration")"
                                        << "";
    QTest::newRow("check of the unit") << cloud({"check", "unit:"}) << kAdmin << Fault::None << 0 << ""
                                       << "";
    QTest::newRow("diff of the unit and a backup")
        << local({"diff", "unit:", "changed.backup"}) << kAdmin << Fault::None << 0 << "Color 4 'Azul cl'"
        << "";

    QTest::newRow("no unit named") << QStringList{"status"} << kAdmin << Fault::None << 2 << ""
                                   << "name the unit with --host ADDRESS or --cloud ZELID";
    // The window refuses it too: one rule for both.
    QTest::newRow("cloud ID that starts with b")
        << QStringList{"--cloud", "b123456789", "status"} << kAdmin << Fault::None << 2 << ""
        << "\"b123456789\" is not a ZEL ID";
    QTest::newRow("no password") << local({"status"}) << QString() << Fault::None << 2 << ""
                                 << "no password: set ZELR_PASSWORD";
    QTest::newRow("wrong password") << local({"backup", "out.backup"}) << "senha" << Fault::None << 5 << ""
                                    << "login refused: wrong password";
    QTest::newRow("wrong password through the relay") << cloud({"status"}) << "senha" << Fault::None << 5 << ""
                                                      << "login refused: wrong password";
    QTest::newRow("nothing at the address")
        << QStringList{"--host", "127.0.0.79", "backup", "out.backup"} << kAdmin << Fault::None << 4 << ""
        << "nothing listens at 127.0.0.79 (connection refused)";
    QTest::newRow("refused page") << local({"--yes", "restore", "changed.backup"}) << kAdmin << Fault::RefusePages << 6
                                  << ""
                                  << "the unit refused the change";
    QTest::newRow("run-only password cannot restore")
        << local({"--yes", "restore", "changed.backup"}) << kRunOnly << Fault::None << 6 << ""
        << "a restore needs the administrator password";
    QTest::newRow("interrupted transfer")
        << local({"backup", "out.backup"}) << kAdmin << Fault::DropAfterPages << 4 << ""
        << "the connection to the unit was lost";
    QTest::newRow("wrong page") << local({"backup", "out.backup"}) << kAdmin << Fault::WrongPage << 4 << ""
                                << "the unit sent page 6 when page 5 was asked for";
    QTest::newRow("incomplete image cannot be backed up")
        << local({"backup", "out.backup"}) << kAdmin << Fault::MarkersDiffer << 6 << ""
        << "the unit's configuration is incomplete";
    QTest::newRow("restore repairs an incomplete image")
        << local({"--yes", "restore", "changed.backup"}) << kAdmin << Fault::MarkersDiffer << 0 << "changed.backup → "
        << "the restore replaces it whole";
    QTest::newRow("no USB drive") << local({"backup", "out.backup"}) << kAdmin << Fault::NoUsb << 6 << ""
                                  << "the unit has no valid USB drive";
    QTest::newRow("restore of an unreadable file")
        << local({"--yes", "restore", "folder.backup"}) << kAdmin << Fault::None << 3 << ""
        << "folder.backup: cannot read";
    QTest::newRow("restore of a short file")
        << local({"--yes", "restore", "short.backup"}) << kAdmin << Fault::None << 3 << ""
        << "it has 131071 bytes";
    QTest::newRow("backup into a missing folder")
        << local({"backup", "nowhere/out.backup"}) << kAdmin << Fault::None << 3 << ""
        << "nowhere/out.backup: cannot create";
}

void TestZelctlOnline::commands() {
    QFETCH(QStringList, args);
    QFETCH(QString, password);
    QFETCH(Fault, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    OnlineRig rig(faultsFor(fault));
    QVERIFY2(rig.started, qPrintable(rig.unit->ErrorString()));
    const QByteArray imageBefore = rig.unitImage();

    const ZelctlResult r = rig.run(args, password);
    QVERIFY(r.finished);
    QVERIFY2(r.exitCode == exitCode, qPrintable(QString("exit %1: %2").arg(r.exitCode).arg(r.errText())));
    QVERIFY2(r.outText().contains(stdoutHas), qPrintable(r.outText().left(400)));
    if (stderrHas.isEmpty()) {
        QCOMPARE(r.errText(), QString());
    } else {
        QVERIFY2(r.errText().startsWith("zelctl: ") && r.errText().contains(stderrHas), qPrintable(r.errText()));
        QCOMPARE(r.errText().count('\n'), 1);
    }
    if (exitCode != 0) {
        // Nothing half written here, and nothing sent that changed the unit's image... except the
        // pages a refused restore got in before the refusal, which the unit keeps as it would.
        QVERIFY(!QFile::exists(rig.file("out.backup")));
        QCOMPARE(strayFiles(rig.folder.path()), QStringList());
        if (fault != Fault::RefusePages)
            QCOMPARE(rig.unitImage(), imageBefore);
    } else if (args.contains("backup")) {
        // The backup is the unit's image with the default passwords, as the window's backups are.
        TOrvantaZELData expected;
        std::memcpy(expected.Bytes(), imageBefore.constData(), zel::kImageSize);
        expected.WriteDefaultPasswords();
        QCOMPARE(fileBytes(rig.file("out.backup")),
                 QByteArray(reinterpret_cast<const char*>(expected.Bytes()), zel::kImageSize));
    }
}

void TestZelctlOnline::unitEffects() {
    OnlineRig rig;
    QVERIFY(rig.started);
    QCOMPARE(rig.run(local({"play", "Azul claro"})).exitCode, 0);
    QCOMPARE(int(rig.unit->ExecutorSlot()), 3);
    QCOMPARE(rig.run(cloud({"play", "5"})).exitCode, 0);
    QCOMPARE(int(rig.unit->ExecutorSlot()), 5);
    ZelctlResult r = rig.run(local({"scenes"}));
    QVERIFY2(r.outText().contains("  5  Amarelo  (running)"), qPrintable(r.outText()));
    QCOMPARE(rig.run(local({"off"})).exitCode, 0);
    QCOMPARE(int(rig.unit->ExecutorSlot()), 255);

    QCOMPARE(rig.run(local({"set-time", "2030-01-02T03:04:05"})).exitCode, 0);
    QCOMPARE(rig.unit->UnitTime().date(), QDate(2030, 1, 2));
    QCOMPARE(rig.unit->UnitTime().time().hour(), 3);
    r = rig.run(local({"status", "--json"}));
    const QJsonObject status = QJsonDocument::fromJson(r.out).object();
    QVERIFY2(status.value("clock").toString().startsWith("2030-01-02 03:0"), qPrintable(r.outText()));
    QCOMPARE(status.value("changeCounter").toInt(), int(rig.unit->Image().ZELBegin.BaseVersion));
    QCOMPARE(status.value("usbDrive").toBool(), true);
    QCOMPARE(status.value("network").toObject().value("ip").toString(), kUnitAddress);
}

void TestZelctlOnline::restoreReplacesTheImage() {
    OnlineRig rig;
    QVERIFY(rig.started);
    const int counterBefore = rig.unit->Image().ZELBegin.BaseVersion;
    const ZelctlResult r = rig.run(local({"--yes", "restore", "changed.backup"}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    // The diff summary came first.
    QVERIFY2(r.outText().startsWith(u"changed.backup → a123456789: "_qs), qPrintable(r.outText()));
    QVERIFY2(r.outText().contains(": Colors ("), qPrintable(r.outText()));
    // The unit holds the backup under the next change counter, and is no longer in edit mode.
    QCOMPARE(zel::ReadFixedText(rig.unit->Image().ZELColors[3].Name), QString("Azul cl"));
    QCOMPARE(int(rig.unit->Image().ZELBegin.BaseVersion), counterBefore + 1);
    QCOMPARE(int(rig.unit->Image().ZELEnd.BaseVersion), counterBefore + 1);
    QVERIFY(!rig.unit->IsEditing());
    // What the unit holds now is what the backup said, apart from the counter.
    const ZelctlResult d = rig.run(cloud({"diff", "unit:", "changed.backup"}));
    QCOMPARE(d.exitCode, 0);
    QCOMPARE(d.outText().count('\n'), 2);
    QVERIFY2(d.outText().contains("Revision"), qPrintable(d.outText()));
}

// Of a restore only the pages that differ from the unit's image go (page 0 and page 1023 always),
// measured against what the unit holds now, read in this run. When the unit's image cannot be read,
// every page goes.
void TestZelctlOnline::restoreSendsOnlyTheChangedPages_data() {
    QTest::addColumn<QString>("before");   // what happened before the restore
    QTest::addColumn<bool>("downloaded");  // the restore read the unit's image first
    QTest::addColumn<QList<int>>("pages"); // what the unit received; empty: every page
    // changed.backup differs from the unit's factory image in colour 3 (page 4).
    QTest::newRow("nothing stored") << "" << true << QList<int>{0, 4, 1023};
    // A stored copy may carry the unit's counter and still be another image: it is read again.
    QTest::newRow("stored last data of the unit's counter") << "backup" << true << QList<int>{0, 4, 1023};
    // Colour 30 (page 8) changed on the unit since: the backup's colour 30 must go back.
    QTest::newRow("another remote changed the unit since")
        << "backup, other remote" << true << QList<int>{0, 4, 8, 1023};
    // Every page, but for the password page the restore read back for the unit's own passwords:
    // the unit holds it as it would be sent.
    QTest::newRow("incomplete image") << "markers differ" << true << QList<int>{};
}

void TestZelctlOnline::restoreSendsOnlyTheChangedPages() {
    QFETCH(QString, before);
    QFETCH(bool, downloaded);
    QFETCH(QList<int>, pages);
    OnlineRig rig;
    QVERIFY(rig.started);
    if (before.contains("backup"))
        QCOMPARE(rig.run(local({"backup", "out.backup"})).exitCode, 0);
    if (before.contains("other remote")) {
        rig.unit->Store().Data.ZELColors[30].Red = 99;
        rig.unit->Store().IncreaseBaseVersion();
        QVERIFY(rig.unit->SaveImage());
    }
    if (before.contains("markers differ")) {
        TZelSimFaults faults;
        faults.markers = TZelSimFaults::Markers::DifferAlways;
        rig.unit->SetFaults(faults);
    }
    const int counterBefore = rig.unit->Image().ZELBegin.BaseVersion;
    rig.unit->ClearRecords();

    const ZelctlResult r = rig.run(local({"--yes", "restore", "changed.backup"}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    QCOMPARE(rig.unit->PagesRequested().size() >= zel::kPageCount, downloaded);
    if (pages.isEmpty())
        for (int page = 0; page < zel::kPageCount; ++page)
            if (page != zel::kPasswordPage)
                pages << page;
    QCOMPARE(rig.unit->PagesReceived(), pages);
    // The unit holds the backup, under the next change counter.
    QByteArray expected = fileBytes(rig.file("changed.backup"));
    const auto counter = char(counterBefore + 1);
    expected[0] = counter;
    expected[int(offsetof(zel::ZELDATA, ZELEnd))] = counter;
    QCOMPARE(rig.unitImage(), expected);
}

// A restore cut short (the unit refused a page after taking page 0 and one changed page) leaves
// the unit's image torn, and the stored last data as it was: the next restore reads the unit, finds
// the image incomplete and sends every page, so none of the pages that never arrived is left out.
void TestZelctlOnline::restoreAfterAnInterruptedOne() {
    OnlineRig rig;
    QVERIFY(rig.started);
    // Colours 3 and 30: pages 4 and 8.
    rig.folder.write("two.backup",
                     TImageBuilder::Default().Color(3, "Azul cl", 0, 0, 200).Color(30, "Lilas", 90, 0, 90).Bytes());
    QCOMPARE(rig.run(local({"backup", "out.backup"})).exitCode, 0);
    const QString lastDataFile = rig.file("data/zel-" + kUnitId);
    const QByteArray lastData = fileBytes(lastDataFile);
    QCOMPARE(lastData.size(), zel::kImageSize);
    TZelSimFaults faults;
    faults.refusePagesFrom = 5;
    rig.unit->SetFaults(faults);
    ZelctlResult r = rig.run(local({"--yes", "restore", "two.backup"}));
    QCOMPARE(r.exitCode, 6);
    QCOMPARE(rig.unit->PagesReceived(), (QList<int>{0, 4, 8}));
    QCOMPARE(fileBytes(lastDataFile), lastData);

    rig.unit->SetFaults({});
    rig.unit->ClearRecords();
    const int counterBefore = rig.unit->Image().ZELBegin.BaseVersion;
    r = rig.run(local({"--yes", "restore", "two.backup"}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    QVERIFY2(r.errText().contains("the restore replaces it whole"), qPrintable(r.errText()));
    // Every page but the password page, read back for the unit's own passwords and already as sent.
    QCOMPARE(rig.unit->PagesReceived().size(), zel::kPageCount - 1);
    QVERIFY(!rig.unit->PagesReceived().contains(zel::kPasswordPage));
    QByteArray expected = fileBytes(rig.file("two.backup"));
    const auto counter = char(counterBefore + 1);
    expected[0] = counter;
    expected[int(offsetof(zel::ZELDATA, ZELEnd))] = counter;
    QCOMPARE(rig.unitImage(), expected);
    QCOMPARE(fileBytes(lastDataFile), expected);
}

void TestZelctlOnline::restoreAsksFirst() {
    OnlineRig rig;
    QVERIFY(rig.started);
    const QByteArray before = rig.unitImage();
    // Not on a terminal and without --yes, nothing is sent.
    const ZelctlResult r = rig.run(local({"restore", "changed.backup"}));
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.errText().contains("confirm with --yes"), qPrintable(r.errText()));
    QVERIFY2(r.outText().contains(": Colors ("), qPrintable(r.outText())); // the summary tells what would change
    QCOMPARE(rig.unitImage(), before);
    QVERIFY(!rig.unit->IsEditing());
}

void TestZelctlOnline::progressOnTerminalOnly() {
    OnlineRig rig;
    QVERIFY(rig.started);
    // On a terminal (script gives zelctl one) the download draws its bar on standard error and
    // clears it at the end; through a pipe (every other test here) standard error stays empty.
    const QString command = QStringLiteral("%1 --host %2 backup out.backup").arg(ZELCTL_PATH, kUnitAddress);
    QProcessEnvironment extra;
    extra.insert("ZELR_PASSWORD", kAdmin);
    const ZelctlResult r = runZelctl(rig.folder.path(), {"-qec", command, "/dev/null"}, extra, {}, 30000, "script");
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("\rdownload [##############################] 1024/1024"), r.out.right(200).constData());
    QVERIFY(r.out.endsWith("\r\033[K"));
    QCOMPARE(QFile(rig.file("out.backup")).size(), zel::kImageSize);

    // The upload's bar counts the pages that really go: page 0, the changed colour's page, page 1023.
    const QString restore = QStringLiteral("%1 --host %2 --yes restore changed.backup").arg(ZELCTL_PATH, kUnitAddress);
    const ZelctlResult u = runZelctl(rig.folder.path(), {"-qec", restore, "/dev/null"}, extra, {}, 30000, "script");
    QCOMPARE(u.exitCode, 0);
    QVERIFY2(u.out.contains("\rupload [##############################] 3/3"), u.out.right(200).constData());
}

namespace {

QByteArray withCounter(QByteArray image, int counter) {
    image[0] = char(counter);
    image[int(offsetof(zel::ZELDATA, ZELEnd))] = char(counter);
    return image;
}

int nextCounter(int counter) { return counter == 255 ? 9 : counter + 1; }

// Changes the unit behind zelctl's back without moving its change counter: as 246 edits by another
// remote would (the counter is one byte), or a replaced unit.
void changeUnitKeepingItsCounter(OnlineRig& rig) {
    rig.unit->Store().Data.ZELColors[1].Red = 77;         // page 4, beside the backup's colour 3
    rig.unit->Store().Data.ZELScenes[7].StepFade ^= 0x3C; // a scene page
    QVERIFY(rig.unit->SaveImage());
}

} // namespace

void TestZelctlOnline::staleCopyIsNeverTrusted_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("backup") << "backup";
    QTest::newRow("restore") << "restore";
}

void TestZelctlOnline::staleCopyIsNeverTrusted() {
    QFETCH(QString, command);
    OnlineRig rig;
    QVERIFY(rig.started);
    QCOMPARE(rig.run(local({"backup", "first.backup"})).exitCode, 0); // stores the unit's last data
    changeUnitKeepingItsCounter(rig);
    const QByteArray unitNow = rig.unitImage();
    const int counter = rig.unit->Image().ZELBegin.BaseVersion;
    if (command == "backup") {
        const ZelctlResult r = rig.run(local({"backup", "second.backup"}));
        QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
        QCOMPARE(fileBytes(rig.file("second.backup")), unitNow); // the factory passwords are the unit's
        return;
    }
    // The restore's summary names what really changes, and the unit ends with the backup, whole.
    const ZelctlResult r = rig.run(local({"--yes", "restore", "changed.backup"}));
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    QVERIFY2(r.outText().contains("Scenes"), qPrintable(r.outText()));
    const QByteArray expected = withCounter(fileBytes(rig.file("changed.backup")), nextCounter(counter));
    QCOMPARE(rig.unitImage(), expected);
    QCOMPARE(fileBytes(rig.file("data/zel-" + kUnitId)), expected);
}

void TestZelctlOnline::unsoundSourceIsNeverRestored_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("format number 1") << "format";
    QTest::newRow("markers differ") << "markers";
    QTest::newRow("plain password in the field") << "plain";
    QTest::newRow("random bytes") << "random";
}

void TestZelctlOnline::unsoundSourceIsNeverRestored() {
    QFETCH(QString, fault);
    OnlineRig rig;
    QVERIFY(rig.started);
    TImageBuilder backup = TImageBuilder::Default();
    if (fault == "format")
        backup.Image().ZELBegin.ZELVersion = 1;
    if (fault == "markers")
        ++backup.Image().ZELEnd.BaseVersion;
    if (fault == "plain")
        std::memcpy(backup.Image().ZELConfigs.PasswordAdmin, "qarbeno507", 10);
    QByteArray bytes = backup.Bytes();
    if (fault == "random") {
        quint32 seed = 11;
        for (char& b : bytes)
            b = char((seed = seed * 1103515245u + 12345u) >> 24);
    }
    rig.folder.write("bad.backup", bytes);
    const QByteArray before = rig.unitImage();
    const ZelctlResult r = rig.run(local({"--yes", "--backup-passwords", "restore", "bad.backup"}));
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.errText().startsWith("zelctl: bad.backup: "), qPrintable(r.errText()));
    QVERIFY(rig.unit->PagesReceived().isEmpty());
    QCOMPARE(rig.unitImage(), before);
}

void TestZelctlOnline::restorePasswords_data() {
    QTest::addColumn<bool>("backupPasswords");
    QTest::newRow("the unit keeps its own") << false;
    QTest::newRow("--backup-passwords") << true;
}

void TestZelctlOnline::restorePasswords() {
    QFETCH(bool, backupPasswords);
    OnlineRig rig;
    QVERIFY(rig.started);
    const QString secret = QStringLiteral("tower-7");
    std::memcpy(rig.unit->Store().Data.ZELConfigs.PasswordAdmin, zel::PasswordDigest(secret).constData(),
                zel::kPasswordDigestWidth);
    QVERIFY(rig.unit->SaveImage());
    const QByteArray unitBefore = rig.unitImage();
    const int counter = rig.unit->Image().ZELBegin.BaseVersion;
    QStringList args{"--yes", "restore", "changed.backup"};
    if (backupPasswords)
        args.prepend("--backup-passwords");
    const ZelctlResult r = rig.run(local(args), secret);
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    QByteArray expected = withCounter(fileBytes(rig.file("changed.backup")), nextCounter(counter));
    if (!backupPasswords) {
        const int at = int(offsetof(zel::ZELDATA, ZELConfigs) + offsetof(zel::ZELCONFIG, PasswordAdmin));
        expected.replace(at, 2 * zel::kPasswordDigestWidth, unitBefore.mid(at, 2 * zel::kPasswordDigestWidth));
    }
    QCOMPARE(rig.unitImage(), expected);
}

// Two restores at once against a unit that would store pages from any administrator: pages go only
// once the unit names the sender its editor, so the unit ends with one backup whole, never a mix.
void TestZelctlOnline::concurrentRestoresNeverMix() {
    TZelSimFaults faults;
    faults.pagesFromAnyRemote = true;
    OnlineRig rig(faults);
    QVERIFY(rig.started);
    TImageBuilder a = TImageBuilder::Default();
    TImageBuilder b = TImageBuilder::Default();
    for (int slot = 0; slot < 20; ++slot) {
        a.Color(40 + slot % 20, QStringLiteral("A%1").arg(slot), slot, 0, 0);
        a.Image().ZELScenes[slot].StepFade = zel::Byte(slot + 1);
        b.Color(40 + slot % 20, QStringLiteral("B%1").arg(slot), 0, slot, 0);
        b.Image().ZELScenes[100 - slot].StepFade = zel::Byte(slot + 2);
    }
    rig.folder.write("a.backup", a.Bytes());
    rig.folder.write("b.backup", b.Bytes());
    const int counter = rig.unit->Image().ZELBegin.BaseVersion;
    QProcess first;
    QProcess second;
    QProcessEnvironment password;
    password.insert("ZELR_PASSWORD", kAdmin);
    for (QProcess* p : {&first, &second})
        prepareZelctl(*p, rig.folder.path(), password);
    first.start(ZELCTL_PATH, local({"--yes", "restore", "a.backup"}));
    second.start(ZELCTL_PATH, local({"--yes", "restore", "b.backup"}));
    QVERIFY(waitUntil([&] { return first.state() == QProcess::NotRunning && second.state() == QProcess::NotRunning; },
                      60000));
    const QList<int> codes{first.exitCode(), second.exitCode()};
    QVERIFY2(codes.contains(0), qPrintable(first.readAllStandardError() + second.readAllStandardError()));
    for (int code : codes)
        QVERIFY(code == 0 || code == 6);
    const QByteArray unit = rig.unitImage();
    const int now = rig.unit->Image().ZELBegin.BaseVersion;
    QVERIFY(now == nextCounter(counter) || now == nextCounter(nextCounter(counter)));
    QVERIFY2(unit == withCounter(a.Bytes(), now) || unit == withCounter(b.Bytes(), now), "the unit holds a mix");
    QCOMPARE(fileBytes(rig.file("data/zel-" + kUnitId)), unit);
}

// A backup carries the default passwords of zelr.ini, as the window's backups do.
void TestZelctlOnline::backupTakesTheDefaultPasswordsOfTheSettings() {
    OnlineRig rig;
    QVERIFY(rig.started);
    rig.folder.write("data/zelr.ini", "[network]\nrelayhost=" + kRelayAddress.toUtf8() +
                                          "\n\n[defaultpasswords]\nadmin=palco2026\nexec=luzes\n");
    const QByteArray unitImage = rig.unitImage();

    const ZelctlResult r = rig.run(local({"backup", "out.backup"}));

    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    TOrvantaZELData expected({}, zel::TDefaultPasswords{"palco2026", "luzes"});
    std::memcpy(expected.Bytes(), unitImage.constData(), zel::kImageSize);
    expected.WriteDefaultPasswords();
    QCOMPARE(fileBytes(rig.file("out.backup")),
             QByteArray(reinterpret_cast<const char*>(expected.Bytes()), zel::kImageSize));
}
