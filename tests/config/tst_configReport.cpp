// The report sheets' rows and their CSV files, read back as a spreadsheet reads them and held against
// the image they came from.

#include "configCsv.h"
#include "configFixtures.h"
#include "configModel.h"
#include "configReport.h"
#include "configSchedule.h"
#include "csvRows.h"
#include "fixedText.h"
#include "tst_config.h"

#include <QTest>

#include <map>
#include <set>

using namespace zel;
using namespace zelconfig;
using zelrtest::CsvRows;
using zelrtest::TImageBuilder;
using zelrtest::Unguarded;

// Checks the report exports of a configuration image against the image itself. Each CSV is parsed
// back into rows with CsvRows, and each cell is compared with what the image's bytes say on their
// own, as worked out here by expectedAt and sharedChannels. The patch and schedule tests share the
// four images from addImages, and Q_DECLARE_METATYPE lets a builder pointer be a QTest column.
// Cell encoding is checked in both directions, and the scene and device sheets use images built in
// place.
Q_DECLARE_METATYPE(TImageBuilder*)

namespace {

// Names as anyone who edits a unit may type them: markup, quotes, the separator, formulas.
TImageBuilder outsideNames() {
    TImageBuilder b = TImageBuilder::Default();
    b.Fixture(0, "=SUM(A1)", 0, 0, 1).Fixture(1, "a,b \"c\"", 0, 0, 4).Fixture(2, "<b>x</b>&amp;", 0, 0, 7);
    b.Fixture(3, "-2+3", 0, 0, 10).Fixture(4, "@cmd", 0, 1, 1).Fixture(5, "+1", 0, 1, 4);
    b.Group(0, "=HYPERLINK(\"x\")", {0, 1, 2});
    b.Scheduler("=1+1,\"x\"", 255, 255, 255, 7, 0, 2);
    return b;
}

// Two fixtures sharing channels, a third running past the universe's last channel, one whose type
// was deleted and one with no DMX address at all.
TImageBuilder overlaps() {
    TImageBuilder b = TImageBuilder::Default();
    b.Type(1, "RGBWA").Type(2, "RGBWAUYL");
    b.Fixture(4, "Par A", 1, 0, 2).Fixture(5, "Par B", 1, 0, 5).Fixture(6, "Fim", 2, 0, 509);
    b.Fixture(7, "Sem tipo", 3, 1, 1).Fixture(8, "Sem canal", 0, 0, 1);
    setFixtureAddress(b.Image().ZELFixtures[8], 0);
    b.DeleteType(3);
    b.Group(1, "", {4, 6});
    return b;
}

// The defaults stand for a fixture with no place in the patch. universe is zero-based, while first
// and last are one-based channels inside it, and last is not clamped, so it can run past 512.
struct TExpectedFixture {
    bool patched = false;
    int universe = -1, first = -1, last = -1;
};

// Where each fixture sits, worked out from the bytes on their own.
TExpectedFixture expectedAt(const ZELDATA& image, int f) {
    const ZELFIXTURE& fixture = image.ZELFixtures[f];
    const int address = fixtureAddress(fixture);
    if (fixture.FixtureType >= kFixtureTypeCount || !isUsed(image.ZELFixtureTypes[fixture.FixtureType]) ||
        address < 1 || address > kUniverseCount * kChannelsPerUniverse)
        return {};
    const int count = image.ZELFixtureTypes[fixture.FixtureType].ChannelCount;
    return {true, (address - 1) / 512, (address - 1) % 512 + 1, (address - 1) % 512 + count};
}

// The fixtures that share a channel with each, by marking every channel each one drives.
std::map<int, std::set<int>> sharedChannels(const ZELDATA& image) {
    std::map<std::pair<int, int>, std::set<int>> drivers;
    for (int f = 0; f < kFixtureCount; ++f) {
        const TExpectedFixture at = expectedAt(image, f);
        if (isUsed(image.ZELFixtures[f]) && at.patched)
            for (int ch = at.first; ch <= std::min(at.last, 512); ++ch)
                drivers[{at.universe, ch}].insert(f);
    }
    std::map<int, std::set<int>> shared;
    for (const auto& [channel, fixtures] : drivers)
        for (int a : fixtures)
            for (int b : fixtures)
                if (a != b)
                    shared[a].insert(EntryNumber(b));
    return shared;
}

// An empty cell gives the empty set, because empty parts are skipped.
std::set<int> numbersIn(const QString& cell) {
    std::set<int> numbers;
    for (const QString& n : cell.split(QStringLiteral(", "), Qt::SkipEmptyParts))
        numbers.insert(n.toInt());
    return numbers;
}

void addImages() {
    QTest::addColumn<TImageBuilder*>("builder");
    // These statics are built once, by whichever data function runs first, and they live for the
    // whole process. The pointers stored in rows therefore stay valid for both tests, which only
    // read the images.
    static TImageBuilder defaults = TImageBuilder::Default(), full = zelrtest::FullImage(), overlapping = overlaps(),
                         names = outsideNames();
    QTest::newRow("default") << &defaults;
    QTest::newRow("full tables") << &full;
    QTest::newRow("overlaps") << &overlapping;
    QTest::newRow("names from outside") << &names;
}

} // namespace

