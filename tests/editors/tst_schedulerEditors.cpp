// The editor of one scheduler: its fields and lists, what a save writes, what an opened record
// shows, and the delete that keeps the table packed.

#include "tst_schedulerEditors.h"

#include "frameEditItemScheduler.h"
#include "frameEditList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace zelrtest;
using namespace zelrtest::schedulers;
using namespace zel;

namespace {

// The first item of the day and weekday lists, and the first item of the scene list; a save with
// the first item of each list writes 0xff, as the first row of savedRecord_data shows.
const QString kEveryDay = QStringLiteral("* Todos os dias");
const QString kOff = QStringLiteral("* Desligar");

// Collects every item text in order, so a whole list is checked in one comparison.
QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Finds a named child of the scheduler editor screen, so the editor must already have been made by
// opening it.
template <typename T>
T* field(const TfrmMain& w, const char* name) {
    return childOf<T>(w.Screens().Made<TfraEditItemScheduler>(), name);
}

// The list tags each row with its slot number, so this reaches a record by its place in the table
// and checks that the editor opened.
void openScheduler(TfrmMain& w, int slot) {
    openList(w);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    QCOMPARE(w.AppEditState(), aesItemScheduler);
}

} // namespace

// Add on the list opens an empty editor for the first free slot, with Delete hidden and Save
// disabled until a name is typed.
void TestSchedulerEditors::newSchedulerOpensBlank() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w);
    clickTool(w, "btAdd");
    QCOMPARE(w.AppEditState(), aesItemScheduler);
    QCOMPARE(w.Screens().Made<TfraEditItemScheduler>()->CurrentId(), 13); // right after the thirteen default ones
    QCOMPARE(titleOf(w), QString("Agendamento"));
    QVERIFY(!childOf<QWidget>(w.FrameEdit(), "btDelete")->isVisible());
    QVERIFY(!childOf<QWidget>(w.FrameEdit(), "btSave")->isEnabled());
    QCOMPARE(childOf<QToolButton>(w.FrameEdit(), "btSave")->text(), QString("Salvar"));

    QStringList captions;
    for (const char* name : {"lbName", "lbDay", "lbMonth", "lbDayOfWeek", "lbHour", "lbMinute", "lbScene"})
        captions << field<QLabel>(w, name)->text();
    QCOMPARE(captions, QStringList({"Nome", "Dia", "Mês", "Dia da semana", "Hora", "Minuto", "Cena"}));
    QCOMPARE(field<QLineEdit>(w, "edName")->text(), QString());
    QCOMPARE(field<QLineEdit>(w, "edName")->maxLength(), kSchedulerNameWidth);

    QStringList days{kEveryDay};
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QCOMPARE(itemsOf(field<QComboBox>(w, "cbDay")), days);
    QCOMPARE(itemsOf(field<QComboBox>(w, "cbMonth")),
             QStringList({"* Todos os meses", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                          "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"}));
    QCOMPARE(itemsOf(field<QComboBox>(w, "cbDayOfWeek")),
             QStringList({kEveryDay, "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira",
                          "Sábado", "Domingo"}));
    // The scene list holds the switch-off item first (data 255), then eleven scenes in the default
    // backup; item 11 carries scene 10, so item k carries scene k - 1.
    auto* scenes = field<QComboBox>(w, "cbScene");
    QCOMPARE(itemsOf(scenes).mid(0, 3), QStringList({kOff, "RGB Teste", "Branco"}));
    QCOMPARE(scenes->count(), 1 + 11);
    QCOMPARE(scenes->itemData(0).toInt(), 255);
    QCOMPARE(scenes->itemData(11).toInt(), 10);
    for (const char* name : {"cbDay", "cbMonth", "cbDayOfWeek", "cbScene"})
        QCOMPARE(field<QComboBox>(w, name)->currentIndex(), 0);
    QCOMPARE(field<QSpinBox>(w, "edHour")->value(), 0);
    QCOMPARE(field<QSpinBox>(w, "edHour")->maximum(), 23);
    QCOMPARE(field<QSpinBox>(w, "edMinute")->value(), 0);
    QCOMPARE(field<QSpinBox>(w, "edMinute")->maximum(), 59);
}

