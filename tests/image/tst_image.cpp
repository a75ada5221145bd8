/*
 * Unit tests for the image's byte-level helpers and for the store's record edits. TestImageLayout
 * covers fixed-width Latin-1 name fields, the two-byte DMX address, the mapping of offsets to
 * 128-byte pages, and the free-slot and group-bit helpers. TestSceneRecords works on a store made
 * without a folder. It checks how clearing a scene, deleting a step or a part, and exchanging
 * schedulers rewrite whole records in Data, and that ClearProcessData resets only ProcessData. The
 * unnamed-namespace helpers stamp steps and parts with their own numbers, so the tests can see
 * which record ended up where.
 */
#include "tst_image.h"

#include "classOrvantaZELData.h"
#include "fixedText.h"

#include <QTest>

#include <cstring>
#include <memory>

using namespace zel;

// --- Layout helpers ------------------------------------------------------------------------------

void TestImageLayout::fixedText_data() {
    // Columns: the text to write, the field width, the exact bytes expected in the field, and what
    // reading them back gives.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    // Shorter names are padded with zero bytes up to the width.
    QTest::newRow("short, zero-padded") << "Fix1" << 8 << QByteArray("Fix1\0\0\0\0", 8) << "Fix1";
    // A name that exactly fills the field gets no terminating zero, so the reader has to stop at
    // the width.
    QTest::newRow("exactly full, no terminator") << "ABCDEFGHIJKLM" << 13 << QByteArray("ABCDEFGHIJKLM")
                                                 << "ABCDEFGHIJKLM";
    // A longer name is cut at the width without any error.
    QTest::newRow("one too long is cut") << "ABCDEFGHIJKLMN" << 13 << QByteArray("ABCDEFGHIJKLM") << "ABCDEFGHIJKLM";
    QTest::newRow("empty") << "" << 4 << QByteArray(4, '\0') << "";
    // Characters up to U+00FF are stored as one Latin-1 byte each, so ç becomes 0xE7.
    QTest::newRow("latin-1 kept") << QString::fromUtf8("Março") << 8 << QByteArray("Mar\xE7o\0\0\0", 8)
                                  << QString::fromUtf8("Março");
    // U+0141 is stored as its low byte 0x41, which reads back as A.
    QTest::newRow("above U+00FF keeps low byte") << QString(QChar(0x0141)) << 2 << QByteArray("A\0", 2) << "A";
}

void TestImageLayout::fixedText() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    // A guard byte after the field proves nothing is written past its width.
    QByteArray field(width + 1, '\x5A');
    WriteFixedText(text, reinterpret_cast<Byte*>(field.data()), width);
    QCOMPARE(field.left(width), bytes);
    // The guard byte still reads 0x5A, so the writer touched only width bytes.
    QCOMPARE(field.at(width), '\x5A');
    QCOMPARE(ReadFixedText(reinterpret_cast<const Byte*>(field.constData()), width), readBack);
}

void TestImageLayout::fixedTextStopsAtFirstZero() {
    const Byte field[6] = {'A', 'B', 0, 'C', 'D', 0};
    // The one-argument form takes the whole six-byte array, yet it stops at the first zero and
    // ignores the CD after it.
    QCOMPARE(ReadFixedText(field), QString("AB"));
}

void TestImageLayout::clearFixedBytes() {
    Byte field[5] = {1, 2, 3, 4, 5};
    // Only the first four bytes are zeroed; the untouched fifth byte shows the count is honoured.
    ClearFixedBytes(field, 4);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(field), 5), QByteArray("\0\0\0\0\5", 5));
}

void TestImageLayout::address_data() {
    QTest::addColumn<int>("universe");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    // An address is universe*512 plus a channel from 1 to 512, stored low byte first. For example,
    // 513 = 1*512+1 = 0x0201 gives bytes 01 02, and 4096 = 7*512+512 = 0x1000 gives bytes 00 10.
    QTest::newRow("first channel") << 0 << 1 << 1 << QByteArray("\x01\x00", 2);
    QTest::newRow("universe 0 channel 512") << 0 << 512 << 512 << QByteArray("\x00\x02", 2);
    QTest::newRow("universe 1 channel 1") << 1 << 1 << 513 << QByteArray("\x01\x02", 2);
    QTest::newRow("universe 7 channel 512") << 7 << 512 << 4096 << QByteArray("\x00\x10", 2);
}

