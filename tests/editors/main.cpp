/*
 * Builds the QApplication and passes the editor test classes as template arguments to
 * zelrtest::runAll, whose return value becomes the process exit code.
 */
#include "multiTestMain.h"
#include "tst_colorsFixturesEditors.h"
#include "tst_configScreens.h"
#include "tst_editUndo.h"
#include "tst_editingTools.h"
#include "tst_editorInvariance.h"
#include "tst_editorSafety.h"
#include "tst_editors.h"
#include "tst_fixtureLibraryPicker.h"
#include "tst_groupsEditors.h"
#include "tst_scenesEditor.h"
#include "tst_schedulerEditors.h"
#include "tst_simulator.h"
#include "tst_wideEditing.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Qt widgets need a QApplication, so it is created before any test builds a main window.
    QApplication app(argc, argv);
    // A test class that is not listed here is never run by this program.
    return zelrtest::runAll<TestEditNavigation, TestEditMenus, TestFixtureTypesEditor, TestColorsEditor,
                            TestFixturesEditor, TestSchedulerEditors, TestSchedulerOrder, TestScenesEditor,
                            TestScenesEditorParts, TestGroupsEditors, TestSimulator, TestEditorSafety,
                            TestConfigScreens, TestEditingTools, TestEditorInvariance, TestWideEditing,
                            TestFixtureLibraryPicker, TestEditUndo>(argc, argv);
}