// Each row picks list indices and spin values, and `fields` holds the six bytes the save must
// write. In the second row, day index 3 writes 3, month 12 writes 0x0c, weekday index 0 writes
// 0xff, then hour 6, minute 5, and scene item 10 writes scene 9. `detail` is the list line: the
// time, then D, M and W only for the set values, then the scene.
void TestSchedulerEditors::savedRecord_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("sceneItem");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QByteArray>("fields"); // Day, Month, DayOfWeek, Hour, Minute, Scene
    QTest::addColumn<QString>("detail");
    QTest::newRow("every list at item 0")
        << 0 << 0 << 0 << 0 << 0 << 0 << QByteArray("\xff\xff\xff\x00\x00\xff", 6) << "00:00 * Desligar";
    QTest::newRow("day, month and a scene")
        << 3 << 12 << 0 << 10 << 6 << 5 << QByteArray("\x03\x0c\xff\x06\x05\x09", 6) << "06:05 D=3 M=12 Rosa";
    QTest::newRow("sundays at the last minute, first scene")
        << 0 << 0 << 7 << 1 << 23 << 59 << QByteArray("\xff\xff\x07\x17\x3b\x00", 6) << "23:59 W=7 RGB Teste";
    QTest::newRow("day 31, January") << 31 << 1 << 1 << 0 << 12 << 0 << QByteArray("\x1f\x01\x01\x0c\x00\xff", 6)
                                     << "12:00 D=31 M=1 W=1 * Desligar";
}

void TestSchedulerEditors::savedRecord() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, weekday);
    QFETCH(int, sceneItem);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QByteArray, fields);
    QFETCH(QString, detail);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // Slot 13 is where the add lands. Its spare bytes are set first to show that the save writes
    // only the name and the six fields.
    ZELSCHEDULER& record = w.Data().Data.ZELSchedulers[13];
    const Byte spare[3] = {1, 2, 3};
    std::memcpy(record.Spare, spare, sizeof spare);
    // Read before the save, so the check can show that the save raises the version by exactly one.
    const Byte version = w.Data().Data.ZELBegin.BaseVersion;
    openList(w);
    clickTool(w, "btAdd");
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "Noite");
    field<QComboBox>(w, "cbDay")->setCurrentIndex(day);
    field<QComboBox>(w, "cbMonth")->setCurrentIndex(month);
    field<QComboBox>(w, "cbDayOfWeek")->setCurrentIndex(weekday);
    field<QComboBox>(w, "cbScene")->setCurrentIndex(sceneItem);
    field<QSpinBox>(w, "edHour")->setValue(hour);
    field<QSpinBox>(w, "edMinute")->setValue(minute);
    clickTool(w, "btSave");

    QCOMPARE(ReadFixedText(record.Name), QString("Noite"));
    // A record is 32 bytes: a 23-byte name area, the six fields from offset 23, then 3 spare
    // bytes.
    QCOMPARE(bytesOf(record).mid(23, 6), fields);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(record.Spare), 3), QByteArray("\x01\x02\x03", 3));
    QCOMPARE(w.Data().Data.ZELBegin.BaseVersion, Byte(version + 1));
    QCOMPARE(w.AppEditState(), aesListScheduler);
    QCOMPARE(TItemList::Detail(listOf(w)->ItemWithTag("13")), detail);
    // The save also writes the backup file, which must match the whole image byte for byte.
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

