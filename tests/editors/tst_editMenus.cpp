// The device menu, the tables menu and the table list, over the factory default image with a few
// entries changed where a format needs showing.

#include "colorFolding.h"
#include "editListTexts.h"
#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditList.h"
#include "tst_editors.h"
#include "uLanguage.h"
#include "uiIcons.h"

#include <QLineEdit>

using namespace zelrtest;
using namespace zel;

namespace {

// Going through aesMenu2 first makes the list state a real change, so the list is rebuilt from the
// image even when that list was already showing; setting the current state again would rebuild
// nothing.
void openList(TfrmMain& w, TAppEditState list) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(list);
}

// Entries changed so that every detail format shows something of its own.
void tweakImage(ZELDATA& d) {
    // Fixture 0 moves to channel 512 of universe 0 and fixture 1 to channel 1 of universe 2, which
    // listLines expects as "Un=0 Ch=512" and "Un=2 Ch=1"; fixture 3 keeps its default "Un=0
    // Ch=10".
    setFixtureAddress(d.ZELFixtures[0], encodeAddress(0, 512));
    setFixtureAddress(d.ZELFixtures[1], encodeAddress(2, 1));
    // Colour 3 gets a distinct value on each extra level, so its detail line reads "W=1 A=2 U=3
    // Y=4 L=5" after its default R, G and B.
    ZELCOLOR& c = d.ZELColors[3];
    c.White = 1;
    c.Ambar = 2;
    c.UV = 3;
    c.Cyan = 4;
    c.Lime = 5;
    // Scene 2 gets three steps, shown in the scene list as "Passos=3".
    d.ZELScenes[2].StepCount = 3;
    // Scheduler 13 fixes day 15 and weekday 3 but every month, so its line shows D= and W= but no
    // M=, and with the output-off scene it reads "07:05 D=15 W=3 * Desligar".
    ZELSCHEDULER& s = d.ZELSchedulers[13];
    WriteFixedText(QStringLiteral("Todo dia"), s.Name);
    s.Day = 15;
    s.Month = kEveryValue;
    s.DayOfWeek = 3;
    s.Hour = 7;
    s.Minute = 5;
    s.Scene = kSceneCount; // not a scene: switches the output off
}

// Renders the icon at 40 by 40 into an image, so two icons can be compared pixel by pixel.
QImage pictureOf(const QListWidgetItem* item) { return item->icon().pixmap(40, 40).toImage(); }

// Leaves exactly the first `used` fixture-type slots occupied, each with one channel and the text
// "D", and empties the rest; for example, used = 3 lists three types and the tables menu reads "3
// itens".
void fillTypes(ZELDATA& d, int used) {
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        ZELFIXTURETYPE& t = d.ZELFixtureTypes[slot];
        // Cleared first, so nothing of the default content, such as slot 0's type, survives in a
        // slot that is now empty or rewritten.
        ClearFixedBytes(t.Channels);
        t.ChannelCount = slot < used ? 1 : 0;
        if (slot < used)
            WriteFixedText(QStringLiteral("D"), t.Channels);
    }
}

} // namespace

// With a backup open there is no unit, so the device menu offers only the five entries that work
// on the image.
void TestEditMenus::deviceMenuOffline() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    QCOMPARE(titleOf(w), QString("Backup: Default"));
    TItemList* list = listOf(w);
    QCOMPARE(textsOf(list), QStringList({"Editar tabelas", "Universos DMX", "Senhas", "Histórico", "Relatórios"}));
    QCOMPARE(detailsOf(list).first(), QString("Tipos de luminária, luminárias, grupos, cores, cenas e agendamentos"));

    clickRow(list, list->ItemWithTag("edit"));
    QCOMPARE(w.AppEditState(), aesMenu2);
    // The row that was clicked leaves no selection behind on the list read before the click.
    QVERIFY(!list->currentItem() || !list->currentItem()->isSelected());
    // Each return goes up one level: tables menu to device menu, then device menu out of editing
    // to the backup list, with no edit state left.
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu1);
    clickTool(w, "btReturn");
    QCOMPARE(w.AppState(), asShowBackupList);
    QCOMPARE(w.AppEditState(), aesNone);
}

