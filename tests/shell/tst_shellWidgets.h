#pragma once

#include <QObject>

QObject* newMainWindowTest();
QObject* newBackupPagesTest();
QObject* newSceneListPendingTest();
