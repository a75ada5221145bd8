#pragma once

#include <QObject>

// Undo and redo in the editors: each change a step, previewed again on the unit as it was made,
// the keys through the window, and the question before leaving once everything is undone.
class TestEditUndo : public QObject {
    Q_OBJECT
private slots:
    void colourChangesUndoAndRedo_data();
    void colourChangesUndoAndRedo();
    void typingIsOneStepUntilTheFieldIsLeft();
    void editorChangesUndoAndRedo_data();
    void editorChangesUndoAndRedo();
    void tableScreenChangesUndoAndRedo_data();
    void tableScreenChangesUndoAndRedo();
    void sceneChangesUndoAndRedo_data();
    void sceneChangesUndoAndRedo();
    void keysUndoInTheEditor_data();
    void keysUndoInTheEditor();
    void afterASaveCtrlZTakesTheSaveBack();
};
