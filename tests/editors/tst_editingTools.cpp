// The editing aids against a stand-in unit: whatever way a change is made (slider, picker, moving
// a line), the unit gets the same packet as from the plain fields and lists, and the image the
// same bytes.

#include "tst_editingTools.h"

#include "colorFolding.h"
#include "colorPicker.h"
#include "colorSwatch.h"
#include "editSession.h"
#include "elidedLabel.h"
#include "fixedText.h"
#include "frameEditGroupsFixtures.h"
#include "frameEditItemColor.h"
#include "frameEditItemScenes.h"
#include "frameEditItemScenesColors.h"
#include "partSummaryRow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cstring>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSetEditColor;
using zel::rc::appcmd::kSetEditScene;

namespace {

QSpinBox* levelField(const TfrmMain& w, const char* name) {
    return childOf<QSpinBox>(w.Screens().Made<TfraEditItemColor>(), name);
}

void typeLevel(TfrmMain& w, const char* name, int level) {
    QSpinBox* field = levelField(w, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::number(level));
}

void openColor(TfrmMain& w, int slot) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    QCOMPARE(w.AppEditState(), aesItemColors);
}

// The whole data of the last packet of a kind the unit got, once everything sent has arrived.
QByteArray lastSent(UnitSession& s, Byte code) {
    if (!s.syncWithUnit())
        return "not synced";
    const QList<TZelSimCommand> sent = s.unit->CommandsWithCode(code);
    return sent.isEmpty() ? QByteArray("nothing sent") : sent.last().data;
}

std::array<int, 8> fieldLevels(const TfrmMain& w) {
    std::array<int, 8> levels{};
    int i = 0;
    for (const char* name : {"edRed", "edGreen", "edBlue", "edWhite", "edAmbar", "edUV", "edCyan", "edLime"})
        levels[i++] = levelField(w, name)->value();
    return levels;
}

