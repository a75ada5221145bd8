/*
 * Declares factory functions that each create one widget shell test object, defined in that test's
 * own file.
 */
#pragma once

#include <QObject>

QObject* newMainWindowTest();
QObject* newBackupPagesTest();
QObject* newBackupAnywhereTest();
QObject* newSceneListPendingTest();
QObject* newSceneListSearchTest();
QObject* newStartChoicesTest();
