// Fixture definitions read into the unit's letters: the mapping through both readers, real QLC+
// definitions as Debian installs them, an Open Fixture Library file, and files that must be refused.

#include "fixtureLibrary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zel::fixturelib;

namespace {

// Tests that read from this folder skip themselves when it is absent, so the suite still passes on
// a machine without the installed definitions.
const QString kInstalledLibrary = QStringLiteral("/usr/share/qlcplus/fixtures");

// A QLC+ definition of one mode over the channels given as <Channel> elements, in that order.
QByteArray qxf(const QByteArray& channels, const QByteArray& maker = "Acme", const QByteArray& model = "Par") {
    // The mode is rebuilt from the channel text itself, so a test only writes the channel
    // definitions once and the single mode lists them all in the same order.
    QByteArray mode;
    int number = 0;
    qsizetype at = 0;
    // Each occurrence of Name=" counts as a channel, so two channels named r and g give <Channel
    // Number="0">r</Channel><Channel Number="1">g</Channel>. Empty input gives an empty mode,
    // which the "mode without channels" row relies on.
    while ((at = channels.indexOf("Name=\"", at)) >= 0) {
        // Six is the length of Name=" and moves the cursor to the first character of the name.
        at += 6;
        // The name runs up to the next double quote after the cursor.
        const QByteArray name = channels.mid(at, channels.indexOf('"', at) - at);
        mode += "<Channel Number=\"" + QByteArray::number(number++) + "\">" + name + "</Channel>";
    }
    // Channels come before the mode, and the mode is always called "Only", which is the name every
    // caller passes to lettersOf or Mode.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
           "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\">"
           "<Creator><Name>Test</Name></Creator><Manufacturer>" +
           maker + "</Manufacturer><Model>" + model + "</Model><Type>Color Changer</Type>" + channels +
           "<Mode Name=\"Only\">" + mode + "</Mode></FixtureDefinition>";
}

// An Open Fixture Library definition of one mode over one channel.
QByteArray oflOneChannel(const QByteArray& channel) {
    // The one available channel is keyed "C" and the single mode "Only" lists just that key. The
    // argument is the JSON object that becomes the value of "C".
    return R"({"name": "Par", "availableChannels": {"C": )" + channel +
           R"(}, "modes": [{"name": "Only", "channels": ["C"]}]})";
}

// Folds every outcome into one string, so a single QCOMPARE shows whether the file was refused,
// the mode was missing, the mode was refused, or which letters came out.
QString lettersOf(const TDefinitionRead& read, const QString& mode) {
    if (!read.definition)
        return QStringLiteral("refused: ") + read.error;
    const TLibraryMode* found = read.definition->Mode(mode);
    if (!found)
        return QStringLiteral("no mode ") + mode;
    // An empty refusal means the mode was accepted, and only then are its letters meaningful.
    return found->refusal.isEmpty() ? found->Letters() : QStringLiteral("mode refused: ") + found->refusal;
}

// Builds the large and deeply nested inputs used for the size and depth refusals below.
QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += piece;
    return all;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix,
// which QTest then runs once per row.
class TestFixtureLibrary : public QObject {
    Q_OBJECT
private slots:
    void qxfChannelBecomesLetter_data();
    void qxfChannelBecomesLetter();
    void oflChannelBecomesLetter_data();
    void oflChannelBecomesLetter();
    void installedDefinitions_data();
    void installedDefinitions();
    void openFixtureLibraryFile();
    void refusedFiles_data();
    void refusedFiles();
    void refusedModes_data();
    void refusedModes();
    void oversizedFileIsRefusedUnread();
    void searchIgnoresCaseAndAccents();
    void installedLibraryIsIndexed();
    void readmeTableAgreesWithTheMapping();
};

// A QXF channel can be typed in two ways, by a Preset attribute or by a Group with an optional
// Colour. The rows cover both routes, and unmapped kinds such as fine channels, magenta, pan or
// gobo are expected to come out as X.
void TestFixtureLibrary::qxfChannelBecomesLetter_data() {
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("letter");
    const auto preset = [](const char* name) { return QByteArray("<Channel Name=\"c\" Preset=\"") + name + "\"/>"; };
    // With an empty colour no Colour element is written. So Intensity alone gives D, Intensity
    // with Red gives R, and an unmapped colour such as Yellow gives X.
    const auto grouped = [](const char* group, const char* colour) {
        QByteArray body = QByteArray("<Group Byte=\"0\">") + group + "</Group>";
        if (*colour)
            body += QByteArray("<Colour>") + colour + "</Colour>";
        // A full-range capability is added so the channel looks like a real grouped channel and
        // not like a bare one.
        return "<Channel Name=\"c\">" + body + "<Capability Min=\"0\" Max=\"255\">x</Capability></Channel>";
    };
    QTest::newRow("red") << preset("IntensityRed") << "R";
    QTest::newRow("green") << preset("IntensityGreen") << "G";
    QTest::newRow("blue") << preset("IntensityBlue") << "B";
    QTest::newRow("white") << preset("IntensityWhite") << "W";
    QTest::newRow("amber") << preset("IntensityAmber") << "A";
    QTest::newRow("uv") << preset("IntensityUV") << "U";
    QTest::newRow("cyan") << preset("IntensityCyan") << "Y";
    QTest::newRow("lime") << preset("IntensityLime") << "L";
    QTest::newRow("master dimmer") << preset("IntensityMasterDimmer") << "D";
    QTest::newRow("dimmer") << preset("IntensityDimmer") << "D";
    QTest::newRow("strobe") << preset("ShutterStrobeSlowFast") << "S";
    QTest::newRow("colour macro") << preset("ColorMacro") << "E";
    QTest::newRow("red fine") << preset("IntensityRedFine") << "X";
    QTest::newRow("magenta") << preset("IntensityMagenta") << "X";
    QTest::newRow("pan") << preset("PositionPan") << "X";
    QTest::newRow("pan tilt speed") << preset("SpeedPanTiltFastSlow") << "X";
    QTest::newRow("group intensity") << grouped("Intensity", "") << "D";
    QTest::newRow("group intensity red") << grouped("Intensity", "Red") << "R";
    QTest::newRow("group intensity uv") << grouped("Intensity", "UV") << "U";
    QTest::newRow("group intensity yellow") << grouped("Intensity", "Yellow") << "X";
    QTest::newRow("group shutter") << grouped("Shutter", "") << "S";
    QTest::newRow("group speed") << grouped("Speed", "") << "V";
    QTest::newRow("group effect") << grouped("Effect", "") << "E";
    QTest::newRow("group gobo") << grouped("Gobo", "") << "X";
    QTest::newRow("group maintenance") << grouped("Maintenance", "") << "X";
    // A channel with neither preset nor group still belongs to the mode and becomes X rather than
    // being dropped.
    QTest::newRow("no group") << QByteArray("<Channel Name=\"c\"/>") << "X";
}

void TestFixtureLibrary::qxfChannelBecomesLetter() {
    QFETCH(QByteArray, channel);
    QFETCH(QString, letter);
    // With one channel in the mode, the letter string is exactly one letter long.
    QCOMPARE(lettersOf(ReadQxf(qxf(channel)), QStringLiteral("Only")), letter);
}

// In Open Fixture Library channels the capability type decides the letter, and for ColorIntensity
// its colour does. Cold White still maps to W, while Indigo maps to X.
void TestFixtureLibrary::oflChannelBecomesLetter_data() {
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("letter");
    const auto colour = [](const char* name) {
        return QByteArray(R"({"capability": {"type": "ColorIntensity", "color": ")") + name + "\"}}";
    };
    const auto typed = [](const char* type) { return QByteArray(R"({"capability": {"type": ")") + type + "\"}}"; };
    QTest::newRow("red") << colour("Red") << "R";
    QTest::newRow("green") << colour("Green") << "G";
    QTest::newRow("blue") << colour("Blue") << "B";
    QTest::newRow("white") << colour("White") << "W";
    QTest::newRow("cold white") << colour("Cold White") << "W";
    QTest::newRow("amber") << colour("Amber") << "A";
    QTest::newRow("uv") << colour("UV") << "U";
    QTest::newRow("cyan") << colour("Cyan") << "Y";
    QTest::newRow("lime") << colour("Lime") << "L";
    QTest::newRow("indigo") << colour("Indigo") << "X";
    QTest::newRow("intensity") << typed("Intensity") << "D";
    QTest::newRow("shutter strobe") << typed("ShutterStrobe") << "S";
    QTest::newRow("strobe speed") << typed("StrobeSpeed") << "S";
    QTest::newRow("speed") << typed("Speed") << "V";
    QTest::newRow("effect speed") << typed("EffectSpeed") << "V";
    QTest::newRow("effect") << typed("Effect") << "E";
    QTest::newRow("colour preset") << typed("ColorPreset") << "E";
    QTest::newRow("pan tilt speed") << typed("PanTiltSpeed") << "X";
    QTest::newRow("tilt") << typed("Tilt") << "X";
    QTest::newRow("no function only") << typed("NoFunction") << "X";
    // Capabilities are examined in order and NoFunction is passed over, so ShutterStrobe decides S
    // before Effect could give E.
    QTest::newRow("first working capability decides")
        << QByteArray(R"({"capabilities": [{"type": "NoFunction"}, {"type": "ShutterStrobe"}, {"type": "Effect"}]})")
        << "S";
}

void TestFixtureLibrary::oflChannelBecomesLetter() {
    QFETCH(QByteArray, channel);
    QFETCH(QString, letter);
    // The second argument is the maker name taken from the folder, which the reader uses when the
    // JSON carries no manufacturer key.
    QCOMPARE(lettersOf(ReadOpenFixtureJson(oflOneChannel(channel), QStringLiteral("acme")), QStringLiteral("Only")),
             letter);
}

// Files are paths below the installed folder. The expected letters give one letter per channel of
// the named mode, in channel order.
void TestFixtureLibrary::installedDefinitions_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("letters");
    QTest::newRow("RGB par") << "Generic/Generic-Generic-RGB.qxf"
                             << "Generic"
                             << "RGB Dimmer"
                             << "RGBD";
    QTest::newRow("RGBW par with dimmer and strobe") << "Cameo/Cameo-LED-RGBW-PAR64-18x8W.qxf"
                                                     << "Cameo"
                                                     << "7-Channel Mode"
                                                     << "DSRGBWX";
    QTest::newRow("hex par with amber, UV, effects, speed") << "American_DJ/American-DJ-Mega-Hex-Par.qxf"
                                                            << "American DJ"
                                                            << "12 channel"
                                                            << "RGBWAUDSEEVD";
    // In this moving head, pan and tilt open the mode, so the letters start with XX.
    QTest::newRow("moving head: pan and tilt ignored") << "UKing/UKing-Mini-RGBW-Moving-Head.qxf"
                                                       << "UKing"
                                                       << "9 Channel"
                                                       << "XXERGBWXX";
}