void TestSchedulerEditors::openedRecord_data() {
    // A value the lists cannot show opens as "every" or "switch off", and a save without a change
    // keeps it as stored: only a value the user picks is written.
    QTest::addColumn<QByteArray>("fields"); // Day, Month, DayOfWeek, Hour, Minute, Scene
    QTest::addColumn<QList<int>>("items");  // cbDay, cbMonth, cbDayOfWeek, cbScene
    QTest::addColumn<QByteArray>("resaved");
    QTest::newRow("in range") << QByteArray("\x1f\x0c\x07\x17\x3b\x0a", 6) << QList<int>{31, 12, 7, 11}
                              << QByteArray("\x1f\x0c\x07\x17\x3b\x0a", 6);
    QTest::newRow("zero days mean every") << QByteArray("\x00\x00\x00\x05\x00\x00", 6) << QList<int>{0, 0, 0, 1}
                                          << QByteArray("\x00\x00\x00\x05\x00\x00", 6);
    QTest::newRow("just out of range") << QByteArray("\x20\x0d\x08\x06\x00\xff", 6) << QList<int>{0, 0, 0, 0}
                                       << QByteArray("\x20\x0d\x08\x06\x00\xff", 6);
    QTest::newRow("scene slot not in use") << QByteArray("\x01\x01\x01\x06\x00\x32", 6) << QList<int>{1, 1, 1, 0}
                                           << QByteArray("\x01\x01\x01\x06\x00\x32", 6);
    QTest::newRow("scene 112") << QByteArray("\xff\xff\xff\x06\x00\x70", 6) << QList<int>{0, 0, 0, 0}
                               << QByteArray("\xff\xff\xff\x06\x00\x70", 6);
}

// Slot 2 of the default backup gets new field bytes before it is opened. Its stored name is left
// as it was.
void TestSchedulerEditors::openedRecord() {
    QFETCH(QByteArray, fields);
    QFETCH(QList<int>, items);
    QFETCH(QByteArray, resaved);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELSCHEDULER& record = w.Data().Data.ZELSchedulers[2];
    // Writes Day through Scene in one copy, which depends on the six fields lying next to each
    // other in this order.
    std::memcpy(&record.Day, fields.constData(), 6);
    openScheduler(w, 2);
    QCOMPARE(field<QLineEdit>(w, "edName")->text(), QString("Fevereiro-Roxo/Laranja"));
    QVERIFY(field<QWidget>(w, "btDelete")->isVisible());
    QVERIFY(field<QWidget>(w, "btSave")->isEnabled());
    QList<int> shown;
    for (const char* name : {"cbDay", "cbMonth", "cbDayOfWeek", "cbScene"})
        shown << field<QComboBox>(w, name)->currentIndex();
    QCOMPARE(shown, items);
    // The bytes are cast to Byte so that a value above 127 is not read as a negative char.
    QCOMPARE(field<QSpinBox>(w, "edHour")->value(), int(Byte(fields[3])));
    QCOMPARE(field<QSpinBox>(w, "edMinute")->value(), int(Byte(fields[4])));

    // Save is pressed with no field touched, so `resaved` must equal the stored bytes, including
    // those the lists could not show.
    clickTool(w, "btSave");
    QCOMPARE(bytesOf(record).mid(23, 6), resaved);
}

// Save is enabled once the name has a character besides blanks, even after a leading blank. It
// stays disabled for blanks alone.
void TestSchedulerEditors::nameEnablesSave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("canSave");
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("one letter after a blank") << " a" << true;
}

void TestSchedulerEditors::nameEnablesSave() {
    QFETCH(QString, typed);
    QFETCH(bool, canSave);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w);
    clickTool(w, "btAdd");
    // The thirty extra letters overflow the field, so the check shows maxLength cutting the text
    // at kSchedulerNameWidth. setText then leaves only the row's text to decide Save.
    QTest::keyClicks(field<QLineEdit>(w, "edName"), typed + QString(30, 'x'));
    QCOMPARE(field<QLineEdit>(w, "edName")->text().size(), kSchedulerNameWidth);
    field<QLineEdit>(w, "edName")->setText(typed);
    QCOMPARE(field<QWidget>(w, "btSave")->isEnabled(), canSave);
}

