#pragma once

#include <QObject>

// Step timing and fades, the scene's lifecycle, dark scenes and edits between ticks.
class TestProcessTiming : public QObject {
    Q_OBJECT
private slots:
    void stepLevelSequence();
    void fadeLongerThanHalfStepOnlyFadesIn();
    void stepsLoop();
    void oneStepSceneIgnoresTiming();
    void darkSceneKeepsCounters_data();
    void darkSceneKeepsCounters();
    void reducedStepCountWrapsToFirstStep();
    void shortenedStepTimeEndsStep();
    void processSceneStepRepeatsOneStep();
    void startBeginsClean();
};

// The six effects, the colour timers and the random points.
class TestProcessEffects : public QObject {
    Q_OBJECT
private slots:
    void gradient_data();
    void gradient();
    void fixedColorsSpreadAndStay();
    void alternateColorsRuns_data();
    void alternateColorsRuns();
    void colorHeldForPTicksThenPPlusOne_data();
    void colorHeldForPTicksThenPPlusOne();
    void fadeBetweenColors();
    void fadeCutOffAtColorChange();
    void randomPointsTiming_data();
    void randomPointsTiming();
    void randomPointsPainting();
    void randomPointsDefaultSourceCoversRange();
    void colorIndexBeyondShortenedList();
    void unpackedColorListPlaysValidEntries();
};

// Channel letters, fixture sequences, several parts on one fixture, parts that paint nothing, and a
// check of the whole painting against a plain position-by-position painter.
class TestProcessPainting : public QObject {
    Q_OBJECT
private slots:
    void channelLetters_data();
    void channelLetters();
    void fixtureCountedTwice_data();
    void fixtureCountedTwice();
    void laterPartWins();
    void idlePartsPaintNothing_data();
    void idlePartsPaintNothing();
    void matchesPlainPainter();
    void tickAllocatesNothing();
};
