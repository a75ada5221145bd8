/*
 * Tests the JSON export and import of the configuration image. A builder makes an image,
 * ExportConfiguration writes it as a document, and ImportConfiguration reads it back; the tests
 * then compare the bytes with the original through firstDifference, so a failure reports a single
 * offset. Data-driven rows edit a default or empty image, while random images, a stored first-form
 * document and a mutation loop cover cases that hand-written rows would miss. Error tests change
 * one substring of a known-good document through importError and compare the whole message, which
 * begins with a JSON path. Other tests check the document itself: which defaults are left out,
 * line width, size limits, and password digests written only on request.
 */
#include "configFixtures.h"
#include "configJson.h"
#include "configLayout.h"
#include "configModel.h"
#include "passwordDigest.h"
#include "tst_config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace zel;
using namespace zelconfig;
using namespace zelrtest;

// QTest::addColumn and QFETCH keep row values in QVariant, which needs the std::function type
// declared as a metatype; without this the Edit column in roundTrip_data cannot be stored or
// fetched.
Q_DECLARE_METATYPE(std::function<void(zelrtest::TImageBuilder&)>)

namespace {

using Edit = std::function<void(TImageBuilder&)>;

// Offset of the first byte that differs, or -1: a failure names the place instead of printing
// two 128 KiB arrays.
int firstDifference(const QByteArray& a, const QByteArray& b) {
    // Reads exactly kImageSize bytes from each array, so both arguments are expected to hold a
    // whole image.
    for (int i = 0; i < kImageSize; ++i)
        if (a.at(i) != b.at(i))
            return i;
    // -1 means the two images agree byte for byte, and every caller compares against that value.
    return -1;
}

// Copies the struct's raw memory, so reserved and padding bytes are compared as well as the named
// fields.
QByteArray bytesOf(const ZELDATA& image) { return QByteArray(reinterpret_cast<const char*>(&image), kImageSize); }

QByteArray roundTripped(const ZELDATA& image, QString* error) {
    // Digests are asked for so the password fields survive the cycle. Without them the import
    // writes default passwords, as digestsOnlyWhenAsked shows, and the bytes would differ.
    const QByteArray json = ExportConfiguration(image, {.withPasswordDigests = true});
    const TImportResult result = ImportConfiguration(json);
    *error = result.error;
    // A failed import yields an empty array rather than an image.
    return result.ok() ? bytesOf(*result.image) : QByteArray();
}

// Bytes the program itself never writes, as a unit or an older program may leave them.
void oddUnitBytes(TImageBuilder& b) {
    // Writes straight into the image instead of going through the builder's editing operations, so
    // the export must carry these bytes verbatim for the round trip to match.
    ZELDATA& d = b.Image();
    d.ZELBegin._placeHolder[3] = 7;
    d.ZELConfigs._placeHolder[100] = 1;
    // Uses the comma operator to set two bytes on one line. Both lie after the name's terminator,
    // so a reader that stops at the zero would drop them.
    d.ZELConfigs.Name[0] = 'Z', d.ZELConfigs.Name[5] = 'q'; // bytes after the terminating zero
    d.ZELColors[20].Red = 99;                               // a free colour with a level left over
    d.ZELColors[0].Name[7] = 'x';                           // "Vermelhx": a full name
    d.ZELFixtures[0].Name[10] = 'y';                        // after the terminator
    // The import accepts only channels 1 to 512 (see the "channel 0" row), so addresses 0 and 5000
    // cannot be written as a plain channel field.
    setFixtureAddress(d.ZELFixtures[1], 0);                 // no valid channel
    setFixtureAddress(d.ZELFixtures[2], 5000);
    d.ZELFixtures[3].FixtureType = 200;
    d.ZELFixtureTypes[0].ChannelCount = 9; // more than its letters
    ZELSCENE& s = d.ZELScenes[0];
    // An Id of 77 in slot 0 differs from the Id equal to the slot that importWritesNamedForms
    // expects the import to fill in.
    s.Id = 77, s.Reserved[1] = 3, s.Spare[24] = 5;
    // A real colour after kNoColor breaks the packed order that the "colors" text form requires
    // ("in order", per colorsRule).
    s.Steps[0].Parts[0].Colors[1] = kNoColor, s.Steps[0].Parts[0].Colors[2] = 70; // not packed
    s.Steps[3].Parts[2].Effect = 4;                                               // a leftover inside an unplayed step
    // Step counts of 0 and 12 and part counts of 9 and 0 cannot be written as lists, which must
    // hold 1 to 8 items, yet the round-trip row for these bytes still expects every one of them
    // back.
    d.ZELScenes[1].StepCount = 0;
    d.ZELScenes[2].StepCount = 12;
    d.ZELScenes[3].Steps[0].PartCount = 9;
    d.ZELScenes[4].Steps[0].PartCount = 0;
    // Scene 50 and scheduler 40 are described as free slots that still hold bytes; the document
    // has a freeSlots section for this kind of data.
    d.ZELScenes[50].StepFade = 3; // a free scene with bytes
    d.ZELSchedulers[1].Spare[0] = 8;
    d.ZELSchedulers[40].Hour = 5; // a free scheduler with bytes
}

// The image behind tests/config/format1-document.json, the document the first form of the export
// wrote for it: edits of every table and the bytes a unit may hold.
TImageBuilder formerFormSample() {
    // The stored format1-document.json is fixed, so any change to these edits or to oddUnitBytes
    // changes the image that formerFormIsStillRead expects from that file.
    TImageBuilder b = TImageBuilder::Default();
    b.Color(3, QStringLiteral("Azul cl"), 64, 64, 200).DeleteColor(5).Type(1, QStringLiteral("DRGBW"));
    b.Fixture(4, QStringLiteral("Wash"), 1, 1, 1).DeleteFixture(2).Group(1, QStringLiteral("Palco"), {0, 4, 9});
    b.Scene(11, QStringLiteral("Jantar"), 5).AddStep(11, 3).AddPart(11, 1).AddPart(11, 1);
    b.PartPaints(11, 1, 2, {0, 9, 3}, {0, 1, 15}).StepFade(11, 2).DeleteScene(4);
    // Deletes scheduler 0 before adding a new one.
    b.DeleteScheduler(0).Scheduler(QStringLiteral("Madrugada"), 31, 12, 7, 23, 59, 11);
    oddUnitBytes(b);
    return b;
}

} // namespace