TColorPicker* openPicker(const TfrmMain& w) {
    QTest::mouseClick(childOf<QPushButton>(w.Screens().Made<TfraEditItemColor>(), "btPickColor"), Qt::LeftButton);
    auto* dialog = w.findChild<TColorPicker*>(QStringLiteral("dlgPickColor"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Scene 0, step 0, part 0 with the colours given, opened in the scenes editor.
void openScenePart(TfrmMain& w, std::initializer_list<Byte> colors) {
    ZELSCENEPART& part = w.Data().Data.ZELScenes[0].Steps[0].Parts[0];
    std::memset(part.Colors, kNoColor, sizeof part.Colors);
    int i = 0;
    for (Byte c : colors)
        part.Colors[i++] = c;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    QCOMPARE(w.AppEditState(), aesItemScenes);
}

TItemList* partList(const TfrmMain& w) {
    return childOf<TItemList>(w.Screens().Made<TfraEditItemScenesColors>(), "lst2");
}
QAbstractButton* colorsButton(const TfrmMain& w, const char* name) {
    return childOf<QAbstractButton>(w.Screens().Made<TfraEditItemScenesColors>(), name);
}
QList<int> partColors(const TfrmMain& w) {
    const ZELSCENEPART& p = w.Data().Data.ZELScenes[0].Steps[0].Parts[0];
    return QList<int>(std::begin(p.Colors), std::end(p.Colors));
}
QByteArray sceneBytes(const TfrmMain& w) {
    return QByteArray(reinterpret_cast<const char*>(&w.Data().Data.ZELScenes[0]), sizeof(ZELSCENE));
}
void selectLine(TItemList* list, int row) {
    list->setCurrentRow(row);
    QVERIFY(list->item(row)->isSelected());
}

TPartSummaryRow* summaryRow(const TfrmMain& w, int part) {
    return w.Screens().Made<TfraEditItemScenes>()->findChild<TPartSummaryRow*>(
        QStringLiteral("pnPartSummary%1").arg(part + 1));
}

} // namespace

void TestEditingTools::colorSliderSendsWhatTypingSends() {
    UnitSession s(QStringLiteral("127.0.0.170"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3); // "Azul cl": 64, 64, 255
    auto* green = childOf<QSlider>(w.Screens().Made<TfraEditItemColor>(), "slGreen");
    auto* swatch = childOf<TColorSwatch>(w.Screens().Made<TfraEditItemColor>(), "pnSwatch");
    QCOMPARE(green->value(), 64);
    QCOMPARE(swatch->Color(), QColor(64, 64, 255));

    green->setValue(200);
    QCOMPARE(levelField(w, "edGreen")->value(), 200);
    const QByteArray bySlider = lastSent(s, kSetEditColor);
    QCOMPARE(bySlider.left(8), QByteArray("\x40\xc8\xff\0\0\0\0\0", 8));

    // The same mix typed sends the same packet; the slider follows the typing.
    typeLevel(w, "edGreen", 64);
    QCOMPARE(green->value(), 64);
    typeLevel(w, "edGreen", 200);
    QCOMPARE(lastSent(s, kSetEditColor), bySlider);

    // The swatch folds every level as the scene list does.
    typeLevel(w, "edAmbar", 120);
    QCOMPARE(childOf<QSlider>(w.Screens().Made<TfraEditItemColor>(), "slAmbar")->value(), 120);
    ComponentLevels levels{};
    std::copy_n(fieldLevels(w).begin(), 8, levels.begin());
    QCOMPARE(swatch->Color(), FoldLevels(levels));
    // Saved is what the unit showed.
    clickTool(w, "btSave");
    QCOMPARE(int(w.Data().Data.ZELColors[3].Green), 200);
    QCOMPARE(int(w.Data().Data.ZELColors[3].Ambar), 120);
}

void TestEditingTools::pickedColorSendsWhatTypingSends() {
    UnitSession s(QStringLiteral("127.0.0.171"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3);
    typeLevel(w, "edWhite", 9); // the picker leaves the other five levels alone
    QVERIFY(s.syncWithUnit());
    const qsizetype before = s.unit->CommandsWithCode(kSetEditColor).size();

    TColorPicker* picker = openPicker(w);
    QVERIFY(picker);
    QCOMPARE(picker->currentColor(), QColor(64, 64, 255));
    picker->setCurrentColor(QColor(10, 200, 30));
    picker->accept();
    const QByteArray picked = lastSent(s, kSetEditColor);
    // One preview for the one colour chosen, whichever way the dialog tells of it.
    QCOMPARE(s.unit->CommandsWithCode(kSetEditColor).size(), before + 1);
    QCOMPARE(picked.left(8), QByteArray("\x0a\xc8\x1e\x09\0\0\0\0", 8));
    QCOMPARE(fieldLevels(w), (std::array<int, 8>{10, 200, 30, 9, 0, 0, 0, 0}));

    // Typing the three levels by hand ends on the same packet.
    typeLevel(w, "edRed", 0);
    typeLevel(w, "edRed", 10);
    typeLevel(w, "edGreen", 200);
    typeLevel(w, "edBlue", 30);
    QCOMPARE(lastSent(s, kSetEditColor), picked);
    QVERIFY(w.Screens().Made<TfraEditItemColor>()->HasUnsavedChanges());
}

// Colour 3 of the test image: 64, 64, 255 (hue 240, saturation 191, full brightness).
void TestEditingTools::pickerFollowsTheKeyboard_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed"); // typed over the control's text, else the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<QColor>("expected");
    const QColor start(64, 64, 255);
    QTest::newRow("red typed") << "edPickRed"
                               << "10" << 0 << QColor(10, 64, 255);
    QTest::newRow("green stepped up") << "edPickGreen"
                                      << "" << int(Qt::Key_Up) << QColor(64, 65, 255);
    QTest::newRow("hex code typed") << "edHex"
                                    << "#0a141e" << 0 << QColor(10, 20, 30);
    QTest::newRow("hue stepped right") << "fldHueSaturation"
                                       << "" << int(Qt::Key_Right)
                                       << QColor(QColor::fromHsv(242, start.hsvSaturation(), 255).rgb());
    QTest::newRow("saturation to grey") << "fldHueSaturation"
                                        << "" << int(Qt::Key_End) << QColor(255, 255, 255);
    QTest::newRow("darker by a page") << "slBrightness"
                                      << "" << int(Qt::Key_PageDown)
                                      << QColor(QColor::fromHsv(240, start.hsvSaturation(), 255 - 16).rgb());
}

// The picker as a keyboard user meets it: each of its parts changes the colour, the editor's
// levels and the unit's preview follow at once, and Escape puts everything back.
void TestEditingTools::pickerFollowsTheKeyboard() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QColor, expected);
    UnitSession s(QStringLiteral("127.0.0.173"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3);
    const QByteArray shown = lastSent(s, kSetEditColor);
    TColorPicker* picker = openPicker(w);
    QVERIFY(picker);
    QApplication::setActiveWindow(picker);
    auto* part = picker->findChild<QWidget*>(control);
    QVERIFY(part);
    part->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused == part || part->isAncestorOf(focused));
    if (typed.isEmpty()) {
        QTest::keyClick(focused, Qt::Key(key));
    } else {
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, typed);
    }
    QCOMPARE(picker->currentColor(), expected);
    const std::array<int, 8> levels = fieldLevels(w);
    QCOMPARE((std::array<int, 3>{levels[0], levels[1], levels[2]}),
             (std::array<int, 3>{expected.red(), expected.green(), expected.blue()}));
    const char rgb[] = {char(expected.red()), char(expected.green()), char(expected.blue())};
    QCOMPARE(lastSent(s, kSetEditColor).left(3), QByteArray(rgb, 3));
    // Every other part shows the same colour.
    QCOMPARE(picker->findChild<QSpinBox*>("edPickBlue")->value(), expected.blue());
    QCOMPARE(picker->findChild<QLineEdit*>("edHex")->text(), expected.name());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!picker->isVisible());
    QCOMPARE(fieldLevels(w), (std::array<int, 8>{64, 64, 255, 0, 0, 0, 0, 0}));
    QCOMPARE(lastSent(s, kSetEditColor), shown);
}

