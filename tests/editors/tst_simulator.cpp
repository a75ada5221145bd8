// The scene simulator inside the real window. Time only moves when a test moves the clock, and the
// timer's handler is called directly, so every tick the processor plays is one the test asked for.

#include "tst_simulator.h"

#include "cellGrid.h"
#include "classOrvantaZELProcessScene.h"
#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemScenes.h"
#include "frameSimulator.h"
#include "zelClock.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

using namespace zelrtest;
using namespace zel;

namespace {

constexpr int kScene = 0;
constexpr Byte kLongColorTime = 255; // a colour period far longer than any test plays

// Exactly the given fixture slots in use, all of type 0.
void useFixtures(ZELDATA& d, const QList<int>& used) {
    for (ZELFIXTURE& f : d.ZELFixtures)
        ClearFixedBytes(f.Name);
    for (int slot : used) {
        WriteFixedText(QStringLiteral("f%1").arg(slot), d.ZELFixtures[slot].Name);
        d.ZELFixtures[slot].FixtureType = 0;
    }
}

QList<int> slotRange(int first, int count) {
    QList<int> range;
    for (int slot = first; slot < first + count; ++slot)
        range << slot;
    return range;
}

// Colour `slot` with levels in component order (red, green, blue, white, amber, UV, cyan, lime).
void setColor(ZELDATA& d, int slot, const ComponentLevels& l) {
    ZELCOLOR& c = d.ZELColors[slot];
    WriteFixedText(QStringLiteral("c%1").arg(slot), c.Name);
    c.Red = Byte(l[ccRed]);
    c.Green = Byte(l[ccGreen]);
    c.Blue = Byte(l[ccBlue]);
    c.White = Byte(l[ccWhite]);
    c.Ambar = Byte(l[ccAmber]);
    c.UV = Byte(l[ccUV]);
    c.Cyan = Byte(l[ccCyan]);
    c.Lime = Byte(l[ccLime]);
}

// Scene 0 with `steps` steps; step s lights group 0 (every fixture, in the default image) in
// colour s, alternating colours (effect 1) with a long colour period, so the part's counter
// counts the ticks played.
void shapeScene(TOrvantaZELData& store, int steps) {
    store.ClearScene(kScene);
    ZELSCENE& scene = store.Data.ZELScenes[kScene];
    WriteFixedText(QStringLiteral("sim"), scene.Name);
    scene.StepCount = Byte(steps);
    for (int s = 0; s < steps; ++s) {
        ZELSCENEPART& part = scene.Steps[s].Parts[0];
        part.Colors[0] = Byte(s);
        part.GroupsLow = 1;
        part.Effect = 1;
        part.ColorTime = kLongColorTime;
    }
}

int ticksPlayed(const TfrmMain& w) { return w.Data().ProcessData.ZELScenes[kScene].Steps[0][0].Counter; }

TfraSimulator& simulate(TfrmMain& w, int step = -1) {
    w.SetAppEditState(step < 0 ? aesSimulateScene : aesSimulateStep);
    TfraSimulator& sim = *w.Screens().Made<TfraSimulator>();
    if (step < 0)
        sim.SimulateScene(kScene);
    else
        sim.SimulateStep(kScene, step);
    return sim;
}

// One timer event after `ms` milliseconds.
void play(TfraSimulator& sim, int ms) {
    clock::advanceMs(ms);
    sim.tmrProcessTimer();
}

QString title(const TfrmMain& w) { return childOf<QLabel>(w.Screens().Made<TfraSimulator>(), "lbHeader")->text(); }
bool enabled(const TfrmMain& w, const char* button) {
    return childOf<QPushButton>(w.Screens().Made<TfraSimulator>(), button)->isEnabled();
}

const QColor kTransparent = QColor(Qt::transparent);

} // namespace

void TestSimulator::init() { clock::freezeAt(QDateTime::currentDateTime()); }

void TestSimulator::cleanup() { clock::useSystemTime(); }

