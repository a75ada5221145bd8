#pragma once

#include <QObject>

// The scene simulator screen: paging through the fixtures, the pacing of the processor by the
// clock, the colours the cells take, step play, and how the scenes editor opens it and how it ends.
class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pages_data();
    void pages();
    void gridUsesTheWidth_data();
    void gridUsesTheWidth();
    void pacing_data();
    void pacing();
    void cellColors_data();
    void cellColors();
    void stepRepeatsWithoutTiming();
    void scenesEditorOpensIt_data();
    void scenesEditorOpensIt();
    void leavingTheEditPageStopsIt_data();
    void leavingTheEditPageStopsIt();
};
