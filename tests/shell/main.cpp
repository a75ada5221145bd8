/*
 * Runs the non-widget shell tests in one process under a console-only Qt application, one test
 * object per factory listed.
 */
#include "multiTestMain.h"
#include "tst_shellCore.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runTests(argc, argv,
                              {newLanguageTest, newCommaTextTest, newSavedConnectionsTest, newUnitImageSyncTest,
                               newUploadPlanTest, newDataFolderTest});
}
