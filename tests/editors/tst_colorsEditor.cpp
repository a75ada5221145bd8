// The colours editor: its fields, the live preview on the unit, save with its send-back, and the
// refusal to delete a colour that scenes still use.

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemColor.h"
#include "tst_colorsFixturesEditors.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QWheelEvent>

#include <cstring>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSetEditColor;
using zel::rc::appcmd::kStartEdit;
using zel::rc::appcmd::kStartEditColor;

namespace {

const char* const kLevelFields[] = {"edRed", "edGreen", "edBlue", "edWhite", "edAmbar", "edUV", "edCyan", "edLime"};

const QString kInUse = QString::fromUtf8("Esta cor está sendo usada em %1 cena(s), remova a cor das cenas e tente "
                                         "apagar esta cor novamente.");

QLineEdit* nameField(const TfrmMain& w) { return childOf<QLineEdit>(w.Screens().Made<TfraEditItemColor>(), "edName"); }
QSpinBox* levelField(const TfrmMain& w, const char* name) {
    return childOf<QSpinBox>(w.Screens().Made<TfraEditItemColor>(), name);
}

void openList(TfrmMain& w) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
}

void openColor(TfrmMain& w, int slot) {
    openList(w);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
}

void typeLevel(TfrmMain& w, const char* name, const QString& text) {
    QSpinBox* field = levelField(w, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The eight levels of a preview packet, in the order the unit takes them.
QByteArray levelsOf(const TZelSimCommand& command) { return command.data.left(8); }

// Scene 20 with two steps of two parts each; colour c sits where the arguments say.
void useColorInScene(ZELDATA& d, int color, int step, int part, int entries) {
    ZELSCENE& scene = d.ZELScenes[20];
    WriteFixedText(QStringLiteral("Show"), scene.Name);
    scene.StepCount = 2;
    for (ZELSCENESTEP& s : scene.Steps) {
        s.PartCount = 2;
        for (ZELSCENEPART& p : s.Parts)
            std::memset(p.Colors, kNoColor, sizeof p.Colors);
    }
    for (int e = 0; e < entries; ++e)
        scene.Steps[step].Parts[part].Colors[e * 3] = Byte(color);
}

} // namespace

void TestColorsEditor::fieldsLoadTheColor() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELCOLOR& c = w.Data().Data.ZELColors[7];
    c.White = 1, c.Ambar = 2, c.UV = 3, c.Cyan = 4, c.Lime = 5;
    openColor(w, 7);
    QCOMPARE(w.AppEditState(), aesItemColors);
    QCOMPARE(titleOf(w), QString("Cores"));
    QStringList captions;
    for (const char* label : {"lbName", "lbRed", "lbGreen", "lbBlue", "lbWhite", "lbAmbar", "lbUV", "lbCyan", "lbLime"})
        captions << childOf<QLabel>(w.Screens().Made<TfraEditItemColor>(), label)->text();
    QCOMPARE(captions,
             QStringList({"Nome", "Vermelho", "Verde", "Azul", "Branco", "Ambar", "UV", "Ciano", "Verde lima"}));
    QCOMPARE(nameField(w)->text(), QString("Rosa"));
    QList<int> levels;
    for (const char* name : kLevelFields) {
        QCOMPARE(levelField(w, name)->maximum(), 255);
        QCOMPARE(levelField(w, name)->minimum(), 0);
        levels << levelField(w, name)->value();
    }
    QCOMPARE(levels, QList<int>({255, 60, 230, 1, 2, 3, 4, 5}));
    QVERIFY(childOf<QToolButton>(w.FrameEdit(), "btDelete")->isVisible());

    // The next entry opened starts blank, whatever the last one held.
    clickTool(w, "btCancel");
    QCOMPARE(w.AppEditState(), aesListColors);
    clickTool(w, "btAdd");
    QCOMPARE(w.Screens().Made<TfraEditItemColor>()->CurrentId(), 10);
    QCOMPARE(nameField(w)->text(), QString());
    for (const char* name : kLevelFields)
        QCOMPARE(levelField(w, name)->value(), 0);
    QVERIFY(!childOf<QToolButton>(w.FrameEdit(), "btSave")->isEnabled());
    QVERIFY(!childOf<QToolButton>(w.FrameEdit(), "btDelete")->isVisible());
}