void TestSimulator::pages_data() {
    QTest::addColumn<QList<int>>("fixtures");
    QTest::addColumn<int>("nextClicks");
    QTest::addColumn<QString>("shown"); // the title after "Simulação - luminárias "
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("prior");
    QTest::addColumn<int>("cells"); // cells 0 to cells - 1 show a fixture slot, the others nothing
    QTest::newRow("100 fixtures, first page") << slotRange(0, 100) << 0 << "1 até 64" << true << false << 64;
    QTest::newRow("100 fixtures, second page") << slotRange(0, 100) << 1 << "65 até 100" << false << true << 36;
    QTest::newRow("640 fixtures, last page") << slotRange(0, 640) << 9 << "577 até 640" << false << true << 64;
    QTest::newRow("no fixture") << QList<int>() << 0 << "1 até 0" << false << false << 0;
    // Ten fixtures count as slots 0 to 9: slot 9 is shown though free, slot 20 never.
    QTest::newRow("a gap below slot 20") << (slotRange(0, 9) << 20) << 0 << "1 até 10" << false << false << 10;
}

void TestSimulator::pages() {
    QFETCH(QList<int>, fixtures);
    QFETCH(int, nextClicks);
    QFETCH(QString, shown);
    QFETCH(bool, next);
    QFETCH(bool, prior);
    QFETCH(int, cells);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    useFixtures(d, fixtures);
    setColor(d, 0, {255, 0, 0, 0, 0, 0, 0, 0});
    shapeScene(w.Data(), 1);
    TfraSimulator& sim = simulate(w);
    for (int i = 0; i < nextClicks; ++i)
        QTest::mouseClick(childOf<QPushButton>(&sim, "btNext"), Qt::LeftButton);
    QCOMPARE(sim.Page(), nextClicks);
    QCOMPARE(title(w), QString::fromUtf8("Simulação - luminárias ") + shown);
    QCOMPARE(enabled(w, "btNext"), next);
    QCOMPARE(enabled(w, "btPrior"), prior);

    const TCellGrid& grid = sim.Cells();
    QCOMPARE(grid.CellCount(), 64);
    const auto checkCells = [&](const QColor& inUse, const QColor& free) {
        for (int k = 0; k < 64; ++k) {
            const int slot = 64 * nextClicks + k;
            const QString at = QStringLiteral("cell %1").arg(k);
            if (k >= cells) {
                QVERIFY2(grid.Text(k).isEmpty(), qPrintable(at));
                QVERIFY2(grid.Fill(k) == kTransparent, qPrintable(at));
                continue;
            }
            const bool used = isUsed(d.ZELFixtures[slot]);
            QVERIFY2(grid.Text(k) == (used ? QStringLiteral("f%1").arg(slot) : QString()), qPrintable(at));
            QVERIFY2(grid.Fill(k) == (used ? inUse : free), qPrintable(at));
        }
    };
    // Opaque black first; lit after the first tick.
    checkCells(Qt::black, Qt::black);
    play(sim, 60);
    QCOMPARE(ticksPlayed(w), fixtures.isEmpty() ? 0 : 1);
    checkCells(Qt::red, Qt::black);
    // A fixture in a slot at or beyond the count of fixtures in use is lit but never on screen.
    constexpr int kBeyond = 20;
    if (fixtures.contains(kBeyond) && kBeyond >= fixtures.size()) {
        QCOMPARE(int(w.ProcessScene().Fixtures[kBeyond][ccRed]), 255);
        QVERIFY(grid.Fill(kBeyond) == kTransparent);
    }
    // Paging does not stop the play.
    QVERIFY(sim.IsRunning());
}