void TestImageLayout::address() {
    QFETCH(int, universe);
    QFETCH(int, channel);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeAddress(universe, channel), address);
    // Decoding gives back the same pair, so channel 512 stays in its universe instead of rolling
    // into the next one.
    QVERIFY(decodeAddress(address) == (DmxChannel{universe, channel}));
    ZELFIXTURE fixture{};
    setFixtureAddress(fixture, address);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(fixture.Address), 2), bytes);
    QCOMPARE(fixtureAddress(fixture), address);
}

void TestImageLayout::pageOfOffset() {
    QCOMPARE(zel::pageOfOffset(0), 0);
    QCOMPARE(zel::pageOfOffset(127), 0);
    QCOMPARE(zel::pageOfOffset(128), 1);
    // Pages are 128 bytes: 131040/128 = 1023.75 falls in page 1023, and 131071 is the last byte of
    // that page.
    QCOMPARE(zel::pageOfOffset(131040), 1023);
    QCOMPARE(zel::pageOfOffset(131071), 1023);
    // A scene spans nine pages, sharing the first and last with its neighbours.
    const PageRange scene5 = pagesOf(offsetof(ZELDATA, ZELScenes) + 5 * 1024, 1024);
    // Scene 5 begins in page 127+40 = 167 and its 1024 bytes end in page 175. The scenes table
    // therefore starts part-way into page 127, and each scene covers eight pages plus one shared
    // page.
    QCOMPARE(scene5.first, 127 + 8 * 5);
    QCOMPARE(scene5.last, 135 + 8 * 5);
}

void TestImageLayout::freeSlots() {
    // make_unique value-initialises ZELDATA, so every table starts all zero and fully free.
    auto image = std::make_unique<ZELDATA>();
    QCOMPARE(firstFreeSlot(image->ZELColors), 0);
    // A colour whose name starts with a zero byte is free even with levels set.
    image->ZELColors[0].Red = 255;
    QCOMPARE(firstFreeSlot(image->ZELColors), 0);
    WriteFixedText("A", image->ZELColors[0].Name);
    WriteFixedText("B", image->ZELColors[2].Name);
    // The gap at slot 1 is found before the used slot 2, while usedCount counts used slots
    // wherever they sit.
    QCOMPARE(firstFreeSlot(image->ZELColors), 1);
    QCOMPARE(usedCount(image->ZELColors), 2);
    // Fixture types are judged by ChannelCount instead of a name, so slot 3 alone counts as used.
    image->ZELFixtureTypes[3].ChannelCount = 1;
    QCOMPARE(usedCount(image->ZELFixtureTypes), 1);
    for (auto& type : image->ZELFixtureTypes)
        type.ChannelCount = 3;
    // -1 means that no slot in the table is free.
    QCOMPARE(firstFreeSlot(image->ZELFixtureTypes), -1);

    ZELGROUP group{};
    // Member 9 lives in byte 9/8 = 1 at bit 9%8 = 1, hence 0x02.
    setMember(group, 9, true);
    QCOMPARE(group.Members[1], Byte(0x02));
    QVERIFY(isMember(group, 9));
    QVERIFY(!isMember(group, 8));
    setMember(group, 9, false);
    QCOMPARE(group.Members[1], Byte(0));
}

// --- Scene and scheduler records ---------------------------------------------------------------

namespace {

// Marks every step and part of a scene with its own number so moves are visible.
void numberSteps(TOrvantaZELData& store, int scene, int stepCount) {
    ZELSCENE& s = store.Data.ZELScenes[scene];
    s.StepCount = static_cast<Byte>(stepCount);
    for (int i = 0; i < kStepCount; ++i) {
        // StepTime 100+i marks step i, and Effect 10*i+j marks part j of step i. All kStepCount
        // steps are stamped, not just the first stepCount, so moves past the count also show.
        s.Steps[i].StepTime = static_cast<Byte>(100 + i);
        s.Steps[i].PartCount = 6;
        for (int j = 0; j < kPartCount; ++j)
            s.Steps[i].Parts[j].Effect = static_cast<Byte>(10 * i + j);
    }
}

// A cleared part has every colour place at kNoColor and the twelve bytes starting at GroupsLow all
// zero. Those twelve bytes are read as one run, so the check depends on the fields after GroupsLow
// lying together.
bool isClearedPart(const ZELSCENEPART& part) {
    for (Byte c : part.Colors)
        if (c != kNoColor)
            return false;
    const Byte* rest = &part.GroupsLow;
    for (int i = 0; i < 12; ++i)
        if (rest[i] != 0)
            return false;
    return true;
}

// A cleared step has no time, a part count of one rather than zero, and every part cleared.
bool isClearedStep(const ZELSCENESTEP& step) {
    if (step.StepTime != 0 || step.PartCount != 1)
        return false;
    for (const ZELSCENEPART& part : step.Parts)
        if (!isClearedPart(part))
            return false;
    return true;
}

} // namespace