// Tab goes through the picker in reading order, from the field of colours to Cancel and round.
void TestEditingTools::pickerIsWalkedByTab() {
    UnitSession s(QStringLiteral("127.0.0.174"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3);
    TColorPicker* picker = openPicker(w);
    QVERIFY(picker);
    QApplication::setActiveWindow(picker);
    picker->findChild<QWidget*>("fldHueSaturation")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int step = 0; step < 9; ++step) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && picker->isAncestorOf(focused));
        // A spin box's text line stands for the spin box.
        order << (focused->objectName().isEmpty() ? focused->parentWidget()->objectName() : focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"fldHueSaturation", "slBrightness", "edPickRed", "edPickGreen", "edPickBlue", "edHex",
                                 "btPickOk", "btPickCancel", "fldHueSaturation"}));
}

void TestEditingTools::cancelledPickerBringsTheLevelsBack() {
    UnitSession s(QStringLiteral("127.0.0.172"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openColor(w, 3);
    const QByteArray shown = lastSent(s, kSetEditColor);
    TColorPicker* picker = openPicker(w);
    QVERIFY(picker);
    // Browsing in the picker previews on the unit as typing does ...
    picker->setCurrentColor(QColor(1, 2, 3));
    QCOMPARE(lastSent(s, kSetEditColor).left(3), QByteArray("\x01\x02\x03", 3));
    // ... and cancelling returns the unit and the fields to the colour as it was.
    picker->reject();
    QCOMPARE(fieldLevels(w), (std::array<int, 8>{64, 64, 255, 0, 0, 0, 0, 0}));
    QCOMPARE(lastSent(s, kSetEditColor), shown);
    QVERIFY(!w.Screens().Made<TfraEditItemColor>()->HasUnsavedChanges());

    // A picker still open when the screen goes away closes with it, and sends nothing more.
    picker = openPicker(w);
    QVERIFY(picker);
    picker->setCurrentColor(QColor(5, 6, 7));
    QCOMPARE(lastSent(s, kSetEditColor).left(3), QByteArray("\x05\x06\x07", 3));
    const qsizetype previews = s.unit->CommandsWithCode(kSetEditColor).size();
    w.SetAppEditState(aesListColors);
    QVERIFY(!picker->isVisible());
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.unit->CommandsWithCode(kSetEditColor).size(), previews);
}

void TestEditingTools::movedColorWritesWhatRemoveAndAddWrite() {
    UnitSession s(QStringLiteral("127.0.0.173"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openScenePart(w, {0, 1, 2});
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartColors"), Qt::LeftButton);
    TItemList* chosen = partList(w);
    QVERIFY(!colorsButton(w, "btUp")->isEnabled());
    QVERIFY(!colorsButton(w, "btDown")->isEnabled());

    // The last colour one place up: 0, 2, 1; the line stays chosen and the buttons follow.
    selectLine(chosen, 2);
    QVERIFY(colorsButton(w, "btUp")->isEnabled());
    QVERIFY(!colorsButton(w, "btDown")->isEnabled());
    QTest::mouseClick(colorsButton(w, "btUp"), Qt::LeftButton);
    QCOMPARE(textsOf(chosen), QStringList({"Vermelho", "Azul", "Verde"}));
    QCOMPARE(chosen->currentRow(), 1);
    QVERIFY(colorsButton(w, "btDown")->isEnabled());
    QCOMPARE(partColors(w), QList<int>({0, 2, 1, 255, 255, 255, 255, 255}));
    const QByteArray movedScene = sceneBytes(w);
    const QByteArray movedPreview = lastSent(s, kSetEditScene);
    // Each line keeps its swatch.
    QCOMPARE(chosen->item(1)->icon().pixmap(32, 32).toImage().pixelColor(16, 16), zel::GetRGBColor(w.Data(), 2));

    // Back down, then the same order by removing "Verde" and adding it again.
    QTest::mouseClick(colorsButton(w, "btDown"), Qt::LeftButton);
    QCOMPARE(partColors(w), QList<int>({0, 1, 2, 255, 255, 255, 255, 255}));
    selectLine(chosen, 1);
    QTest::mouseClick(colorsButton(w, "btRemove"), Qt::LeftButton);
    TItemList* all = childOf<TItemList>(w.Screens().Made<TfraEditItemScenesColors>(), "lst1");
    selectLine(all, all->row(all->ItemWithTag("1")));
    QTest::mouseClick(colorsButton(w, "btAdd"), Qt::LeftButton);
    QCOMPARE(sceneBytes(w), movedScene);
    QCOMPARE(lastSent(s, kSetEditScene), movedPreview);
}

void TestEditingTools::colorMovesByKeyAndDrag() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openScenePart(w, {0, 1, 2, 3});
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartColors"), Qt::LeftButton);
    TItemList* chosen = partList(w);
    int updates = 0;
    w.Screens().Made<TfraEditItemScenesColors>()->EditColors(0, 0, 0, [&updates] { ++updates; });

    selectLine(chosen, 0);
    QTest::keyClick(chosen, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(partColors(w), QList<int>({1, 0, 2, 3, 255, 255, 255, 255}));
    QTest::keyClick(chosen, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(partColors(w), QList<int>({1, 2, 0, 3, 255, 255, 255, 255}));
    // Past either end nothing moves and nothing is reported.
    selectLine(chosen, 0);
    QTest::keyClick(chosen, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(updates, 2);

    // A line dropped elsewhere (the list moves the row, as a drag does) is written the same way.
    QVERIFY(chosen->model()->moveRow(QModelIndex(), 3, QModelIndex(), 0));
    QCOMPARE(partColors(w), QList<int>({3, 1, 2, 0, 255, 255, 255, 255}));
    QCOMPARE(updates, 3);
}

void TestEditingTools::partSummariesTellWhatEachPartPaints() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    WriteFixedText(QStringLiteral("Frente"), d.ZELGroupNames[2]);
    ZELSCENESTEP& step = d.ZELScenes[0].Steps[0];
    step.PartCount = 3;
    ZELSCENEPART& second = step.Parts[1];
    std::memset(second.Colors, kNoColor, sizeof second.Colors);
    second.Colors[0] = 6;
    second.Colors[1] = 7;
    second.GroupsLow = 0b0000'0110; // group 2 (no name) and group 3 ("Frente")
    second.GroupsHigh = 0;
    second.Effect = 2;
    ZELSCENEPART& third = step.Parts[2];
    std::memset(&third, 0, sizeof third);
    std::memset(third.Colors, kNoColor, sizeof third.Colors);
    openScenePart(w, {0, 1, 2});

    // The default part paints all groups; each line names its groups, colours and effect.
    QCOMPARE(summaryRow(w, 0)->text(), QString("Todos os grupos · Vermelho, Verde, Azul · Cor fixa"));
    QCOMPARE(
        summaryRow(w, 0)->Summary().colors,
        QList<QColor>({zel::GetRGBColor(w.Data(), 0), zel::GetRGBColor(w.Data(), 1), zel::GetRGBColor(w.Data(), 2)}));
    QCOMPARE(summaryRow(w, 1)->text(), QString("Grupo 2, Frente · Amarelo, Rosa · Cores alternadas com fade"));
    QCOMPARE(summaryRow(w, 2)->text(), QString("Nenhum grupo · Nenhuma cor · Cor fixa"));
    QVERIFY(summaryRow(w, 0)->IsCurrent());
    QVERIFY(summaryRow(w, 2)->isVisible());
    QVERIFY(!summaryRow(w, 3)->isVisible());

    // A line chooses its part; a change of the part shows in its line at once.
    QTest::mouseClick(summaryRow(w, 1), Qt::LeftButton);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingPart(), 1);
    QVERIFY(summaryRow(w, 1)->IsCurrent());
    QVERIFY(!summaryRow(w, 0)->IsCurrent());
    childOf<QComboBox>(w.FrameEdit(), "cbPartEffect")->setCurrentIndex(0);
    QCOMPARE(summaryRow(w, 1)->text(), QString("Grupo 2, Frente · Amarelo, Rosa · Cor fixa"));

    // So does a change made on the part's colour screen, seen on coming back.
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartColors"), Qt::LeftButton);
    selectLine(partList(w), 1);
    QTest::mouseClick(colorsButton(w, "btUp"), Qt::LeftButton);
    clickTool(w, "btCancel");
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QCOMPARE(summaryRow(w, 1)->text(), QString("Grupo 2, Frente · Rosa, Amarelo · Cor fixa"));

    // Removing a part leaves only the lines of the parts there are.
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartRemove"), Qt::LeftButton);
    QVERIFY(!summaryRow(w, 2)->isVisible());
}

void TestEditingTools::membersScreenNamesTheGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("named") << 0 << "Todas"
                           << "Grupo 1: Todas";
    QTest::newRow("no name") << 4 << ""
                             << "Grupo 5";
    QTest::newRow("typed, not saved yet") << 15 << "Fundo do palco"
                                          << "Grupo 16: Fundo do palco";
}

void TestEditingTools::membersScreenNamesTheGroup() {
    QFETCH(int, group);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListGroups);
    // The name as typed on the groups screen, which keeps it on the way to the members.
    childOf<QLineEdit>(w.FrameEdit(), qPrintable(QStringLiteral("listEdit%1").arg(group)))->setText(name);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), qPrintable(QStringLiteral("listButton%1").arg(group))),
                      Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemGroups);
    QCOMPARE(childOf<TElidedLabel>(w.Screens().Made<TfraEditGroupsFixtures>(), "lbGroup")->text(), shown);
}