// Given a wide page (as a wide window gives it), the grid shows twice the columns and twice the
// fixtures a page, in cells no narrower than the phone's, every label inside its cell; narrower,
// it is the phone's 8 x 8. A resize keeps the first fixture in view.
void TestSimulator::gridUsesTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("shown");
    QTest::newRow("phone") << 372 << 8 << "65 até 128";
    QTest::newRow("widest phone page") << 640 << 8 << "65 até 128";
    QTest::newRow("desk") << 1280 << 16 << "129 até 256";
}
void TestSimulator::gridUsesTheWidth() {
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(QString, shown);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    useFixtures(d, slotRange(0, 300));
    WriteFixedText(QString::fromUtf8("Luminária 130 do palco"), d.ZELFixtures[129].Name);
    setColor(d, 0, {255, 0, 0, 0, 0, 0, 0, 0});
    shapeScene(w.Data(), 1);
    w.resize(width, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TfraSimulator& sim = simulate(w);
    QApplication::processEvents();
    const TCellGrid& grid = sim.Cells();
    QCOMPARE(grid.Columns(), columns);
    QCOMPARE(grid.CellCount(), columns * 8);
    QVERIFY(grid.CellRect(0).width() >= 44 || width < 640);
    QTest::mouseClick(childOf<QPushButton>(&sim, "btNext"), Qt::LeftButton);
    QCOMPARE(title(w), QString::fromUtf8("Simulação - luminárias ") + shown);
    play(sim, 60);
    const QFontMetrics metrics([&] {
        QFont font = grid.font();
        font.setPixelSize(11);
        return font;
    }());
    for (int k = 0; k < grid.CellCount(); ++k) {
        QVERIFY(grid.Fill(k) == QColor(Qt::red));
        for (const QString& line : grid.ShownLines(k))
            QVERIFY2(metrics.horizontalAdvance(line) <= grid.CellRect(k).width(), qPrintable(line));
    }

    // Narrowed to the phone, the page holds the fixture that was first in view, lit at once.
    const int firstShown = sim.Page() * sim.CellsPerPage();
    w.resize(372, 596);
    QApplication::processEvents();
    QCOMPARE(grid.Columns(), 8);
    QCOMPARE(sim.Page(), firstShown / 64);
    QCOMPARE(grid.Text(firstShown % 64), QStringLiteral("f%1").arg(firstShown));
    QVERIFY(grid.Fill(firstShown % 64) == QColor(Qt::red));
    QVERIFY(sim.IsRunning());
}

void TestSimulator::pacing_data() {
    QTest::addColumn<QList<int>>("delays"); // ms between timer events
    QTest::addColumn<QList<int>>("played"); // ticks played in all after each event
    QTest::newRow("every 20 ms: a tick every second event")
        << QList<int>{20, 20, 20, 20, 20, 20, 20} << QList<int>{0, 0, 1, 1, 2, 2, 3};
    QTest::newRow("a late event plays the ticks owed") << QList<int>{130, 20} << QList<int>{3, 3};
    QTest::newRow("a second is still caught up") << QList<int>{1000} << QList<int>{24};
    QTest::newRow("a stall of two seconds plays no burst")
        << QList<int>{20, 20, 20, 2000, 20, 20, 20} << QList<int>{0, 0, 1, 1, 2, 2, 3};
    QTest::newRow("a clock set back plays nothing") << QList<int>{20, 20, 20, -5000, 20} << QList<int>{0, 0, 1, 1, 2};
}

void TestSimulator::pacing() {
    QFETCH(QList<int>, delays);
    QFETCH(QList<int>, played);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    setColor(w.Data().Data, 0, {255, 0, 0, 0, 0, 0, 0, 0});
    shapeScene(w.Data(), 1);
    TfraSimulator& sim = simulate(w);
    QVERIFY(sim.IsRunning());
    for (int i = 0; i < delays.size(); ++i) {
        play(sim, delays[i]);
        QCOMPARE(ticksPlayed(w), played[i]);
    }
}

void TestSimulator::cellColors_data() {
    QTest::addColumn<QString>("letters");  // channels of the fixtures' type
    QTest::addColumn<QList<int>>("color"); // red, green, blue, white, amber, UV, cyan, lime
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("label");
    QTest::newRow("white 255") << "RGBW" << QList<int>{0, 0, 0, 255, 0, 0, 0, 0} << QColor(Qt::white)
                               << QColor(Qt::black);
    QTest::newRow("blue 255") << "RGB" << QList<int>{0, 0, 255, 0, 0, 0, 0, 0} << QColor(Qt::blue) << QColor(Qt::white);
    QTest::newRow("yellow") << "RGB" << QList<int>{255, 255, 0, 0, 0, 0, 0, 0} << QColor(255, 255, 0)
                            << QColor(Qt::black);
    // Black reads better than white on amber and on full green (5.3:1 and 15:1 against 4.0:1 and 1.4:1).
    QTest::newRow("amber 200") << "DRGBA" << QList<int>{0, 0, 0, 0, 200, 0, 0, 0} << QColor(200, 100, 0)
                               << QColor(Qt::black);
    QTest::newRow("green 255") << "RGB" << QList<int>{0, 255, 0, 0, 0, 0, 0, 0} << QColor(Qt::green)
                               << QColor(Qt::black);
    // The type has no white channel, so the fixture stays dark.
    QTest::newRow("white on an RGB fixture")
        << "RGB" << QList<int>{0, 0, 0, 255, 0, 0, 0, 0} << QColor(Qt::black) << QColor(Qt::white);
}

void TestSimulator::cellColors() {
    QFETCH(QString, letters);
    QFETCH(QList<int>, color);
    QFETCH(QColor, fill);
    QFETCH(QColor, label);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    ClearFixedBytes(d.ZELFixtureTypes[0].Channels);
    WriteFixedText(letters, d.ZELFixtureTypes[0].Channels);
    d.ZELFixtureTypes[0].ChannelCount = Byte(letters.size());
    ComponentLevels levels{};
    std::copy(color.begin(), color.end(), levels.begin());
    setColor(d, 0, levels);
    shapeScene(w.Data(), 1);
    TfraSimulator& sim = simulate(w);
    play(sim, 60);
    QCOMPARE(sim.Cells().Fill(0), fill);
    QCOMPARE(sim.Cells().TextColor(0), label);
    QCOMPARE(sim.Cells().Text(0), QString("Fix1"));
}

void TestSimulator::stepRepeatsWithoutTiming() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    setColor(d, 0, {255, 0, 0, 0, 0, 0, 0, 0});
    setColor(d, 1, {0, 0, 255, 0, 0, 0, 0, 0});
    shapeScene(w.Data(), 2);
    ZELSCENE& scene = d.ZELScenes[kScene];
    scene.StepFade = 2; // fades of 25 ticks at both ends of each 26-tick step
    scene.Steps[0].StepTime = 1;
    scene.Steps[1].StepTime = 1;

    // The whole scene starts dark, fading in its first step.
    TfraSimulator& sim = simulate(w);
    play(sim, 60);
    QCOMPARE(sim.Cells().Fill(0), QColor(Qt::black));
    play(sim, 40 * 13);
    QCOMPARE(sim.Cells().Fill(0).red(), 255 * 13 / 25);

    // The second step alone: full blue from the first tick, through many step times, with the
    // scene's step position left alone.
    sim.SimulateStep(kScene, 1);
    QCOMPARE(sim.SceneStep(), 1);
    for (int tick = 0; tick < 150; ++tick) {
        play(sim, tick == 0 ? 60 : 40);
        QVERIFY2(sim.Cells().Fill(0) == QColor(Qt::blue), qPrintable(QStringLiteral("tick %1").arg(tick)));
    }
    QCOMPARE(int(d.ZELScenes[kScene].StepCount), 2);
    QCOMPARE(w.Data().ProcessData.ZELScenes[kScene].CurrentStep, 0);
    QCOMPARE(w.Data().ProcessData.ZELScenes[kScene].StepCounter, 0);
    QCOMPARE(w.Data().ProcessData.ZELScenes[kScene].Steps[1][0].Counter, 150);
}