void TestConfigJson::roundTrip_data() {
    QTest::addColumn<bool>("fromDefault");
    QTest::addColumn<Edit>("edit");
    // Each row pairs a starting image (default or empty) with an edit applied to it. A no-op edit
    // checks that the untouched default image round-trips.
    QTest::newRow("default image") << true << Edit([](TImageBuilder&) {});
    // Starts from an empty builder and writes the two password digests straight into the
    // fixed-width text fields through WriteFixedText.
    QTest::newRow("empty image with passwords") << false << Edit([](TImageBuilder& b) {
        WriteFixedText(QString::fromLatin1(PasswordDigest(QStringLiteral("a"))), b.Image().ZELConfigs.PasswordAdmin);
        WriteFixedText(QString::fromLatin1(PasswordDigest(QStringLiteral("b"))), b.Image().ZELConfigs.PasswordExec);
    });
    QTest::newRow("fixture type with a channel count and no letters")
        << true << Edit([](TImageBuilder& b) { b.Image().ZELFixtureTypes[3].ChannelCount = 4; });
    QTest::newRow("colours edited and deleted") << true << Edit([](TImageBuilder& b) {
        b.Color(3, QStringLiteral("Azul cl"), 64, 64, 200)
            .DeleteColor(5)
            .Color(12, QStringLiteral("Âmbar"), 255, 191, 0);
    });
    QTest::newRow("fixture types") << true << Edit([](TImageBuilder& b) {
        // Covers a leading space, a 16-letter type, and a type that is set and then deleted.
        b.Type(1, QStringLiteral(" RGB"))
            .Type(7, QStringLiteral("RGBWAUYLDSEPVCTX"))
            .Type(2, QStringLiteral("D"))
            .DeleteType(2);
    });
    QTest::newRow("fixtures patched and deleted") << true << Edit([](TImageBuilder& b) {
        // The 13-character name is the longest allowed ("name too long" refuses more). Channel 512
        // is the top of the channel range, and slot 639 is the last fixture, as members "0-639"
        // shows.
        b.Fixture(4, QStringLiteral("Par 13 chars!"), 0, 7, 512)
            .DeleteFixture(2)
            .Fixture(639, QStringLiteral("Ultima"), 0, 1, 1);
    });
    QTest::newRow("all fixtures deleted") << true << Edit([](TImageBuilder& b) {
        // Leaves every fixture slot free, so the document's fixture list is empty.
        for (int f = 0; f < kFixtureCount; ++f)
            b.DeleteFixture(f);
    });
    QTest::newRow("groups") << true << Edit([](TImageBuilder& b) {
        // Group 15 has an empty name, and group 0 is rewritten with explicit members.
        b.Group(1, QStringLiteral("Palco"), {0, 2})
            .Group(15, QString(), {3})
            .Group(0, QStringLiteral("Todas"), {0, 1, 2, 3});
    });
    QTest::newRow("scenes editor") << true << Edit([](TImageBuilder& b) {
        b.Scene(11, QStringLiteral("Jantar"), 5).AddStep(11, 3).AddStep(11, 4).AddPart(11, 1).AddPart(11, 1);
        b.PartPaints(11, 1, 2, {0, 9, 3}, {0, 15}).StepFade(11, 2);
        // Uses the store's own delete operations, which may leave bytes the builder's shortcuts
        // would not.
        b.Store().DeleteSceneStep(11, 0);
        b.Store().DeleteSceneStepPart(11, 0, 1);
        b.AddStep(0, 2).DeleteScene(4);
    });
    QTest::newRow("schedulers reordered and deleted") << true << Edit([](TImageBuilder& b) {
        // Moves scheduler 3 into slot 4 before deleting slot 0 and adding a new one.
        b.Store().ReplaceScheduler(3, 4);
        b.DeleteScheduler(0).Scheduler(QStringLiteral("Madrugada"), 31, 12, 7, 23, 59, 10);
    });
    QTest::newRow("device settings and counter") << true << Edit([](TImageBuilder& b) {
        ZELCONFIG& c = b.Image().ZELConfigs;
        c.PhisicalOutputUniverses[1] = 7;
        c.ArtNetOutputUniverses[2] = 0;
        // Raises the base version counter, which the markers section of the document carries.
        b.Store().IncreaseBaseVersion();
    });
    QTest::newRow("bytes a unit may hold") << true << Edit(oddUnitBytes);
}

void TestConfigJson::roundTrip() {
    QFETCH(bool, fromDefault);
    QFETCH(Edit, edit);
    // The fromDefault column picks between the default image and an empty builder.
    TImageBuilder b = fromDefault ? TImageBuilder::Default() : TImageBuilder();
    edit(b);
    QString error;
    const QByteArray back = roundTripped(b.Image(), &error);
    // The error is compared first, so a failed import shows its message rather than only an
    // offset.
    QCOMPARE(error, QString());
    QCOMPARE(firstDifference(back, b.Bytes()), -1);
}

