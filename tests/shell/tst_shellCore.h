/*
 * Declares factory functions that each create one core shell test object, defined in that test's
 * own file.
 */
#pragma once

#include <QObject>

QObject* newLanguageTest();
QObject* newCommaTextTest();
QObject* newSavedConnectionsTest();
QObject* newUnitImageSyncTest();
QObject* newUploadPlanTest();
QObject* newDataFolderTest();