void TestSimulator::scenesEditorOpensIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("step");
    QTest::newRow("simulate step") << "btSimStep" << int(aesSimulateStep) << 1;
    QTest::newRow("simulate scene") << "btSimScene" << int(aesSimulateScene) << -1;
}

void TestSimulator::scenesEditorOpensIt() {
    QFETCH(QString, button);
    QFETCH(int, state);
    QFETCH(int, step);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    constexpr int kEdited = 2;
    ZELSCENE& scene = w.Data().Data.ZELScenes[kEdited];
    scene.StepCount = 2;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(kEdited)));
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QTest::mouseClick(childOf<QPushButton>(w.Screens().Made<TfraEditItemScenes>(), "btStepNext"), Qt::LeftButton);

    // Left over from an earlier play: the new one starts clean.
    ZELPROCESSSCENE& run = w.Data().ProcessData.ZELScenes[kEdited];
    run.CurrentStep = 1;
    run.StepCounter = 17;
    run.Steps[1][0].Counter = 9;
    w.ProcessScene().Fixtures[0].fill(200);

    QTest::mouseClick(childOf<QPushButton>(w.Screens().Made<TfraEditItemScenes>(), qPrintable(button)), Qt::LeftButton);
    QCOMPARE(int(w.AppEditState()), state);
    QVERIFY(w.Screens().Made<TfraSimulator>());
    QCOMPARE(static_cast<QWidget*>(w.FrameEdit()), static_cast<QWidget*>(w.Screens().Made<TfraSimulator>()));
    QVERIFY(w.Screens().Made<TfraSimulator>()->isVisible());
    QCOMPARE(w.Screens().Made<TfraSimulator>()->SceneStep(), step);
    QCOMPARE(w.ProcessScene().CurrentSceneId(), kEdited);
    QCOMPARE(run.CurrentStep, 0);
    QCOMPARE(run.StepCounter, 0);
    QCOMPARE(run.Steps[1][0].Counter, 0);
    QCOMPARE(int(w.ProcessScene().Fixtures[0][0]), 0);
    QVERIFY(w.Screens().Made<TfraSimulator>()->IsRunning());
    QCOMPARE(title(w), QString::fromUtf8("Simulação - luminárias 1 até 4"));

    // Back to the editor, on the step it showed; the play stops.
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QVERIFY(!w.Screens().Made<TfraSimulator>()->IsRunning());
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingStep(), 1);
    QCOMPARE(childOf<QLabel>(w.Screens().Made<TfraEditItemScenes>(), "lbStep")->text(), QString("2 de 2"));
}