void TestSceneRecords::clearScene() {
    auto store = std::make_unique<TOrvantaZELData>();
    ZELSCENE& scene = store->Data.ZELScenes[5];
    // Filling the record with 0x77 shows which bytes ClearScene rewrites.
    std::memset(&scene, 0x77, sizeof scene);
    store->ClearScene(5);
    // The cleared scene takes its slot number as Id but still counts as unused.
    QCOMPARE(scene.Id, Byte(5));
    QVERIFY(!isUsed(scene));
    QCOMPARE(ReadFixedText(scene.Name), QString());
    QCOMPARE(scene.StepCount, Byte(0));
    QCOMPARE(scene.StepFade, Byte(0));
    QCOMPARE(scene.Reserved[0] | scene.Reserved[1], 0);
    for (const ZELSCENESTEP& step : scene.Steps)
        QVERIFY(isClearedStep(step));
    // Spare keeps 0x77, so ClearScene writes field by field rather than zeroing the whole record.
    QCOMPARE(scene.Spare[0], Byte(0x77)); // never written
    // The neighbouring scene keeps its zero Id, so only slot 5 is touched.
    QCOMPARE(store->Data.ZELScenes[4].Id, Byte(0));
}

void TestSceneRecords::deleteSceneStep_data() {
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QList<int>>("stepTimesAfter"); // StepTime of steps 0..7, 0 = cleared
    QTest::addColumn<int>("countAfter");
    // Deleting a middle step moves every later step down, up to step 7 even past the step count,
    // and clears step 7. Deleting the last step in use only clears that step and leaves steps 5 to
    // 7 in place.
    QTest::newRow("middle of five") << 5 << 2 << QList<int>{100, 101, 103, 104, 105, 106, 107, 0} << 4;
    QTest::newRow("last in use") << 5 << 4 << QList<int>{100, 101, 102, 103, 0, 105, 106, 107} << 4;
    QTest::newRow("step 7 of eight") << 8 << 7 << QList<int>{100, 101, 102, 103, 104, 105, 106, 0} << 7;
    // StepCount drops by one in every row.
    QTest::newRow("first of two") << 2 << 0 << QList<int>{101, 102, 103, 104, 105, 106, 107, 0} << 1;
}

void TestSceneRecords::deleteSceneStep() {
    QFETCH(int, stepCount);
    QFETCH(int, deleted);
    QFETCH(QList<int>, stepTimesAfter);
    QFETCH(int, countAfter);
    auto store = std::make_unique<TOrvantaZELData>();
    numberSteps(*store, 3, stepCount);
    store->DeleteSceneStep(3, deleted);
    const ZELSCENE& scene = store->Data.ZELScenes[3];
    QCOMPARE(int(scene.StepCount), countAfter);
    for (int i = 0; i < kStepCount; ++i) {
        QCOMPARE(int(scene.Steps[i].StepTime), stepTimesAfter[i]);
        if (stepTimesAfter[i] == 0)
            QVERIFY(isClearedStep(scene.Steps[i]));
        else // whole records moved: the parts travel with their step
            QCOMPARE(int(scene.Steps[i].Parts[5].Effect), 10 * (stepTimesAfter[i] - 100) + 5);
    }
}

void TestSceneRecords::deleteSceneStepPart_data() {
    QTest::addColumn<int>("partCount");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QList<int>>("effectsAfter"); // Effect of parts 0..5 of step 1; -1 = cleared
    QTest::addColumn<int>("countAfter");
    // Parts follow the same rule inside one step. A middle delete shifts all later parts down and
    // clears part 5, while deleting the last part in use clears only it and leaves parts 4 and 5.
    QTest::newRow("middle") << 6 << 1 << QList<int>{10, 12, 13, 14, 15, -1} << 5;
    QTest::newRow("last in use") << 4 << 3 << QList<int>{10, 11, 12, -1, 14, 15} << 3;
    QTest::newRow("part 5") << 6 << 5 << QList<int>{10, 11, 12, 13, 14, -1} << 5;
}