void TestConfigJson::roundTripOfRandomImages() {
    // Seeds 1 to 200 are fixed, so a failure reproduces, and each message names the seed.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        TImageBuilder b = RandomImage(seed);
        QString error;
        const QByteArray back = roundTripped(b.Image(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(error)));
        QVERIFY2(firstDifference(back, b.Bytes()) == -1,
                 qPrintable(QStringLiteral("seed %1: offset %2").arg(seed).arg(firstDifference(back, b.Bytes()))));
    }
}

void TestConfigJson::formerFormIsStillRead() {
    // CONFIG_TEST_DATA is a string literal that adjacent-literal concatenation joins to the file
    // name.
    QFile file(QStringLiteral(CONFIG_TEST_DATA "/format1-document.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TImportResult result = ImportConfiguration(file.readAll());
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The whole file must give exactly the image that formerFormSample builds.
    QCOMPARE(firstDifference(bytesOf(*result.image), formerFormSample().Bytes()), -1);
}

void TestConfigJson::leavesOutFreeSlotsAndDigests() {
    TImageBuilder b = TImageBuilder::Default();
    // Exported without digests; only used slots are written.
    const QByteArray document = ExportConfiguration(b.Image());
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    QCOMPARE(root.value(QStringLiteral("formatVersion")).toInt(), kFormatVersion);
    // The default image gives 10 colours, 4 fixtures and 13 schedulers. Since no free slot in it
    // holds bytes, the export writes no freeSlots key at all.
    QCOMPARE(root.value(QStringLiteral("colors")).toArray().size(), 10);
    QCOMPARE(root.value(QStringLiteral("fixtures")).toArray().size(), 4);
    QCOMPARE(root.value(QStringLiteral("schedulers")).toArray().size(), 13);
    QVERIFY(!root.contains(QStringLiteral("freeSlots")));
    const QJsonObject fixture = root.value(QStringLiteral("fixtures")).toArray().at(1).toObject();
    // Each fixture repeats its type's letters beside the type number for the reader. The second
    // fixture's channel is 4, which follows three RGB channels starting at 1.
    QCOMPARE(fixture.value(QStringLiteral("typeChannels")).toString(), QStringLiteral("RGB"));
    QCOMPARE(fixture.value(QStringLiteral("channel")).toInt(), 4);
    const QJsonObject group = root.value(QStringLiteral("groups")).toArray().at(0).toObject();
    // Group members are written as range text, so all 640 fixtures become "0-639".
    QCOMPARE(group.value(QStringLiteral("members")).toString(), QStringLiteral("0-639"));
    // A record on a line of its own, its zero levels and default fields left out.
    QVERIFY(
        document.contains("\n    {\"slot\": 3, \"name\": \"Azul cl\", \"red\": 64, \"green\": 64, \"blue\": 255},\n"));
    // A scene record holds its steps and parts in one line, with colours and groups as range text
    // and an idle field.
    QVERIFY(document.contains("\n    {\"slot\": 1, \"name\": \"Branco\", \"steps\": [{\"parts\": [{\"colors\": \"9\", "
                              "\"groups\": \"0-15\"}]}], \"idle\": \"zero\"},\n"));
    QVERIFY(document.contains("{\"slot\": 1, \"name\": \"Janeiro-Branco\", \"month\": 1, \"hour\": 18, \"minute\": 0, "
                              "\"scene\": 1, \"sceneName\": \"Branco\"},\n"));
}

void TestConfigJson::fullImageDocumentIsCompact_data() {
    // The image is passed as a pointer. The builders are static so the pointers stay valid after
    // this data function returns and the test runs.
    QTest::addColumn<TImageBuilder*>("image");
    static TImageBuilder full = FullImage(), widest = WidestImage();
    QTest::newRow("full image") << &full;
    QTest::newRow("every part field at its widest") << &widest;
}

void TestConfigJson::fullImageDocumentIsCompact() {
    QFETCH(TImageBuilder*, image);
    const QByteArray document = ExportConfiguration(image->Image(), {.withPasswordDigests = true});
    // The document must stay within 2 MiB even for a full image; the message shows the actual
    // size.
    QVERIFY2(document.size() <= 2 * 1024 * 1024, qPrintable(QString::number(document.size())));
    // Only a text longer than a line (a group's members) has a line of its own past the width.
    static const QRegularExpression textAlone(QStringLiteral("^ *\"\\w+\": \"[^\"]*\"[]}]*,?$"));
    for (const QByteArray& line : document.split('\n'))
        QVERIFY2(line.size() <= kLayoutWidth || textAlone.match(QString::fromUtf8(line)).hasMatch(), line.constData());
    // Checks that the text, besides being laid out, parses as a JSON object.
    QVERIFY(QJsonDocument::fromJson(document).isObject());
    QString error;
    // A full or widest image must also come back byte for byte.
    QCOMPARE(firstDifference(roundTripped(image->Image(), &error), image->Bytes()), -1);
}

void TestConfigJson::digestsOnlyWhenAsked() {
    TImageBuilder b = TImageBuilder::Default();
    WriteFixedText(QString::fromLatin1(PasswordDigest(QStringLiteral("segredo"))), b.Image().ZELConfigs.PasswordAdmin);
    const QByteArray plain = ExportConfiguration(b.Image());
    // Exported without digests, neither the set digest nor a second digest may appear in the text.
    QVERIFY(!plain.contains(PasswordDigest(QStringLiteral("segredo"))));
    QVERIFY(!plain.contains(PasswordDigest(QStringLiteral("qarbeno"))));
    // Without digests the import writes the default passwords, as every backup carries them.
    const TDefaultPasswords defaults{QStringLiteral("adm1"), QStringLiteral("exe1")};
    // Designated initializers must list the fields in declaration order, which is why the empty
    // plain passwords are written out.
    const TImportResult result = ImportConfiguration(plain, {.defaults = defaults, .plainAdmin = {}, .plainExec = {}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Both fields receive the digests of the given defaults, not whatever the original image held.
    QCOMPARE(ReadFixedText(result.image->ZELConfigs.PasswordAdmin),
             QString::fromLatin1(PasswordDigest(defaults.admin)));
    QCOMPARE(ReadFixedText(result.image->ZELConfigs.PasswordExec), QString::fromLatin1(PasswordDigest(defaults.exec)));
}

namespace {
// A small sound document; the error rows each break one thing in it.
const char* const kSmallDocument = R"({
"format": "zelr-configuration", "formatVersion": 2,
"markers": {"baseVersion": 10},
"device": {"physicalOutputUniverses": [0, 0], "artNetOutputUniverses": [255, 255, 255, 255, 255, 255, 255, 255]},
"fixtureTypes": [{"slot": 0, "channels": "RGB"}],
"colors": [{"slot": 3, "name": "Azul cl", "red": 64, "green": 64, "blue": 255}],
"fixtures": [{"slot": 0, "name": "Fix1", "type": 0, "typeChannels": "RGB", "universe": 0, "channel": 1}],
"groups": [{"slot": 0, "name": "Todas", "members": "0-639"}],
"scenes": [{"slot": 2, "name": "Jantar", "steps": [{"time": 5, "parts": [{"colors": "3", "groups": "0", "colorTime": 1}]}]}],
"schedulers": [{"slot": 0, "name": "Noite", "hour": 18, "minute": 0, "scene": 2, "sceneName": "Jantar"}]
})";

// The same in the first form: every field given, references with the names beside them.
const char* const kFirstFormDocument = R"({
"format": "zelr-configuration", "formatVersion": 1,
"markers": {"baseVersion": 10, "zelVersion": 0},
"device": {"name": "", "physicalOutputUniverses": [0, 0], "artNetOutputUniverses": [255, 255, 255, 255, 255, 255, 255, 255]},
"fixtureTypes": [{"slot": 0, "channels": "RGB"}],
"colors": [{"slot": 3, "name": "Azul cl", "red": 64, "green": 64, "blue": 255, "white": 0, "ambar": 0, "uv": 0, "cyan": 0, "lime": 0}],
"fixtures": [{"slot": 0, "name": "Fix1", "type": 0, "typeChannels": "RGB", "universe": 0, "channel": 1}],
"groups": [{"slot": 0, "name": "Todas", "members": [{"slot": 0, "name": "Fix1"}], "freeSlotMembers": "1-639"}],
"scenes": [{"slot": 2, "name": "Jantar", "stepFade": 0, "steps": [{"time": 5, "parts": [{"colors": [{"slot": 3, "name": "Azul cl"}], "groups": [{"slot": 0, "name": "Todas"}], "effect": 0, "effectParameter": 0, "colorTime": 1, "fadeTime": 0, "strobeChannel": 0, "effectChannel": 0, "effectParameterChannel": 0, "speedChannel": 0, "pixelCountChannel": 0, "totalPixelsChannel": 0}]}]}],
"schedulers": [{"slot": 0, "name": "Noite", "day": 255, "month": 255, "dayOfWeek": 255, "hour": 18, "minute": 0, "scene": 2, "sceneName": "Jantar"}]
})";

// The import's error for the document with find replaced by replace ("" when it is taken).
QString importError(const char* sound, const QString& find, const QString& replace) {
    // Returns the import's error for the document after one substitution, or an empty string on
    // success.
    QString document = QString::fromUtf8(sound);
    // An empty find leaves the document untouched, which the "sound document" rows use to show
    // that the base text imports.
    if (!find.isEmpty()) {
        // When the pattern is missing, the returned text names it, so the row fails visibly
        // instead of testing the unchanged document.
        if (!document.contains(find))
            return QStringLiteral("not in the document: ") + find;
        // Only the first occurrence is replaced, so patterns that appear more than once change
        // just one spot.
        document.replace(document.indexOf(find), find.size(), replace);
    }
    const TImportResult result = ImportConfiguration(document.toUtf8());
    // Success maps to an empty string, matching the "" expected by rows that must be accepted.
    return result.ok() ? QString() : result.error;
}
} // namespace

