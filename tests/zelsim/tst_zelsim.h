#pragma once

#include <QObject>

// The unit on a local connection: the typical exchanges, login rules, status, settings.
class TestZelSimUnit : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function of this class, so each test starts from the same fresh state
    // rather than one left by an earlier test.
    void init();
    void cleanup();
    void greetingGivesIdAndFreshRemoteId();
    // Supplies the rows for loginAnswers; each row becomes a separate run that Qt Test reports
    // under its row name.
    void loginAnswers_data();
    void loginAnswers();
    void tooManyRemotes();
    void localLoginAndStatus();
    void statusFollowsChanges();
    void downloadWholeImage();
    void uploadStoresAndSavesAtLastPage();
    void editingExchange();
    void editorLeavingEndsEditMode();
    void viewOnlyRemoteMayNotChangeTheImage();
    void nothingBeforeLogin();
    void foreignRemoteIdIgnored();
    void pagesOutsideTheImage();
};

// The unit's settings commands, its clock, and what it records and logs.
class TestZelSimUnitSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dateTimeSetsTheClock();
    void settingsRestartTheUnit_data();
    void settingsRestartTheUnit();
    void fixedAddressMovesTheUnit_data();
    void fixedAddressMovesTheUnit();
    void recordedCommandsAndLog();
};

// The unit's image file and where it may listen; discovery.
class TestZelSimUnitSetup : public QObject {
    Q_OBJECT
private slots:
    // This class declares no init or cleanup, so Qt Test runs nothing shared around its test
    // functions.
    void missingImageFileGetsDefaultImage();
    void changeCounterOverridesTheFile();
    void existingImageFileIsServed();
    void wrongSizeImageFileIsRefused();
    void nonLoopbackAddressNeedsPermission();
    void discoveryAnswersOnlyTheProbe_data();
    void discoveryAnswersOnlyTheProbe();
    void severalUnitsAnswerDiscovery();
};

// Every fault switch, against a plain socket.
class TestZelSimFaults : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesOnlyFromTheEditor_data();
    void pagesOnlyFromTheEditor();
    void duplicatePageAnswers();
    void unfinishedUploadOverARestart_data();
    void unfinishedUploadOverARestart();
    void unfinishedUploadOverASignal_data();
    void unfinishedUploadOverASignal();
    void refusePagesFrom();
    void wrongPageFrom();
    void silentAfterPackets();
    void dropAfterPages();
    void markersDiffer_data();
    void markersDiffer();
    void formatVersionOne();
    void statusFaults_data();
    void statusFaults();
    void statusFaultSetWhileRunningIsPushed();
    void junkAndSplitWrites_data();
    void junkAndSplitWrites();
    void answerDelay();
};

// The relay: handshake, keep-alive, forwarding, and units behind it.
class TestZelSimRelay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void challengeThenOnline();
    void wrongAnswerIsDropped_data();
    void wrongAnswerIsDropped();
    void keepAliveAndDrop();
    void silentChallengeIsDropped();
    void relayLoginExchange();
    void nothingBackForUnknownUnit();
    void answersGoOnlyToTheirRemote();
    void packetUnderAnotherRemoteIdIsNotForwarded();
    void remoteLeavingEndsItsSessionAtTheUnit();
    void unitRestartRegistersAgain();
    void silentRelay();
    void relayAndUnitsOnSeveralAddresses();
};

// The command line.
class TestZelSimOptions : public QObject {
    Q_OBJECT
private slots:
    // Each row of this table is a separate run of faultFlags, so one failing flag does not hide
    // the others.
    void faultFlags_data();
    void faultFlags();
    void wrongValues_data();
    void wrongValues();
    void unitAndRelayTogetherRegister();
    void manyUnits_data();
    void manyUnits();
    void unitsRunOutOfAddressesOrIds();
};
