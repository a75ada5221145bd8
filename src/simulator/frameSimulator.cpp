/*
 * Plays a scene, or one repeated step of it, as a grid of cells coloured from the host's scene
 * processor. Simulate resets the clock and fixture count, goes to page 0, starts the processor and
 * then the timer. Each timer event turns elapsed wall time into processor ticks and repaints the
 * cells in view. SetPage sets first and last, the 1-based range of slots in view, which the timer,
 * PaintFixture and fitColumns all read. A grid wide enough gets twice the columns, and the first
 * fixture in view stays in view.
 */
#include "frameSimulator.h"

#include "cellGrid.h"
#include "classOrvantaZELData.h"
#include "classOrvantaZELProcessScene.h"
#include "colorFolding.h"
#include "designedText.h"
#include "editHost.h"
#include "fixedText.h"
#include "footerBar.h"
#include "headerBar.h"
#include "themeColours.h"
#include "zelClock.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace zel;
using namespace zel::simulator;

namespace {

// The wide page holds 16 x 8 = 128 cells, twice the narrow 64, so a count divisible by 128 fills
// whole pages in both layouts.
static_assert(kFixtureCount % (kWideColumns * kColumns) == 0, "every page is full when all fixtures are used");

void showFill(TCellGrid& grid, int cell, const QColor& fill) { grid.SetFill(cell, fill, zel::ui::ReadableOn(fill)); }

} // namespace

TfraSimulator::TfraSimulator(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraSimulator"));
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    btReturn = HeaderList->LeftButton();
    // A little smaller than other titles, so the longest range ("577 até 640") fits the bar.
    HeaderList->Title()->setStyleSheet(QStringLiteral("font-size: 15px;"));
    auto* body = NewPageColumn(HeaderList);

    GridPanelLayout1 = new TCellGrid(kColumns, kColumns);
    GridPanelLayout1->setObjectName(QStringLiteral("GridPanelLayout1"));
    GridPanelLayout1->setAccessibleName(Lang(zelr::Text("Luminárias")));
    GridPanelLayout1->installEventFilter(this);
    auto* gridArea = new QVBoxLayout;
    gridArea->setContentsMargins(8, 8, 8, 8);
    gridArea->addWidget(GridPanelLayout1);
    body->addLayout(gridArea, 1);

    auto* footer = new TFooterBar;
    btPrior = footer->AddButton(QStringLiteral("btPrior"), Lang(zelr::Text("Anterior")));
    footer->AddStretch();
    btNext = footer->AddButton(QStringLiteral("btNext"), Lang(zelr::Text("Próximo")));
    btPrior->setEnabled(false);
    btNext->setEnabled(false);
    body->addWidget(footer);

    tmrProcess = new QTimer(this);
    tmrProcess->setObjectName(QStringLiteral("tmrProcess"));
    tmrProcess->setInterval(kTimerIntervalMs);

    connect(btReturn, &QToolButton::clicked, this, &TfraSimulator::btReturnClick);
    connect(btPrior, &QPushButton::clicked, this, &TfraSimulator::btPriorClick);
    connect(btNext, &QPushButton::clicked, this, &TfraSimulator::btNextClick);
    connect(tmrProcess, &QTimer::timeout, this, &TfraSimulator::tmrProcessTimer);
}

void TfraSimulator::SimulateScene(int SceneId) { Simulate(SceneId, -1); }

void TfraSimulator::SimulateStep(int SceneId, int SceneStep) { Simulate(SceneId, SceneStep); }

void TfraSimulator::Simulate(int sceneId, int sceneStep) {
    PrepareSimulation();
    // SetPage reads totalFixtures, so PrepareSimulation has to run before it.
    SetPage(0);
    FSceneStep = sceneStep;
    Host().ProcessScene().Start(sceneId);
    tmrProcess->start();
}

void TfraSimulator::PrepareSimulation() {
    timeCounter = 0;
    lastTime = clock::nowMs();
    totalFixtures = usedCount(Host().Data().Data.ZELFixtures);
}

bool TfraSimulator::IsRunning() const { return tmrProcess->isActive(); }

void TfraSimulator::StopSimulation() { tmrProcess->stop(); }

int TfraSimulator::CellsPerPage() const { return GridPanelLayout1->CellCount(); }

