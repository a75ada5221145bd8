/*
 * Checks how ProcessScene moves through steps: each step's length from StepTime, the step fade
 * that scales every component in and out, the loop back to step 0, and the cases where counters
 * stand still. In these checks a step time of s seconds lasts 25·s + 1 ticks, and 0 plays as 1.
 * Other tests edit the scene while it plays, repeat one step with ProcessSceneStep, and check that
 * Start clears all process data and output.
 */
#include "tst_engine.h"

#include "sceneRig.h"

#include <QTest>

#include <cstring>

using namespace zel;
using namespace zelrtest;

namespace {

// A scene of `colors.size()` steps, step s painting group 0 with colour colors[s] (effect 0).
void playSteps(SceneRig& rig, std::initializer_list<int> colors, int stepTime, int stepFade) {
    // setSteps clears and names the scene. StepFade holds for the whole scene, while StepTime is
    // set step by step.
    rig.setSteps(static_cast<int>(colors.size()));
    rig.scene().StepFade = static_cast<Byte>(stepFade);
    int s = 0;
    for (int color : colors) {
        rig.scene().Steps[s].StepTime = static_cast<Byte>(stepTime);
        setColors(rig.part(s), {color});
        selectGroups(rig.part(s), {0});
        ++s;
    }
    rig.processor.Start(SceneRig::kScene);
}

QList<int> whiteLevels(SceneRig& rig, int ticks) {
    QList<int> levels;
    for (int i = 0; i < ticks; ++i) {
        rig.tick();
        // kWhite is white 255 alone, so the white component equals the step level and this records
        // the fade curve.
        levels << rig.level(0, ccWhite);
    }
    return levels;
}

} // namespace

void TestProcessTiming::stepLevelSequence() {
    SceneRig rig;
    playSteps(rig, {kWhite, kDim}, 2, 1); // T = 50 ticks, h = 12

    const QList<int> levels = whiteLevels(rig, 51);
    // The level rises by 255/12 per tick: 255·1/12 = 21, 255·2/12 = 42, 255·3/12 = 63.
    QCOMPARE(levels.mid(0, 4), (QList<int>{0, 21, 42, 63}));
    QCOMPARE(levels.mid(11, 3), (QList<int>{233, 255, 255}));
    QCOMPARE(levels.mid(38, 4), (QList<int>{255, 233, 212, 191}));
    QCOMPARE(levels.mid(48, 3), (QList<int>{42, 21, 0}));
    QList<int> expected;
    for (int t = 0; t <= 50; ++t)
        expected << (t < 12 ? 255 * t / 12 : t <= 38 ? 255 : 255 * (50 - t) / 12);
    QCOMPARE(levels, expected);

    // The step lasted 51 ticks; the next one starts faded out and scales every component.
    QCOMPARE(rig.state().CurrentStep, 1);
    QCOMPARE(rig.state().StepCounter, 0);
    // The first tick of step 1 is level 0, so every component of kDim is 0.
    rig.tick();
    QCOMPARE(rig.shown(0), levelsText(ComponentLevels{}));
    rig.tick();
    QCOMPARE(rig.shown(0), levelsText(ComponentLevels{8, 4, 16, 5, 7, 0, 1, 2})); // level 21 of 100 50 200 70 90 10 20 30
}

void TestProcessTiming::fadeLongerThanHalfStepOnlyFadesIn() {
    SceneRig rig;
    playSteps(rig, {kWhite, kRed}, 1, 3); // T = 25, h = 37: the fade-in covers the whole step

    QList<int> expected;
    for (int t = 0; t <= 25; ++t)
        expected << 255 * t / 37;
    QCOMPARE(whiteLevels(rig, 26), expected);
    QCOMPARE(rig.state().CurrentStep, 1);
}

void TestProcessTiming::stepsLoop() {
    SceneRig rig;
    playSteps(rig, {kRed, kBlue, kGreen}, 0, 0); // a step time of 0 plays as 1 s: 26 ticks per step

    QStringList shown;
    for (int tick = 0; tick < 4 * 26; ++tick) {
        rig.tick();
        // Samples fixture 2 on the first and last tick of each step; the fourth step is step 0
        // again.
        if (tick % 26 == 0 || tick % 26 == 25)
            shown << rig.shown(2);
    }
    QCOMPARE(shown, (QStringList{rgb(255, 0, 0), rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 0, 255), rgb(0, 255, 0),
                                 rgb(0, 255, 0), rgb(255, 0, 0), rgb(255, 0, 0)}));
}

void TestProcessTiming::oneStepSceneIgnoresTiming() {
    SceneRig rig;
    // With a single step, StepFade 4 and StepTime 1 have no effect.
    playSteps(rig, {kWhite}, 1, 4);

    const QList<int> levels = whiteLevels(rig, 100);
    QCOMPARE(levels, QList<int>(100, 255));
    QCOMPARE(rig.state().CurrentStep, 0);
    QCOMPARE(rig.state().StepCounter, 0);
}

void TestProcessTiming::darkSceneKeepsCounters_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QList<int>>("members");
    QTest::newRow("no group selected") << -1 << QList<int>{};
    QTest::newRow("empty group") << 3 << QList<int>{};
    // The rig never adds fixtures 7, 8 and 639, so group 4 lists only free slots.
    QTest::newRow("group of free slots") << 4 << QList<int>{7, 8, 639};
}