void TestFixtureLibrary::installedDefinitions() {
    QFETCH(QString, file);
    QFETCH(QString, maker);
    QFETCH(QString, mode);
    QFETCH(QString, letters);
    // The file name is relative to the installed folder, so the row skips instead of failing when
    // that one file is missing.
    const QString path = kInstalledLibrary + QLatin1Char('/') + file;
    if (!QFile::exists(path))
        QSKIP("qlcplus-data is not installed (scripts/setup installs it)");
    const TDefinitionRead read = ReadDefinitionFile(path);
    // The reader's error text becomes the failure message, which explains a refusal directly.
    QVERIFY2(read.definition, qPrintable(read.error));
    QCOMPARE(read.definition->maker, maker);
    QCOMPARE(lettersOf(read, mode), letters);
}

void TestFixtureLibrary::openFixtureLibraryFile() {
    // FIXTURELIB_TEST_DATA is a path defined by the build. The folder name acme is what becomes
    // the maker.
    const TDefinitionRead read = ReadDefinitionFile(QStringLiteral(FIXTURELIB_TEST_DATA "/acme/spot-rgbw.json"));
    QVERIFY2(read.definition, qPrintable(read.error));
    QCOMPARE(read.definition->maker, QStringLiteral("acme")); // from the folder, as the library keeps it
    QCOMPARE(read.definition->model, QStringLiteral("Spot RGBW"));
    QCOMPARE(read.definition->modes.size(), 3);
    QCOMPARE(lettersOf(read, QStringLiteral("4-channel")), QStringLiteral("RGBW"));
    // The fine half of the dimmer, magenta, pan and the channel with no function are ignored.
    QCOMPARE(lettersOf(read, QStringLiteral("12-channel")), QStringLiteral("DXRGBWXSEVXX"));
    // The Pixels mode is kept in the definition but marked refused, and its refusal text names the
    // reason.
    QVERIFY(lettersOf(read, QStringLiteral("Pixels")).startsWith(QStringLiteral("mode refused: ")));
    QVERIFY(read.definition->Mode(QStringLiteral("Pixels"))->refusal.contains(QStringLiteral("matriz")));

    // manufacturerKey takes precedence over the folder name "folder", and a null entry in a mode's
    // channel list still occupies a slot, as X.
    const TDefinitionRead named =
        ReadOpenFixtureJson(R"({"name": "X", "manufacturerKey": "cameo", "availableChannels": {},
                                "modes": [{"name": "m", "channels": [null]}]})",
                            QStringLiteral("folder"));
    QVERIFY2(named.definition, qPrintable(named.error));
    QCOMPARE(named.definition->maker, QStringLiteral("cameo"));
    QCOMPARE(lettersOf(named, QStringLiteral("m")), QStringLiteral("X"));
}

