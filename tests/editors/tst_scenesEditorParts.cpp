// The two screens of one part of a scene: its colour list and its groups. Both write into the
// image at once and return to the scenes editor, which still shows the same step and part.

#include "colorFolding.h"
#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemScenes.h"
#include "frameEditItemScenesColors.h"
#include "frameEditItemScenesGroups.h"
#include "tst_scenesEditor.h"

#include <QCheckBox>
#include <QImage>

#include <cstring>

using namespace zelrtest;
using namespace zel;

namespace {

// Scene 0, step 1 of 2, part 1 of 2: the part the tests edit.
ZELSCENEPART& openSecondPart(TfrmMain& w) {
    ZELSCENE& scene = w.Data().Data.ZELScenes[0];
    scene.StepCount = 2;
    scene.Steps[1].PartCount = 2;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btStepNext"), Qt::LeftButton);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartNext"), Qt::LeftButton);
    return scene.Steps[1].Parts[1];
}

QList<int> colorsOf(const ZELSCENEPART& p) { return QList<int>(std::begin(p.Colors), std::end(p.Colors)); }
QStringList tagsOf(const TItemList* list) {
    QStringList tags;
    for (int row = 0; row < list->count(); ++row)
        tags << TItemList::Tag(list->item(row));
    return tags;
}
TItemList* colorList(const TfrmMain& w, const char* name) {
    return childOf<TItemList>(w.Screens().Made<TfraEditItemScenesColors>(), name);
}
QPushButton* colorButton(const TfrmMain& w, const char* name) {
    return childOf<QPushButton>(w.Screens().Made<TfraEditItemScenesColors>(), name);
}

void backToScene(TfrmMain& w) {
    clickTool(w, "btCancel");
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingStep(), 1);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingPart(), 1);
}

} // namespace

void TestScenesEditorParts::colorListAddRemoveAndLimit() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELSCENEPART& part = openSecondPart(w);
    std::memset(part.Colors, kNoColor, sizeof part.Colors);
    part.Colors[0] = 2;
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartColors"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemScenesColors);
    QCOMPARE(titleOf(w), QString("Cores"));
    TItemList* all = colorList(w, "lst1");
    TItemList* chosen = colorList(w, "lst2");
    QCOMPARE(tagsOf(all), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    QCOMPARE(textsOf(chosen), QStringList({"Azul"}));
    // Each line shows the colour as the unit mixes it, fully opaque.
    const QImage swatch = all->ItemWithTag("3")->icon().pixmap(256, 256).toImage();
    QCOMPARE(swatch.size(), QSize(256, 256));
    QCOMPARE(swatch.pixelColor(128, 128).rgba(), zel::GetRGBColor(w.Data(), 3).rgb());
    QVERIFY(!colorButton(w, "btAdd")->isEnabled());
    QVERIFY(!colorButton(w, "btRemove")->isEnabled());

    // The same colour twice, then up to eight entries, where adding stops.
    clickRow(all, all->ItemWithTag("7"));
    QVERIFY(colorButton(w, "btAdd")->isEnabled());
    QTest::mouseClick(colorButton(w, "btAdd"), Qt::LeftButton);
    QTest::mouseClick(colorButton(w, "btAdd"), Qt::LeftButton);
    QCOMPARE(colorsOf(part), QList<int>({2, 7, 7, 255, 255, 255, 255, 255}));
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(colorButton(w, "btAdd"), Qt::LeftButton);
    QCOMPARE(chosen->count(), 8);
    QVERIFY(!colorButton(w, "btAdd")->isEnabled());
    QCOMPARE(colorsOf(part), QList<int>({2, 7, 7, 7, 7, 7, 7, 7}));

    // Removing the first entry moves the others up and frees the last place.
    clickRow(chosen, chosen->item(0));
    QVERIFY(colorButton(w, "btRemove")->isEnabled());
    QTest::mouseClick(colorButton(w, "btRemove"), Qt::LeftButton);
    QCOMPARE(colorsOf(part), QList<int>({7, 7, 7, 7, 7, 7, 7, 255}));
    QVERIFY(colorButton(w, "btAdd")->isEnabled());
    // A double click removes too.
    const QPoint first = chosen->visualItemRect(chosen->item(0)).center();
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(chosen->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(colorsOf(part), QList<int>({7, 7, 7, 7, 7, 7, 255, 255}));
    backToScene(w);
    // Nothing else of the scene changed.
    QCOMPARE(int(w.Data().Data.ZELScenes[0].Steps[0].Parts[0].Colors[0]), 0);
}

void TestScenesEditorParts::colorListEndsAtAFreedColor() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELSCENEPART& part = openSecondPart(w);
    const Byte colors[] = {1, 3, 12, 4, 255, 255, 255, 255}; // colour 12 is free
    std::memcpy(part.Colors, colors, sizeof colors);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartColors"), Qt::LeftButton);
    QCOMPARE(tagsOf(colorList(w, "lst2")), QStringList({"1", "3"}));
    // Opening writes nothing; the next change writes the shortened list back.
    QCOMPARE(colorsOf(part), QList<int>({1, 3, 12, 4, 255, 255, 255, 255}));
    TItemList* all = colorList(w, "lst1");
    clickRow(all, all->ItemWithTag("9"));
    QTest::mouseClick(colorButton(w, "btAdd"), Qt::LeftButton);
    QCOMPARE(colorsOf(part), QList<int>({1, 3, 9, 255, 255, 255, 255, 255}));
}

void TestScenesEditorParts::groupBoxesFollowTheBits() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    WriteFixedText(QStringLiteral("Palco"), w.Data().Data.ZELGroupNames[9]);
    ZELSCENEPART& part = openSecondPart(w);
    part.GroupsLow = 0b1000'0101;  // groups 0, 2, 7
    part.GroupsHigh = 0b0100'0010; // groups 9, 14
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartFixtureGroup"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemScenesGroups);
    QCOMPARE(titleOf(w), QString::fromUtf8("Grupos de luminárias"));
    const auto box = [&w](int k) {
        return childOf<QCheckBox>(w.Screens().Made<TfraEditItemScenesGroups>(),
                                  QByteArray("CheckBox" + QByteArray::number(k)).constData());
    };
    QList<int> ticked;
    for (int k = 1; k <= 16; ++k)
        if (box(k)->isChecked())
            ticked << k;
    QCOMPARE(ticked, QList<int>({1, 3, 8, 10, 15}));
    QCOMPARE(box(1)->text(), QString("Todas"));
    QCOMPARE(box(10)->text(), QString("Palco"));
    QCOMPARE(box(2)->text(), QString("(sem nome)"));
    // Opening wrote nothing.
    QCOMPARE(int(part.GroupsLow), 0b1000'0101);

    box(3)->click();  // group 2 off
    box(16)->click(); // group 15 on
    QCOMPARE(int(part.GroupsLow), 0b1000'0001);
    QCOMPARE(int(part.GroupsHigh), 0b1100'0010);
    backToScene(w);
}
