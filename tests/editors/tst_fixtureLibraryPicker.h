/*
 * Declares the picker tests as private slots for the Qt test runner, with
 * openedFileAndItsRefusals_data feeding rows to openedFileAndItsRefusals.
 */
#pragma once

#include <QObject>

class TestFixtureLibraryPicker : public QObject {
    Q_OBJECT
private slots:
    void keysTakeAModeIntoTheEditor();
    void escapeLeavesTheFieldAsItWas();
    void openedFileAndItsRefusals_data();
    void openedFileAndItsRefusals();
    void missingLibrarySaysWhatToInstall();
};
