// Work on many stand-in units at once, in one event loop: each unit's row ends with its own reason
// (silent, a wrong stored password, another remote editing, reached only through the relay), the
// others complete, the bound on connections at once holds at the stand-ins, and the status tells
// whether a unit changed since its newest version in the history.

#include "historyRecorder.h"
#include "knownUnits.h"
#include "memoryVault.h"
#include "settingsFile.h"
#include "standInUnits.h"
#include "tempDataFolder.h"
#include "unitFleet.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace zel::fleet;
using namespace zelrtest;

namespace {

const QString kAdmin = QStringLiteral("qarbeno507");

// A data folder whose settings point at the stand-in relay, its history, and a vault.
struct FleetRig {
    explicit FleetRig(int unitCount) : units(unitCount, folder.path()) {
        folder.write(QStringLiteral("zelr.ini"), "[network]\nrelayhost=127.0.0.80\n");
        settings = zel::OpenSettingsFile(folder.file(zel::kSettingsFileName));
        history = std::make_unique<zel::history::THistoryRecorder>(zel::history::THistoryStore::FileIn(folder.path()),
                                                                   zel::history::TKeepRule{});
    }
    TJobContext context() {
        return {folder.path(), settings.get(), zel::TDefaultPasswords{}, history.get(), VaultPasswords(vault)};
    }
    QList<TKnownUnit> known() { return KnownUnits(&history->Store(), *settings); }
    // Runs order on the known units, at most atOnce connected; false when it did not end in time.
    bool run(TUnitFleet& fleet, const TJobOrder& order, int atOnce = 2, int timeoutMs = 60000) {
        fleet.SetMaxAtOnce(atOnce);
        QSignalSpy done(&fleet, &TUnitFleet::allFinished);
        fleet.Run(known(), order);
        return waitUntil([&] { return done.count() == 1; }, timeoutMs);
    }
    // The first count units added by their addresses, each with its password in the vault.
    void addByAddress(int count) {
        for (int i = 0; i < count; ++i) {
            AddUnitByHand(*settings, {units.address(i), {}});
            vault.secrets.insert("host:" + units.address(i), kAdmin);
        }
    }
    static int rowOf(const TUnitFleet& fleet, const QString& name) {
        for (int row = 0; row < fleet.RowCount(); ++row)
            if (fleet.Job(row).Unit().Name() == name)
                return row;
        return -1;
    }

    TempDataFolder folder;
    StandInUnits units;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<zel::history::THistoryRecorder> history;
    MemoryVault vault;
};

enum class Trouble { None, Silent, WrongPassword, OtherEditor, RelayOnly, NoPassword };

} // namespace

Q_DECLARE_METATYPE(Trouble)
Q_DECLARE_METATYPE(zel::fleet::TJobOrder)

class TestFleet : public QObject {
    Q_OBJECT
private slots:
    void eachUnitEndsWithItsOwnReason();
    void statusTellsWhatChangedSinceTheHistory();
    void actionsOnEveryUnit_data();
    void actionsOnEveryUnit();
    void knownUnitsJoinTheHistoryAndTheHandAdded();
    void anEmptyListEndsAtOnce();
    void cancelEndsTheRunningAndSkipsTheWaiting();
};

