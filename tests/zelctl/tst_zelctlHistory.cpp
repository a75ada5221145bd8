// The history as zelctl keeps and uses it, against the stand-in unit: a version for every image
// learnt and never twice, what each changed, one exported, one put back on the unit through the
// changed-pages upload, a history file that cannot be used, and another writer at the same time.

#include "onlineRig.h"
#include "tst_zelctl.h"
#include "unitHistory.h"

#include <QJsonArray>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cstddef>

using namespace zelrtest;
using namespace zel::history;

namespace {

QString historyFile(const OnlineRig& rig) { return rig.folder.path() + QStringLiteral("/data/history.sqlite"); }

QStringList origins(const OnlineRig& rig) {
    THistoryStore store(historyFile(rig));
    QStringList keys;
    for (const TVersionEntry& v : store.Versions(kUnitId))
        keys.append(OriginKey(v.origin));
    return keys;
}

QByteArray versionBytes(const OnlineRig& rig, qint64 id) {
    THistoryStore store(historyFile(rig));
    const auto image = store.LoadImage(id);
    return image ? QByteArray(reinterpret_cast<const char*>(image.get()), zel::kImageSize) : QByteArray();
}

// A's bytes with B's two change counters.
QByteArray withCountersOf(QByteArray a, const QByteArray& b) {
    const int end = int(offsetof(zel::ZELDATA, ZELEnd));
    a[0] = b[0];
    a[end] = b[end];
    return a;
}

} // namespace

// Downloads (a backup, a command that reads the image), a restore and a revert each add a version;
// an image already the unit's newest adds none, whichever way it comes.
void TestZelctlHistory::versionsOnEachPath() {
    OnlineRig rig;
    QVERIFY(rig.started);
    QCOMPARE(rig.run(local({"backup", "out.backup"})).exitCode, 0);
    QCOMPARE(origins(rig), QStringList{"downloaded"});
    QCOMPARE(rig.run(cloud({"scenes"})).exitCode, 0);
    QCOMPARE(origins(rig), QStringList{"downloaded"});
    // Another remote changed the unit: the next read is a new version.
    rig.unit->Store().Data.ZELColors[30].Red = 99;
    rig.unit->Store().IncreaseBaseVersion();
    QVERIFY(rig.unit->SaveImage());
    QCOMPARE(rig.run(local({"scenes"})).exitCode, 0);
    const ZelctlResult restore = rig.run(local({"--yes", "restore", "changed.backup"}));
    QVERIFY2(restore.exitCode == 0, qPrintable(restore.errText()));
    QCOMPARE(origins(rig), (QStringList{"restored", "downloaded", "downloaded"}));
    // The history holds what the unit holds.
    THistoryStore store(historyFile(rig));
    const QList<TVersionEntry> versions = store.Versions(kUnitId);
    QCOMPARE(versionBytes(rig, versions[0].id), rig.unitImage());
    const TUnitEntry unit = *store.Unit(kUnitId);
    QCOMPARE(unit.lastAddress, kUnitAddress);
    QCOMPARE(unit.lastCloudId, kUnitId);

    // The list, by each way of naming the unit.
    for (const QStringList& args : {local({"history"}), cloud({"history"}), QStringList{"history", kUnitId}}) {
        const ZelctlResult r = rig.run(args + QStringList{"--json"}, {});
        QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
        const QJsonArray list = QJsonDocument::fromJson(r.out).object()["versions"].toArray();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0]["version"].toInteger(), versions[0].id);
        QCOMPARE(list[0]["origin"].toString(), "restored");
        QCOMPARE(list[0]["summary"].toString(), versions[0].summary);
    }
    const ZelctlResult text = rig.run({"history"}, {});
    QVERIFY2(text.outText().contains(kUnitId) && text.outText().contains("history.sqlite"), text.out.constData());
    const ZelctlResult listed = rig.run({"history", kUnitId}, {});
    QVERIFY2(listed.outText().contains("backup restored"), listed.out.constData());

    // What the restore changed, and the version before it written as a backup.
    const ZelctlResult show = rig.run({"history", "show", QString::number(versions[0].id)}, {});
    QCOMPARE(show.exitCode, 0);
    for (const QString& line : store.VersionChanges(versions[0].id))
        QVERIFY2(show.outText().contains(line), qPrintable(line));
    QVERIFY(show.outText().contains("Azul cl"));
    const ZelctlResult exported =
        rig.run({"--keep-passwords", "history", "export", QString::number(versions[1].id), "old.backup"}, {});
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.errText()));
    QCOMPARE(fileBytes(rig.file("old.backup")), versionBytes(rig, versions[1].id));
    QCOMPARE(rig.run({"history", "export", "999", "none.backup"}, {}).exitCode, 2);
    QVERIFY(!QFile::exists(rig.file("none.backup")));
}