// Each row gives the substring to find, its replacement, and the expected error. Every error
// begins with the JSON path of the faulty value, starting at $.
void TestConfigJson::importErrors_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("error");
    QTest::newRow("sound document") << ""
                                    << ""
                                    << "";
    // Dropping the quotes leaves invalid JSON; the message includes the parser's reason and
    // character offset.
    QTest::newRow("not JSON") << "\"format\""
                              << "format"
                              << "$: não é um documento JSON válido (unterminated object, no caractere 3)";
    QTest::newRow("other format")
        << "zelr-configuration"
        << "qlc"
        << "$.format: não é um documento de configuração do zelr (esperado \"zelr-configuration\")";
    // The message names the supported range of versions, 1 to 2.
    QTest::newRow("newer format")
        << "\"formatVersion\": 2"
        << "\"formatVersion\": 3"
        << "$.formatVersion: versão de formato 3 não suportada (esta versão do programa lê das versões 1 a 2)";
    // Unknown keys are refused rather than ignored, so renaming a whole table fails at its key.
    QTest::newRow("missing table") << "\"schedulers\": ["
                                   << "\"agenda\": ["
                                   << "$.agenda: campo desconhecido";
    QTest::newRow("misspelt field") << "\"green\": 64"
                                    << "\"gren\": 64"
                                    << "$.colors[0].gren: campo desconhecido";
    QTest::newRow("misspelt part field") << "\"colorTime\": 1"
                                         << "\"colortime\": 1"
                                         << "$.scenes[0].steps[0].parts[0].colortime: campo desconhecido";
    // Dropping the green level is accepted, because a missing level is 0.
    QTest::newRow("level left out is 0") << "\"green\": 64, "
                                         << ""
                                         << "";
    // Unlike levels, the channel has no default and must be present.
    QTest::newRow("channel left out") << ", \"channel\": 1"
                                      << ""
                                      << "$.fixtures[0].channel: falta este campo";
    // Out of range, fractional, and text values all get the same message, so a number must be
    // whole and of JSON number type.
    QTest::newRow("level too big") << "\"blue\": 255"
                                   << "\"blue\": 256"
                                   << "$.colors[0].blue: deve ser um número inteiro de 0 a 255";
    QTest::newRow("level not whole") << "\"blue\": 255"
                                     << "\"blue\": 2.5"
                                     << "$.colors[0].blue: deve ser um número inteiro de 0 a 255";
    QTest::newRow("level as text") << "\"blue\": 255"
                                   << "\"blue\": \"255\""
                                   << "$.colors[0].blue: deve ser um número inteiro de 0 a 255";
    QTest::newRow("part number too big")
        << "\"colorTime\": 1"
        << "\"colorTime\": 256"
        << "$.scenes[0].steps[0].parts[0].colorTime: deve ser um número inteiro de 0 a 255";
    // The colour table has slots 0 to 63, so slot 64 is refused.
    QTest::newRow("slot outside table") << "\"slot\": 3, \"name\": \"Azul cl\", \"red\""
                                        << "\"slot\": 64, \"name\": \"Azul cl\", \"red\""
                                        << "$.colors[0].slot: deve ser um número inteiro de 0 a 63";
    // "Luminaria longa" has 15 characters, two more than the 13 allowed.
    QTest::newRow("name too long") << "\"name\": \"Fix1\", \"type\""
                                   << "\"name\": \"Luminaria longa\", \"type\""
                                   << "$.fixtures[0].name: texto com mais de 13 caracteres";
    QTest::newRow("empty name") << "\"name\": \"Noite\""
                                << "\"name\": \"\""
                                << "$.schedulers[0].name: não pode ser vazio";
    // A scheduler's name is required, and an empty one is refused as well.
    QTest::newRow("name left out") << "\"name\": \"Noite\", "
                                   << ""
                                   << "$.schedulers[0].name: falta este campo";
    QTest::newRow("name outside Latin-1") << "\"name\": \"Noite\""
                                          << "\"name\": \"Noite \u0141\""
                                          << "$.schedulers[0].name: o texto só pode ter letras do Latin-1 (ISO 8859-1)";
    QTest::newRow("channel 0") << "\"channel\": 1"
                               << "\"channel\": 0"
                               << "$.fixtures[0].channel: deve ser um número inteiro de 1 a 512";
    QTest::newRow("universe 8") << "\"universe\": 0"
                                << "\"universe\": 8"
                                << "$.fixtures[0].universe: deve ser um número inteiro de 0 a 7";
    // The names beside references are the reader's: a stale one changes nothing.
    QTest::newRow("stale scene name beside") << "\"sceneName\": \"Jantar\""
                                             << "\"sceneName\": \"Almoço\""
                                             << "";
    QTest::newRow("stale type channels beside") << "\"typeChannels\": \"RGB\""
                                                << "\"typeChannels\": \"D\""
                                                << "";
    QTest::newRow("slot twice")
        << "\"fixtureTypes\": [{\"slot\": 0, \"channels\": \"RGB\"}]"
        << "\"fixtureTypes\": [{\"slot\": 0, \"channels\": \"RGB\"}, {\"slot\": 0, \"channels\": \"D\"}]"
        << "$.fixtureTypes[1].slot: a posição 0 aparece duas vezes";
    QTest::newRow("nine steps") << "\"steps\": [{"
                                << "\"steps\": [{}, {}, {}, {}, {}, {}, {}, {}, {"
                                << "$.scenes[0].steps: a lista deve ter de 1 a 8 itens";
    QTest::newRow("no steps") << "\"steps\": [{\"time\": 5, \"parts\": [{\"colors\": \"3\", \"groups\": \"0\", "
                                 "\"colorTime\": 1}]}]"
                              << "\"steps\": []"
                              << "$.scenes[0].steps: a lista deve ter de 1 a 8 itens";
    QTest::newRow("step without parts") << "{\"time\": 5, \"parts\": ["
                                        << "{\"time\": 5, \"partz\": ["
                                        << "$.scenes[0].steps[0].partz: campo desconhecido";
    const QString colorsRule = "deve ter até 8 posições de cor de 0 a 63 em ordem, como \"8, 4, 8\"";
    QTest::newRow("nine colours in a part") << "\"colors\": \"3\""
                                            << "\"colors\": \"3, 4, 5, 6, 7, 8, 9, 10, 11\""
                                            << "$.scenes[0].steps[0].parts[0].colors: " + colorsRule;
    QTest::newRow("colour 64") << "\"colors\": \"3\""
                               << "\"colors\": \"3, 64\""
                               << "$.scenes[0].steps[0].parts[0].colors: " + colorsRule;
    // In format 2, colours must be range text; a JSON list is refused.
    QTest::newRow("colours as a list") << "\"colors\": \"3\""
                                       << "\"colors\": [3]"
                                       << "$.scenes[0].steps[0].parts[0].colors: deve ser um texto";
    QTest::newRow("colours twice over")
        << "\"colors\": \"3\""
        << "\"colors\": \"3\", \"colorBytes\": [3, 255, 255, 255, 255, 255, 255, 255]"
        << "$.scenes[0].steps[0].parts[0]: use \"colors\" ou \"colorBytes\", um dos dois";
    const QString rangesRule = "deve ser uma lista crescente de posições, como \"0, 4-639\"";
    QTest::newRow("group 16") << "\"groups\": \"0\""
                              << "\"groups\": \"16\""
                              << "$.scenes[0].steps[0].parts[0].groups: " + rangesRule;
    QTest::newRow("group twice") << "\"groups\": \"0\""
                                 << "\"groups\": \"0, 0\""
                                 << "$.scenes[0].steps[0].parts[0].groups: " + rangesRule;
    QTest::newRow("bad member ranges") << "\"members\": \"0-639\""
                                       << "\"members\": \"9-3\""
                                       << "$.groups[0].members: " + rangesRule;
    QTest::newRow("member 640") << "\"members\": \"0-639\""
                                << "\"members\": \"0-640\""
                                << "$.groups[0].members: " + rangesRule;
    QTest::newRow("short carried bytes") << "\"markers\": {"
                                         << "\"markers\": {\"beginReserved\": \"00ff\", "
                                         << "$.markers.beginReserved: deve ter 30 bytes em hexadecimal (60 dígitos)";
    QTest::newRow("key given twice") << "\"blue\": 255"
                                     << "\"blue\": 255, \"blue\": 0"
                                     << "$.colors[0].blue: a chave aparece duas vezes neste objeto";
    QTest::newRow("key given twice, spelt otherwise") << "\"blue\": 255"
                                                      << "\"blue\": 255, \"bl\\u0075e\": 0"
                                                      << "$.colors[0].blue: a chave aparece duas vezes neste objeto";
    QTest::newRow("part key given twice")
        << "\"colorTime\": 1"
        << "\"colorTime\": 1, \"colorTime\": 2"
        << "$.scenes[0].steps[0].parts[0].colorTime: a chave aparece duas vezes neste objeto";
    QTest::newRow("list longer than any table")
        << "\"artNetOutputUniverses\": ["
        << "\"artNetOutputUniverses\": [" + QString("0, ").repeated(700)
        << "$.device.artNetOutputUniverses: a lista tem mais de 640 itens; nenhuma tabela da configuração tem tantos";
    QTest::newRow("idle names a played step")
        << "\"name\": \"Jantar\","
        << "\"name\": \"Jantar\", \"idle\": {\"zero\": [\"0\"]},"
        << "$.scenes[0].idle.zero[0]: \"0\" não é um passo ou parte que a cena não toca";
    QTest::newRow("free slot in use") << "\"schedulers\": ["
                                      << "\"freeSlots\": {\"colors\": {\"bytes\": [{\"slot\": 3, \"hex\": "
                                         "\"00000000000000000000000000000000\"}]}}, \"schedulers\": ["
                                      << "$.freeSlots.colors.bytes[0].slot: a posição 3 já está em uso ou repetida";
    QTest::newRow("free slot bytes that are an entry")
        << "\"schedulers\": ["
        << "\"freeSlots\": {\"colors\": {\"bytes\": [{\"slot\": 4, \"hex\": \"41000000000000000000000000000000\"}]}}, "
           "\"schedulers\": ["
        << "$.freeSlots.colors.bytes[0].hex: estes bytes fariam a posição 4 ficar em uso";
}

