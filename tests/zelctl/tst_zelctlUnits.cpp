// zelctl on many stand-in units at once: the list of the units it knows, and --all with one line
// per unit as each ends, a summary, the exit code of the worst failure, and the bound on units
// connected at once as the stand-ins count it.

#include "standInUnits.h"
#include "tst_zelctl.h"

#include <QJsonArray>
#include <QTest>

using namespace zelrtest;

namespace {

const QString kAdmin = QStringLiteral("qarbeno507");
const QString kRelay = QStringLiteral("127.0.0.90");
const QString kFirst = QStringLiteral("127.0.0.91");

enum Unit { Fine, Silent, OtherPassword, OtherEditor, RelayOnly, UnitCount };

// Five stand-in units of which four are in trouble, each known to zelctl as a user adds them.
struct UnitsRig {
    UnitsRig()
        : folder("[network]\nrelayhost=" + kRelay.toUtf8() + "\n"),
          units(UnitCount, folder.path(), kFirst, kRelay, [](int i, TZelSimUnitConfig& config) {
              if (i == OtherPassword)
                  config.passwords.admin = QStringLiteral("another507");
          }) {
        TZelSimFaults silent;
        silent.silentAfterPackets = 0;
        units.unit(Silent).SetFaults(silent);
        TZelSimFaults editing;
        editing.otherEditor = TZelSimFaults::OtherEditor::Local;
        units.unit(OtherEditor).SetFaults(editing);
    }
    ZelctlResult run(const QStringList& args) const {
        QProcessEnvironment extra;
        extra.insert("ZELR_PASSWORD", kAdmin);
        return runZelctl(folder.path(), args, extra, {}, 60000);
    }
    bool addAll() const {
        for (int i = 0; i < UnitCount; ++i) {
            const QStringList args = i == RelayOnly ? QStringList{"--cloud", units.id(i), "units", "add"}
                                                    : QStringList{"units", "add", units.address(i)};
            if (run(args).exitCode != 0)
                return false;
        }
        return true;
    }
    // The line of unit i in out.
    QString lineOf(const QString& out, int i) const {
        for (const QString& line : out.split('\n'))
            if (line.startsWith(units.id(i)) || line.startsWith(units.address(i)))
                return line;
        return {};
    }

    WorkingFolder folder;
    StandInUnits units;
};

} // namespace

void TestZelctlUnits::eachUnitSaysHowItEnded_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("fineSays");
    QTest::newRow("status") << QStringList{"status"} << "ok  counter";
    QTest::newRow("backup into the history") << QStringList{"backup"} << "ok  counter";
    QTest::newRow("off") << QStringList{"off"} << "ok  counter";
    QTest::newRow("set-time") << QStringList{"set-time", "2030-01-02T03:04:05"} << "ok  counter";
}

void TestZelctlUnits::eachUnitSaysHowItEnded() {
    QFETCH(QStringList, command);
    QFETCH(QString, fineSays);
    UnitsRig rig;
    QVERIFY(rig.units.started);
    QVERIFY(rig.addAll());
    ConnectionPeak peak(rig.units);
    const ZelctlResult r = rig.run(QStringList{"--all", "--at-once", "2"} + command);
    QVERIFY(r.finished);
    // The worst failure: another remote editing refuses the backup; every command meets a wrong password.
    const bool editorRefuses = command.first() == "backup";
    QCOMPARE(r.exitCode, editorRefuses ? 6 : 5);
    const QString out = r.outText();
    const QHash<int, QString> says{
        {Fine, fineSays},
        {Silent, "failed (4): no unit answered at " + rig.units.address(Silent)},
        {OtherPassword, "failed (5): login refused: wrong password"},
        {OtherEditor, editorRefuses ? "failed (6): another remote is editing the unit" : "another remote editing"},
        {RelayOnly, fineSays},
    };
    for (int i = 0; i < UnitCount; ++i)
        QVERIFY2(rig.lineOf(out, i).contains(says[i]), qPrintable(QString::number(i) + ": " + out));
    QVERIFY2(out.contains(editorRefuses ? "5 units: 2 ok, 3 failed" : "5 units: 3 ok, 2 failed"), qPrintable(out));
    // zelctl runs in its own process: a unit it has let go of may still count at its stand-in for a
    // moment while the next one connects. The strict bound is the fleet's own test, in one process.
    QVERIFY2(peak.peak() >= 2 && peak.peak() <= 3, qPrintable(QString::number(peak.peak())));
}

void TestZelctlUnits::listsTheUnitsItKnows() {
    UnitsRig rig;
    QVERIFY(rig.units.started);
    QVERIFY(rig.addAll());
    QCOMPARE(rig.run({"units", "add", rig.units.address(Fine)}).exitCode, 0); // once only, and said so
    QCOMPARE(rig.run({"--cloud", "A12", "units", "add"}).exitCode, 2);

    // A backup puts the unit into the history: its line joins the hand-added address.
    QCOMPARE(rig.run({"--units", rig.units.address(Fine), "backup", "."}).exitCode, 0);
    QVERIFY(QFile::exists(rig.folder.path() + "/" + rig.units.id(Fine) + ".backup"));
    ZelctlResult r = rig.run({"units", "--json"});
    QCOMPARE(r.exitCode, 0);
    const QJsonArray list = QJsonDocument::fromJson(r.out).object()["units"].toArray();
    QCOMPARE(list.size(), int(UnitCount));
    QJsonObject fine;
    for (const QJsonValue& v : list)
        if (v["address"].toString() == rig.units.address(Fine))
            fine = v.toObject();
    QCOMPARE(fine["id"].toString(), rig.units.id(Fine));
    QCOMPARE(fine["versions"].toInt(), 1);
    QVERIFY(fine["addedByHand"].toBool());

    // The status of the backed-up unit says it did not change since.
    r = rig.run({"--units", rig.units.id(Fine), "status", "--json"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject status = QJsonDocument::fromJson(r.out).object()["units"].toArray().first().toObject();
    QCOMPARE(status["changedSinceHistory"].toBool(true), false);

    QCOMPARE(rig.run({"units", "remove", rig.units.address(Silent)}).exitCode, 0);
    QCOMPARE(rig.run({"units", "remove", rig.units.address(Silent)}).exitCode, 2);
    r = rig.run({"units"});
    QVERIFY(!r.outText().contains(rig.units.address(Silent)));
    QVERIFY(r.outText().contains(rig.units.id(RelayOnly)));
}