void TestSimulator::leavingTheEditPageStopsIt_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("state");
    QTest::newRow("the unit falls silent") << "silent" << int(asWaitLocalLogin);
    QTest::newRow("another remote starts editing") << "otherEditor" << int(asConnectedEditOther);
}

void TestSimulator::leavingTheEditPageStopsIt() {
    QFETCH(QString, how);
    QFETCH(int, state);
    UnitSession s(QStringLiteral("127.0.0.160"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    shapeScene(w.Data(), 2);
    TfraSimulator& sim = simulate(w);
    play(sim, 60);
    QCOMPARE(ticksPlayed(w), 1);
    QVERIFY(sim.IsRunning());

    TZelSimFaults faults;
    if (how == "silent") {
        faults.silentAfterPackets = 0;
        s.unit->SetFaults(faults);
        clock::advanceMs(31 * 1000);
        s.playTicks(1);
    } else {
        faults.otherEditor = TZelSimFaults::OtherEditor::ViaRelay;
        s.unit->SetFaults(faults);
        w.RC().HelloAndGetStatus();
    }
    QTRY_COMPARE(int(w.AppState()), state);
    QVERIFY(!sim.IsRunning());
    // A timer event already on its way plays nothing either.
    const int ticks = ticksPlayed(w);
    play(sim, 200);
    QCOMPARE(ticksPlayed(w), ticks);
    QVERIFY(!sim.IsRunning());
}