void TestColorsEditor::saveNewColor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored"); // the 8 name bytes; empty when it cannot be saved
    QTest::newRow("blanks only") << "    " << QByteArray();
    QTest::newRow("short name, zero padded") << "Ceu" << QByteArray("Ceu\0\0\0\0\0", 8);
    QTest::newRow("eight letters, no terminator") << "Turquesa" << QByteArray("Turquesa");
    QTest::newRow("a ninth letter cannot be typed") << "Turquesas" << QByteArray("Turquesa");
}

void TestColorsEditor::saveNewColor() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w);
    clickTool(w, "btAdd");
    QTest::keyClicks(nameField(w), typed);
    auto* save = childOf<QToolButton>(w.FrameEdit(), "btSave");
    QCOMPARE(save->isEnabled(), !stored.isEmpty());
    if (stored.isEmpty())
        return;
    const QList<int> levels{10, 20, 30, 40, 50, 60, 70, 255};
    for (int i = 0; i < 8; ++i)
        typeLevel(w, kLevelFields[i], QString::number(levels[i]));
    // The last level is still being typed when save is pressed.
    typeLevel(w, "edLime", "255");
    QTest::mouseClick(save, Qt::LeftButton);

    QCOMPARE(w.AppEditState(), aesListColors);
    const ZELCOLOR& c = w.Data().Data.ZELColors[10];
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(c.Name), kColorNameWidth), stored);
    QCOMPARE(QList<int>({c.Red, c.Green, c.Blue, c.White, c.Ambar, c.UV, c.Cyan, c.Lime}), levels);
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
    QVERIFY(listOf(w)->ItemWithTag("10"));
}

void TestColorsEditor::previewFollowsEveryLevel() {
    UnitSession s(QStringLiteral("127.0.0.100"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openList(w);
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickRow(listOf(w), listOf(w)->ItemWithTag("3")); // "Azul cl": 64, 64, 255
    QVERIFY(s.syncWithUnit());
    // Entering blanks the preview, then starts colour editing; the opened colour follows.
    QList<Byte> codes;
    for (const TZelSimCommand& c : s.unit->Commands())
        if (c.code == kSetEditColor || c.code == kStartEditColor)
            codes << c.code;
    QCOMPARE(codes, QList<Byte>({kSetEditColor, kStartEditColor, kSetEditColor}));
    QList<TZelSimCommand> previews = s.unit->CommandsWithCode(kSetEditColor);
    QCOMPARE(levelsOf(previews[0]), QByteArray(8, '\0'));
    QCOMPARE(levelsOf(previews[1]), QByteArray("\x40\x40\xff\0\0\0\0\0", 8));

    // Every level goes to its own place; an emptied field counts as 0.
    typeLevel(w, "edWhite", "9");
    typeLevel(w, "edLime", "7");
    typeLevel(w, "edCyan", "6");
    typeLevel(w, "edUV", "5");
    typeLevel(w, "edAmbar", "4");
    levelField(w, "edRed")->selectAll();
    QTest::keyClick(levelField(w, "edRed"), Qt::Key_Delete);
    QVERIFY(s.syncWithUnit());
    previews = s.unit->CommandsWithCode(kSetEditColor);
    QCOMPARE(levelsOf(previews.last()), QByteArray("\0\x40\xff\x09\x04\x05\x06\x07", 8));
    QVERIFY(s.unit->IsEditing());
    // Nothing was saved by previewing.
    QCOMPARE(int(w.Data().Data.ZELColors[3].White), 0);

    // Back on the list (the changes dropped) the unit returns to plain editing.
    s.unit->ClearRecords();
    clickTool(w, "btCancel");
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesListColors);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kStartEdit), 1);
}

