/*
 * Runs every TestReports case under a QGuiApplication; the exit code is QTest's result.
 */
#include "tst_reports.h"

#include <QGuiApplication>
#include <QTest>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    TestReports test;
    return QTest::qExec(&test, argc, argv);
}
