// fixture-type and fixture-types search as a script runs them: the letters on one line, the
// exit codes that tell a refused file from a missing choice, and the library search.

#include "tst_zelctlFixtureTypes.h"

#include "workingFolder.h"
#include "zelctlProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zelrtest;

namespace {

// A fixture definition with two modes and an accented model name. The tests expect the 6 Channel
// mode to read DRGBSX and 3 Channel to read RGB, one letter per channel in mode order.
const QByteArray kTwoModes = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE FixtureDefinition>
<FixtureDefinition xmlns="http://www.qlcplus.org/FixtureDefinition">
 <Manufacturer>Acme</Manufacturer>
 <Model>Bar Ação</Model>
 <Channel Name="Dimmer" Preset="IntensityMasterDimmer"/>
 <Channel Name="Red" Preset="IntensityRed"/>
 <Channel Name="Green" Preset="IntensityGreen"/>
 <Channel Name="Blue" Preset="IntensityBlue"/>
 <Channel Name="Strobe"><Group Byte="0">Shutter</Group></Channel>
 <Channel Name="Pan" Preset="PositionPan"/>
 <Mode Name="3 Channel"><Channel Number="0">Red</Channel><Channel Number="1">Green</Channel>
  <Channel Number="2">Blue</Channel></Mode>
 <Mode Name="6 Channel"><Channel Number="0">Dimmer</Channel><Channel Number="1">Red</Channel>
  <Channel Number="2">Green</Channel><Channel Number="3">Blue</Channel><Channel Number="4">Strobe</Channel>
  <Channel Number="5">Pan</Channel></Mode>
</FixtureDefinition>
)";

// Builds a definition with one mode of the given number of Red channels. For example, oneMode(4)
// must print RRRR, and oneMode(64) must be refused as too long.
QByteArray oneMode(int channels) {
    QByteArray mode;
    for (int i = 0; i < channels; ++i)
        mode += "<Channel Number=\"" + QByteArray::number(i) + "\">Red</Channel>";
    return "<FixtureDefinition><Manufacturer>Acme</Manufacturer><Model>Pixel strip</Model>"
           "<Channel Name=\"Red\" Preset=\"IntensityRed\"/><Mode Name=\"Strip\">" +
           mode + "</Mode></FixtureDefinition>";
}

// Points the library search at a folder through ZELR_FIXTURE_LIBRARY.
QProcessEnvironment libraryAt(const QString& folder) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("ZELR_FIXTURE_LIBRARY"), folder);
    return environment;
}

} // namespace

// Rows expect 2 when a mode choice is missing or names no mode, and 3 when the file itself cannot
// be used.
void TestZelctlFixtureTypes::fixtureType_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errHas");

    // "6 channel" picks the mode named "6 Channel", so --mode matches regardless of case.
    QTest::newRow("the mode named") << QStringList{"fixture-type", "lib/Acme/bar.qxf", "--mode", "6 channel"} << 0
                                    << "DRGBSX\n"
                                    << "";
    QTest::newRow("the only mode") << QStringList{"fixture-type", "strip.qxf"} << 0 << "RRRR\n"
                                   << "";
    // With two modes and no --mode, the message lists every mode name in quotes so the caller can
    // pick one.
    QTest::newRow("several modes, none chosen") << QStringList{"fixture-type", "lib/Acme/bar.qxf"} << 2 << ""
                                                << "has 2 modes; choose one with --mode: \"3 Channel\", \"6 Channel\"";
    QTest::newRow("no such mode") << QStringList{"fixture-type", "lib/Acme/bar.qxf", "--mode", "9 Channel"} << 2 << ""
                                  << "no mode \"9 Channel\"";
    // The message must name the 64 channels that the mode holds.
    QTest::newRow("mode too long for a fixture type") << QStringList{"fixture-type", "long.qxf"} << 3 << ""
                                                      << "64 channels";
    QTest::newRow("not a definition") << QStringList{"fixture-type", "page.qxf"} << 3 << ""
                                      << "not a fixture definition";
    // A missing file is a file error whatever its extension, and the message names the file.
    QTest::newRow("missing file") << QStringList{"fixture-type", "none.json"} << 3 << ""
                                  << "none.json";
}

// Writes four definitions, one in a subfolder, and runs each row against them. stdout is compared
// exactly, so it must be empty on every error, while an empty errHas accepts any stderr.
void TestZelctlFixtureTypes::fixtureType() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errHas);
    WorkingFolder folder;
    folder.write("lib/Acme/bar.qxf", kTwoModes);
    folder.write("strip.qxf", oneMode(4));
    folder.write("long.qxf", oneMode(64));
    folder.write("page.qxf", "<html><body>not here</body></html>");
    const ZelctlResult result = runZelctl(folder.path(), args);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.outText(), out);
    QVERIFY2(result.errText().contains(errHas), qPrintable(result.errText()));
}

void TestZelctlFixtureTypes::search() {
    WorkingFolder folder;
    folder.write("lib/Acme/bar.qxf", kTwoModes);
    folder.write("lib/Acme/strip.qxf", oneMode(4));
    const QProcessEnvironment library = libraryAt(folder.path() + QStringLiteral("/lib"));

    // Both terms must match regardless of case and accents, so "acao" finds "Ação". The strip,
    // whose model lacks that term, is left out.
    const ZelctlResult text = runZelctl(folder.path(), {"fixture-types", "search", "ACME", "acao"}, library);
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.outText().startsWith(QStringLiteral("Acme | Bar Ação | ")), qPrintable(text.outText()));
    // Under its line, each mode is indented by four spaces, followed by its name and its letters.
    QVERIFY(text.outText().contains(QStringLiteral("    3 Channel RGB\n    6 Channel DRGBSX\n")));
    QVERIFY(!text.outText().contains(QStringLiteral("Pixel strip")));

    // --json given before the sub-command still applies. The array holds bar.qxf and then the
    // strip, and modes[1] of the first entry is the 6 Channel mode.
    const ZelctlResult json = runZelctl(folder.path(), {"--json", "fixture-types", "search", "acme"}, library);
    QCOMPARE(json.exitCode, 0);
    const QJsonArray found = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0]["model"].toString(), QStringLiteral("Bar Ação"));
    QCOMPARE(found[0]["modes"][1]["letters"].toString(), QStringLiteral("DRGBSX"));
    QCOMPARE(found[1]["model"].toString(), QStringLiteral("Pixel strip"));

    // A search that finds nothing still succeeds and prints nothing at all.
    const ZelctlResult none = runZelctl(folder.path(), {"fixture-types", "search", "zzz"}, library);
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.outText(), QString());

    // A library folder that does not exist is a file error, and the message must mention
    // qlcplus-data.
    const ZelctlResult missing =
        runZelctl(folder.path(), {"fixture-types", "search", "acme"}, libraryAt(folder.path() + "/nowhere"));
    QCOMPARE(missing.exitCode, 3);
    QVERIFY2(missing.errText().contains(QStringLiteral("qlcplus-data")), qPrintable(missing.errText()));

    // An unknown word after fixture-types is a usage error.
    const ZelctlResult wrong = runZelctl(folder.path(), {"fixture-types", "find", "acme"}, library);
    QCOMPARE(wrong.exitCode, 2);
}