// Rows for format 1, where references are objects whose names must match the slot's name, unlike
// format 2 where names beside references are ignored.
void TestConfigJson::firstFormImportErrors_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("error");
    QTest::newRow("sound document") << ""
                                    << ""
                                    << "";
    QTest::newRow("name beside a reference")
        << "\"slot\": 3, \"name\": \"Azul cl\"}]"
        << "\"slot\": 3, \"name\": \"Azul\"}]"
        << "$.scenes[0].steps[0].parts[0].colors[0].name: o nome ao lado não confere: a posição 3 se chama \"Azul cl\"";
    QTest::newRow("scene name beside")
        << "\"sceneName\": \"Jantar\""
        << "\"sceneName\": \"Almoço\""
        << "$.schedulers[0].sceneName: o nome ao lado não confere: a posição 2 se chama \"Jantar\"";
    QTest::newRow("references as slot numbers") << "\"colors\": [{\"slot\": 3, \"name\": \"Azul cl\"}]"
                                                << "\"colors\": [3]"
                                                << "$.scenes[0].steps[0].parts[0].colors[0]: deve ser um objeto";
    QTest::newRow("part without groups") << "\"groups\": [{\"slot\": 0, \"name\": \"Todas\"}], "
                                         << ""
                                         << "$.scenes[0].steps[0].parts[0].groups: falta este campo";
    QTest::newRow("group 16") << "\"groups\": [{\"slot\": 0, \"name\": \"Todas\"}]"
                              << "\"groups\": [{\"slot\": 16}]"
                              << "$.scenes[0].steps[0].parts[0].groups[0].slot: deve ser um número inteiro de 0 a 15";
    QTest::newRow("used fixture as free member")
        << "\"freeSlotMembers\": \"1-639\""
        << "\"freeSlotMembers\": \"0-639\""
        << "$.groups[0].freeSlotMembers: a luminária 0 está em uso: ponha-a em \"members\"";
    QTest::newRow("free fixture as member")
        << "\"members\": [{\"slot\": 0, \"name\": \"Fix1\"}]"
        << "\"members\": [{\"slot\": 0, \"name\": \"Fix1\"}, {\"slot\": 5}]"
        << "$.groups[0].members: a luminária 5 está livre: ponha-a em \"freeSlotMembers\"";
    QTest::newRow("members as ranges") << "\"members\": [{\"slot\": 0, \"name\": \"Fix1\"}]"
                                       << "\"members\": \"0\""
                                       << "$.groups[0].members: deve ser uma lista";
}

