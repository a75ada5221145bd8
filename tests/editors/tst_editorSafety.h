#pragma once

#include <QObject>

// What every editor shares so that no edit is lost or silently changed: names hold only what the
// image can hold, leaving with unsaved changes asks first, the wheel scrolls rather than edits.
class TestEditorSafety : public QObject {
    Q_OBJECT
private slots:
    void nameFieldsHoldWhatTheImageCan_data();
    void nameFieldsHoldWhatTheImageCan();
    void leavingWithUnsavedChangesAsks_data();
    void leavingWithUnsavedChangesAsks();
    void unchangedEditorLeavesAtOnce_data();
    void unchangedEditorLeavesAtOnce();
    void saveThatCannotBeWrittenChangesNothing_data();
    void saveThatCannotBeWrittenChangesNothing();
    void closingTheWindowAsks();
    void wheelOverSceneFieldScrollsThePage();
    void groupNamesAreNoShortcuts();
    void startAgainLeavesTheEditPage();
};