// Connected to a unit, the device menu holds thirteen entries; the tags are checked in order as
// well as the texts.
void TestEditMenus::deviceMenuOnlineAndItsReturn() {
    UnitSession s(QStringLiteral("127.0.0.22"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    QCOMPARE(titleOf(w), QString("Editando: a123456789"));
    TItemList* list = listOf(w);
    QCOMPARE(textsOf(list),
             QStringList({"Editar tabelas", "Universos DMX", "Senhas", "Data e hora", "Rede", "Reiniciar", "Backup",
                          "Restaurar backup", "Histórico", "Relatórios", "ZEL ID", "Teste", "Idioma do ZEL"}));
    QStringList tags;
    for (int row = 0; row < list->count(); ++row)
        tags << TItemList::Tag(list->item(row));
    QCOMPARE(tags, QStringList({"edit", "udmx", "password", "datetime", "net", "restart", "backup", "restore",
                                "history", "reports", "id", "test", "lang"}));
    QCOMPARE(detailsOf(list).last(), QString("Alterar o idioma do display deste ZEL"));

    // Leaving the device menu ends editing on the unit and shows the scene list again.
    clickTool(w, "btReturn");
    QCOMPARE(w.AppState(), asConnectedShowList);
    QCOMPARE(w.AppEditState(), aesNone);
    // The end-edit command reaches the unit asynchronously, so QTRY_COMPARE polls until exactly
    // one has arrived.
    QTRY_COMPARE(s.commandCount(rc::appcmd::kEndEdit), 1);
    QTRY_VERIFY(!s.unit->IsEditing());
}

// Counts over the default image: one entry reads "1 item", any larger count "N itens", and the
// check line reads "Nenhum problema".
void TestEditMenus::tablesMenuOverDefaultImage() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    clickRow(listOf(w), listOf(w)->ItemWithTag("edit"));
    QCOMPARE(titleOf(w), QString("Tabelas"));
    TItemList* list = listOf(w);
    QCOMPARE(textsOf(list), QStringList({"Tipos de luminária", "Luminárias", "Grupos de luminárias", "Cores", "Cenas",
                                         "Agendamentos", "Verificar configuração"}));
    QCOMPARE(detailsOf(list),
             QStringList({"1 item", "4 itens", "16 itens", "10 itens", "11 itens", "13 itens", "Nenhum problema"}));
    QVERIFY(list->ItemWithTag("fixturetypes") && list->ItemWithTag("scheduler"));

    // Each tag and the edit state its row must open; every row is checked by opening it and
    // returning.
    const std::pair<const char*, TAppEditState> targets[] = {
        {"fixturetypes", aesListFixtureTypes},
        {"fixtures", aesListFixtures},
        {"colors", aesListColors},
        {"scenes", aesListScenes},
        {"scheduler", aesListScheduler},
    };
    for (const auto& [tag, state] : targets) {
        // The list is read afresh through listOf each time, because returning shows the tables
        // menu's frame again.
        clickRow(listOf(w), listOf(w)->ItemWithTag(QString::fromLatin1(tag)));
        QCOMPARE(w.AppEditState(), state);
        clickTool(w, "btReturn");
        // Back in the tables menu before the next row is clicked.
        QCOMPARE(w.AppEditState(), aesMenu2);
    }
}

// Zero entries have their own wording, one is singular, more are plural.
void TestEditMenus::countText_data() {
    QTest::addColumn<int>("used");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0 << "Nenhum item";
    QTest::newRow("one") << 1 << "1 item";
    QTest::newRow("two") << 2 << "2 itens";
    QTest::newRow("all") << 8 << "8 itens";
}

void TestEditMenus::countText() {
    QFETCH(int, used);
    QFETCH(QString, shown);
    BackupSession s;
    s.openBackup();
    // The image is changed in memory after the backup is read, so only a rebuild of the menu can
    // show the new count.
    fillTypes(s.window->Data().Data, used);
    // Rebuilt each time it is shown.
    s.window->SetAppEditState(aesMenu2);
    QCOMPARE(TItemList::Detail(listOf(*s.window)->ItemWithTag("fixturetypes")), shown);
    // editors::CountText gives the same text directly, so the menu and the function are held to
    // one wording.
    QCOMPARE(editors::CountText(s.window->Language(), used), shown);
}

// Tags are slot numbers as text; lines is the row count of each list over the tweaked default
// image.
void TestEditMenus::listLines_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("fixture type") << int(aesListFixtureTypes) << "Tipos de luminárias" << 1 << "0"
                                  << "RGB"
                                  << "3 canal(is)";
    QTest::newRow("fixture on channel 512") << int(aesListFixtures) << "Luminárias" << 4 << "0"
                                            << "Fix1"
                                            << "Un=0 Ch=512";
    QTest::newRow("fixture in universe 2") << int(aesListFixtures) << "Luminárias" << 4 << "1"
                                           << "Fix2"
                                           << "Un=2 Ch=1";
    QTest::newRow("fixture untouched") << int(aesListFixtures) << "Luminárias" << 4 << "3"
                                       << "Fix4"
                                       << "Un=0 Ch=10";
    QTest::newRow("colour") << int(aesListColors) << "Cores" << 10 << "0"
                            << "Vermelho"
                            << "R=255 G=0 B=0 W=0 A=0 U=0 Y=0 L=0";
    QTest::newRow("colour, all levels") << int(aesListColors) << "Cores" << 10 << "3"
                                        << "Azul cl"
                                        << "R=64 G=64 B=255 W=1 A=2 U=3 Y=4 L=5";
    QTest::newRow("scene") << int(aesListScenes) << "Cenas" << 11 << "0"
                           << "RGB Teste"
                           << "Passos=1";
    QTest::newRow("scene of three steps") << int(aesListScenes) << "Cenas" << 11 << "2"
                                          << "Roxo/Laranja"
                                          << "Passos=3";
    // Scheduler 0 of the default image runs every day and switches the output off, so its line has
    // neither D=, M= nor W=.
    QTest::newRow("scheduler, output off") << int(aesListScheduler) << "Agendamentos" << 14 << "0"
                                           << "Off"
                                           << "06:00 * Desligar";
    // Only the month is fixed for scheduler 7, so its line shows "M=7" before the scene's name.
    QTest::newRow("scheduler, month") << int(aesListScheduler) << "Agendamentos" << 14 << "7"
                                      << "Julho-Amarelo"
                                      << "18:00 M=7 Amarelo";
    QTest::newRow("scheduler, day and weekday, scene 112") << int(aesListScheduler) << "Agendamentos" << 14 << "13"
                                                           << "Todo dia"
                                                           << "07:05 D=15 W=3 * Desligar";
}

