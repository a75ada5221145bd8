// The configuration check in the tables menu, its list of findings, the note after a save and the
// DMX patch map, on the factory default backup edited offline.

#include "tst_configScreens.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditCheck.h"
#include "frameEditItemFixtures.h"
#include "frameEditPatchMap.h"
#include "patchMapView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>

using namespace zelrtest;
using namespace zel;

namespace {

// Fixture 1 ("Fix2") moved onto channel 3, which fixture 0 ("Fix1") already takes.
void overlapSecondFixture(ZELDATA& d) { setFixtureAddress(d.ZELFixtures[1], 3); }

QWidget* row(const TfrmMain& w, int index) {
    return w.FrameEdit()->findChild<QWidget*>(QStringLiteral("rowFinding%1").arg(index));
}

} // namespace

void TestConfigScreens::tablesMenuCountsFindings() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesMenu2);
    QCOMPARE(TItemList::Detail(listOf(w)->ItemWithTag(QStringLiteral("check"))), QStringLiteral("Nenhum problema"));
    w.SetAppEditState(aesMenu1);
    overlapSecondFixture(w.Data().Data);
    WriteFixedText(QStringLiteral("Azul"), w.Data().Data.ZELColors[12].Name); // a name used twice
    w.SetAppEditState(aesMenu2);
    QListWidgetItem* check = listOf(w)->ItemWithTag(QStringLiteral("check"));
    QCOMPARE(TItemList::Detail(check), QStringLiteral("1 erro, 1 aviso"));
    clickRow(listOf(w), check);
    QCOMPARE(w.AppEditState(), aesCheckConfig);
    QCOMPARE(titleOf(w), QStringLiteral("Verificar configuração"));
    QCOMPARE(row(w, 0)->findChild<QLabel*>(QStringLiteral("lbPlace"))->text(), QStringLiteral("Luminária 2 'Fix2'"));
    QVERIFY(row(w, 1));
    QVERIFY(!row(w, 2));
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu2);
}

void TestConfigScreens::touchingAFindingOpensItsEditor() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    overlapSecondFixture(d);
    ZELSCHEDULER& never = d.ZELSchedulers[13];
    WriteFixedText(QStringLiteral("Nunca"), never.Name);
    never.Day = 31, never.Month = 2, never.DayOfWeek = kEveryValue, never.Hour = 20, never.Scene = 1;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesCheckConfig);

    QTest::mouseClick(row(w, 0), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemFixtures);
    QCOMPARE(w.Screens().Made<TfraEditItemFixtures>()->CurrentId(), 1);
    QCOMPARE(childOf<QLineEdit>(w.Screens().Made<TfraEditItemFixtures>(), "edName")->text(), QStringLiteral("Fix2"));

    // By keyboard: the second finding is the scheduler whose date never comes.
    clickTool(w, "btCancel");
    w.SetAppEditState(aesCheckConfig);
    row(w, 1)->setFocus();
    QTest::keyClick(row(w, 1), Qt::Key_Return);
    QCOMPARE(w.AppEditState(), aesItemScheduler);
    QCOMPARE(w.Screens().Made<TfraEditCheck>()->Findings().at(1).slot, 13);
}

void TestConfigScreens::noteOnlyAfterASaveThatAddsAFinding() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    auto note = [&] { return w.findChild<QLabel*>(QStringLiteral("lbConfigNote")); };
    auto openFixture = [&](int slot) {
        w.SetAppEditState(aesMenu2);
        w.SetAppEditState(aesListFixtures);
        clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    };
    // A rename brings nothing new: no note.
    openFixture(1);
    childOf<QLineEdit>(w.Screens().Made<TfraEditItemFixtures>(), "edName")->setText(QStringLiteral("Palco"));
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListFixtures);
    QVERIFY(!note() || !note()->isVisible());

    // Moving it onto fixture 0's channels does.
    openFixture(1);
    childOf<QSpinBox>(w.Screens().Made<TfraEditItemFixtures>(), "edChannel")->setValue(2);
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListFixtures); // the note does not stop the save
    QVERIFY(note() && note()->isVisible());
    QVERIFY2(note()->text().startsWith(QStringLiteral("Luminária 2 'Palco': os canais 2 a 4")),
             qPrintable(note()->text()));
    QTRY_VERIFY_WITH_TIMEOUT(!note()->isVisible(), kConfigNoteMilliseconds + 2000);
}

