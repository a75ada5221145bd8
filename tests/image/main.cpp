/*
 * Runs the five image test classes in one program, under one QCoreApplication.
 */
#include "multiTestMain.h"
#include "tst_image.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestImageLayout, TestSceneRecords, TestStore, TestDefaultData, TestDataFiles>(argc, argv);
}