void TestConfigJson::firstFormImportErrors() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, error);
    // Same check as importErrors, but on the format 1 document.
    QCOMPARE(importError(kFirstFormDocument, find, replace), error);
}

void TestConfigJson::bothFormsGiveTheSameImage() {
    // The two documents describe one configuration, so the defaults format 1 writes out must equal
    // what format 2 leaves out.
    const TImportResult first = ImportConfiguration(QByteArray(kFirstFormDocument));
    const TImportResult compact = ImportConfiguration(QByteArray(kSmallDocument));
    QVERIFY2(first.ok(), qPrintable(first.error));
    QVERIFY2(compact.ok(), qPrintable(compact.error));
    QCOMPARE(firstDifference(bytesOf(*first.image), bytesOf(*compact.image)), -1);
}

void TestConfigJson::importRefusesWhatLocksAUnit_data() {
    // Rows about fields that could lock a unit: passwords, the format marker and the base version
    // markers. They run through importErrors on the format 2 document.
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("error");
    const QString digestRule = "deve ser o resumo MD5 da senha, 32 dígitos hexadecimais minúsculos; uma senha comum é "
                               "dada ao zelctl import por uma variável de ambiente";
    // The lower-case digest of a sample password, used both to pass and, in upper case, to fail.
    const QString digest = QString::fromLatin1(PasswordDigest(QStringLiteral("segredo")));
    QTest::newRow("plain administrator password") << "\"device\": {"
                                                  << "\"device\": {\"passwordAdmin\": \"segredo\", "
                                                  << "$.device.passwordAdmin: " + digestRule;
    QTest::newRow("upper-case run-only digest") << "\"device\": {"
                                                << "\"device\": {\"passwordExec\": \"" + digest.toUpper() + "\", "
                                                << "$.device.passwordExec: " + digestRule;
    QTest::newRow("lower-case digest") << "\"device\": {"
                                       << "\"device\": {\"passwordExec\": \"" + digest + "\", "
                                       << "";
    QTest::newRow("format 1") << "\"baseVersion\": 10}"
                              << "\"baseVersion\": 10, \"zelVersion\": 1}"
                              << "$.markers.zelVersion: o formato da configuração (versão 1) não é o que o Orvanta ZEL "
                                 "e este programa usam (0)";
    QTest::newRow("torn markers")
        << "\"baseVersion\": 10}"
        << "\"baseVersion\": 10, \"endBaseVersion\": 9}"
        << "$.markers.endBaseVersion: a configuração está incompleta: a revisão do início (10) "
           "e a do fim (9) diferem";
}

