/*
 * Plays one-part scenes on the rig and checks what effects 0 to 5 show and how their counters
 * move. Each test builds a SceneRig, edits its part and calls Start again, and tick() runs
 * ProcessScene once per call. At colour time 1 the expected rows work out to P = 25 ticks per
 * colour. Rows are written with rgb() or full(), so a failed QCOMPARE prints whole rows. Random
 * points take their draws from a source given to SetRandomSource, scripted or fixed here so that
 * their timing and painting can be predicted.
 */
#include "tst_engine.h"

#include "sceneRig.h"

#include <QSet>
#include <QTest>

using namespace zel;
using namespace zelrtest;

namespace {

// One part on group 0 playing `effect` with the given colours.
void playPart(SceneRig& rig, int effect, std::initializer_list<int> colors, int colorTime = 1, int parameter = 0) {
    // setColors fills every unused slot with kNoColor, so the rig's default red never lingers past
    // the given list.
    setColors(rig.part(), colors);
    rig.part().Effect = static_cast<Byte>(effect);
    rig.part().ColorTime = static_cast<Byte>(colorTime);
    rig.part().EffectParameter = static_cast<Byte>(parameter);
    // Restarts the scene so the edited part plays from tick 0.
    rig.processor.Start(SceneRig::kScene);
}

// How a colour shows on the rig's all-colour fixtures at full level.
QString full(SceneRig& rig, int color) { return levelsText(ComponentsOf(rig.data().ZELColors[color])); }

// Rows of fixtures 0 to count−1 in order, compared as one list so a failure shows every fixture.
QStringList shownFixtures(SceneRig& rig, int count) {
    QStringList shown;
    for (int f = 0; f < count; ++f)
        shown << rig.shown(f);
    return shown;
}

// Plays draws from a fixed list (then 0) and notes the tick and the highest value asked for.
struct ScriptedDraws {
    QList<int> values;
    QList<int> highest;
    int next = 0;
    // Records every bound asked for, even past the script's end, so a test can check how many
    // draws happened and with what high value.
    int operator()(int high) {
        highest << high;
        // Past the script it answers 0, which the random-points tests expect to light no fixture.
        return next < values.size() ? values[next++] : 0;
    }
};

} // namespace

void TestProcessEffects::gradient_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<int>>("colors");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("expected");
    const QList<int> redBlue{kRed, kBlue};
    // Counter 10 of P = 25 puts fixture 0 at 10/25 from red to blue (blue 255·10/25 = 102, red
    // 153). Parameter 5 moves each next fixture 5 ticks on, to 15/25 and 20/25.
    QTest::newRow("effect 3, counter 10") << 3 << redBlue << 5 << 10
                                          << QStringList{rgb(153, 0, 102), rgb(102, 0, 153), rgb(51, 0, 204)};
    // Effect 4 runs the other way: fixture 0 is full blue and each next fixture is 51 less blue.
    QTest::newRow("effect 4, counter 10") << 4 << redBlue << 5 << 10
                                          << QStringList{rgb(0, 0, 255), rgb(51, 0, 204), rgb(102, 0, 153)};
    // Parameter 20 with three colours pushes fixture 1 past blue into the blue-to-green blend
    // (green 51) and fixture 2 onto green itself.
    QTest::newRow("effect 3, phases past one period")
        << 3 << QList<int>{kRed, kBlue, kGreen} << 20 << 10
        << QStringList{rgb(153, 0, 102), rgb(0, 51, 204), rgb(0, 255, 0)};
    // At tick 30 the first colour change has already happened, so these blends belong to the next
    // colour period.
    QTest::newRow("effect 4, second colour period")
        << 4 << redBlue << 5 << 30 << QStringList{rgb(193, 0, 62), rgb(142, 0, 113), rgb(91, 0, 164)};
    // After one tick the expected levels fit a + (b − a)·1/25 with the quotient truncated toward
    // zero: blue 255/25 = 10, red 255 − 10 = 245 rather than 244.
    QTest::newRow("blend truncated toward zero") << 3 << redBlue << 0 << 1
                                                 << QStringList{rgb(245, 0, 10), rgb(245, 0, 10), rgb(245, 0, 10)};
}