// The image is tweaked before the list is opened, so the list is built from the changed entries.
void TestEditMenus::listLines() {
    QFETCH(int, state);
    QFETCH(QString, title);
    QFETCH(int, lines);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    BackupSession s;
    s.openBackup();
    tweakImage(s.window->Data().Data);
    openList(*s.window, TAppEditState(state));
    QCOMPARE(titleOf(*s.window), title);
    TItemList* list = listOf(*s.window);
    QCOMPARE(list->count(), lines);
    QListWidgetItem* item = list->ItemWithTag(tag);
    QVERIFY(item);
    QCOMPARE(item->text(), text);
    QCOMPARE(TItemList::Detail(item), detail);
}

void TestEditMenus::listPictures() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w, aesListColors);
    // Colour 0 is drawn at 256 by 256 as well; its centre pixel must be pure red.
    const QImage red = listOf(w)->ItemWithTag("0")->icon().pixmap(256, 256).toImage();
    QCOMPARE(red.size(), QSize(256, 256));
    QCOMPARE(red.pixelColor(128, 128), QColor(255, 0, 0));

    openList(w, aesListFixtureTypes);
    // A fixture type's line shows a fixed list icon rather than a drawn picture.
    QCOMPARE(pictureOf(listOf(w)->item(0)), ui::ListIcon(7).pixmap(40, 40).toImage());

    openList(w, aesListScheduler);
    // A scheduler that switches the output off shows a fixed icon, not a scene's swatch.
    QCOMPARE(pictureOf(listOf(w)->ItemWithTag("0")), ui::ListIcon(12).pixmap(40, 40).toImage());
    // July runs scene 5: its line shows that scene's swatch.
    const QImage swatch = listOf(w)->ItemWithTag("7")->icon().pixmap(256, 256).toImage();
    // Converted to the same pixel format as the icon's image, so only the pixels decide the
    // comparison.
    QCOMPARE(swatch, zel::CreateColorBitmapForScene(w.Data(), 5).convertToFormat(swatch.format()));
}