// Reuses importErrors' body; QFETCH reads this test's own rows, since the data function of the
// running test supplies them.
void TestConfigJson::importRefusesWhatLocksAUnit() { importErrors(); }

void TestConfigJson::plainPasswordsGivenBesideTheDocument() {
    QString document = QString::fromUtf8(kSmallDocument);
    // Puts a value in passwordAdmin that is not a digest, which the import would otherwise refuse.
    document.replace(QStringLiteral("\"device\": {"), QStringLiteral("\"device\": {\"passwordAdmin\": \"x\", "));
    const TImportResult result =
        ImportConfiguration(document.toUtf8(), {.defaults = {}, .plainAdmin = QStringLiteral("nova"), .plainExec = {}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(ReadFixedText(result.image->ZELConfigs.PasswordAdmin),
             QString::fromLatin1(PasswordDigest(QStringLiteral("nova"))));
    // With no plain run-only password and no document value, the run-only field receives the
    // default digest.
    QCOMPARE(ReadFixedText(result.image->ZELConfigs.PasswordExec),
             QString::fromLatin1(PasswordDigest(QStringLiteral("qarbeno"))));
}

void TestConfigJson::importErrors() {
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, error);
    QCOMPARE(importError(kSmallDocument, find, replace), error);
}

void TestConfigJson::documentLargerThanAnyConfigurationIsNotRead() {
    // Fifty million items where the colours go: refused at once, without the parser's copy of it.
    QByteArray huge = "{\"colors\": [";
    // 35 MiB of "0," is 73,400,320 bytes plus the opening text, above the 64 MB limit, so the size
    // check refuses the document before parsing.
    huge += QByteArray("0,").repeated(35 * 1024 * 1024);
    const TImportResult result = ImportConfiguration(huge);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.startsWith(
                 QString("$: o documento tem %1 bytes; uma configuração nunca passa de 64 MB").arg(huge.size())),
             qPrintable(result.error));
    // 1 MiB still holds about half a million items and no closing bracket, yet the list-length
    // limit stops reading at item 641, before the parser reaches the missing end.
    huge.truncate(1024 * 1024); // within the size, the list is stopped at its 641st item
    QCOMPARE(ImportConfiguration(huge).error,
             QString("$.colors: a lista tem mais de 640 itens; nenhuma tabela da configuração tem tantos"));
    // Nesting without end is stopped as early.
    const QByteArray deep = QByteArray("[").repeated(10 * 1024 * 1024);
    QVERIFY2(ImportConfiguration(deep).error.startsWith(
                 "$[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]: mais de 16 níveis"),
             qPrintable(ImportConfiguration(deep).error));
}

