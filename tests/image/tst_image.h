/*
 * Declares the QTest classes of the image test suite. Each private slot is one test, and a slot
 * ending in _data feeds rows to the slot of the same name. TestStore's init and cleanup run around
 * every one of its tests, so each test gets a fresh data folder.
 */
#pragma once

#include <QObject>

// The byte-level helpers: fixed text, DMX addresses, pages, free slots and group bits.
class TestImageLayout : public QObject {
    Q_OBJECT
private slots:
    void fixedText_data();
    void fixedText();
    void fixedTextStopsAtFirstZero();
    void clearFixedBytes();
    void address_data();
    void address();
    void pageOfOffset();
    void freeSlots();
};

// Edits to scene and scheduler records inside a store's image, with no files involved.
class TestSceneRecords : public QObject {
    Q_OBJECT
private slots:
    void clearScene();
    void deleteSceneStep_data();
    void deleteSceneStep();
    void deleteSceneStepPart_data();
    void deleteSceneStepPart();
    void deleteOnlyPartLeavesCountZero();
    void replaceScheduler();
    void deleteSchedulerByExchanges();
    void clearProcessDataLeavesImage();
};

// The store's versioning, status flags and file handling, each test in its own temporary data
// folder.
class TestStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void increaseBaseVersion_data();
    void increaseBaseVersion();
    void fixtureCount();
    void statusSettersFlagOnlyChanges();
    void loadFile();
    void loadFileShortIsReadError();
    void loadLastData_data();
    void loadLastData();
    void setZelIdSameIdKeepsImage();
    void setZelIdRefusesUnsafeIds_data();
    void setZelIdRefusesUnsafeIds();
    void saveDataUnitAndBackupMode();
    void setBackupFileMissingLeavesMode();
    void loadLastDataInBackupModeReloadsBackup();
    void saveTempAndLoad();
    void loadFileAndIncreaseVersion_data();
    void loadFileAndIncreaseVersion();
    void resetPasswordFile_data();
    void resetPasswordFile();
    void unreadableFileRaisesWithName();
    void failedWriteKeepsOldFile();
    void failedSaveTempKeepsDownloadInMemory();
    void isValidFileName_data();
    void isValidFileName();
};

// The default show written by BuildDefaultData and the passwords it takes.
class TestDefaultData : public QObject {
    Q_OBJECT
private slots:
    void writesDefaultBackup();
    void tableCounts();
    void contents();
    void passwordsFromSettings();
};

// The files of the data folder: backup names, typed names, links, full disk, storable names.
class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void backupNames_data();
    void backupNames();
    void linksAreNeverListed();
    void typedNames_data();
    void typedNames();
    void storableText_data();
    void storableText();
    void writersRefuseLinks_data();
    void writersRefuseLinks();
    void unreadableBackupIsNotOpened();
    void fullDiskIsToldApart();
    void settingsFileRefusesLinks();
    void settingsFileKeepsItsForm();
};