// Each row names the reader to use, the bytes, and a fragment the error text must contain. The
// fragments are the reader's own wording.
void TestFixtureLibrary::refusedFiles_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("because");

    // Seven entity levels, each referring ten times to the one before. g expands to 20 characters
    // times 10^6, which is 20,000,000 characters, and the row expects refusal on entity grounds.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE FixtureDefinition [\n <!ENTITY a \"hahahahahahahahahaha\">\n"
        " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
        " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n"
        "<FixtureDefinition><Manufacturer>&g;</Manufacturer><Model>m</Model></FixtureDefinition>";
    // An external system entity pointing at a local file. It is expected to be refused for the
    // same entity reason as the nested ones, not read.
    const QByteArray external = "<?xml version=\"1.0\"?>\n<!DOCTYPE FixtureDefinition [\n"
                                " <!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n"
                                "<FixtureDefinition><Manufacturer>&secret;</Manufacturer></FixtureDefinition>";
    // A parameter entity in the internal subset. Here the expected message is a general XML error
    // rather than the entity message.
    const QByteArray parameter = "<?xml version=\"1.0\"?>\n<!DOCTYPE FixtureDefinition [\n"
                                 " <!ENTITY % p \"x\"> %p;\n]>\n<FixtureDefinition/>";
    // 100,000 nested elements trip the nesting refusal. 200,000 nested JSON arrays are expected to
    // fail inside JSON parsing.
    const QByteArray deepXml =
        "<FixtureDefinition>" + repeated("<a>", 100000) + repeated("</a>", 100000) + "</FixtureDefinition>";
    const QByteArray deepJson = repeated("[", 200000) + repeated("]", 200000);
    // Three hundred extra modes, each named m with one channel, are added after the mode "Only".
    // That gives 301 modes, over the 256 bound the error names.
    const QByteArray manyModes =
        qxf("<Channel Name=\"r\" Preset=\"IntensityRed\"/>")
            .replace("</FixtureDefinition>",
                     repeated("<Mode Name=\"m\"><Channel Number=\"0\">r</Channel></Mode>", 300) +
                         "</FixtureDefinition>");
    // The bare definition has no channels, and 2,000 channel definitions are inserted just before
    // its only <Mode, past the 1024 bound.
    QByteArray manyChannels = qxf({});
    manyChannels.replace("<Mode", repeated("<Channel Name=\"c\"/>", 2000) + "<Mode");

    QTest::newRow("empty") << false << QByteArray() << "definição";
    QTest::newRow("other XML") << false << QByteArray("<?xml version=\"1.0\"?><html><body/></html>") << "definição";
    // Cutting at 300 bytes leaves the document unterminated, and the channel element itself is
    // never closed.
    QTest::newRow("broken XML") << false << qxf("<Channel Name=\"r\">").left(300) << "XML";
    QTest::newRow("no model") << false << qxf({}, "Acme", "") << "definição";
    QTest::newRow("no mode") << false
                             << QByteArray("<FixtureDefinition><Manufacturer>a</Manufacturer><Model>b</Model>"
                                           "</FixtureDefinition>")
                             << "modo";
    QTest::newRow("billion laughs") << false << laughs << "entidades";
    QTest::newRow("external entity") << false << external << "entidades";
    QTest::newRow("parameter entity") << false << parameter << "XML";
    // An entity that is never declared, used as the maker, is expected to fail as an XML error.
    QTest::newRow("undeclared entity") << false << qxf({}, "&nobody;") << "XML";
    QTest::newRow("deep XML") << false << deepXml << "aninhados";
    QTest::newRow("too many modes") << false << manyModes << "256";
    QTest::newRow("too many channels") << false << manyChannels << "1024";
    QTest::newRow("JSON not an object") << true << QByteArray("[1, 2]") << "definição";
    QTest::newRow("JSON of something else") << true << QByteArray(R"({"name": "x", "scenes": []})") << "definição";
    QTest::newRow("broken JSON") << true << QByteArray(R"({"name": "x", "availableChannels": {)") << "JSON";
    QTest::newRow("deep JSON") << true << deepJson << "JSON";
    QTest::newRow("JSON without modes") << true << QByteArray(R"({"name": "x", "availableChannels": {}, "modes": []})")
                                        << "modo";
}