void TestConfigJson::importWritesNamedForms() {
    // What a hand-written document leaves out takes the forms the program's own operations leave.
    QString document = QString::fromUtf8(kSmallDocument);
    // freeSlots names fixture 7 as deleted and scene 9 as cleared, so the import must write the
    // forms the program's own delete and clear operations leave.
    document.replace(
        QStringLiteral("\"schedulers\": ["),
        QStringLiteral("\"freeSlots\": {\"fixtures\": {\"deleted\": \"7\"}, \"scenes\": {\"cleared\": \"9\"}}, "
                       "\"schedulers\": ["));
    const TImportResult result = ImportConfiguration(document.toUtf8());
    QVERIFY2(result.ok(), qPrintable(result.error));
    const ZELDATA& image = *result.image;
    // A deleted fixture gets address 1.
    QCOMPARE(fixtureAddress(image.ZELFixtures[7]), 1);
    // A cleared scene keeps an Id equal to its slot and part count 1 in its steps.
    QCOMPARE(image.ZELScenes[9].Id, Byte(9));
    QCOMPARE(image.ZELScenes[9].Steps[3].PartCount, Byte(1));
    // The document gives one step with one colour, so step 1 is unplayed and cleared, and the
    // unused colour after "3" is kNoColor.
    QCOMPARE(image.ZELScenes[2].Steps[1].Parts[0].Colors[0], kNoColor); // unplayed step: cleared
    QCOMPARE(image.ZELScenes[2].Steps[0].Parts[0].Colors[1], kNoColor);
    QCOMPARE(image.ZELScenes[2].Id, Byte(2));
    // ZELEnd carries the baseVersion from the markers.
    QCOMPARE(image.ZELEnd.BaseVersion, Byte(10));
    // Fields left out take their defaults: no level, no name, every day, no number.
    QCOMPARE(image.ZELColors[3].White, Byte(0));
    QCOMPARE(ReadFixedText(image.ZELConfigs.Name), QString());
    // Scheduler day fields left out become kEveryValue.
    QCOMPARE(image.ZELSchedulers[0].Day, kEveryValue);
    QCOMPARE(image.ZELSchedulers[0].DayOfWeek, kEveryValue);
    QCOMPARE(image.ZELScenes[2].StepFade, Byte(0));
    QCOMPARE(image.ZELScenes[2].Steps[0].Parts[0].Effect, Byte(0));
    // colorTime 1 comes from the document, while the effect left out becomes 0.
    QCOMPARE(image.ZELScenes[2].Steps[0].Parts[0].ColorTime, Byte(1));
    // Member 639, the last fixture, comes from the range "0-639".
    QVERIFY(isMember(image.ZELGroups[0], 639));
    QCOMPARE(ReadFixedText(image.ZELConfigs.PasswordExec),
             QString::fromLatin1(PasswordDigest(QStringLiteral("qarbeno"))));
}

namespace {
// Breaks a few values here and there: a wrong kind, a number out of range, a key gone.
QJsonValue mutated(const QJsonValue& value, QRandomGenerator& random) {
    if (random.bounded(40) == 0) {
        const QJsonValue replacements[] = {
            QJsonValue(-1), QJsonValue(300),          QJsonValue(2.5),           QJsonValue(QStringLiteral("x")),
            QJsonValue(),   QJsonValue(QJsonArray{}), QJsonValue(QJsonObject{}), QJsonValue(true)};
        // The eight replacements cover a negative number, a number too large, a fraction, text,
        // null, an empty array, an empty object, and a boolean.
        return replacements[random.bounded(int(std::size(replacements)))];
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // keys() is taken before the loop, so removing a key does not change which keys are
        // visited. Each key is dropped with a chance of 1 in 60 and otherwise changed in turn.
        for (const QString& key : object.keys()) {
            if (random.bounded(60) == 0)
                object.remove(key);
            else
                object[key] = mutated(object[key], random);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = mutated(array[i], random);
        // With a chance of 1 in 60 a non-empty array gets a copy of its first item, which can
        // repeat a slot or push a list past its limit.
        if (!array.isEmpty() && random.bounded(60) == 0)
            array.append(array.first());
        return array;
    }
    // Scalars are returned unchanged unless the replacement above chose them.
    return value;
}
} // namespace

void TestConfigJson::brokenDocumentsAreRefusedWithAPlace() {
    // Starts from a random image plus the odd unit bytes, so the document holds free slots and raw
    // bytes for the mutations to reach.
    TImageBuilder b = RandomImage(3);
    oddUnitBytes(b);
    const QJsonObject sound =
        QJsonDocument::fromJson(ExportConfiguration(b.Image(), {.withPasswordDigests = true})).object();
    // A fixed seed makes each of the 150 rounds reproducible.
    QRandomGenerator random(17);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        const QJsonDocument broken(mutated(sound, random).toObject());
        // Uses the overload that takes a parsed QJsonDocument, so the duplicate-key and size
        // checks on raw text are not exercised here.
        const TImportResult result = ImportConfiguration(broken);
        if (!result.ok()) {
            ++refused;
            // Every refusal must name a place, that is, begin with a JSON path.
            QVERIFY2(result.error.startsWith(QStringLiteral("$")), qPrintable(result.error));
            continue;
        }
        // What was taken is a sound image: it goes round again unchanged.
        QString error;
        // An accepted mutated document must give an image that goes round once more without
        // change.
        QCOMPARE(firstDifference(roundTripped(*result.image, &error), bytesOf(*result.image)), -1);
    }
    // More than 100 of the 150 rounds must be refused, which checks that the mutations are strong
    // enough to exercise the error paths.
    QVERIFY(refused > 100);
}
