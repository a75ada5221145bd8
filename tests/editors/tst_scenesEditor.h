#pragma once

#include <QObject>

// The scenes editor: a scene's steps and parts, written into the image at once, cancel, save and
// delete, and the step shown on the unit.
class TestScenesEditor : public QObject {
    Q_OBJECT
private slots:
    void newSceneStartsWithOneStepAndPart();
    void removeStep_data();
    void removeStep();
    void removePart_data();
    void removePart();
    void addAtTheLimitOnlyMoves();
    void partFieldsWriteAtOnceAndFillingWritesNothing();
    void cancelReloadsTheStoredImage();
    void deleteRefusedWhileScheduled();
    void unitShowsTheStepAndSaveSendsTheScene();
};

// The colour list and the groups of one part.
class TestScenesEditorParts : public QObject {
    Q_OBJECT
private slots:
    void colorListAddRemoveAndLimit();
    void colorListEndsAtAFreedColor();
    void groupBoxesFollowTheBits();
};