void TestProcessEffects::gradient() {
    QFETCH(int, effect);
    QFETCH(QList<int>, colors);
    QFETCH(int, parameter);
    QFETCH(int, ticks);
    QFETCH(QStringList, expected);
    SceneRig rig;
    // The colours come from a QList, so they are copied by hand instead of through setColors'
    // initializer_list.
    std::fill(std::begin(rig.part().Colors), std::end(rig.part().Colors), kNoColor);
    for (int i = 0; i < colors.size(); ++i)
        rig.part().Colors[i] = static_cast<Byte>(colors[i]);
    rig.part().Effect = static_cast<Byte>(effect);
    rig.part().ColorTime = 1;
    rig.part().EffectParameter = static_cast<Byte>(parameter);
    rig.processor.Start(SceneRig::kScene);

    rig.tick(ticks);
    QCOMPARE(shownFixtures(rig, 3), expected);
}

void TestProcessEffects::fixedColorsSpreadAndStay() {
    SceneRig rig;
    // Fixed colours cycle the list over the fixtures as red, blue, red, and no timer runs: 200
    // more ticks change neither the rows nor either counter.
    playPart(rig, seFixedColors, {kRed, kBlue});
    const QStringList spread{rgb(255, 0, 0), rgb(0, 0, 255), rgb(255, 0, 0)};
    rig.tick();
    QCOMPARE(shownFixtures(rig, 3), spread);
    rig.tick(200);
    QCOMPARE(shownFixtures(rig, 3), spread);
    QCOMPARE(rig.partState().Counter, 0);
    QCOMPARE(rig.partState().ColorIndex, 0);
}

void TestProcessEffects::alternateColorsRuns_data() {
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("colors"); // per fixture 0 to 6
    // The parameter is the run length: fixtures 0 and 1 take red, 2 and 3 blue, 4 and 5 green, and
    // fixture 6 starts the list again.
    QTest::newRow("runs of 2") << 2 << 1 << QList<int>{kRed, kRed, kBlue, kBlue, kGreen, kGreen, kRed};
    QTest::newRow("0: all one colour") << 0 << 1 << QList<int>(7, kRed);
    // After 26 ticks the colour index has moved from red to blue, and with parameter 0 every
    // fixture follows.
    QTest::newRow("0: all move on together") << 0 << 26 << QList<int>(7, kBlue);
    // The colour change makes the runs start from blue instead of red.
    QTest::newRow("runs of 3 after a change") << 3 << 26
                                              << QList<int>{kBlue, kBlue, kBlue, kGreen, kGreen, kGreen, kRed};
}

void TestProcessEffects::alternateColorsRuns() {
    QFETCH(int, parameter);
    QFETCH(int, ticks);
    QFETCH(QList<int>, colors);
    SceneRig rig;
    // Fixtures 3 to 6 of the all-colour type join 0 to 2, so the sequence has seven positions.
    addFixtures(rig.data(), 3, 4, 0);
    setGroup(rig.data(), 0, {0, 1, 2, 3, 4, 5, 6});
    playPart(rig, seAlternateColors, {kRed, kBlue, kGreen}, 1, parameter);

    rig.tick(ticks);
    QStringList expected;
    // The expected rows come from full(), so they hold all eight components of each colour.
    for (int c : colors)
        expected << full(rig, c);
    QCOMPARE(shownFixtures(rig, 7), expected);
}

void TestProcessEffects::colorHeldForPTicksThenPPlusOne_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("colorTime");
    QTest::addColumn<int>("p"); // colour time in ticks
    QTest::newRow("effect 1, 1 s") << 1 << 1 << 25;
    QTest::newRow("effect 1, 0 plays as 1 s") << 1 << 0 << 25;
    QTest::newRow("effect 2, 2 s") << 2 << 2 << 50;
    QTest::newRow("effect 3, 3 s") << 3 << 3 << 75;
    QTest::newRow("effect 4, 1 s") << 4 << 1 << 25;
}