void TestProcessTiming::darkSceneKeepsCounters() {
    QFETCH(int, group);
    QFETCH(QList<int>, members);
    SceneRig rig;
    rig.setSteps(2);
    for (int s = 0; s < 2; ++s) {
        rig.scene().Steps[s].StepTime = 1;
        setColors(rig.part(s), {kRed, kBlue});
        // Step 0 alternates colours and step 1 draws random points, so both part counters and the
        // draw source would move if anything painted.
        rig.part(s).Effect = s == 0 ? seAlternateColors : seRandomPoints;
        // No group is selected unless the row names one.
        selectGroups(rig.part(s), {});
        if (group >= 0) {
            rig.data().ZELGroups[group] = {};
            for (int f : members)
                setMember(rig.data().ZELGroups[group], f, true);
            selectGroups(rig.part(s), {group});
        }
    }
    int draws = 0;
    rig.processor.SetRandomSource([&](int) { return ++draws; });
    rig.processor.Start(SceneRig::kScene);

    // 100 ticks would cover almost four steps at StepTime 1.
    rig.tick(100);
    for (int f = 0; f < 3; ++f)
        QCOMPARE(rig.shown(f), rgb(0, 0, 0));
    QCOMPARE(rig.state().CurrentStep, 0);
    QCOMPARE(rig.state().StepCounter, 0);
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(rig.partState(s).Counter, 0);
        QCOMPARE(rig.partState(s).ColorIndex, 0);
    }
    // Nothing painted, so the step counter, the part counters and the draws all stay at 0.
    QCOMPARE(draws, 0);
}

void TestProcessTiming::reducedStepCountWrapsToFirstStep() {
    SceneRig rig;
    playSteps(rig, {kRed, kBlue, kGreen}, 0, 0);
    // At 26 ticks per step, steps 0 and 1 have each played and step 2 is current.
    rig.tick(52);
    QCOMPARE(rig.state().CurrentStep, 2);

    rig.scene().StepCount = 2; // edited while playing
    rig.tick();
    // Step 2 no longer exists, so this tick plays step 0 and leaves its counter at 1.
    QCOMPARE(rig.shown(0), rgb(255, 0, 0));
    QCOMPARE(rig.state().CurrentStep, 0);
    QCOMPARE(rig.state().StepCounter, 1);
}

void TestProcessTiming::shortenedStepTimeEndsStep() {
    SceneRig rig;
    playSteps(rig, {kRed, kBlue}, 4, 0); // step 0 lasts 101 ticks
    rig.tick(60);

    rig.scene().Steps[0].StepTime = 1; // now 26 ticks, and 60 have already played
    // Counter 60 is already past the new length, so this tick still paints red and then ends the
    // step.
    rig.tick();
    QCOMPARE(rig.shown(0), rgb(255, 0, 0));
    QCOMPARE(rig.state().CurrentStep, 1);
    QCOMPARE(rig.state().StepCounter, 0);
    rig.tick();
    QCOMPARE(rig.shown(0), rgb(0, 0, 255));
}

void TestProcessTiming::processSceneStepRepeatsOneStep() {
    SceneRig rig;
    addFixtureType(rig.data(), 1, "RGB");
    rig.data().ZELFixtures[1].FixtureType = 1;
    setGroup(rig.data(), 0, {0, 1});
    playSteps(rig, {kRed, kBlue}, 1, 2);
    // Step 1 alternates blue and green every 25 ticks across fixtures 0 and 1.
    setColors(rig.part(1), {kBlue, kGreen});
    rig.part(1).Effect = seAlternateColors;
    rig.part(1).ColorTime = 1;
    rig.processor.Fixtures[1][ccWhite] = 9;   // a component fixture 1's type does not drive
    rig.processor.Fixtures[2].fill(7);         // a fixture no part paints

    QStringList shown;
    for (int tick = 1; tick <= 300; ++tick) {
        // ProcessSceneStep(1) plays only step 1 and never advances CurrentStep, at full level
        // despite StepFade 2.
        rig.processor.ProcessSceneStep(1);
        if (tick == 1 || tick == 25 || tick == 26 || tick == 300)
            shown << rig.shown(0);
    }
    // Full level from the first tick (no step fade), colours changing on the part's own timer.
    QCOMPARE(shown, (QStringList{rgb(0, 0, 255), rgb(0, 0, 255), rgb(0, 255, 0), rgb(0, 255, 0)}));
    // Fixture 1's RGB type shows green but keeps the 9 it was given in white.
    QCOMPARE(rig.shown(1), levelsText(ComponentLevels{0, 255, 0, 9, 0, 0, 0, 0}));
    QCOMPARE(rig.shown(2), levelsText(TOrvantaZELProcessScene::FixtureLevels{7, 7, 7, 7, 7, 7, 7, 7}));
    QCOMPARE(rig.state().CurrentStep, 0);
    QCOMPARE(rig.state().StepCounter, 0);
    QCOMPARE(rig.partState(0).Counter, 0); // the other step stood still
}

void TestProcessTiming::startBeginsClean() {
    SceneRig rig;
    playSteps(rig, {kRed, kBlue}, 1, 1);
    rig.part(0).Effect = seAlternateColors;
    // Scene 7 gets a counter, so the check shows Start clears all of ProcessData and not just
    // scene 0.
    rig.store->ProcessData.ZELScenes[7].StepCounter = 5;
    rig.tick(40);

    rig.processor.Start(SceneRig::kScene);
    static const ZELPROCESSDATA cleared{};
    // Compared byte for byte with a value-initialised ZELPROCESSDATA.
    QCOMPARE(std::memcmp(&rig.store->ProcessData, &cleared, sizeof cleared), 0);
    for (int f = 0; f < kFixtureCount; ++f)
        QCOMPARE(rig.processor.Fixtures[f], TOrvantaZELProcessScene::FixtureLevels{});
}
