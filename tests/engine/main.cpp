/*
 * Runs the processor's timing, effects and painting test classes under one application.
 */
#include "multiTestMain.h"
#include "tst_engine.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return zelrtest::runAll<TestProcessTiming, TestProcessEffects, TestProcessPainting>(argc, argv);
}