void TestConfigReport::patchCsvReadsBackAsTheImage_data() { addImages(); }

void TestConfigReport::patchCsvReadsBackAsTheImage() {
    QFETCH(TImageBuilder*, builder);
    const ZELDATA& image = builder->Image();
    bool ok = false;
    // When nothing parses, value(0) yields an empty list, so the header width check fails instead
    // of indexing out of range.
    const QList<QStringList> rows = CsvRows(PatchCsv(image), &ok);
    QVERIFY(ok);
    QCOMPARE(rows.value(0).size(), 9);
    const auto shared = sharedChannels(image);
    std::set<int> listed;
    // Starts below every real universe, so the first patched row always passes the order check.
    std::pair<int, int> previous{-1, 0};
    bool unpatchedSeen = false;
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row.size(), 9);
        // Column 3 holds the one-based fixture number, and the set catches a fixture that is
        // listed twice.
        const int f = row[3].toInt() - 1;
        QVERIFY2(f >= 0 && f < kFixtureCount && isUsed(image.ZELFixtures[f]), qPrintable(row.join('|')));
        QVERIFY2(listed.insert(f).second, "a fixture listed twice");
        // Unguarded removes the apostrophe that CsvCell puts before formula-like text, so a name
        // such as =SUM(A1) compares as typed.
        QCOMPARE(Unguarded(row[4]), ReadFixedText(image.ZELFixtures[f].Name));
        const TExpectedFixture at = expectedAt(image, f);
        // Patched rows must come in nondecreasing order of universe and first channel, and all of
        // them must come before the first unpatched row.
        QCOMPARE(row[0].isEmpty(), !at.patched);
        if (at.patched) {
            QVERIFY2(!unpatchedSeen, "the fixtures without an address come last");
            QCOMPARE(row[0].toInt(), at.universe);
            QCOMPARE(row[1].toInt(), at.first);
            QCOMPARE(row[2].toInt(), at.last);
            QVERIFY2(std::pair(at.universe, at.first) >= previous, "patched fixtures go by universe and channel");
            previous = {at.universe, at.first};
        }
        unpatchedSeen = unpatchedSeen || !at.patched;
        const Byte type = image.ZELFixtures[f].FixtureType;
        // A deleted or out-of-range type leaves the type column empty.
        if (type < kFixtureTypeCount && isUsed(image.ZELFixtureTypes[type])) {
            QCOMPARE(row[5].toInt(), type + 1);
            QCOMPARE(row[6], ReadFixedText(image.ZELFixtureTypes[type].Channels));
        } else {
            QCOMPARE(row[5], QString());
        }
        QStringList groups;
        for (int g = 0; g < kGroupCount; ++g)
            if (isMember(image.ZELGroups[g], f))
                groups << GroupLabel(image, g);
        QCOMPARE(Unguarded(row[7]), groups.join(QStringLiteral(", ")));
        const auto found = shared.find(f);
        QCOMPARE(numbersIn(row[8]), found == shared.end() ? std::set<int>() : found->second);
    }
    // Each row is unique and names a used fixture, so an equal count means no used fixture was
    // left out.
    QCOMPARE(int(listed.size()), usedCount(image.ZELFixtures));
}

