// The screen that orders the schedulers: its lines, the buttons that follow the selection, moves
// that stay in a copy until saved, and the send-back of the scheduler pages.

#include "colorFolding.h"
#include "frameEditItemSchedulerOrder.h"
#include "tst_schedulerEditors.h"
#include "uiIcons.h"

using namespace zelrtest;
using namespace zelrtest::schedulers;
using namespace zel;
using zel::rc::appcmd::kSendPage;

namespace {

// The order screen opens from the scheduler list's action button.
void openOrder(TfrmMain& w) {
    openList(w);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAction"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemSchedulerOrder);
}

// Both helpers look inside the order screen, so it must already have been made by openOrder.
QPushButton* orderButton(const TfrmMain& w, const char* name) {
    return childOf<QPushButton>(w.Screens().Made<TfraEditItemSchedulerOrder>(), name);
}
TItemList* orderList(const TfrmMain& w) {
    return childOf<TItemList>(w.Screens().Made<TfraEditItemSchedulerOrder>(), "lst");
}

} // namespace

// The default backup gives 13 lines, one per used scheduler. Both move buttons start disabled
// because no line is selected.
void TestSchedulerOrder::orderScreenLines() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openOrder(w);
    QCOMPARE(w.FrameEdit(), w.Screens().Made<TfraEditItemSchedulerOrder>());
    QCOMPARE(titleOf(w), QString("Ordem dos agendamentos"));
    QCOMPARE(childOf<QToolButton>(w.FrameEdit(), "btSave")->text(), QString("Salvar"));
    QVERIFY(childOf<QToolButton>(w.FrameEdit(), "btCancel"));
    QCOMPARE(orderButton(w, "btDown")->text(), QString("Abaixo (menos prioridade)"));
    QCOMPARE(orderButton(w, "btUp")->text(), QString("Acima (mais prioridade)"));
    QVERIFY(!orderButton(w, "btDown")->isEnabled());
    QVERIFY(!orderButton(w, "btUp")->isEnabled());
    TItemList* list = orderList(w);
    QCOMPARE(list->count(), 13);
    QCOMPARE(list->item(0)->text(), QString("Off"));
    QCOMPARE(TItemList::Detail(list->item(0)), QString("06:00 * Desligar"));
    QCOMPARE(TItemList::Detail(list->item(10)), QString("18:00 M=10 Rosa"));
    // The tags are slot numbers, so the last of 13 lines is tagged "12".
    QCOMPARE(TItemList::Tag(list->item(12)), QString("12"));
    // The picture is the scene's swatch, or the schedulers' icon for switching off.
    QCOMPARE(list->item(10)->icon().pixmap(40, 40).toImage(),
             QIcon(QPixmap::fromImage(zel::CreateColorBitmapForScene(w.Data(), 9))).pixmap(40, 40).toImage());
    QCOMPARE(list->item(0)->icon().pixmap(40, 40).toImage(), ui::ListIcon(12).pixmap(40, 40).toImage());
}

void TestSchedulerOrder::orderButtonsFollowSelection_data() {
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("line"); // -1: none selected
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("one scheduler") << 1 << 0 << false << false;
    QTest::newRow("first of three") << 3 << 0 << false << true;
    QTest::newRow("middle of three") << 3 << 1 << true << true;
    QTest::newRow("last of three") << 3 << 2 << true << false;
    QTest::newRow("nothing selected") << 3 << -1 << false << false;
}

// fillSchedulers fills exactly `used` slots, so the list has one line per used record.
void TestSchedulerOrder::orderButtonsFollowSelection() {
    QFETCH(int, used);
    QFETCH(int, line);
    QFETCH(bool, up);
    QFETCH(bool, down);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    fillSchedulers(w.Data().Data, used);
    openOrder(w);
    TItemList* list = orderList(w);
    QCOMPARE(list->count(), used);
    // A line of -1 leaves nothing selected.
    if (line >= 0)
        clickRow(list, list->item(line));
    QCOMPARE(orderButton(w, "btUp")->isEnabled(), up);
    QCOMPARE(orderButton(w, "btDown")->isEnabled(), down);
}

// The click handlers are called directly, past the disabled buttons. So it is the screen's own
// checks that make a move with nothing selected, a move up at the top and a move down at the
// bottom change nothing.
void TestSchedulerOrder::movesAtTheEndsDoNothing() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    fillSchedulers(w.Data().Data, 3);
    openOrder(w);
    TfraEditItemSchedulerOrder* order = w.Screens().Made<TfraEditItemSchedulerOrder>();
    TItemList* list = orderList(w);
    order->btUpClick(); // nothing selected
    order->btDownClick();
    clickRow(list, list->item(0));
    order->btUpClick();
    QCOMPARE(list->currentRow(), 0);
    clickRow(list, list->item(2));
    order->btDownClick();
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(textsOf(list), QStringList({"S0", "S1", "S2"}));
}