void TestFixtureLibrary::refusedFiles() {
    QFETCH(bool, json);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, because);
    // The json flag picks the reader. The folder name acme is passed only to the JSON reader, as
    // in the other tests.
    const TDefinitionRead read = json ? ReadOpenFixtureJson(bytes, QStringLiteral("acme")) : ReadQxf(bytes);
    // A refused file yields no definition at all, unlike a refused mode.
    QVERIFY(!read.definition);
    QVERIFY2(read.error.contains(because), qPrintable(read.error));
}

// Here the file itself is accepted and only the mode "Only" is expected to be refused. An empty
// fragment means the mode must pass.
void TestFixtureLibrary::refusedModes_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("because");
    // One defined channel c already appears once in the mode, and 63 more references to c make 64.
    // The references all name the same channel, so only the count decides.
    const QByteArray sixtyFour = qxf(repeated("<Channel Name=\"c\" Preset=\"IntensityRed\"/>", 1))
                                     .replace("</Mode>", repeated("<Channel Number=\"1\">c</Channel>", 63) + "</Mode>");
    // With 62 extra references the mode has 63 channels, which must still be accepted.
    const QByteArray sixtyThree =
        qxf(repeated("<Channel Name=\"c\" Preset=\"IntensityRed\"/>", 1))
            .replace("</Mode>", repeated("<Channel Number=\"1\">c</Channel>", 62) + "</Mode>");
    QTest::newRow("63 channels fit") << false << sixtyThree << QString();
    QTest::newRow("64 channels") << false << sixtyFour << "64 canais";
    // The mode refers to a channel name no channel defines, and the refusal must quote that name.
    QTest::newRow("unknown channel")
        << false << qxf("<Channel Name=\"r\"/>").replace(">r</Channel></Mode>", ">ghost</Channel></Mode>") << "ghost";
    // With no channel definitions, qxf writes a mode with no channels.
    QTest::newRow("mode without channels") << false << qxf({}) << "não tem canais";
    QTest::newRow("JSON unknown key") << true << QByteArray(R"({"name": "x", "availableChannels": {},
                                                   "modes": [{"name": "Only", "channels": ["Zoom"]}]})")
                                      << "Zoom";
}