void TestSceneRecords::deleteSceneStepPart() {
    QFETCH(int, partCount);
    QFETCH(int, deleted);
    QFETCH(QList<int>, effectsAfter);
    QFETCH(int, countAfter);
    auto store = std::make_unique<TOrvantaZELData>();
    numberSteps(*store, 0, 8);
    store->Data.ZELScenes[0].Steps[1].PartCount = static_cast<Byte>(partCount);
    store->DeleteSceneStepPart(0, 1, deleted);
    const ZELSCENESTEP& step = store->Data.ZELScenes[0].Steps[1];
    QCOMPARE(int(step.PartCount), countAfter);
    for (int j = 0; j < kPartCount; ++j) {
        if (effectsAfter[j] < 0)
            QVERIFY(isClearedPart(step.Parts[j]));
        else
            QCOMPARE(int(step.Parts[j].Effect), effectsAfter[j]);
    }
    // Other steps are untouched.
    QCOMPARE(int(store->Data.ZELScenes[0].Steps[2].Parts[1].Effect), 21);
}

void TestSceneRecords::deleteOnlyPartLeavesCountZero() {
    auto store = std::make_unique<TOrvantaZELData>();
    store->ClearScene(0);
    store->Data.ZELScenes[0].Steps[0].Parts[0].Colors[0] = 3;
    // With the only part gone, PartCount becomes 0, even though a cleared step otherwise holds a
    // count of one.
    store->DeleteSceneStepPart(0, 0, 0);
    QCOMPARE(int(store->Data.ZELScenes[0].Steps[0].PartCount), 0);
    QVERIFY(isClearedPart(store->Data.ZELScenes[0].Steps[0].Parts[0]));
}

void TestSceneRecords::replaceScheduler() {
    auto store = std::make_unique<TOrvantaZELData>();
    WriteFixedText("first", store->Data.ZELSchedulers[0].Name);
    store->Data.ZELSchedulers[0].Spare[2] = 9;
    WriteFixedText("second", store->Data.ZELSchedulers[1].Name);
    store->Data.ZELSchedulers[1].Hour = 18;
    // ReplaceScheduler exchanges the two whole records, Spare included, rather than copying one
    // over the other.
    store->ReplaceScheduler(0, 1);
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[0].Name), QString("second"));
    QCOMPARE(store->Data.ZELSchedulers[0].Hour, Byte(18));
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[1].Name), QString("first"));
    QCOMPARE(store->Data.ZELSchedulers[1].Spare[2], Byte(9));

    const QByteArray before(reinterpret_cast<const char*>(store->Data.ZELSchedulers), sizeof store->Data.ZELSchedulers);
    // Exchanging a slot with itself changes no byte of the table.
    store->ReplaceScheduler(4, 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(store->Data.ZELSchedulers), sizeof store->Data.ZELSchedulers),
             before);
}

void TestSceneRecords::deleteSchedulerByExchanges() {
    // The scheduler editor deletes slot k by exchanging it down to slot 79 and blanking that.
    auto store = std::make_unique<TOrvantaZELData>();
    for (int k = 0; k < 4; ++k)
        WriteFixedText(QString("S%1").arg(k), store->Data.ZELSchedulers[k].Name);
    // Each exchange moves S1 one slot down while the next record moves up. After 78 exchanges S1
    // sits in slot 79, and S2, S3 and the empty slots have each moved up by one.
    for (int k = 1; k < kSchedulerCount - 1; ++k)
        store->ReplaceScheduler(k, k + 1);
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[1].Name), QString("S2"));
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[2].Name), QString("S3"));
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[3].Name), QString());
    QCOMPARE(ReadFixedText(store->Data.ZELSchedulers[79].Name), QString("S1"));
}

void TestSceneRecords::clearProcessDataLeavesImage() {
    auto store = std::make_unique<TOrvantaZELData>();
    store->Data.ZELBegin.BaseVersion = 42;
    // ProcessData has its own scene table with run-time step and part fields. Clearing it must
    // leave Data, the image, untouched.
    store->ProcessData.ZELScenes[111].StepCounter = 7;
    store->ProcessData.ZELScenes[0].Steps[7][5].RandomPoint = 3;
    store->ClearProcessData();
    QCOMPARE(store->ProcessData.ZELScenes[111].StepCounter, 0);
    QCOMPARE(store->ProcessData.ZELScenes[0].Steps[7][5].RandomPoint, 0);
    QCOMPARE(store->Data.ZELBegin.BaseVersion, Byte(42));
}