// revert N puts version N back (the unit's own counter goes on) sending only the pages that differ,
// and the history records it; in a script it needs --yes.
void TestZelctlHistory::revertBringsTheUnitBack() {
    OnlineRig rig;
    QVERIFY(rig.started);
    QCOMPARE(rig.run(local({"backup", "out.backup"})).exitCode, 0);
    QCOMPARE(rig.run(local({"--yes", "restore", "changed.backup"})).exitCode, 0);
    THistoryStore store(historyFile(rig));
    const qint64 first = store.Versions(kUnitId).last().id;
    const QByteArray wanted = versionBytes(rig, first);
    const QByteArray before = rig.unitImage();

    const ZelctlResult unconfirmed = rig.run({"revert", QString::number(first)});
    QCOMPARE(unconfirmed.exitCode, 2);
    QVERIFY2(unconfirmed.errText().contains("revert") && unconfirmed.errText().contains("--yes"),
             qPrintable(unconfirmed.errText()));
    QCOMPARE(rig.unitImage(), before);
    // Another unit's version never goes to this one.
    const qint64 foreign =
        store.AddVersion({"a000000001", {}, {}}, *std::make_unique<zel::ZELDATA>(), TOrigin::Downloaded).id;
    const ZelctlResult refused = rig.run(local({"--yes", "revert", QString::number(foreign)}));
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.errText().contains("a000000001"), qPrintable(refused.errText()));
    QCOMPARE(rig.unitImage(), before);

    rig.unit->ClearRecords();
    // No --host: the unit is reached where the history last saw it.
    const ZelctlResult r = rig.run({"--yes", "revert", QString::number(first)});
    QVERIFY2(r.exitCode == 0, qPrintable(r.errText()));
    QCOMPARE(rig.unitImage(), withCountersOf(wanted, rig.unitImage()));
    QCOMPARE(rig.unitImage()[0], char(before[0] + 1));
    QList<int> pages{0};
    for (int page = 1; page < zel::kLastPage; ++page)
        if (wanted.mid(page * zel::kPageSize, zel::kPageSize) != before.mid(page * zel::kPageSize, zel::kPageSize))
            pages << page;
    pages << zel::kLastPage;
    QVERIFY(pages.size() > 2);
    QCOMPARE(rig.unit->PagesReceived(), pages);
    QCOMPARE(origins(rig), (QStringList{"reverted", "restored", "downloaded"}));
    QCOMPARE(versionBytes(rig, THistoryStore(historyFile(rig)).Versions(kUnitId).first().id), rig.unitImage());
}

void TestZelctlHistory::unusableHistory_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    QTest::newRow("from the future") << QByteArray() << QStringLiteral("newer version");
    QTest::newRow("damaged") << QByteArray(8192, '\x5a') << QStringLiteral("damaged");
}

// A history that cannot be used never stops a transfer: it is told once, and left as it is.
void TestZelctlHistory::unusableHistory() {
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    OnlineRig rig;
    QVERIFY(rig.started);
    if (content.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("future"));
            db.setDatabaseName(historyFile(rig));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version=%1").arg(THistoryStore::kSchemaVersion + 1)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("future"));
    } else {
        rig.folder.write("data/history.sqlite", content);
    }
    const QByteArray file = fileBytes(historyFile(rig));
    const ZelctlResult backup = rig.run(local({"backup", "out.backup"}));
    QVERIFY2(backup.exitCode == 0, qPrintable(backup.errText()));
    QCOMPARE(fileBytes(rig.file("out.backup")).size(), zel::kImageSize);
    QCOMPARE(backup.errText().count(told), 1);
    QVERIFY(backup.errText().contains("without history"));
    const ZelctlResult restore = rig.run(local({"--yes", "restore", "changed.backup"}));
    QCOMPARE(restore.exitCode, 0);
    QCOMPARE(restore.errText().count(told), 1); // download and upload: told once
    const ZelctlResult list = rig.run({"history"}, {});
    QCOMPARE(list.exitCode, 3);
    QVERIFY2(list.errText().contains(told), qPrintable(list.errText()));
    QCOMPARE(fileBytes(historyFile(rig)), file);
}

// zelctl downloads and records while another program adds versions to the same history.
void TestZelctlHistory::anotherWriterAtTheSameTime() {
    OnlineRig rig;
    QVERIFY(rig.started);
    QProcess zelctl;
    QProcessEnvironment extra;
    extra.insert("ZELR_PASSWORD", kAdmin);
    prepareZelctl(zelctl, rig.folder.path(), extra);
    THistoryStore store(historyFile(rig));
    QVERIFY2(store.IsOpen(), qPrintable(store.OpenError()));
    zelctl.start(QStringLiteral(ZELCTL_PATH), local({"--yes", "restore", "changed.backup"}));
    QVERIFY(zelctl.waitForStarted());
    auto image = std::make_unique<zel::ZELDATA>();
    int added = 0;
    QVERIFY(waitUntil(
        [&] {
            image->ZELColors[0].Red = zel::Byte(added);
            image->ZELColors[0].Green = zel::Byte(added >> 8);
            const TAddResult r = store.AddVersion({"a000000001", {}, {}}, *image, TOrigin::Downloaded);
            if (r.kind == TAddResult::Added)
                ++added;
            return zelctl.state() == QProcess::NotRunning;
        },
        60000));
    QVERIFY2(zelctl.exitCode() == 0, zelctl.readAllStandardError().constData());
    QVERIFY(zelctl.readAllStandardError().isEmpty());
    QVERIFY(added > 0);
    QCOMPARE(store.Versions("a000000001").size(), added);
    QCOMPARE(origins(rig), (QStringList{"restored", "downloaded"}));
}
