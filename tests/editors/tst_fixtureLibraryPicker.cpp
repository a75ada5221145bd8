// The fixture library picker in the real window, driven by keys from the fixture types editor:
// search, a fixture, a mode, "Usar"; the letters land in the editor's field and are saved from there.

#include "tst_fixtureLibraryPicker.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditFixtureLibrary.h"
#include "frameEditItemFixtureTypes.h"
#include "scopedEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace zelrtest;
using namespace zel;

namespace {

// Builds a fixture definition in the XML form the picker reads. Every fixture built here declares
// the same five channels (Dimmer, Red, Green, Blue, Pan) with their presets, and the mode elements
// are pasted in verbatim after them, so a mode can only name those five.
QByteArray definition(const QByteArray& maker, const QByteArray& model, const QByteArray& modes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FixtureDefinition>\n"
           "<FixtureDefinition xmlns=\"http://www.qlcplus.org/FixtureDefinition\"><Manufacturer>" +
           maker + "</Manufacturer><Model>" + model +
           "</Model>"
           "<Channel Name=\"Dimmer\" Preset=\"IntensityMasterDimmer\"/><Channel Name=\"Red\" Preset=\"IntensityRed\"/>"
           "<Channel Name=\"Green\" Preset=\"IntensityGreen\"/><Channel Name=\"Blue\" Preset=\"IntensityBlue\"/>"
           "<Channel Name=\"Pan\" Preset=\"PositionPan\"/>" +
           modes + "</FixtureDefinition>";
}

// Numbers the channels from 0 in list order, so a mode keeps exactly the order given: {"Red",
// "Green", "Blue"} becomes Channel Number 0, 1 and 2.
QByteArray mode(const QByteArray& name, const QList<QByteArray>& channels) {
    QByteArray list;
    for (int i = 0; i < channels.size(); ++i)
        list += "<Channel Number=\"" + QByteArray::number(i) + "\">" + channels[i] + "</Channel>";
    return "<Mode Name=\"" + name + "\">" + list + "</Mode>";
}

// A library of three fixtures in the session's working folder.
void writeLibrary(const WorkingFolder& folder) {
    // Par Ação carries two modes, "3 canais" first and "5 canais" second; the key test relies on
    // that order when it expects the first mode preselected and Down to reach the second. The
    // accents let the search test show that "ACAO" still matches.
    folder.write("library/Luzes/ParAcao.qxf",
                 definition("Luzes São Paulo", "Par Ação",
                            mode("3 canais", {"Red", "Green", "Blue"}) +
                                mode("5 canais", {"Dimmer", "Red", "Green", "Blue", "Pan"})));
    folder.write("library/Luzes/Wash.qxf", definition("Luzes São Paulo", "Wash", mode("1 canal", {"Dimmer"})));
    folder.write("library/Zeta/Bar.qxf", definition("Zeta", "Bar", mode("RGB", {"Red", "Green", "Blue"})));
}

// Key clicks in these tests go to whatever holds the focus, so each step checks that the focus
// moved where expected before sending the next key.
QWidget* focused() { return QApplication::focusWidget(); }

// Walks the path a user takes: open the backup, the second menu, the fixture types list, the row
// of slot 0, then the editor's library button. Each test sets ZELR_FIXTURE_LIBRARY before calling
// this. Returns null if the picker frame was not made or its listing did not finish within ten
// seconds, so callers only need to QVERIFY the pointer.
TfraEditFixtureLibrary* openPicker(BackupSession& s) {
    s.openBackup();
    s.window->SetAppEditState(aesMenu2);
    s.window->SetAppEditState(aesListFixtureTypes);
    clickRow(listOf(*s.window), listOf(*s.window)->ItemWithTag(QStringLiteral("0")));
    auto* editor = s.window->Screens().Made<TfraEditItemFixtureTypes>();
    QTest::mouseClick(childOf<QPushButton>(editor, "btLibrary"), Qt::LeftButton);
    auto* picker = s.window->Screens().Made<TfraEditFixtureLibrary>();
    // The library is listed off the window's thread.
    return picker && QTest::qWaitFor([picker] { return picker->Listed(); }, 10000) ? picker : nullptr;
}

// The search hides rows rather than removing them: count() stays at 3 after a search, so only the
// rows not hidden show the filter's effect.
int rowsShown(const QListWidget* list) {
    int shown = 0;
    for (int row = 0; row < list->count(); ++row)
        shown += list->item(row)->isHidden() ? 0 : 1;
    return shown;
}

} // namespace