// Both 255 and 0 mean every day, month or weekday, and values out of range (32, 13, 8) are left
// out as well; the English rows show weekday 1 as Monday and 7 as Sunday.
void TestEditMenus::scheduleText_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("text");
    // The designed short form stays in Portuguese; the English list says it in words.
    QTest::addColumn<QString>("english");
    QTest::newRow("every day") << 255 << 255 << 255 << 5 << "09:07 Amarelo" << u"every day at 09:07 – Amarelo"_qs;
    QTest::newRow("zeros mean every") << 0 << 0 << 0 << 5 << "09:07 Amarelo" << u"every day at 09:07 – Amarelo"_qs;
    QTest::newRow("all given") << 31 << 12 << 7 << 0 << "09:07 D=31 M=12 W=7 RGB Teste"
                               << u"on the 31st of December, if it is a Sunday, at 09:07 – RGB Teste"_qs;
    QTest::newRow("first of each") << 1 << 1 << 1 << 0 << "09:07 D=1 M=1 W=1 RGB Teste"
                                   << u"on the 1st of January, if it is a Monday, at 09:07 – RGB Teste"_qs;
    QTest::newRow("out of range") << 32 << 13 << 8 << 0 << "09:07 RGB Teste" << u"every day at 09:07 – RGB Teste"_qs;
    QTest::newRow("output off") << 255 << 255 << 255 << 255 << "09:07 * Desligar"
                                << u"every day at 09:07 – blackout"_qs;
    // Scene 111 yields empty text after the time, in both languages.
    QTest::newRow("last scene slot") << 255 << 255 << 255 << 111 << "09:07 " << u"every day at 09:07 – "_qs;
}

void TestEditMenus::scheduleText() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, weekday);
    QFETCH(int, scene);
    QFETCH(QString, text);
    QFETCH(QString, english);
    BackupSession s;
    s.openBackup();
    // Zero-initialised, so only the fields set below reach ScheduleText; the backup's image
    // supplies the scene names.
    ZELSCHEDULER scheduler{};
    scheduler.Hour = 9;
    scheduler.Minute = 7;
    scheduler.Day = Byte(day);
    scheduler.Month = Byte(month);
    scheduler.DayOfWeek = Byte(weekday);
    scheduler.Scene = Byte(scene);
    // Each language is built here directly, so the text does not depend on the window's own
    // language.
    QCOMPARE(editors::ScheduleText(TLanguage(QStringLiteral("pt")), s.window->Data().Data, scheduler), text);
    QCOMPARE(editors::ScheduleText(TLanguage(QStringLiteral("en")), s.window->Data().Data, scheduler), english);
}