// Stepped, not typed: arrow keys, page keys and the wheel (with the field chosen) change the value
// without a change of text, and the unit still shows every new mix.
void TestColorsEditor::previewFollowsSteppedLevels() {
    UnitSession s(QStringLiteral("127.0.0.102"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3); // "Azul cl": 64, 64, 255
    QSpinBox* green = levelField(w, "edGreen");
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    green->setFocus();
    QTRY_VERIFY(green->hasFocus());
    const auto lastGreen = [&] {
        return s.syncWithUnit() ? int(Byte(levelsOf(s.unit->CommandsWithCode(kSetEditColor).last()).at(1))) : -1;
    };
    QTest::keyClick(green, Qt::Key_Up);
    QCOMPARE(lastGreen(), 65);
    QTest::keyClick(green, Qt::Key_PageUp);
    QCOMPARE(lastGreen(), 75);
    const QPointF at(green->width() / 2.0, green->height() / 2.0);
    QWheelEvent wheel(at, green->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(green, &wheel);
    QCOMPARE(green->value(), 76);
    QCOMPARE(lastGreen(), 76);
    // Saved is what the unit shows.
    clickTool(w, "btSave");
    QCOMPARE(int(w.Data().Data.ZELColors[3].Green), 76);
}

// One colour changed: page 0 with the new counter, the colour's page and page 1023, nothing else,
// and the unit then holds the program's image byte for byte.
void TestColorsEditor::saveSendsTheColorsPage_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("page");
    QTest::newRow("first colour") << 0 << 4;
    QTest::newRow("colour on the next page") << 9 << 5;
}

void TestColorsEditor::saveSendsTheColorsPage() {
    QFETCH(int, color);
    QFETCH(int, page);
    UnitSession s(QStringLiteral("127.0.0.101"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, color);
    typeLevel(w, "edGreen", "17");
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickTool(w, "btSave");
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListColors, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, page, 1023}));
    QVERIFY2(s.waitText().endsWith("(3/3)"), qPrintable(s.waitText())); // the pages really sent
    QCOMPARE(int(s.unit->Image().ZELColors[color].Green), 17);
    QCOMPARE(s.unitImage(), imageBytes(w.Data()));
    QVERIFY(s.syncWithUnit());
    QVERIFY(s.commandCount(kStartEdit) >= 1);
}

void TestColorsEditor::deleteCountsSceneUses_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("partCount");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("uses");
    // Colour 12 is new; colour 0 is in two default scenes, whose unused parts are zero (colour 0).
    QTest::newRow("twice in one part") << 12 << 1 << 2 << 1 << 2 << 2 << 2;
    QTest::newRow("once") << 12 << 0 << 2 << 0 << 2 << 1 << 1;
    QTest::newRow("only beyond the step count") << 12 << 1 << 1 << 0 << 2 << 2 << 0;
    QTest::newRow("only beyond the part count") << 12 << 0 << 2 << 1 << 1 << 2 << 0;
    QTest::newRow("stale step count above 8") << 12 << 1 << 200 << 0 << 2 << 1 << 1;
    QTest::newRow("default scenes") << 0 << 0 << 1 << 0 << 1 << 0 << 2;
}

void TestColorsEditor::deleteCountsSceneUses() {
    QFETCH(int, color);
    QFETCH(int, step);
    QFETCH(int, stepCount);
    QFETCH(int, part);
    QFETCH(int, partCount);
    QFETCH(int, entries);
    QFETCH(int, uses);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    WriteFixedText(QStringLiteral("Teal"), d.ZELColors[12].Name);
    useColorInScene(d, color, step, part, entries);
    d.ZELScenes[20].StepCount = Byte(stepCount);
    d.ZELScenes[20].Steps[step].PartCount = Byte(partCount);
    const QByteArray before = imageBytes(w.Data());
    openColor(w, color);
    clickTool(w, "btDelete");
    if (uses > 0) {
        QCOMPARE(w.Messages().LastMessage(), kInUse.arg(uses));
        answerBox(w, QMessageBox::Ok);
        QCOMPARE(w.AppEditState(), aesItemColors);
        QCOMPARE(imageBytes(w.Data()), before);
        return;
    }
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(w.AppEditState(), aesListColors);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&d.ZELColors[color]), sizeof(ZELCOLOR)),
             QByteArray(sizeof(ZELCOLOR), '\0'));
    QVERIFY(!listOf(w)->ItemWithTag(QString::number(color)));
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}