void TestFixtureLibraryPicker::keysTakeAModeIntoTheEditor() {
    BackupSession s;
    writeLibrary(s.folder);
    // Points the picker at the three-fixture library written just above.
    const ScopedEnvironment library("ZELR_FIXTURE_LIBRARY", (s.folder.path() + "/library").toUtf8());
    TfraEditFixtureLibrary* picker = openPicker(s);
    QVERIFY(picker);
    QCOMPARE(s.window->AppEditState(), aesFixtureLibrary);
    auto* list = childOf<QListWidget>(picker, "lstFixtures");
    // All three fixtures from both maker folders are listed before anything is typed.
    QCOMPARE(list->count(), 3);

    // The search field has the focus; case and accents do not count.
    QCOMPARE(focused(), childOf<QLineEdit>(picker, "edSearch"));
    // Typed in capitals and without the tilde and cedilla, "ACAO" still matches "Par Ação" and
    // neither Wash nor Bar.
    QTest::keyClicks(focused(), "ACAO");
    QCOMPARE(rowsShown(list), 1);
    // Return in the search field moves into the list; Return in the list picks the fixture and
    // moves on to the mode box.
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(focused(), list);
    QTest::keyClick(focused(), Qt::Key_Return);
    auto* modes = childOf<QComboBox>(picker, "cbMode");
    QCOMPARE(focused(), modes);
    // The first mode in file order is the one preselected.
    QCOMPARE(modes->currentText(), QStringLiteral("3 canais"));
    QTest::keyClick(focused(), Qt::Key_Down);
    QCOMPARE(modes->currentText(), QStringLiteral("5 canais"));
    QStringList channels;
    for (int row = 0; row < childOf<QListWidget>(picker, "lstChannels")->count(); ++row)
        channels << childOf<QListWidget>(picker, "lstChannels")->item(row)->text();
    // Each line shows its 1-based number, the channel name and the legend letter it maps to; Pan
    // has no letter of its own and maps to X, the legend's ignore letter.
    QCOMPARE(channels.first(), QStringLiteral("1. Dimmer → D"));
    QCOMPARE(channels.last(), QStringLiteral("5. Pan → X, ignorado"));
    // Return in the mode box takes the mode, as the "Usar" button would.
    QTest::keyClick(focused(), Qt::Key_Return);

    // Back in the editor with the letters in its field, where they can still be changed.
    QCOMPARE(s.window->AppEditState(), aesItemFixtureTypes);
    auto* editor = s.window->Screens().Made<TfraEditItemFixtureTypes>();
    auto* field = childOf<QLineEdit>(editor, "edName");
    // The five channels of "5 canais" give Dimmer D, Red R, Green G, Blue B and Pan X, in mode
    // order.
    QCOMPARE(field->text(), QStringLiteral("DRGBX"));
    // Taking the letters is one step: undone, the field shows what it held; redone, the letters.
    QTest::keyClick(focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("RGB"));
    QTest::keyClick(focused(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("DRGBX"));
    // Ctrl+S saves from the editor; QTRY_COMPARE waits because the image may be written after the
    // key returns. The channel count follows the five letters.
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(ReadFixedText(s.window->Data().Data.ZELFixtureTypes[0].Channels), QStringLiteral("DRGBX"));
    QCOMPARE(int(s.window->Data().Data.ZELFixtureTypes[0].ChannelCount), 5);
}

void TestFixtureLibraryPicker::escapeLeavesTheFieldAsItWas() {
    BackupSession s;
    writeLibrary(s.folder);
    const ScopedEnvironment library("ZELR_FIXTURE_LIBRARY", (s.folder.path() + "/library").toUtf8());
    TfraEditFixtureLibrary* picker = openPicker(s);
    QVERIFY(picker);
    // "zeta" leaves only Bar, and Down moves into the list, so a fixture is in reach when Escape
    // is pressed.
    QTest::keyClicks(focused(), "zeta");
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QCOMPARE(s.window->AppEditState(), aesItemFixtureTypes);
    // Escape returns to the editor with the field as it was, and no question opens because nothing
    // in the field changed.
    QCOMPARE(childOf<QLineEdit>(s.window->FrameEdit(), "edName")->text(), QStringLiteral("RGB"));
    QVERIFY(!s.window->Messages().OpenBox());
}

void TestFixtureLibraryPicker::openedFileAndItsRefusals_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("refusal");
    // Sixty-four "Red" names joined by commas; chop drops the trailing comma so the JSON array
    // stays valid. Sixty-four is one more than the 63 letters a fixture type holds.
    QByteArray sixtyFour;
    for (int i = 0; i < 64; ++i)
        sixtyFour += "\"Red\",";
    sixtyFour.chop(1);
    // In this format Red as ColorIntensity maps to R and Strobe as ShutterStrobe to S, so the
    // two-channel mode gives "RS".
    QTest::newRow("Open Fixture Library file")
        << "par.json"
        << QByteArray(R"({"name": "Par", "availableChannels": {"Red": {"capability": {"type": "ColorIntensity",
            "color": "Red"}}, "Strobe": {"capability": {"type": "ShutterStrobe"}}},
            "modes": [{"name": "2ch", "channels": ["Red", "Strobe"]}]})")
        << "RS" << QString();
    QTest::newRow("mode longer than a fixture type")
        << "strip.json"
        << QByteArray(R"({"name": "Strip", "availableChannels": {"Red": {"capability": {"type": "ColorIntensity",
            "color": "Red"}}}, "modes": [{"name": "64ch", "channels": [)" +
                      sixtyFour + "]}]}")
        << QString() << "64 canais";
    // The .qxf extension alone is not enough: the content must be a fixture definition.
    QTest::newRow("not a fixture definition")
        << "page.qxf" << QByteArray("<html/>") << QString() << "não é uma definição";
}