void TestProcessEffects::colorHeldForPTicksThenPPlusOne() {
    QFETCH(int, effect);
    QFETCH(int, colorTime);
    QFETCH(int, p);
    SceneRig rig;
    playPart(rig, effect, {kRed, kBlue, kGreen}, colorTime);

    QList<int> changedAt;
    QList<int> indexes;
    // Runs long enough for three colour changes, noting each tick on which the index moves and its
    // new value.
    for (int tick = 1; tick <= 3 * p + 3; ++tick) {
        const int before = rig.partState().ColorIndex;
        rig.tick();
        if (rig.partState().ColorIndex != before) {
            changedAt << tick;
            indexes << rig.partState().ColorIndex;
        }
    }
    // The first change comes on tick p+1, so the first colour shows for p ticks and each later one
    // for p+1. With p = 25 the index moves on ticks 26, 52 and 78 and wraps from 2 back to 0.
    QCOMPARE(changedAt, (QList<int>{p + 1, 2 * p + 2, 3 * p + 3}));
    QCOMPARE(indexes, (QList<int>{1, 2, 0}));
}

void TestProcessEffects::fadeBetweenColors() {
    SceneRig rig;
    playPart(rig, seAlternateColorsFade, {kRed, kBlue}, 2, 2); // P = 50; runs of two fixtures
    rig.part().FadeTime = 1;                                    // F = 25

    QStringList fixture0;
    QStringList fixture2;
    // Samples mid-fade (10), the fade's end (25), the last tick before the change (50), the first
    // tick after it (51) and 10 ticks into the next fade (61).
    for (int tick = 1; tick <= 61; ++tick) {
        rig.tick();
        if (tick == 10 || tick == 25 || tick == 50 || tick == 51 || tick == 61) {
            fixture0 << rig.shown(0);
            fixture2 << rig.shown(2);
        }
    }
    // Fades over the first 25 ticks, holds the second colour, carries on from it without a jump.
    QCOMPARE(fixture0, (QStringList{rgb(153, 0, 102), rgb(0, 0, 255), rgb(0, 0, 255), rgb(0, 0, 255),
                                    rgb(102, 0, 153)}));
    // Fixture 2 begins the second run of two, so it plays the same fades with the colours swapped.
    QCOMPARE(fixture2, (QStringList{rgb(102, 0, 153), rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0),
                                    rgb(153, 0, 102)}));
}

void TestProcessEffects::fadeCutOffAtColorChange() {
    SceneRig rig;
    playPart(rig, seAlternateColorsFade, {kRed, kBlue}, 1); // P = 25
    rig.part().FadeTime = 2;                                 // F = 50: longer than the colour lasts

    // Tick 25 is halfway through the 50-tick fade: blue 255·25/50 = 127 and red 255 − 127 = 128.
    rig.tick(25);
    QCOMPARE(rig.shown(0), rgb(128, 0, 127));
    // Tick 26 changes colour and drops the unfinished fade, so fixture 0 shows pure blue, not a
    // blend.
    rig.tick();
    QCOMPARE(rig.shown(0), rgb(0, 0, 255));
}

void TestProcessEffects::randomPointsTiming_data() {
    QTest::addColumn<int>("colorTime");
    QTest::addColumn<int>("period");
    QTest::newRow("1 s") << 1 << 3;
    QTest::newRow("0 plays as 1 s") << 0 << 3;
    QTest::newRow("4 s") << 4 << 11;
    QTest::newRow("9 s") << 9 << 23;
    QTest::newRow("10 s") << 10 << 26;
}

void TestProcessEffects::randomPointsTiming() {
    QFETCH(int, colorTime);
    QFETCH(int, period);
    SceneRig rig;
    playPart(rig, seRandomPoints, {kRed}, colorTime);
    QList<int> drawnAt;
    int tick = 0;
    // The source answers high and logs the current tick; tick is captured by reference, so the
    // lambda sees the loop's value.
    rig.processor.SetRandomSource([&](int high) {
        drawnAt << tick;
        return high;
    });

    for (tick = 1; tick <= 3 * period; ++tick)
        rig.tick();
    // A draw falls on the last tick of each period and on no other tick.
    QCOMPARE(drawnAt, (QList<int>{period, 2 * period, 3 * period}));
}

