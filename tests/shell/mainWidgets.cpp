/*
 * Runs the widget shell tests in one process under a QApplication, which widgets need, one test
 * object per factory listed.
 */
#include "multiTestMain.h"
#include "tst_shellWidgets.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return zelrtest::runTests(argc, argv,
                              {newMainWindowTest, newBackupPagesTest, newBackupAnywhereTest, newSceneListPendingTest,
                               newSceneListSearchTest, newStartChoicesTest});
}