void TestConfigReport::scheduleCsvInPriorityOrder_data() { addImages(); }

void TestConfigReport::scheduleCsvInPriorityOrder() {
    QFETCH(TImageBuilder*, builder);
    const ZELDATA& image = builder->Image();
    bool ok = false;
    const QList<QStringList> rows = CsvRows(ScheduleCsv(image), &ok);
    QVERIFY(ok);
    QCOMPARE(rows.size() - 1, usedCount(image.ZELSchedulers));
    for (int i = 1; i < rows.size(); ++i) {
        const int slot = rows[i][0].toInt() - 1;
        QCOMPARE(slot, i - 1); // the table is kept packed, in its order of priority
        const ZELSCHEDULER& s = image.ZELSchedulers[slot];
        // The name cell is copied from the row itself because it may carry the guard; the next
        // line checks it through Unguarded.
        QCOMPARE(rows[i],
                 (QStringList{QString::number(slot + 1), rows[i][1], ScheduleWhen(s), ScheduleWhat(image, s)}));
        QCOMPARE(Unguarded(rows[i][1]), ReadFixedText(s.Name));
    }
}

// A cell is quoted when it holds a comma, a quote or a line break, and inner quotes are doubled.
// Text that starts with =, +, -, @ or a tab gets an apostrophe, which goes inside the quotes when
// both apply.
void TestConfigReport::csvCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Par 1"
                           << "Par 1";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quotes doubled") << "say \"hi\""
                                    << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("formula") << "=SUM(A1:A9)"
                             << "'=SUM(A1:A9)";
    QTest::newRow("plus") << "+1"
                          << "'+1";
    QTest::newRow("minus") << "-1+2"
                           << "'-1+2";
    QTest::newRow("at") << "@cmd"
                        << "'@cmd";
    QTest::newRow("tab") << "\tx"
                         << "'\tx";
    QTest::newRow("formula with a comma") << "=A1,B1"
                                          << "\"'=A1,B1\"";
    QTest::newRow("dash inside is text") << "1-6"
                                         << "1-6";
    QTest::newRow("markup stays as typed") << "<b>x</b>"
                                           << "<b>x</b>";
}

void TestConfigReport::csvCells() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(CsvCell(text), cell);
    // The second cell shows that the first cell ends where it should, so an inner comma or line
    // break does not split the row.
    const QList<QStringList> back = CsvRows(CsvText({{text, QStringLiteral("next")}}));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].size(), 2);
    QCOMPARE(Unguarded(back[0][0]), text);
    QCOMPARE(back[0][1], "next");
}

