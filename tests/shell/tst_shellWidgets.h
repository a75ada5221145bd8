#pragma once

#include <QObject>

QObject* newMainWindowTest();
QObject* newBackupPagesTest();
QObject* newSceneListPendingTest();
QObject* newSceneListSearchTest();
