#pragma once

#include <QObject>

// The colours editor: fields, the live preview on the unit, save and delete.
class TestColorsEditor : public QObject {
    Q_OBJECT
private slots:
    void fieldsLoadTheColor();
    void saveNewColor_data();
    void saveNewColor();
    void previewFollowsEveryLevel();
    void previewFollowsSteppedLevels();
    void saveSendsTheColorsPage_data();
    void saveSendsTheColorsPage();
    void deleteCountsSceneUses_data();
    void deleteCountsSceneUses();
};

// The fixtures editor: proposal, runs of fixtures, delete and delete all.
class TestFixturesEditor : public QObject {
    Q_OBJECT
private slots:
    void newFixtureFields();
    void proposedAddress_data();
    void proposedAddress();
    void existingFixtureFields();
    void runName_data();
    void runName();
    void saveRun_data();
    void saveRun();
    void saveSendsFixturePages_data();
    void saveSendsFixturePages();
    void deleteRefusedWhileInGroups();
    void deleteFreesTheSlot();
    void deleteAllKeepsGroups_data();
    void deleteAllKeepsGroups();
};
