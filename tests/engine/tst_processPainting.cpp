/*
 * Checks how one tick turns parts into fixture levels: which channel letters take which colour
 * component, how the selected groups form the fixture sequence, which part wins when two paint one
 * fixture, and that idle parts paint nothing. matchesPlainPainter plays 150 random scenes, one
 * ProcessSceneStep at a time, against paintPlainly. tickAllocatesNothing counts heap allocations
 * over a worst-case scene. The tests edit the rig's data after its constructor called Start and
 * then tick, so the processor reads each edit on the next tick.
 */
#include "tst_engine.h"

#include "allocationCounter.h"
#include "plainPainter.h"
#include "sceneRig.h"
#include "worstCaseScene.h"

#include <QTest>

#include <random>

using namespace zel;
using namespace zelrtest;

namespace {

// Rows of fixtures 0 to count−1, compared as one list so a failure shows each fixture.
QStringList shownFixtures(SceneRig& rig, int count) {
    QStringList shown;
    for (int f = 0; f < count; ++f)
        shown << rig.shown(f);
    return shown;
}

// Like setGroup but from a QList, because the fetched members arrive as one. Clearing first drops
// the group's earlier members.
void setMembers(ZELDATA& data, int group, const QList<int>& fixtures) {
    data.ZELGroups[group] = {};
    for (int f : fixtures)
        setMember(data.ZELGroups[group], f, true);
}

} // namespace

void TestProcessPainting::channelLetters_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("channelCount");
    QTest::addColumn<int>("fixtureType");
    QTest::addColumn<QList<int>>("expected"); // from the colour 100 50 200 70 90 10 20 30
    // Each upper-case letter drives its own component wherever it stands, so the reversed order
    // still yields every level in component order.
    QTest::newRow("all eight, any order") << "LYUAWBGR" << 8 << 1 << QList<int>{100, 50, 200, 70, 90, 10, 20, 30};
    QTest::newRow("colours and a dimmer") << "RGBD" << 4 << 1 << QList<int>{100, 50, 200, 0, 0, 0, 0, 0};
    QTest::newRow("no colour letter") << "DSEPVCTX" << 8 << 1 << QList<int>(8, 0);
    // A repeated letter drives the same component again, and X drives none.
    QTest::newRow("a letter twice") << "RXR" << 3 << 1 << QList<int>{100, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("lower case is no colour") << "rgbW" << 4 << 1 << QList<int>{0, 0, 0, 70, 0, 0, 0, 0};
    QTest::newRow("cyan and lime") << "YL" << 2 << 1 << QList<int>{0, 0, 0, 0, 0, 0, 20, 30};
    // ChannelCount limits how many letters are read, so only R and G count.
    QTest::newRow("count shorter than the letters") << "RGBW" << 2 << 1 << QList<int>{100, 50, 0, 0, 0, 0, 0, 0};
    // A count past the stored letters reads no further than the three given.
    QTest::newRow("count beyond the field") << "RGB" << 200 << 1 << QList<int>{100, 50, 200, 0, 0, 0, 0, 0};
    // Fixture 0 names type 9, and none of its components are painted.
    QTest::newRow("type number beyond the table") << "RGB" << 3 << 9 << QList<int>(8, 0);
}

void TestProcessPainting::channelLetters() {
    QFETCH(QString, letters);
    QFETCH(int, channelCount);
    QFETCH(int, fixtureType);
    QFETCH(QList<int>, expected);
    SceneRig rig;
    // The row's letters go into type 1 and fixture 0 points at it; fixtures 1 and 2 stay on the
    // all-colour type 0.
    addFixtureType(rig.data(), 1, letters.toLatin1().constData());
    rig.data().ZELFixtureTypes[1].ChannelCount = static_cast<Byte>(channelCount);
    rig.data().ZELFixtures[0].FixtureType = static_cast<Byte>(fixtureType);
    // kDim has a different level in every component, so each expected level shows which component
    // fed it.
    setColors(rig.part(), {kDim});

    rig.tick();
    QCOMPARE(rig.shown(0), levelsText(expected));
}

void TestProcessPainting::fixtureCountedTwice_data() {
    QTest::addColumn<int>("firstGroup");
    QTest::addColumn<QList<int>>("firstMembers");
    QTest::addColumn<int>("secondGroup");
    QTest::addColumn<QList<int>>("secondMembers");
    QTest::addColumn<QList<int>>("colors"); // shown by fixtures 0 to 2
    // The sequence is 0, 1, 2 from group 0, then 1 from group 1, coloured red, blue, green, red by
    // position; fixture 1 keeps its later red.
    QTest::newRow("two low groups") << 0 << QList<int>{0, 1, 2} << 1 << QList<int>{1}
                                    << QList<int>{kRed, kRed, kGreen};
    // Group 2 counts before group 9, which sits in GroupsHigh, so fixture 2's fourth position
    // repaints it red.
    QTest::newRow("low groups before high groups") << 2 << QList<int>{0, 1, 2} << 9 << QList<int>{2}
                                                   << QList<int>{kRed, kBlue, kRed};
    // The rig never added fixtures 5 and 7, so they are free slots that take no position. The
    // sequence is 0, 1, 2, 1, and fixture 1 ends red.
    QTest::newRow("a free slot takes no position") << 0 << QList<int>{0, 5, 1, 2} << 15 << QList<int>{1, 7}
                                                   << QList<int>{kRed, kRed, kGreen};
}