void TestConfigScreens::patchMapFromFixturesList() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    overlapSecondFixture(w.Data().Data);
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtures);
    auto* action = w.FrameEdit()->findChild<QAbstractButton*>(QStringLiteral("btAction"));
    QVERIFY(action && action->isVisible());
    QCOMPARE(action->text(), QStringLiteral("Mapa DMX"));
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesPatchMap);
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbUniverse")->text(), QStringLiteral("Universo 0: 4 luminária(s)"));
    QCOMPARE(childOf<TPatchMapView>(w.FrameEdit(), "patchMap")->OverlapCount(), 1);
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbOverlap")->text(),
             QStringLiteral("1 canal(is) usados por mais de uma luminária (em vermelho)"));
    // Hovering a bar names its fixture whole, however short the bar.
    auto* map = childOf<TPatchMapView>(w.FrameEdit(), "patchMap");
    QStringList hovered;
    for (int y = 0; y < map->height(); y += 4)
        for (int x = 0; x < map->width(); x += 4)
            if (const QString tip = map->ToolTipAt({x, y}); !tip.isEmpty() && !hovered.contains(tip)) {
                QHelpEvent help(QEvent::ToolTip, {x, y}, map->mapToGlobal(QPoint(x, y)));
                QApplication::sendEvent(map, &help);
                QCOMPARE(QToolTip::text(), tip);
                hovered << tip;
            }
    QCOMPARE(hovered.size(), 4);
    QToolTip::hideText();
    clickTool(w, "btUniverseNext");
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbUniverse")->text(), QStringLiteral("Universo 1: 0 luminária(s)"));
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbOverlap")->text(), QStringLiteral("Nenhum canal compartilhado"));
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesListFixtures);
}

void TestConfigScreens::patchMapChannelsAreReadOut_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("first channel") << 1 << "Universo 0, canal 1: 2 Palco";
    QTest::newRow("shared") << 4 << "Universo 0, canal 4: 2 Palco, 3 Fundo (compartilhado)";
    QTest::newRow("past the first, on the second") << 5 << "Universo 0, canal 5: 3 Fundo";
    QTest::newRow("free") << 7 << "Universo 0, canal 7: livre";
    // A fixture that runs past the universe's end takes its last channels only.
    QTest::newRow("last channel") << 512 << "Universo 0, canal 512: 4 Ribalta";
    // A fixture of another universe is not on this map.
    QTest::newRow("another universe's channel") << 20 << "Universo 0, canal 20: livre";
}

// What a screen reader hears for each channel cell of the map, and that it finds the cell under
// a pointer and in the cell's own place.
void TestConfigScreens::patchMapChannelsAreReadOut() {
    QFETCH(int, channel);
    QFETCH(QString, spoken);
    TPatchMapView map;
    map.SetPatch({{1, QStringLiteral("Palco"), 0, 1, 4},
                  {2, QStringLiteral("Fundo"), 0, 4, 6},
                  {3, QStringLiteral("Ribalta"), 0, 510, 515},
                  {4, QStringLiteral("Outro"), 1, 20, 24}},
                 0);
    map.resize(map.sizeHint());
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&map);
    QVERIFY(iface);
    QCOMPARE(iface->childCount(), zel::kChannelsPerUniverse);
    QAccessibleInterface* cell = iface->child(channel - 1);
    QVERIFY(cell && cell->isValid());
    QCOMPARE(cell->text(QAccessible::Name), spoken);
    QCOMPARE(cell->parent(), iface);
    QCOMPARE(iface->indexOfChild(cell), channel - 1);
    const QRect place = cell->rect();
    QVERIFY(QRect(map.mapToGlobal(QPoint()), map.size()).contains(place));
    QCOMPARE(iface->childAt(place.center().x(), place.center().y()), cell);
}

void TestConfigScreens::patchMapUsesTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("perRow");
    QTest::newRow("phone") << 340 << 16;
    QTest::newRow("widest phone page") << 620 << 16;
    QTest::newRow("desk") << 960 << 32;
}

// Wide, a row holds 32 channels and the map is half as tall; every cell lies inside the map, after
// the one before in reading order; a bar and a channel are found under the pointer, and read out,
// where they are drawn.
void TestConfigScreens::patchMapUsesTheWidth() {
    QFETCH(int, width);
    QFETCH(int, perRow);
    TPatchMapView map;
    // One fixture across the phone's row end (channel 16) and one across the wide row end (32).
    map.SetPatch({{1, QStringLiteral("Palco"), 0, 14, 19}, {2, QStringLiteral("Fundo"), 0, 30, 34}}, 0);
    map.resize(width, map.heightForWidth(width));
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QCOMPARE(TPatchMapView::ChannelsPerRow(width), perRow);
    QCOMPARE(map.heightForWidth(width), map.heightForWidth(340) * 16 / perRow);
    for (int channel = 1; channel <= zel::kChannelsPerUniverse; ++channel) {
        const QRect cell = map.ChannelRect(channel);
        QVERIFY(map.rect().contains(cell));
        if (channel == 1)
            continue;
        const QRect before = map.ChannelRect(channel - 1);
        if ((channel - 1) % perRow == 0)
            QVERIFY2(cell.top() > before.bottom() && cell.left() < before.left(), qPrintable(QString::number(channel)));
        else
            QVERIFY2(cell.top() == before.top() && cell.left() >= before.right(), qPrintable(QString::number(channel)));
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&map);
    for (const auto& [channel, label] :
         {std::pair{14, "2 Palco"}, {17, "2 Palco"}, {19, "2 Palco"}, {32, "3 Fundo"}, {33, "3 Fundo"}, {40, ""}}) {
        const QRect cell = map.ChannelRect(channel);
        // The bars lie on the cells' upper half.
        QCOMPARE(map.ToolTipAt({cell.center().x(), cell.top() + cell.height() / 4}), QString::fromUtf8(label));
        const QPoint global = map.mapToGlobal(cell.center());
        QCOMPARE(iface->indexOfChild(iface->childAt(global.x(), global.y())), channel - 1);
    }
}
