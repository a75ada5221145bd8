/*
 * Declares five QObject test classes for the configuration code, one per area: JSON, diff, check,
 * schedule wording and report. QTest runs each private slot as a test case. A slot whose name ends
 * in _data supplies the rows for the slot of the same name without that suffix, which QTest then
 * runs once per row. The classes are only declared here; their cases are defined in the
 * tst_config*.cpp files and run together by main.
 */
#pragma once

#include <QObject>

/* Q_OBJECT lets moc list the private slots, and QTest finds and runs the test functions through
   that list. */
class TestConfigJson : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void roundTripOfRandomImages();
    void formerFormIsStillRead();
    void leavesOutFreeSlotsAndDigests();
    void fullImageDocumentIsCompact_data();
    void fullImageDocumentIsCompact();
    void digestsOnlyWhenAsked();
    void importErrors_data();
    void importErrors();
    void firstFormImportErrors_data();
    void firstFormImportErrors();
    void bothFormsGiveTheSameImage();
    void importRefusesWhatLocksAUnit_data();
    void importRefusesWhatLocksAUnit();
    void plainPasswordsGivenBesideTheDocument();
    void documentLargerThanAnyConfigurationIsNotRead();
    void importWritesNamedForms();
    void brokenDocumentsAreRefusedWithAPlace();
};

/* The diff cases compare two images built through TImageBuilder. */
class TestConfigDiff : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void sameImagesHaveNoLines();
    void everyChangedByteIsMentioned();
    void everyChangedByteIsToldOnce();
    void summary();
};

/* The check cases start from the default image and edit one fault into it. */
class TestConfigCheck : public QObject {
    Q_OBJECT
private slots:
    void findings_data();
    void findings();
    void defaultImageHasNoFindings();
    void findingNamesEntryAndOrder();
    void newFindingsAfterASave();
    void textsPassThroughTheTranslator();
};

class TestConfigSchedule : public QObject {
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void everyDayOfTheMonthHasItsEnglishOrdinal();
};

class TestConfigReport : public QObject {
    Q_OBJECT
private slots:
    void patchCsvReadsBackAsTheImage_data();
    void patchCsvReadsBackAsTheImage();
    void scheduleCsvInPriorityOrder_data();
    void scheduleCsvInPriorityOrder();
    void csvCells_data();
    void csvCells();
    void sceneSheetFollowsThePlayedParts();
    void deviceSheetNeverHoldsPasswords();
};