void TestProcessPainting::fixtureCountedTwice() {
    QFETCH(int, firstGroup);
    QFETCH(QList<int>, firstMembers);
    QFETCH(int, secondGroup);
    QFETCH(QList<int>, secondMembers);
    QFETCH(QList<int>, colors);
    SceneRig rig;
    setMembers(rig.data(), firstGroup, firstMembers);
    setMembers(rig.data(), secondGroup, secondMembers);
    // Both groups go into one part, so their members make a single sequence.
    selectGroups(rig.part(), {firstGroup, secondGroup});
    setColors(rig.part(), {kRed, kBlue, kGreen});

    rig.tick();
    QStringList expected;
    for (int c : colors)
        expected << levelsText(ComponentsOf(rig.data().ZELColors[c]));
    QCOMPARE(shownFixtures(rig, 3), expected);

    // The same sequence drawn from by random points: N counts the fixture twice.
    QList<int> highest;
    // Random points ask for a draw bounded by the sequence length: 4 positions for 3 fixtures.
    rig.processor.SetRandomSource([&](int high) {
        highest << high;
        return 0;
    });
    rig.part().Effect = seRandomPoints;
    // Three ticks at colour time 1 reach the first draw.
    rig.tick(3);
    QCOMPARE(highest, QList<int>{4});
}

void TestProcessPainting::laterPartWins() {
    SceneRig rig;
    setGroup(rig.data(), 1, {1});
    setGroup(rig.data(), 2, {2});
    // Three parts in one step, each painting group p in its own colour; group 0 still holds all
    // three fixtures.
    rig.scene().Steps[0].PartCount = 3;
    const int colors[] = {kRed, kBlue, kGreen};
    for (int p = 0; p < 3; ++p) { // part p paints group p
        setColors(rig.part(0, p), {colors[p]});
        selectGroups(rig.part(0, p), {p});
    }

    // Parts paint in order, so parts 1 and 2 overwrite fixtures 1 and 2 after part 0's red.
    rig.tick();
    QCOMPARE(shownFixtures(rig, 3), (QStringList{rgb(255, 0, 0), rgb(0, 0, 255), rgb(0, 255, 0)}));

    // The same parts in the other order: the part painting all three fixtures now comes last.
    std::swap(rig.part(0, 0), rig.part(0, 2));
    // After the swap the red part that covers all fixtures paints last and hides the others.
    rig.tick();
    QCOMPARE(shownFixtures(rig, 3), (QStringList{rgb(255, 0, 0), rgb(255, 0, 0), rgb(255, 0, 0)}));
}

void TestProcessPainting::idlePartsPaintNothing_data() {
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("withColors");
    // Effects 6 and 255 lie outside the six effects and, like an empty colour list, leave the part
    // idle.
    QTest::newRow("effect 6") << 6 << true;
    QTest::newRow("effect 255") << 255 << true;
    QTest::newRow("no colour") << int(seAlternateColors) << false;
    QTest::newRow("no colour, random points") << int(seRandomPoints) << false;
}

void TestProcessPainting::idlePartsPaintNothing() {
    QFETCH(int, effect);
    QFETCH(bool, withColors);
    SceneRig rig;
    setColors(rig.part(0, 0), {kWhite});
    rig.scene().Steps[0].PartCount = 2;
    ZELSCENEPART& idle = rig.part(0, 1);
    // An empty list fills every slot with kNoColor; rows with colours then set red and blue.
    setColors(idle, {});
    if (withColors)
        setColors(idle, {kRed, kBlue});
    selectGroups(idle, {0});
    idle.Effect = static_cast<Byte>(effect);
    int draws = 0;
    // Counts calls, so the test can show an idle random-points part never draws.
    rig.processor.SetRandomSource([&](int) { return ++draws; });

    // For an active part, 60 ticks would span two colour changes and many draw periods.
    rig.tick(60);
    const QString white = levelsText(ComponentLevels{0, 0, 0, 255, 0, 0, 0, 0});
    // Only part 0's white shows: the idle part neither darkens nor recolours, and its counters
    // stay 0.
    QCOMPARE(shownFixtures(rig, 3), (QStringList{white, white, white}));
    QCOMPARE(rig.partState(0, 1).Counter, 0);
    QCOMPARE(rig.partState(0, 1).ColorIndex, 0);
    QCOMPARE(draws, 0);
}