// The rows cover a middle slot, the first slot, and both ends of a full table of 80, where slot 79
// has no later used record to move up.
void TestSchedulerEditors::deleteClosesTheGap_data() {
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("deleted");
    QTest::newRow("slot 3 of 10") << 10 << 3;
    QTest::newRow("first of 2") << 2 << 0;
    QTest::newRow("slot 79 of a full table") << 80 << 79;
    QTest::newRow("slot 0 of a full table") << 80 << 0;
}

void TestSchedulerEditors::deleteClosesTheGap() {
    QFETCH(int, used);
    QFETCH(int, deleted);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    // Every slot, used or free, gets its own time and spare bytes, so `before` can show where each
    // record ended up.
    fillSchedulers(d, used);
    QList<QByteArray> before;
    for (const ZELSCHEDULER& record : d.ZELSchedulers)
        before << bytesOf(record);
    // The name is read before the delete because the question text shows it.
    const QString name = ReadFixedText(d.ZELSchedulers[deleted].Name);
    openScheduler(w, deleted);
    clickTool(w, "btDelete");
    QCOMPARE(w.Messages().LastMessage(), QString("Quer mesmo excluir?")); // never refused
    // The question names the entry as the list does: its number and name.
    QCOMPARE(w.Messages().OpenBox()->informativeText(), QStringLiteral("<b>%1 %2</b>").arg(deleted + 1).arg(name));
    // Answering Yes deletes the record and returns to the list.
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(w.AppEditState(), aesListScheduler);

    // Every later record, used or not, moves up one slot and keeps its order.
    for (int slot = 0; slot < kSchedulerCount - 1; ++slot)
        QCOMPARE(bytesOf(d.ZELSchedulers[slot]), before[slot < deleted ? slot : slot + 1]);
    // Only the first 29 bytes of the last slot are rewritten: the name area zeroed and the fields
    // set to the 0xff every and switch-off values that a first-item save writes, with a fixed
    // hour.
    const ZELSCHEDULER& last = d.ZELSchedulers[kSchedulerCount - 1];
    QByteArray blank = QByteArray(23, '\0') + QByteArray("\xff\xff\xff\x12\x00\xff", 6);
    QCOMPARE(bytesOf(last).left(29), blank);
    // The spare bytes travelled with the deleted record.
    QCOMPARE(bytesOf(last).right(3), before[deleted].right(3));

    // With 10 used and slot 3 deleted, the list shows 9 rows and the next add goes to slot 9, the
    // first free slot after the packing.
    QCOMPARE(listOf(w)->count(), used - 1);
    QCOMPARE(w.Screens().Made<TfraEditList>()->FirstIdForInsert(), used - 1);
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

// Runs against a simulated unit. The editor is reached through the list rows tagged "edit",
// "scheduler" and "12".
void TestSchedulerEditors::saveOnlineSendsSchedulerPages() {
    UnitSession s(QStringLiteral("127.0.0.100"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    clickRow(listOf(w), listOf(w)->ItemWithTag("edit"));
    clickRow(listOf(w), listOf(w)->ItemWithTag("scheduler"));
    clickRow(listOf(w), listOf(w)->ItemWithTag("12"));
    field<QSpinBox>(w, "edMinute")->setValue(30);
    // Syncing before the records are cleared means the unit's record holds only the save's own
    // traffic.
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickTool(w, "btSave");
    // A save while connected passes through asSendData, and the wait of up to ten seconds covers
    // the send before the list returns.
    QCOMPARE(w.AppState(), asSendData);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListScheduler, 10000);
    // Of the scheduler table (pages 104 to 124) only the page of scheduler 12's minute goes.
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 107, 1023}));
    // After the send, the unit's stored image matches the window's image, and the new minute shows
    // in both the unit and the list line.
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    QCOMPARE(int(s.unit->Image().ZELSchedulers[12].Minute), 30);
    QCOMPARE(TItemList::Detail(listOf(w)->ItemWithTag("12")), QString("18:30 M=12 Verm/Laranja"));
}