// Scene 20 has steps of 4 and 9, and the second step has two parts, so three parts are played.
// Part 2 of step 1 is set but lies past the part count.
void TestConfigReport::sceneSheetFollowsThePlayedParts() {
    TImageBuilder b = TImageBuilder::Default();
    b.Color(10, "Branco", 0, 0, 0, 255).Color(11, "Vermelho", 255, 0, 0).Color(12, "Apagada", 0, 0, 0);
    b.Image().ZELColors[12].Name[0] = 0; // deleted after the part took it
    b.Color(13, "Depois", 0, 0, 255);
    b.Group(2, "", {}).Group(3, "Fundo", {});
    b.Scene(20, "Show", 4).StepFade(20, 3).AddStep(20, 9).AddPart(20, 1);
    b.PartPaints(20, 0, 0, {11, 10}, {2, 3});
    b.PartPaints(20, 1, 0, {}, {});
    b.PartPaints(20, 1, 1, {10, 12, 13}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    b.Part(20, 1, 1).Effect = 2;
    b.Part(20, 1, 1).FadeTime = 7;
    // A step and a part beyond the counts are not played and not listed.
    b.Part(20, 1, 2).Effect = 5;
    QList<TSceneSheet> sheets = SceneSheets(b.Image());
    const auto scene = std::find_if(sheets.begin(), sheets.end(), [](const TSceneSheet& s) { return s.slot == 20; });
    QVERIFY(scene != sheets.end());
    QCOMPARE(scene->name, "Show");
    QCOMPARE(scene->stepFade, 3);
    QCOMPARE(scene->steps.size(), 2);
    QCOMPARE(scene->steps[0].time, 4);
    QCOMPARE(scene->steps[1].time, 9);
    QCOMPARE(scene->steps[1].parts.size(), 2);
    const TScenePartRow& first = scene->steps[0].parts[0];
    // Group 2 has no name and is shown by its one-based number, while group 3 is shown by its
    // name.
    QCOMPARE(first.groups, "Grupo 3, Fundo");
    QCOMPARE(first.colors.size(), 2);
    QCOMPARE(first.colors[0].name, "Vermelho");
    QCOMPARE(first.colors[0].rgb, (TRgb{255, 0, 0}));
    QCOMPARE(first.colors[1].rgb, (TRgb{255, 255, 255})); // white folds to white, as on the screens
    QCOMPARE(LevelsText(first.colors[1]), "Branco 255");
    QCOMPARE(scene->steps[1].parts[0].groups, "Nenhum grupo");
    QCOMPARE(scene->steps[1].parts[0].colors.size(), 0);
    const TScenePartRow& last = scene->steps[1].parts[1];
    // Naming group indices 0 to 15 must read as all groups.
    QCOMPARE(last.groups, "Todos os grupos");
    QCOMPARE(last.effect, EffectCaption(2));
    QCOMPARE(last.fadeTime, 7);
    // The list plays up to the deleted colour, as the unit plays it.
    QCOMPARE(last.colors.size(), 1);
    // The scenes CSV has one row per played part.
    const QList<QStringList> rows = CsvRows(ScenesCsv(b.Image()));
    int rowsOfShow = 0;
    for (const QStringList& row : rows)
        rowsOfShow += row.value(1) == QLatin1String("Show") ? 1 : 0;
    // The three rows are one part in step 0 and two in step 1.
    QCOMPARE(rowsOfShow, 3);
}

void TestConfigReport::deviceSheetNeverHoldsPasswords() {
    TImageBuilder b = TImageBuilder::Default();
    WriteFixedText(QStringLiteral("Palco"), b.Image().ZELConfigs.Name);
    b.Image().ZELConfigs.PhisicalOutputUniverses[1] = 5;
    b.Image().ZELConfigs.ArtNetOutputUniverses[2] = 9;
    const QByteArray csv = DeviceCsv(b.Image());
    const QList<QStringList> rows = CsvRows(csv);
    QCOMPARE(rows.size(), 1 + 1 + 2 + kUniverseCount);
    QVERIFY(rows.contains(QStringList({"Nome do ZEL", "Palco"})));
    QVERIFY(rows.contains(QStringList({DmxOutputLabel(1), "5"})));
    QVERIFY(rows.contains(QStringList({ArtNetLabel(2), "9"})));
    QVERIFY(rows.contains(QStringList({ArtNetLabel(3), ArtNetText(kNoArtNet)})));
    // The first eight bytes of each stored digest are searched for in the raw CSV bytes, before
    // any decoding.
    const QByteArray admin(reinterpret_cast<const char*>(b.Image().ZELConfigs.PasswordAdmin), kPasswordDigestWidth);
    const QByteArray exec(reinterpret_cast<const char*>(b.Image().ZELConfigs.PasswordExec), kPasswordDigestWidth);
    QVERIFY(!csv.contains(admin.left(8)) && !csv.contains(exec.left(8)));
}