// Random small scenes with overlapping groups, free slots, odd fixture types and every effect,
// played tick by tick and compared with the plain painter.
void TestProcessPainting::matchesPlainPainter() {
    // A fixed seed makes every scene repeatable, so a reported sceneNo and tick can be replayed.
    std::mt19937 random(20240611);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Upper-case colour letters, upper-case letters that drive no colour, and lower-case r and g.
    const char letters[] = "RGBWAUYLDSEPVCTXrg";

    for (int sceneNo = 0; sceneNo < 150; ++sceneNo) {
        SceneRig rig;
        ZELDATA& data = rig.data();
        for (int t = 0; t < kFixtureTypeCount; ++t) {
            QByteArray type;
            // Each type gets 0 to 8 letters. One type in six also gets a random ChannelCount from
            // 0 to 255, short of or past its letters.
            for (int i = below(9); i > 0; --i)
                type += letters[below(sizeof letters - 1)];
            addFixtureType(data, t, type.constData());
            if (below(6) == 0)
                data.ZELFixtureTypes[t].ChannelCount = static_cast<Byte>(below(256));
        }
        for (int c = 0; c < kColorCount; ++c)
            addColor(data, c, {below(256), below(256), below(256), below(256), below(256), below(256), below(256),
                               below(256)});
        addFixtures(data, 0, 24, 0);
        for (int f = 0; f < 24; ++f) {
            // Types 0 to 9 are picked at random, and one fixture in five loses its name and
            // becomes a free slot that groups may still list.
            data.ZELFixtures[f].FixtureType = static_cast<Byte>(below(10));
            if (below(5) == 0)
                data.ZELFixtures[f].Name[0] = 0;
        }
        // Fixture 600, of type 2, lies far from the others, so sequences jump across the fixture
        // table.
        addFixtures(data, 600, 1, 2);
        for (int g = 0; g < kGroupCount; ++g) {
            data.ZELGroups[g] = {};
            // Each group takes each fixture, free slots included, with chance one in three.
            for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 600})
                if (below(3) == 0)
                    setMember(data.ZELGroups[g], f, true);
        }
        ZELSCENESTEP& step = rig.scene().Steps[0];
        // 1 to 6 parts are played, but every slot in Parts is filled, so slots past PartCount hold
        // data too.
        step.PartCount = static_cast<Byte>(1 + below(6));
        for (ZELSCENEPART& part : step.Parts) {
            setColors(part, {});
            const int colorCount = below(9);
            for (int i = 0; i < colorCount; ++i)
                part.Colors[i] = static_cast<Byte>(below(12) == 0 ? kNoColor : below(kColorCount));
            part.GroupsLow = static_cast<Byte>(below(256));
            part.GroupsHigh = static_cast<Byte>(below(256));
            // Effects 0 to 7, so 6 and 7 give idle parts.
            part.Effect = static_cast<Byte>(below(8));
            part.EffectParameter = static_cast<Byte>(below(13));
            part.FadeTime = static_cast<Byte>(below(4));
            part.ColorTime = static_cast<Byte>(below(3));
        }
        // The processor's draws come from the same seeded generator, so the whole scene stays
        // reproducible.
        rig.processor.SetRandomSource([&](int high) { return std::uniform_int_distribution<int>(0, high)(random); });
        rig.processor.Start(SceneRig::kScene);

        for (int tick = 0; tick < 80; ++tick) {
            // expected starts as the previous output, so fixtures no part paints keep their levels
            // on both sides.
            Output expected = rig.processor.Fixtures;
            rig.processor.ProcessSceneStep(0);
            // paintPlainly reads the counters the processor has just moved, so only the painting
            // is compared, not the timing.
            paintPlainly(data, rig.state(), 0, kFullLevel, expected);
            if (expected != rig.processor.Fixtures)
                QFAIL(qPrintable(QStringLiteral("scene %1, tick %2 painted differently").arg(sceneNo).arg(tick)));
        }
    }
}

void TestProcessPainting::tickAllocatesNothing() {
    auto store = std::make_unique<TOrvantaZELData>();
    buildWorstCaseScene(*store, 3);
    TOrvantaZELProcessScene processor(*store);
    // Scene 3 is the one buildWorstCaseScene filled.
    processor.Start(3);

    // The counter sees allocations at all: a pointer kept in a volatile cannot be optimised away.
    static std::vector<int>* volatile kept = nullptr;
    const std::size_t probe = allocationCount();
    kept = new std::vector<int>(8);
    delete kept;
    // Without this check a count of 0 below could come from a counter that sees nothing.
    QVERIFY(allocationCount() > probe);

    const std::size_t before = allocationCount();
    for (int tick = 0; tick < 8 * 51; ++tick) // every step of the scene
        processor.ProcessScene();
    // Then ProcessSceneStep on each step index in turn.
    for (int tick = 0; tick < 60; ++tick)
        processor.ProcessSceneStep(tick % kStepCount);
    QCOMPARE(allocationCount() - before, std::size_t{0});
}
