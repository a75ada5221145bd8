#pragma once

#include <QObject>

// Which frame the edit page shows, what the unit is told on the way, and the send-back.
class TestEditNavigation : public QObject {
    Q_OBJECT
private slots:
    void sameStateTwiceDoesNothing();
    void framesMadeOnceAndKept();
    void startEditOnEveryEntryOnline();
    void backupOpenSendsNothingAndSavesTheFile();
};

// The device menu, the tables menu and the table list.
class TestEditMenus : public QObject {
    Q_OBJECT
private slots:
    void deviceMenuOffline();
    void deviceMenuOnlineAndItsReturn();
    void tablesMenuOverDefaultImage();
    void countText_data();
    void countText();
    void listLines_data();
    void listLines();
    void listPictures();
    void scheduleText_data();
    void scheduleText();
    void addButtonOpensLowestFreeSlot();
    void fullTablesHaveNoAddButton_data();
    void fullTablesHaveNoAddButton();
    void schedulerListHasOrderButton();
    void rowOpensItsEditor();
    void returnButtons();
};

// The item editor frame, through its smallest member.
class TestFixtureTypesEditor : public QObject {
    Q_OBJECT
private slots:
    void fieldsAndLegend();
    void typedText_data();
    void typedText();
    void saveSendsPagesAndReturnsToList();
    void insertAndCancelSendsNothing();
    void deleteOfTypeInUseIsRefused();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void lateConfirmationIsIgnored();
    void saveFinishesInputInProgress();
};