void TestProcessEffects::randomPointsPainting() {
    SceneRig rig;
    setColors(rig.part(0), {kWhite}); // part 0 lights every fixture ...
    // PartCount 2 brings part 1 into play over part 0, which keeps the rig's white on group 0.
    rig.scene().Steps[0].PartCount = 2;
    ZELSCENEPART& dots = rig.part(0, 1); // ... and part 1 darkens all but its point
    setColors(dots, {kRed, kBlue});
    selectGroups(dots, {0});
    dots.Effect = seRandomPoints;
    dots.ColorTime = 1;
    // The draws 2, 0 and 3 are answered on ticks 3, 6 and 9; any later draw gets 0.
    ScriptedDraws draws{{2, 0, 3}, {}};
    rig.processor.SetRandomSource(std::ref(draws));
    rig.processor.Start(SceneRig::kScene);

    const QString dark = rgb(0, 0, 0);
    // Before the first draw the point is 0, so part 1 darkens all three fixtures over part 0's
    // white.
    rig.tick(2);
    QCOMPARE(shownFixtures(rig, 3), (QStringList{dark, dark, dark}));
    // Draw 2 lights the sequence's second position, fixture 1.
    rig.tick();
    QCOMPARE(shownFixtures(rig, 3), (QStringList{dark, rgb(0, 0, 255), dark})); // the colour moved on with the draw
    rig.tick(3);
    QCOMPARE(shownFixtures(rig, 3), (QStringList{dark, dark, dark})); // a draw of 0 lights none
    // The third draw moves the colour on once more, from red back to blue.
    rig.tick(3);
    QCOMPARE(shownFixtures(rig, 3), (QStringList{dark, dark, rgb(0, 0, 255)}));
    // Every draw is asked with high 3, the number of fixtures in the sequence.
    QCOMPARE(draws.highest, (QList<int>{3, 3, 3}));
}

void TestProcessEffects::randomPointsDefaultSourceCoversRange() {
    SceneRig rig;
    playPart(rig, seRandomPoints, {kRed}, 1);
    QSet<int> points;
    for (int tick = 1; tick <= 300; ++tick) {
        rig.tick();
        // At colour time 1 a draw falls every third tick, so this samples the point after each of
        // 100 draws.
        if (tick % 3 == 0)
            points << rig.partState().RandomPoint;
    }
    // 100 draws from 0 to 3: missing one of them by chance has a probability near 1e-12.
    QCOMPARE(points, (QSet<int>{0, 1, 2, 3}));
}

void TestProcessEffects::colorIndexBeyondShortenedList() {
    SceneRig rig;
    playPart(rig, seRandomPoints, {kRed, kBlue, kGreen}, 1);
    // A fixed draw of 1 each period: after two periods (6 ticks) the index is at 2.
    rig.processor.SetRandomSource([](int) { return 1; });
    rig.tick(6);
    QCOMPARE(rig.partState().ColorIndex, 2);

    // The list shrinks to one entry while the index is still 2; the next tick still paints a
    // listed colour, blue.
    setColors(rig.part(), {kBlue}); // edited while playing
    rig.tick();
    QCOMPARE(rig.shown(0), rgb(0, 0, 255));
    // The draw on tick 9 brings the index back into range at 0.
    rig.tick(2);
    QCOMPARE(rig.partState().ColorIndex, 0);
    QCOMPARE(rig.shown(0), rgb(0, 0, 255));
}

void TestProcessEffects::unpackedColorListPlaysValidEntries() {
    SceneRig rig;
    // kNoColor and 200 are passed over, so effect 0 spreads the list like red, blue alone: red,
    // blue, red.
    setColors(rig.part(), {kRed, kNoColor, 200, kBlue});
    rig.processor.Start(SceneRig::kScene);
    rig.tick();
    QCOMPARE(shownFixtures(rig, 3), (QStringList{rgb(255, 0, 0), rgb(0, 0, 255), rgb(255, 0, 0)}));
}
