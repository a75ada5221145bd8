#pragma once

#include <QObject>

// The editing aids beside the plain fields: the colour editor's sliders, swatch and picker, the
// order of a part's colours, the overview of a step's parts and the group named on its members
// screen. Each one sends the unit exactly what the plain fields and lists send for that change.
class TestEditingTools : public QObject {
    Q_OBJECT
private slots:
    void colorSliderSendsWhatTypingSends();
    void pickedColorSendsWhatTypingSends();
    void cancelledPickerBringsTheLevelsBack();
    void pickerFollowsTheKeyboard_data();
    void pickerFollowsTheKeyboard();
    void pickerIsWalkedByTab();
    void movedColorWritesWhatRemoveAndAddWrite();
    void colorMovesByKeyAndDrag();
    void partSummariesTellWhatEachPartPaints();
    void membersScreenNamesTheGroup_data();
    void membersScreenNamesTheGroup();
};