void TestFixtureLibraryPicker::openedFileAndItsRefusals() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, letters);
    QFETCH(QString, refusal);
    BackupSession s;
    writeLibrary(s.folder);
    // The file goes at the folder's top level, outside the library, so it is reached only through
    // the file dialog.
    s.folder.write(file, bytes);
    const ScopedEnvironment library("ZELR_FIXTURE_LIBRARY", (s.folder.path() + "/library").toUtf8());
    TfraEditFixtureLibrary* picker = openPicker(s);
    QVERIFY(picker);
    // The session's file dialog returns this path at once instead of opening a real dialog.
    s.fileDialogs.answer = s.folder.path() + QLatin1Char('/') + file;
    QTest::mouseClick(childOf<QPushButton>(picker, "btOpenFile"), Qt::LeftButton);
    auto* use = childOf<QPushButton>(picker, "btUse");
    auto* note = childOf<QLabel>(picker, "lbRefusal");
    if (refusal.isEmpty()) {
        QVERIFY(use->isEnabled());
        QCOMPARE(childOf<QLabel>(picker, "lbLetters")->text(), QStringLiteral("Letras: ") + letters);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(childOf<QLineEdit>(s.window->FrameEdit(), "edName")->text(), letters);
    } else {
        QVERIFY(!use->isEnabled());
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(refusal), qPrintable(note->text()));
        // With "Usar" disabled, Return does not leave the picker.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(s.window->AppEditState(), aesFixtureLibrary);
    }
}

void TestFixtureLibraryPicker::missingLibrarySaysWhatToInstall() {
    BackupSession s;
    // A path under the session folder that is never written, so the library is absent.
    const ScopedEnvironment library("ZELR_FIXTURE_LIBRARY", (s.folder.path() + "/nowhere").toUtf8());
    TfraEditFixtureLibrary* picker = openPicker(s);
    QVERIFY(picker);
    auto* empty = childOf<QLabel>(picker, "pnEmptyText");
    QVERIFY(empty && empty->isVisible());
    // The empty-library text names the qlcplus-data package to install.
    QVERIFY2(empty->text().contains(QStringLiteral("qlcplus-data")), qPrintable(empty->text()));
}