// Six units, two at a time: one of each trouble and one that is fine.
void TestFleet::eachUnitEndsWithItsOwnReason() {
    const QList<Trouble> troubles{Trouble::None,        Trouble::Silent,    Trouble::WrongPassword,
                                  Trouble::OtherEditor, Trouble::RelayOnly, Trouble::NoPassword};
    FleetRig rig(int(troubles.size()));
    QVERIFY(rig.units.started);
    for (int i = 0; i < troubles.size(); ++i) {
        TZelSimFaults faults;
        if (troubles[i] == Trouble::Silent)
            faults.silentAfterPackets = 0;
        if (troubles[i] == Trouble::OtherEditor)
            faults.otherEditor = TZelSimFaults::OtherEditor::Local;
        // Every answer a little late, so that the jobs overlap for the meter to see.
        faults.answerDelayMs = 1;
        rig.units.unit(i).SetFaults(faults);
        const TUnitAddress address = troubles[i] == Trouble::RelayOnly ? TUnitAddress{{}, rig.units.id(i)}
                                                                       : TUnitAddress{rig.units.address(i), {}};
        QVERIFY(AddUnitByHand(*rig.settings, address));
        if (troubles[i] != Trouble::NoPassword)
            rig.vault.secrets.insert(address.host.isEmpty() ? address.zelId : "host:" + address.host,
                                     troubles[i] == Trouble::WrongPassword ? QStringLiteral("wrong") : kAdmin);
    }

    TUnitFleet fleet(rig.context());
    QSignalSpy rows(&fleet, &TUnitFleet::rowFinished);
    ConnectionPeak peak(rig.units);
    TJobOrder order;
    order.action = TAction::Backup;
    order.backupFolder = rig.folder.path();
    QVERIFY(rig.run(fleet, order, 2));
    QCOMPARE(rows.count(), troubles.size());
    QVERIFY2(peak.peak() <= 2, qPrintable(QString::number(peak.peak())));
    QCOMPARE(peak.peak(), 2); // side by side, not one after another

    struct Expected {
        TExit code;
        QString says;
    };
    const QHash<Trouble, Expected> expected{
        {Trouble::None, {TExit::Ok, {}}},
        {Trouble::Silent, {TExit::CannotConnect, "nenhum ZEL respondeu em " + rig.units.address(1)}},
        {Trouble::WrongPassword, {TExit::LoginRefused, "senha incorreta"}},
        {Trouble::OtherEditor, {TExit::UnitRefused, "outro controle remoto está editando o ZEL"}},
        {Trouble::RelayOnly, {TExit::Ok, {}}},
        {Trouble::NoPassword, {TExit::Usage, "sem senha"}},
    };
    for (int i = 0; i < troubles.size(); ++i) {
        const TUnitJob& job = fleet.Job(rig.rowOf(fleet, i == 4 ? rig.units.id(i) : rig.units.address(i)));
        const Expected want = expected.value(troubles[i]);
        QCOMPARE(job.Result().code, want.code);
        QVERIFY2(job.Result().message.contains(want.says), qPrintable(job.Result().message));
        const bool backedUp = want.code == TExit::Ok;
        QCOMPARE(rig.folder.exists(rig.units.id(i) + ".backup"), backedUp);
        QCOMPARE(rig.history->Store().Versions(rig.units.id(i)).size(), backedUp ? 1 : 0);
    }
    const TFleetSummary summary = fleet.Summary();
    QCOMPARE(summary.total, 6);
    QCOMPARE(summary.succeeded, 2);
    QCOMPARE(summary.failed, 4);
    QCOMPARE(summary.worst, TExit::UnitRefused);
    // Every connection is closed once the run is over.
    QVERIFY(waitUntil([&] { return rig.units.connectedNow() == 0; }, 2000));
}

void TestFleet::statusTellsWhatChangedSinceTheHistory() {
    FleetRig rig(2);
    QVERIFY(rig.units.started);
    rig.addByAddress(2);
    TUnitFleet fleet(rig.context());
    TJobOrder backup;
    backup.action = TAction::Backup;
    QVERIFY(rig.run(fleet, backup));
    QCOMPARE(fleet.Summary().succeeded, 2);
    // Now the history knows both units by their IDs: the hand-added addresses join them.
    QCOMPARE(rig.known().size(), 2);

    // Unit 0 changes behind the program's back; unit 1 does not.
    zel::ZELDATA& image = rig.units.unit(0).Store().Data;
    image.ZELBegin.BaseVersion = zel::Byte(image.ZELBegin.BaseVersion + 1);
    image.ZELEnd.BaseVersion = image.ZELBegin.BaseVersion;
    rig.units.unit(0).PublishStatusIfChanged();

    QVERIFY(rig.run(fleet, TJobOrder{}));
    for (int i = 0; i < 2; ++i) {
        const TUnitJob& job = fleet.Job(rig.rowOf(fleet, rig.units.id(i)));
        QVERIFY2(job.Result().Ok(), qPrintable(job.Result().message));
        const TUnitReport& report = job.Result().report;
        QVERIFY(report.online);
        QCOMPARE(report.zelId, rig.units.id(i));
        QCOMPARE(report.changedSinceHistory, std::optional<bool>(i == 0));
        // The stand-in's clock is this computer's.
        QVERIFY2(std::abs(report.clockOffsetSeconds) <= 60, qPrintable(QString::number(report.clockOffsetSeconds)));
    }
}

void TestFleet::actionsOnEveryUnit_data() {
    QTest::addColumn<TJobOrder>("order");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("says");

    TJobOrder off;
    off.action = TAction::Off;
    QTest::newRow("off") << off << int(TExit::Ok) << "";
    TJobOrder play;
    play.action = TAction::Play;
    play.scene = QStringLiteral("Azul claro");
    QTest::newRow("play by name") << play << int(TExit::Ok) << "";
    play.scene = QStringLiteral("Nada");
    QTest::newRow("play an unknown name") << play << int(TExit::Usage) << "não tem cena com o nome \"Nada\"";
    TJobOrder clock;
    clock.action = TAction::SetTime;
    clock.time = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5));
    QTest::newRow("set-time") << clock << int(TExit::Ok) << "";
}

