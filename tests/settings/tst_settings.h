#pragma once

#include <QObject>

// The screens that send one command to the unit: date and time, network, restart, new ID and the
// unit's display language.
class TestUnitCommands : public QObject {
    Q_OBJECT
private slots:
    // One unit session for the screens that leave the connection open.
    void initTestCase();
    void cleanupTestCase();
    void dateTimeSendsPickedMoment_data();
    void dateTimeSendsPickedMoment();
    void dateTimeThisDeviceSendsTheClock();
    void languageButtons_data();
    void languageButtons();
    void netScreenShowsReportedSettings();
    void netSendEndsConnection_data();
    void netSendEndsConnection();
    void resetEndsConnection();
    void newIdSentShownAndCopied();
    void newIdNeedsFullCurrentId_data();
    void newIdNeedsFullCurrentId();
};

// The network screen's rules before anything is sent, and the wait for the unit at its new address.
class TestUnitNetwork : public QObject {
    Q_OBJECT
private slots:
    // One unit session for the refusals and warnings, which leave it open.
    void initTestCase();
    void cleanupTestCase();
    void unusableSettingsRefused_data();
    void unusableSettingsRefused();
    void addressAwayFromThisComputerAsksFirst();
    void unitComesBackAtNewAddress();
    void unitNotBackSaysWhatToDo();
    void cloudSessionWaitsThroughTheRelay_data();
    void cloudSessionWaitsThroughTheRelay();
};

// The screens that change the device settings of the image and hand it to the send-back: DMX
// universes and passwords.
class TestImageSettings : public QObject {
    Q_OBJECT
private slots:
    void udmxShowsImage();
    void udmxSaveWritesImage();
    void passwordSaveButton_data();
    void passwordSaveButton();
    void passwordSaveStoresDigests_data();
    void passwordSaveStoresDigests();
    void passwordShownOnlyOnRequest();
    void passwordQuestionNamesWhatChanges_data();
    void passwordQuestionNamesWhatChanges();
    void passwordMistypedSendsNothing_data();
    void passwordMistypedSendsNothing();
    void adminPasswordChangeKeepsTheSession();
    void adminPasswordChangeSavedForTheCloud();
    void passwordKeptWhenSaveFails_data();
    void passwordKeptWhenSaveFails();
    void passwordWithCapitalsLogsIn();
    void configPagesGoToUnit_data();
    void configPagesGoToUnit();
};

// Backups of the connected unit's image, made from its last data, and backups restored onto it.
class TestUnitBackup : public QObject {
    Q_OBJECT
private slots:
    // One unit session whose settings name other default passwords than the built-in ones.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void proposedNameFollowsTheDay();
    void nameRule_data();
    void nameRule();
    void noteNamesTheDefaultPasswords_data();
    void noteNamesTheDefaultPasswords();
    void backupHasDefaultPasswordsAndTheUnitsImage();
    void failedBackupLeavesNoFile_data();
    void failedBackupLeavesNoFile();
    void listShowsWholeBackups();
    void restoreSendsTheChangedPages_data();
    void restoreSendsTheChangedPages();
    void restoreWhoseLastDataCannotBeStored();
    void restoreOfAChangedFile_data();
    void restoreOfAChangedFile();
    void restoreQuestionSumsUpTheChanges();
    void restoreChangesListedOnRequest();
    void restoreScreenImportsAndExports();
    void deleteBackup_data();
    void deleteBackup();
};

// The question before every action that replaces the unit's data or ends the session, and the
// handlers that stop where their send fails.
class TestUnitQuestions : public QObject {
    Q_OBJECT
private slots:
    void askedBeforeActing_data();
    void askedBeforeActing();
    void questionOutlivingTheSessionDoesNothing();
    void restoreQuestionNamesTheBackupsPasswords();
    void failedSendStopsHandler_data();
    void failedSendStopsHandler();
    void failedDMXTestSendKeepsLevels();
};

// The DMX channel test: which channel each slider sets, and the levels the screen remembers.
class TestDMXTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sliderSetsItsChannel_data();
    void sliderSetsItsChannel();
    void pagingBackShowsLevelsWithoutSending();
    void resetStartsAgainAtZero();
    void everyEntryStartsFresh();
    void fixtureSliderSetsAddressPlusOffset_data();
    void fixtureSliderSetsAddressPlusOffset();
    void wholeFixtureFullAndOff();
    void fadersStayTogetherBesideALongFixture_data();
    void fadersStayTogetherBesideALongFixture();
    void fadersStandAsABankWhenWide_data();
    void fadersStandAsABankWhenWide();
};

// The history screens: versions listed, one put back on the unit or taken back right after a save,
// a refused history told, and the history read offline.
class TestUnitHistory : public QObject {
    Q_OBJECT
private slots:
    void revertBringsTheVersionBack_data();
    void revertBringsTheVersionBack();
    void refusedHistoryTold();
    void offlineHistoryOfAnyUnit();
};

class TestUnitReports : public QObject {
    Q_OBJECT
private slots:
    void savedFromTheDeviceMenu();
    void unwritableTargetTold();
};