void TestFixtureLibrary::refusedModes() {
    QFETCH(bool, json);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, because);
    const TDefinitionRead read = json ? ReadOpenFixtureJson(bytes, QStringLiteral("acme")) : ReadQxf(bytes);
    QVERIFY2(read.definition, qPrintable(read.error));
    const TLibraryMode* mode = read.definition->Mode(QStringLiteral("Only"));
    QVERIFY(mode);
    if (because.isEmpty()) {
        QCOMPARE(mode->refusal, QString());
        // Every one of the 63 channels is the red channel c, so the letters are 63 R's.
        QCOMPARE(mode->Letters(), QString(63, QLatin1Char('R')));
    } else {
        QVERIFY2(mode->refusal.contains(because), qPrintable(mode->refusal));
    }
}

// For each extension, a file that would be valid except for its size must be refused by the file
// reader, with a message mentioning MiB.
void TestFixtureLibrary::oversizedFileIsRefusedUnread() {
    QTemporaryDir folder;
    for (const char* name : {"big.qxf", "big.json"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A definition that would be sound but for its size: a comment of 3 MiB.
        const QByteArray body = QByteArray(name).endsWith("json")
                                    ? QByteArray("{\"name\": \"") + QByteArray(3 << 20, 'x') + "\"}"
                                    : qxf("<Channel Name=\"r\" Preset=\"IntensityRed\"/>")
                                          .replace("<Creator>", "<!--" + QByteArray(3 << 20, 'x') + "--><Creator>");
        file.write(body);
        file.close();
        const TDefinitionRead read = ReadDefinitionFile(file.fileName());
        QVERIFY(!read.definition);
        QVERIFY2(read.error.contains(QStringLiteral("MiB")), qPrintable(read.error));
    }
    // A file that does not exist also yields no definition, and the error names the file.
    const TDefinitionRead missing = ReadDefinitionFile(folder.filePath(QStringLiteral("none.qxf")));
    QVERIFY(!missing.definition);
    QVERIFY(missing.error.contains(QStringLiteral("none.qxf")));
}

void TestFixtureLibrary::searchIgnoresCaseAndAccents() {
    QTemporaryDir folder;
    // Parent folders are created first, because files go into maker subfolders such as Luz and
    // Zeta.
    const auto write = [&folder](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(folder.filePath(path)).path());
        QFile file(folder.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const QByteArray red = "<Channel Name=\"r\" Preset=\"IntensityRed\"/>";
    write(QStringLiteral("Luz/Luz-Acao.qxf"), qxf(red, "Luzes São Paulo", "Ação PAR 64"));
    write(QStringLiteral("Luz/Luz-Wash.qxf"), qxf(red, "Luzes São Paulo", "Wash 7"));
    write(QStringLiteral("Zeta/Zeta-Par.qxf"), qxf(red, "Zeta", "LED Par 64"));
    // Of the five files, notes.qxf is not a definition and readme.txt lacks the definition
    // extension. The scan below is expected to list only the three others.
    write(QStringLiteral("Zeta/notes.qxf"), "<html/>");
    write(QStringLiteral("Zeta/readme.txt"), qxf(red, "Zeta", "Hidden"));

    const QList<TLibraryEntry> all = ScanLibrary(folder.path());
    QStringList titles;
    for (const TLibraryEntry& entry : all)
        titles.append(entry.Title());
    // A title is the maker followed by the model, and entries are listed in this order.
    QCOMPARE(titles, (QStringList{QStringLiteral("Luzes São Paulo Ação PAR 64"),
                                  QStringLiteral("Luzes São Paulo Wash 7"), QStringLiteral("Zeta LED Par 64")}));

    const auto found = [&all](const char* text) {
        QStringList models;
        for (const TLibraryEntry& entry : SearchLibrary(all, QString::fromUtf8(text)))
            models.append(entry.model);
        return models.join(QLatin1Char(','));
    };
    // Matching ignores case and accents, so ACAO finds a model written with an accented spelling.
    QCOMPARE(found("ACAO"), QStringLiteral("Ação PAR 64"));
    QCOMPARE(found("sao paulo"), QStringLiteral("Ação PAR 64,Wash 7"));
    QCOMPARE(found("par 64"), QStringLiteral("Ação PAR 64,LED Par 64"));
    // Words may match in any order and across maker and model: 64 comes from the model and zeta
    // from the maker.
    QCOMPARE(found("64 zeta"), QStringLiteral("LED Par 64"));
    // A query of only spaces matches every entry, in scan order, and a query nothing matches gives
    // an empty list.
    QCOMPARE(found("  "), QStringLiteral("Ação PAR 64,Wash 7,LED Par 64"));
    QCOMPARE(found("strobe"), QString());
}

void TestFixtureLibrary::installedLibraryIsIndexed() {
    if (!QDir(kInstalledLibrary).exists())
        QSKIP("qlcplus-data is not installed (scripts/setup installs it)");
    const QList<TLibraryEntry> all = ScanLibrary(kInstalledLibrary);
    // Over a thousand entries shows the whole installed folder was indexed. The count is printed
    // on failure.
    QVERIFY2(all.size() > 1000, qPrintable(QString::number(all.size())));
    // Every entry of the index is a definition the reader takes.
    for (const TLibraryEntry& entry : all) {
        const TDefinitionRead read = ReadDefinitionFile(entry.path);
        QVERIFY2(read.definition, qPrintable(entry.path + QStringLiteral(": ") + read.error));
        // The model recorded by the scan must equal the one the full reader finds, so search
        // results show what importing will load.
        QCOMPARE(read.definition->model, entry.model);
    }
}

// The README's table of the mapping is written from the table the readers use.
void TestFixtureLibrary::readmeTableAgreesWithTheMapping() {
    // ZELR_README is a path defined by the build.
    QFile readme(QStringLiteral(ZELR_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    QString letters;
    // Distinct letters are collected in the order the table first uses them.
    for (const TChannelKindRow& row : ChannelKindTable())
        if (!letters.contains(QLatin1Char(row.letter)))
            letters += QLatin1Char(row.letter);
    for (QChar letter : letters) {
        QStringList qxfKinds;
        QStringList oflKinds;
        // For each letter, the kinds are split by format and put in backticks. For example, letter
        // D with QXF kinds a and b and OFL kind c must appear as the README line | D | `a`, `b` |
        // `c` |.
        for (const TChannelKindRow& row : ChannelKindTable())
            if (QLatin1Char(row.letter) == letter)
                (row.format == TFormat::Qxf ? qxfKinds : oflKinds)
                    .append(QLatin1Char('`') + QLatin1String(row.kind) + QLatin1Char('`'));
        const QString line = QStringLiteral("| %1 | %2 | %3 |")
                                 .arg(letter)
                                 .arg(qxfKinds.join(QStringLiteral(", ")), oflKinds.join(QStringLiteral(", ")));
        // A missing line is printed in full, so the README can be brought in line with the table.
        QVERIFY2(text.contains(line), qPrintable(QStringLiteral("README lacks: ") + line));
    }
}

// The test runs without a GUI application. The moc include that follows is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestFixtureLibrary)
#include "tst_fixturelib.moc"