void TestFleet::actionsOnEveryUnit() {
    QFETCH(TJobOrder, order);
    QFETCH(int, code);
    QFETCH(QString, says);
    FleetRig rig(3);
    QVERIFY(rig.units.started);
    rig.addByAddress(3);
    TUnitFleet fleet(rig.context());
    QVERIFY(rig.run(fleet, order));
    for (int i = 0; i < 3; ++i) {
        const TJobResult& result = fleet.Job(i).Result();
        QCOMPARE(int(result.code), code);
        QVERIFY2(result.message.contains(says), qPrintable(result.message));
        TZelSimUnit& unit = rig.units.unit(i);
        if (code != int(TExit::Ok))
            continue;
        if (order.action == TAction::Off)
            QCOMPARE(unit.ExecutorSlot(), zel::kSceneOff);
        if (order.action == TAction::Play)
            QCOMPARE(result.report.runningSceneName, order.scene);
        if (order.action == TAction::SetTime)
            QCOMPARE(unit.UnitTime().date(), order.time.date());
    }
}

void TestFleet::knownUnitsJoinTheHistoryAndTheHandAdded() {
    TempDataFolder folder;
    folder.write(QStringLiteral("zelr.ini"), "");
    auto settings = zel::OpenSettingsFile(folder.file(zel::kSettingsFileName));
    zel::history::THistoryStore store(zel::history::THistoryStore::FileIn(folder.path()));
    zel::ZELDATA image{};
    store.AddVersion({"a111111111", "127.0.0.5", {}}, image, zel::history::TOrigin::Downloaded);
    store.AddVersion({"a222222222", {}, "a222222222"}, image, zel::history::TOrigin::Downloaded);

    QVERIFY(AddUnitByHand(*settings, {"127.0.0.5", {}}));   // the first unit's address
    QVERIFY(AddUnitByHand(*settings, {{}, " a333333333"})); // a unit never reached yet
    QVERIFY(AddUnitByHand(*settings, {"127.0.0.9", {}}));
    QVERIFY(!AddUnitByHand(*settings, {"127.0.0.9", {}}));                    // once only
    QVERIFY(!settings->value("units/byhand").toString().contains("qarbeno")); // never a password

    const QList<TKnownUnit> units = KnownUnits(&store, *settings);
    QStringList names;
    for (const TKnownUnit& unit : units)
        names << unit.Name();
    QCOMPARE(names, QStringList({"127.0.0.9", "a111111111", "a222222222", "a333333333"}));
    QVERIFY(units[1].byHand);
    QCOMPARE(units[1].Reach().host, QStringLiteral("127.0.0.5"));
    QCOMPARE(units[1].lastChangeCounter, std::optional<int>(0));
    QCOMPARE(units[2].Reach().zelId, QStringLiteral("a222222222"));
    QVERIFY(!units[2].byHand);
    QCOMPARE(units[3].Reach().zelId, QStringLiteral("a333333333"));

    QVERIFY(RemoveUnitByHand(*settings, "127.0.0.9"));
    QVERIFY(RemoveUnitByHand(*settings, "a333333333"));
    QVERIFY(!RemoveUnitByHand(*settings, "a222222222")); // the history's units stay
    QCOMPARE(KnownUnits(&store, *settings).size(), 2);
    // Written at once: another program reading the file sees the same list.
    QSettings again(folder.file(zel::kSettingsFileName), QSettings::IniFormat);
    QCOMPARE(again.value("units/byhand").toString(), QStringLiteral("host:127.0.0.5"));
}

void TestFleet::anEmptyListEndsAtOnce() {
    TUnitFleet fleet(TJobContext{});
    QSignalSpy done(&fleet, &TUnitFleet::allFinished);
    fleet.Run({}, TJobOrder{});
    QCOMPARE(done.count(), 1);
    QCOMPARE(fleet.Summary().total, 0);
    QCOMPARE(fleet.Summary().worst, TExit::Ok);
}

// The window leaves the overview: the unit being waited on lets go at once, the others never start.
void TestFleet::cancelEndsTheRunningAndSkipsTheWaiting() {
    FleetRig rig(3);
    QVERIFY(rig.units.started);
    TZelSimFaults silent;
    silent.silentAfterPackets = 0;
    for (int i = 0; i < 3; ++i)
        rig.units.unit(i).SetFaults(silent);
    rig.addByAddress(3);
    TUnitFleet fleet(rig.context());
    fleet.SetMaxAtOnce(1);
    QSignalSpy done(&fleet, &TUnitFleet::allFinished);
    QSignalSpy rows(&fleet, &TUnitFleet::rowFinished);
    fleet.Run(rig.known(), TJobOrder{});
    QVERIFY(waitUntil([&] { return rig.units.connectedNow() == 1; }, 5000));
    fleet.Cancel();
    QVERIFY(waitUntil([&] { return done.count() == 1; }, 2000));
    QCOMPARE(rows.count(), 1);
    QCOMPARE(fleet.Summary().failed, 1);
    QVERIFY(!fleet.IsRunning());
    QVERIFY(waitUntil([&] { return rig.units.connectedNow() == 0; }, 2000));
}

QTEST_GUILESS_MAIN(TestFleet)
#include "tst_fleet.moc"
