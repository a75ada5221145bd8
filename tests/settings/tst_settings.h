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
    void configPagesGoToUnit_data();
    void configPagesGoToUnit();
};