// The pages are counted by the fixtures in use, not by the highest slot in use: the fixtures are
// taken to fill the lowest slots.
void TfraSimulator::SetPage(int value) {
    const int perPage = CellsPerPage();
    // With 640 slots and 64 cells a page there are 10 pages, and page 9 covers slots 577 to 640.
    const int pages = kFixtureCount / perPage;
    FPage = std::clamp(value, 0, pages - 1);
    first = perPage * FPage + 1;
    last = perPage * FPage + perPage;
    btNext->setEnabled(FPage + 1 < pages);
    // The range stops at the last fixture in use, and Next is disabled there even if pages remain:
    // with 100 in use and 64 a page, page 1 shows 65 to 100.
    if (last >= totalFixtures) {
        last = totalFixtures;
        btNext->setEnabled(false);
    }
    btPrior->setEnabled(FPage > 0);
    HeaderList->Title()->setText(Lang(zelr::Text("Simulação - luminárias ")) + QString::number(first) +
                                 Lang(zelr::Text(" até ")) + QString::number(last));

    GridPanelLayout1->Clear();
    const ZELDATA& d = Host().Data().Data;
    // first and last are 1-based, slots are 0-based, and slot % perPage is the cell within the
    // page.
    for (int slot = first - 1; slot < last; ++slot) {
        const QString name = ReadFixedText(d.ZELFixtures[slot].Name);
        GridPanelLayout1->SetText(slot % perPage, name);
        GridPanelLayout1->SetSpokenText(slot % perPage, Lang(zelr::Text("Luminária %1: %2")).arg(slot + 1).arg(name));
        showFill(*GridPanelLayout1, slot % perPage, Qt::black);
    }
}

void TfraSimulator::btReturnClick() {
    StopSimulation();
    Host().SetAppEditState(aesItemScenes);
}

void TfraSimulator::tmrProcessTimer() {
    // Only the screen the user is looking at plays: once the window has gone elsewhere (another
    // screen, a lost connection), a timer event still on its way stops the simulation instead.
    if (!IsEditing()) {
        StopSimulation();
        return;
    }
    const qint64 now = clock::nowMs();
    timeCounter += now - lastTime;
    lastTime = now;
    // A clock set back makes the sum negative, and a stall makes it large. Either case restarts
    // from one tick's worth, which the strict test below does not play, so the next event's time
    // tips it over.
    if (timeCounter < 0 || timeCounter > kMaxCatchUpMs)
        timeCounter = kTickMs;

    TOrvantaZELProcessScene& processor = Host().ProcessScene();
    bool ticked = false;
    // Each kTickMs of gathered time runs the processor once, and the remainder carries over. With
    // 40 ms ticks and 95 ms gathered, two ticks run and 15 ms is kept.
    while (timeCounter > kTickMs) {
        timeCounter -= kTickMs;
        if (FSceneStep < 0)
            processor.ProcessScene();
        else
            processor.ProcessSceneStep(FSceneStep);
        ticked = true;
    }
    // Timer events that played no tick leave the cells as they are.
    if (!ticked)
        return;
    for (int slot = first - 1; slot < last; ++slot)
        PaintFixture(slot);
}

void TfraSimulator::PaintFixture(int slot) {
    const auto& levels = Host().ProcessScene().Fixtures[slot];
    // Zero-filled, so any components beyond those copied stay zero before FoldLevels makes one
    // colour of the row.
    ComponentLevels row{};
    std::copy(levels.begin(), levels.end(), row.begin());
    showFill(*GridPanelLayout1, slot % CellsPerPage(), FoldLevels(row));
}

bool TfraSimulator::eventFilter(QObject* watched, QEvent* event) {
    // Each resize of the grid may change its column count.
    if (watched == GridPanelLayout1 && event->type() == QEvent::Resize)
        fitColumns();
    return TfraEdit::eventFilter(watched, event);
}

void TfraSimulator::fitColumns() {
    // The wide grid needs at least 16 x 52 = 832 pixels of width.
    const int columns = GridPanelLayout1->width() >= kWideColumns * kWideCellMinWidth ? kWideColumns : kColumns;
    if (columns == GridPanelLayout1->Columns())
        return;
    // Taken before SetColumns changes the page size. Dividing by the new size finds the page
    // holding that slot: slot 200 is on wide page 1 and becomes narrow page 3.
    const int firstSlot = first - 1;
    GridPanelLayout1->SetColumns(columns);
    SetPage(firstSlot / CellsPerPage());
    // The new cells show the levels of now, not black until the next tick.
    if (IsRunning())
        for (int slot = first - 1; slot < last; ++slot)
            PaintFixture(slot);
}

// Leaving the screen in any way stops the play; a window minimised by the user (a spontaneous
// hide) does not.
void TfraSimulator::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        StopSimulation();
    TfraEdit::hideEvent(event);
}
