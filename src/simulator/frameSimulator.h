#pragma once
// Plays a scene, or one step of it, on screen with the main window's scene processor, so the user
// sees an edit without a unit: 64 fixtures at a time as an 8 x 8 grid of cells in the colour each
// fixture shows, labelled with its name, paged through the fixtures 64 at a time. Given room for
// twice the columns with cells wider than the phone's, it shows 128 fixtures a page, 16 x 8.
//
// The only frame of the engine that is a widget; it is built into the main window's library.

#include "frameEdit.h"

#include <QtGlobal>

class QHideEvent;
class QPushButton;
class QTimer;
class QToolButton;
class TCellGrid;
class THeaderBar;

namespace zel::simulator {

constexpr int kColumns = 8;
constexpr int kCellsPerPage = kColumns * kColumns;
constexpr int kWideColumns = 2 * kColumns;
// The narrowest cell of the wide grid: wider than a cell of the phone's grid (44 px), so the
// labels read at least as well.
constexpr int kWideCellMinWidth = 52;
constexpr int kTimerIntervalMs = 20;
// Time accumulated beyond this (a stalled window, a clock set back or forth) is dropped rather
// than played, so the scene never races to catch up.
constexpr qint64 kMaxCatchUpMs = 1000;

} // namespace zel::simulator

class TfraSimulator : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraSimulator(TEditHost& host);

    // Restarts the processor on scene SceneId and plays it whole, steps timed and faded.
    void SimulateScene(int SceneId);
    // The same for one step of it, repeated without end.
    void SimulateStep(int SceneId, int SceneStep);

    int Page() const { return FPage; }
    void SetPage(int value);
    // The step being played, or -1 for the whole scene.
    int SceneStep() const { return FSceneStep; }

    void btNextClick() { SetPage(FPage + 1); }
    void btPriorClick() { SetPage(FPage - 1); }
    void btReturnClick();
    // Runs the processor for the time gone by since the last call, one tick per 40 ms, and
    // repaints the page after a tick. The timer calls it; tests call it after moving the clock.
    void tmrProcessTimer();

    // The cells of the page: cell k shows fixture slot CellsPerPage() x Page() + k.
    const TCellGrid& Cells() const { return *GridPanelLayout1; }
    int CellsPerPage() const;
    bool IsRunning() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Simulate(int sceneId, int sceneStep);
    void PrepareSimulation();
    void StopSimulation();
    void PaintFixture(int slot);
    // The grid's columns for the width it has; the fixture first in view stays in view.
    void fitColumns();

    int totalFixtures = 0;
    int first = 1;
    int last = 0;
    qint64 timeCounter = 0; // ms accumulated and not yet played
    qint64 lastTime = 0;    // ms since the epoch at the previous timer event
    int FPage = 0;
    int FSceneStep = -1;

    THeaderBar* HeaderList;
    QToolButton* btReturn;
    TCellGrid* GridPanelLayout1;
    QPushButton* btPrior;
    QPushButton* btNext;
    QTimer* tmrProcess;
};
