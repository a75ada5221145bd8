#pragma once
// The patch map: one DMX universe at a time, its 512 channels with the fixtures over them, and
// how many channels two fixtures share. Reached from the fixtures list.

#include "frameEdit.h"

class QLabel;
class QToolButton;
class THeaderBar;
class TPatchMapView;

class TfraEditPatchMap : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditPatchMap(TEditHost& host);

    void Entered() override;
    void SetUniverse(int universe);
    int Universe() const { return FUniverse; }

private:
    void refresh();

    THeaderBar* HeaderList;
    QToolButton* btUniversePrior;
    QToolButton* btUniverseNext;
    QLabel* lbUniverse;
    QLabel* lbOverlap;
    TPatchMapView* FMap;
    int FUniverse = 0;
};