// Row 5 goes up twice and down once, so the same record ends at row 4 before the cancel.
void TestSchedulerOrder::cancelAfterMovesLeavesImage() {
    UnitSession s(QStringLiteral("127.0.0.101"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    const QByteArray before = imageBytes(w.Data());
    openOrder(w);
    TItemList* list = orderList(w);
    clickRow(list, list->item(5));
    QTest::mouseClick(orderButton(w, "btUp"), Qt::LeftButton);
    QTest::mouseClick(orderButton(w, "btUp"), Qt::LeftButton);
    QTest::mouseClick(orderButton(w, "btDown"), Qt::LeftButton);
    QCOMPARE(list->item(4)->text(), QString("Maio-Amarelo"));
    clickTool(w, "btCancel");
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesListScheduler);
    // The moves lived only in the screen's copy, so discarding leaves the image unchanged.
    QCOMPARE(imageBytes(w.Data()), before);
    // Coming back starts again from the image.
    openOrder(w);
    // Reopened, the record is back at its stored row 5.
    QCOMPARE(orderList(w)->item(5)->text(), QString("Maio-Amarelo"));
    // After a sync, no page-send command was issued, so the cancelled moves never reached the
    // unit.
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kSendPage), 0);
}

// S3 starts at row 3 and moves up twice, past S2 and S1. The image stays untouched until the save.
void TestSchedulerOrder::movesReachImageOnlyOnSave() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    fillSchedulers(d, 4);
    const QByteArray table = tableBytes(d);
    const Byte version = d.ZELBegin.BaseVersion;
    openOrder(w);
    TItemList* list = orderList(w);
    clickRow(list, list->item(3));
    QTest::mouseClick(orderButton(w, "btUp"), Qt::LeftButton);
    QTest::mouseClick(orderButton(w, "btUp"), Qt::LeftButton);
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(orderButton(w, "btUp")->isEnabled());
    QCOMPARE(textsOf(list), QStringList({"S0", "S3", "S1", "S2"}));
    // The tags follow line positions, not records: row 1 keeps tag "1" after S3 moves there.
    QCOMPARE(TItemList::Tag(list->item(1)), QString("1"));
    QCOMPARE(tableBytes(d), table);

    // The save writes the copy into the table, raises the version by one, writes the backup and
    // returns to the list.
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListScheduler);
    QCOMPARE(textsOf(listOf(w)), QStringList({"S0", "S3", "S1", "S2"}));
    // Whole records moved, spare bytes and free slots included.
    QCOMPARE(bytesOf(d.ZELSchedulers[1]), table.mid(3 * 32, 32));
    // S2 moved down one slot, from 2 to 3. Slots 4 onward, all free, are unchanged.
    QCOMPARE(bytesOf(d.ZELSchedulers[3]), table.mid(2 * 32, 32));
    QCOMPARE(tableBytes(d).mid(4 * 32), table.mid(4 * 32));
    QCOMPARE(d.ZELBegin.BaseVersion, Byte(version + 1));
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

// Moving row 0 down exchanges slots 0 and 1. Syncing and clearing first means the record holds
// only the save's pages.
void TestSchedulerOrder::orderSaveOnlineSendsSchedulerPages() {
    UnitSession s(QStringLiteral("127.0.0.102"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openOrder(w);
    TItemList* list = orderList(w);
    clickRow(list, list->item(0));
    QTest::mouseClick(orderButton(w, "btDown"), Qt::LeftButton);
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickTool(w, "btSave");
    QCOMPARE(w.AppState(), asSendData);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListScheduler, 10000);
    // Of the scheduler table (pages 104 to 124) only the page of the two exchanged lines goes.
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 104, 1023}));
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    // The unit's image shows the exchange: the former second record is now in slot 0.
    QCOMPARE(ReadFixedText(s.unit->Image().ZELSchedulers[0].Name), QString("Janeiro-Branco"));
    QCOMPARE(ReadFixedText(s.unit->Image().ZELSchedulers[1].Name), QString("Off"));
    QCOMPARE(textsOf(listOf(w)).mid(0, 2), QStringList({"Janeiro-Branco", "Off"}));
}

// Clearing the first byte of slot 1's name leaves it out of the list. Moving S3 up then exchanges
// it with S2, the neighbouring line, not with the empty slot.
void TestSchedulerOrder::tableWithGapExchangesNeighbourLines() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    fillSchedulers(d, 4);
    d.ZELSchedulers[1].Name[0] = 0; // a table from elsewhere, not packed
    openOrder(w);
    TItemList* list = orderList(w);
    QCOMPARE(textsOf(list), QStringList({"S0", "S2", "S3"}));
    clickRow(list, list->item(2));
    QTest::mouseClick(orderButton(w, "btUp"), Qt::LeftButton);
    QCOMPARE(textsOf(list), QStringList({"S0", "S3", "S2"}));
    QCOMPARE(list->currentRow(), 1);
}