void TestEditMenus::addButtonOpensLowestFreeSlot() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    // Slots 1 and 2 in use, 0 and 3 free.
    fillTypes(d, 3);
    // Emptying slot 0 after fillTypes leaves a gap below used slots, so the lowest free slot is
    // not the first after the last used one.
    d.ZELFixtureTypes[0].ChannelCount = 0;
    ClearFixedBytes(d.ZELFixtureTypes[0].Channels);
    openList(w, aesListFixtureTypes);
    QCOMPARE(listOf(w)->count(), 2);
    // FirstIdForInsert returns the lowest free slot, 0 here, ahead of the free slot 3.
    QCOMPARE(w.Screens().Made<TfraEditList>()->FirstIdForInsert(), 0);
    QVERIFY(childOf<QWidget>(w.FrameEdit(), "btAdd")->isVisible());

    clickTool(w, "btAdd");
    QCOMPARE(w.AppEditState(), aesItemFixtureTypes);
    TfraEditItemFixtureTypes* editor = w.Screens().Made<TfraEditItemFixtureTypes>();
    QCOMPARE(w.FrameEdit(), editor);
    QCOMPARE(editor->CurrentId(), 0);
    // A new entry has nothing to delete, and nothing to save until it is changed.
    QVERIFY(!childOf<QWidget>(editor, "btDelete")->isVisible());
    QVERIFY(!childOf<QWidget>(editor, "btSave")->isEnabled());
    QCOMPARE(childOf<QLineEdit>(editor, "edName")->text(), QString());
}

// Each row fills one table to its slot count, so no slot is free for a new entry.
void TestEditMenus::fullTablesHaveNoAddButton_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("lines");
    QTest::newRow("fixture types") << int(aesListFixtureTypes) << kFixtureTypeCount;
    QTest::newRow("fixtures") << int(aesListFixtures) << kFixtureCount;
}

void TestEditMenus::fullTablesHaveNoAddButton() {
    QFETCH(int, state);
    QFETCH(int, lines);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    // Both tables are filled, whichever row runs.
    fillTypes(d, kFixtureTypeCount);
    // Each fixture gets a name, and with it every fixture slot is listed as used.
    for (int slot = 0; slot < kFixtureCount; ++slot)
        WriteFixedText(QStringLiteral("F%1").arg(slot), d.ZELFixtures[slot].Name);
    openList(w, TAppEditState(state));
    QCOMPARE(listOf(w)->count(), lines);
    // -1 means no free slot is left.
    QCOMPARE(w.Screens().Made<TfraEditList>()->FirstIdForInsert(), -1);
    QVERIFY(!childOf<QWidget>(w.FrameEdit(), "btAdd")->isVisible());
    // Calling the click slot directly, past the hidden button, still opens no editor.
    w.Screens().Made<TfraEditList>()->btAddClick();
    QCOMPARE(w.AppEditState(), TAppEditState(state));
}

void TestEditMenus::schedulerListHasOrderButton() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w, aesListScheduler);
    // The bar with the order button is read once and checked again after the colours list is
    // shown.
    auto* bottom = childOf<QWidget>(w.FrameEdit(), "BottomList");
    QVERIFY(bottom->isVisible());
    QCOMPARE(childOf<QPushButton>(bottom, "btAction")->text(), QString("Alterar ordem dos agendamentos"));
    openList(w, aesListColors);
    QVERIFY(!bottom->isVisible());
    // The order screen belongs to the scheduler list alone.
    w.Screens().Made<TfraEditList>()->btActionClick();
    // The action of the shared list frame does nothing while the colours list is shown.
    QCOMPARE(w.AppEditState(), aesListColors);
}

// An existing entry opens with its stored values, can be deleted, and can be saved at once, unlike
// a new one.
void TestEditMenus::rowOpensItsEditor() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w, aesListFixtureTypes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    QCOMPARE(w.AppEditState(), aesItemFixtureTypes);
    TfraEditItemFixtureTypes* editor = w.Screens().Made<TfraEditItemFixtureTypes>();
    QCOMPARE(w.FrameEdit(), editor);
    QCOMPARE(editor->CurrentId(), 0);
    QCOMPARE(childOf<QLineEdit>(editor, "edName")->text(), QString("RGB"));
    QVERIFY(childOf<QWidget>(editor, "btDelete")->isVisible());
    QVERIFY(childOf<QWidget>(editor, "btSave")->isEnabled());
}

// Cancel leaves the editor for its list, and each return then goes up one menu.
void TestEditMenus::returnButtons() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w, aesListFixtureTypes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    clickTool(w, "btCancel");
    QCOMPARE(w.AppEditState(), aesListFixtureTypes);
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu2);
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu1);
}
