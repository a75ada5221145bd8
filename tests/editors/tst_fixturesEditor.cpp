// The fixtures editor: the proposed address, the fields of an existing fixture, runs of fixtures
// with their names and addresses, the group refusal on delete, and delete all.

#include "editSession.h"
#include "fixedText.h"
#include "fixtureRunName.h"
#include "frameEditItemFixtures.h"
#include "tst_colorsFixturesEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSendPage;

namespace {

// %1 is the number of groups holding the fixture; the message is compared whole.
const QString kInGroups = QString::fromUtf8("Esta luminária está sendo usada em %1 grupo(s) de luminária(s), altere "
                                            "os grupos e tente apagar novamente.");

// Looks the fixtures editor up on each call, so it finds the frame current at the time.
template <typename T>
T* field(const TfrmMain& w, const char* name) {
    return childOf<T>(w.Screens().Made<TfraEditItemFixtures>(), name);
}

void openList(TfrmMain& w) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtures);
}

void openFixture(TfrmMain& w, int slot) {
    openList(w);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
}

// The address is flat: universe times 512 plus the 1-based channel, so 3 * 512 + 100 is universe
// 3, channel 100.
void setFixture(ZELDATA& d, int slot, const QString& name, int type, int address) {
    ZELFIXTURE& f = d.ZELFixtures[slot];
    WriteFixedText(name, f.Name);
    f.FixtureType = Byte(type);
    setFixtureAddress(f, address);
}

// Every slot free, as deleting leaves it.
void clearFixtures(ZELDATA& d) {
    for (ZELFIXTURE& f : d.ZELFixtures) {
        std::memset(&f, 0, sizeof f);
        setFixtureAddress(f, 1);
    }
}

void setType(ZELDATA& d, int slot, const QString& channels) {
    WriteFixedText(channels, d.ZELFixtureTypes[slot].Channels);
    d.ZELFixtureTypes[slot].ChannelCount = Byte(channels.size());
}

// Name, type and decoded address of one slot; the defaulted == lets QCOMPARE compare whole lists.
struct Placed {
    QString name;
    int type;
    DmxChannel at;
    friend bool operator==(const Placed&, const Placed&) = default;
};
QList<Placed> placedIn(const ZELDATA& d, const QList<int>& slotsUsed) {
    QList<Placed> placed;
    for (int slot : slotsUsed) {
        const ZELFIXTURE& f = d.ZELFixtures[slot];
        placed << Placed{ReadFixedText(f.Name), f.FixtureType, decodeAddress(fixtureAddress(f))};
    }
    return placed;
}

} // namespace

namespace QTest {
// Lets a failing QCOMPARE print each entry, e.g. "Par1 type 0 at 0/507".
template <>
char* toString(const Placed& p) {
    return qstrdup(QStringLiteral("%1 type %2 at %3/%4")
                       .arg(p.name)
                       .arg(p.type)
                       .arg(p.at.universe)
                       .arg(p.at.channel)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

void TestFixturesEditor::newFixtureFields() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // Slots 1 and 2 are left empty, so the type box lists only type 0 and type 3, and the data of
    // item 1 carries slot number 3, not its position in the box.
    setType(w.Data().Data, 3, QStringLiteral("RGBW"));
    openList(w);
    clickTool(w, "btAdd");
    QCOMPARE(w.AppEditState(), aesItemFixtures);
    QCOMPARE(titleOf(w), QString("Luminárias"));
    // The default image has four fixtures in slots 0 to 3, so the lowest free slot is 4.
    QCOMPARE(w.Screens().Made<TfraEditItemFixtures>()->CurrentId(), 4);
    QStringList captions;
    for (const char* label : {"lbType", "lbName", "lbUniverse", "lbChannel", "lbQtd"})
        captions << field<QLabel>(w, label)->text();
    QCOMPARE(captions, QStringList({"Tipo de luminária", "Nome", "Universo DMX", "Canal DMX", "Quantidade total"}));
    QCOMPARE(field<QCheckBox>(w, "ckMany")->text(), QString("Criar mais luminárias deste tipo ao salvar"));

    auto* types = field<QComboBox>(w, "cbType");
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(1), QString("RGBW"));
    QCOMPARE(types->itemData(1).toInt(), 3);
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(field<QLineEdit>(w, "edName")->maxLength(), kFixtureNameWidth);
    QCOMPARE(field<QSpinBox>(w, "edUniverse")->maximum(), 7);
    QCOMPARE(field<QSpinBox>(w, "edChannel")->minimum(), 1);
    QCOMPARE(field<QSpinBox>(w, "edChannel")->maximum(), 512);
    QCOMPARE(field<QSpinBox>(w, "edQtd")->value(), 1);
    // The quantity tops out at the free slots: 640 in all, less the four in use.
    QCOMPARE(field<QSpinBox>(w, "edQtd")->maximum(), 640 - 4);
    QVERIFY(field<QCheckBox>(w, "ckMany")->isVisible());
    QVERIFY(field<QSpinBox>(w, "edQtd")->isVisible());
    QVERIFY(!field<QPushButton>(w, "btDeleteAll")->isVisible());
    QVERIFY(!childOf<QToolButton>(w.FrameEdit(), "btSave")->isEnabled());
    // Blanks alone still leave save disabled; one letter enables it.
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "  ");
    QVERIFY(!childOf<QToolButton>(w.FrameEdit(), "btSave")->isEnabled());
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "x");
    QVERIFY(childOf<QToolButton>(w.FrameEdit(), "btSave")->isEnabled());
}

void TestFixturesEditor::proposedAddress_data() {
    QTest::addColumn<QList<int>>("addresses"); // fixtures of type 0 (RGB) in slotsUsed 0, 1, ...
    QTest::addColumn<int>("universe");
    QTest::addColumn<int>("channel");
    QTest::newRow("empty image") << QList<int>() << 0 << 1;
    // A fixture at channel 1 of type 0 (RGB) uses channels 1 to 3, so the proposal is 4.
    QTest::newRow("one RGB at channel 1") << QList<int>({1}) << 0 << 4;
    // 600 is universe 1, channel 88, ending at 90, so the proposal is 1/91; the fixture at 20 ends
    // at 22 and is ignored though it sits in a later slot.
    QTest::newRow("highest end wins, not the last slot") << QList<int>({600, 20}) << 1 << 91;
    // Channels 510 to 512 of universe 2 fill it up, so the proposal wraps to channel 1 of universe
    // 3.
    QTest::newRow("ends on channel 512 of universe 2") << QList<int>({2 * 512 + 510}) << 3 << 1;
}

void TestFixturesEditor::proposedAddress() {
    QFETCH(QList<int>, addresses);
    QFETCH(int, universe);
    QFETCH(int, channel);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    clearFixtures(d);
    for (int i = 0; i < addresses.size(); ++i)
        setFixture(d, i, QStringLiteral("F%1").arg(i), 0, addresses[i]);
    // Neither a free slot nor a fixture of a type beyond the table moves the proposal.
    setFixture(d, 30, QStringLiteral("Odd"), 9, 3000);
    // An empty name marks slot 31 as free despite its address.
    setFixture(d, 31, QString(), 0, 3500);
    openList(w);
    clickTool(w, "btAdd");
    QCOMPARE(field<QSpinBox>(w, "edUniverse")->value(), universe);
    QCOMPARE(field<QSpinBox>(w, "edChannel")->value(), channel);
}

void TestFixturesEditor::existingFixtureFields() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    setType(d, 2, QStringLiteral("DRGB"));
    setFixture(d, 1, QStringLiteral("Palco"), 2, 3 * 512 + 100);
    openFixture(w, 1);
    QCOMPARE(field<QComboBox>(w, "cbType")->currentText(), QString("DRGB"));
    QCOMPARE(field<QLineEdit>(w, "edName")->text(), QString("Palco"));
    // The cursor stands at the end of "Palco", after its five letters.
    QCOMPARE(field<QLineEdit>(w, "edName")->cursorPosition(), 5);
    QCOMPARE(field<QSpinBox>(w, "edUniverse")->value(), 3);
    QCOMPARE(field<QSpinBox>(w, "edChannel")->value(), 100);
    QVERIFY(!field<QCheckBox>(w, "ckMany")->isVisible());
    QVERIFY(!field<QSpinBox>(w, "edQtd")->isVisible());
    QVERIFY(field<QPushButton>(w, "btDeleteAll")->isVisible());
    // The count is the four fixtures of the default image.
    QCOMPARE(field<QPushButton>(w, "btDeleteAll")->text(), QString("Apagar TODAS as 4 luminárias"));
    QVERIFY(childOf<QToolButton>(w.FrameEdit(), "btSave")->isEnabled());

    // A type that no longer exists leaves the first one chosen.
    clickTool(w, "btCancel");
    d.ZELFixtures[2].FixtureType = 6;
    openFixture(w, 2);
    QCOMPARE(field<QComboBox>(w, "cbType")->currentIndex(), 0);

    // A lone fixture has no delete-all.
    clickTool(w, "btCancel");
    clearFixtures(d);
    setFixture(d, 0, QStringLiteral("Only"), 0, 1);
    openFixture(w, 0);
    QVERIFY(!field<QPushButton>(w, "btDeleteAll")->isVisible());
}

void TestFixturesEditor::runName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<qint64>("start");
    // The trailing digits are split off as the start number and the rest is the prefix.
    QTest::newRow("digit at the end") << "Par1"
                                      << "Par" << qint64(1);
    QTest::newRow("no digits") << "Fix"
                               << "Fix" << qint64(1);
    QTest::newRow("leading zeros") << "Fix007"
                                   << "Fix" << qint64(7);
    // With only digits typed, the whole text stays as prefix and still gives the start 7.
    QTest::newRow("digits only keep one as prefix") << "7"
                                                    << "7" << qint64(7);
    QTest::newRow("digits inside stay in the prefix") << "A2B10"
                                                      << "A2B" << qint64(10);
    // Eleven digits are too large to be a start number, so the run starts at 1 with the prefix
    // "L".
    QTest::newRow("too large a number starts at 1") << "L99999999999"
                                                    << "L" << qint64(1);
    // Digits from other scripts are not read as a number, so the text stays whole as the prefix.
    QTest::newRow("other digits are no number") << QString::fromUtf8("P٣") << QString::fromUtf8("P٣") << qint64(1);
}

void TestFixturesEditor::runName() {
    QFETCH(QString, typed);
    QFETCH(QString, prefix);
    QFETCH(qint64, start);
    const editors::FixtureRunName name = editors::SplitFixtureRunName(typed);
    QCOMPARE(name.prefix, prefix);
    QCOMPARE(name.start, start);
}

void TestFixturesEditor::saveRun_data() {
    QTest::addColumn<QList<int>>("busy"); // slotsUsed in use besides the run, RGB far away
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("universe");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QList<int>>("slotsUsed");
    QTest::addColumn<QList<Placed>>("placed");
    // Each run fixture is type 0 (RGB), three channels after the one before it. A single fixture
    // leaves slot 1 free.
    QTest::newRow("single fixture") << QList<int>() << 0 << "Par1" << 0 << 1 << 1 << QList<int>({0, 1})
                                    << QList<Placed>({{"Par1", 0, {0, 1}}, {"", 0, {0, 1}}});
    // After 0/507 the row expects the next fixture at 1/1 rather than 0/510.
    QTest::newRow("wraps before the universe end")
        << QList<int>() << 0 << "Par1" << 0 << 507 << 3 << QList<int>({0, 1, 2})
        << QList<Placed>({{"Par1", 0, {0, 507}}, {"Par2", 0, {1, 1}}, {"Par3", 0, {1, 4}}});
    // Slots 5 and 6 are busy, so the run takes 4, 7 and 8; "Fix" has no digits, so the names count
    // from 1.
    QTest::newRow("skips slotsUsed in use")
        << QList<int>({5, 6}) << 4 << "Fix" << 0 << 1 << 3 << QList<int>({4, 7, 8})
        << QList<Placed>({{"Fix1", 0, {0, 1}}, {"Fix2", 0, {0, 4}}, {"Fix3", 0, {0, 7}}});
    // "U07" gives prefix "U" and start 7; after 7/507 there is no place left in universe 7 and no
    // universe 8, so slots 2 and 3 stay free.
    QTest::newRow("stops after universe 7")
        << QList<int>() << 0 << "U07" << 7 << 504 << 4 << QList<int>({0, 1, 2, 3})
        << QList<Placed>({{"U7", 0, {7, 504}}, {"U8", 0, {7, 507}}, {"", 0, {0, 1}}, {"", 0, {0, 1}}});
    // The second name, "ABCDEFGHIJKL10", is cut to the length of the typed 13-character name.
    QTest::newRow("long names are cut") << QList<int>() << 0 << "ABCDEFGHIJKL9" << 0 << 1 << 2 << QList<int>({0, 1})
                                        << QList<Placed>({{"ABCDEFGHIJKL9", 0, {0, 1}}, {"ABCDEFGHIJKL1", 0, {0, 4}}});
}

void TestFixturesEditor::saveRun() {
    QFETCH(QList<int>, busy);
    QFETCH(int, firstSlot);
    QFETCH(QString, typed);
    QFETCH(int, universe);
    QFETCH(int, channel);
    QFETCH(int, quantity);
    QFETCH(QList<int>, slotsUsed);
    QFETCH(QList<Placed>, placed);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    clearFixtures(d);
    // Fixtures before firstSlot and in the busy slots sit from address 2000 upward, away from the
    // channels the run is given.
    for (int slot = 0; slot < firstSlot; ++slot)
        setFixture(d, slot, QStringLiteral("B%1").arg(slot), 0, 2000 + 3 * slot);
    for (int slot : busy)
        setFixture(d, slot, QStringLiteral("B%1").arg(slot), 0, 2000 + 3 * slot);
    openList(w);
    clickTool(w, "btAdd");
    QCOMPARE(w.Screens().Made<TfraEditItemFixtures>()->CurrentId(), firstSlot);
    QTest::keyClicks(field<QLineEdit>(w, "edName"), typed);
    field<QSpinBox>(w, "edUniverse")->setValue(universe);
    field<QSpinBox>(w, "edChannel")->setValue(channel);
    if (quantity > 1) {
        field<QCheckBox>(w, "ckMany")->setChecked(true);
        field<QSpinBox>(w, "edQtd")->setValue(quantity);
    }
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListFixtures);
    QCOMPARE(placedIn(d, slotsUsed), placed);
    for (int slot : busy)
        QCOMPARE(ReadFixedText(d.ZELFixtures[slot].Name), QStringLiteral("B%1").arg(slot));
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
    // The next new fixture starts as a single one again.
    clickTool(w, "btAdd");
    QVERIFY(!field<QCheckBox>(w, "ckMany")->isChecked());
    QCOMPARE(field<QSpinBox>(w, "edQtd")->value(), 1);
}

void TestFixturesEditor::saveSendsFixturePages_data() {
    // The busy slots are set on the unit's image before entering edit, so the window receives them
    // from the unit.
    QTest::addColumn<int>("busyFrom"); // slotsUsed busyFrom..busyFrom+39 in use besides the defaults
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QList<int>>("pages");
    // Of the range the editor names, the pages that changed: slot 4 lies in page (1568 + 64) div
    // 128 = 12, slots 4 to 7 in pages 12 and 13.
    QTest::newRow("one fixture") << 0 << 1 << QList<int>({0, 12, 1023});
    QTest::newRow("run of 4") << 0 << 4 << QList<int>({0, 12, 13, 1023});
    // Slots 5 to 44 are taken: the two more fixtures land in slotsUsed 45 and 46, pages 17 and 18.
    QTest::newRow("run past slotsUsed in use") << 5 << 3 << QList<int>({0, 12, 17, 18, 1023});
}

void TestFixturesEditor::saveSendsFixturePages() {
    QFETCH(int, busyFrom);
    QFETCH(int, quantity);
    QFETCH(QList<int>, pages);
    UnitSession s(QStringLiteral("127.0.0.102"));
    ZELDATA& unitImage = s.unit->Store().Data;
    // busyFrom of 0 leaves the unit's image at its defaults.
    for (int slot = busyFrom; busyFrom > 0 && slot < busyFrom + 40; ++slot)
        setFixture(unitImage, slot, QStringLiteral("B%1").arg(slot), 0, 1000 + slot);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openList(w);
    clickTool(w, "btAdd");
    QCOMPARE(w.Screens().Made<TfraEditItemFixtures>()->CurrentId(), 4);
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "Par");
    if (quantity > 1) {
        field<QCheckBox>(w, "ckMany")->setChecked(true);
        field<QSpinBox>(w, "edQtd")->setValue(quantity);
    }
    // Synced and cleared, so the records hold only what the save sends.
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    clickTool(w, "btSave");
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListFixtures, 10000);
    QCOMPARE(s.unit->PagesReceived(), pages);
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
}

void TestFixturesEditor::deleteRefusedWhileInGroups() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // In the default image fixture 2 already belongs to one group; adding it to group 5 makes the
    // count 2.
    setMember(w.Data().Data.ZELGroups[5], 2, true);
    const QByteArray before = imageBytes(w.Data());
    openFixture(w, 2);
    clickTool(w, "btDelete");
    QCOMPARE(w.Messages().LastMessage(), kInGroups.arg(2));
    answerBox(w, QMessageBox::Ok);
    QCOMPARE(w.AppEditState(), aesItemFixtures);
    QCOMPARE(imageBytes(w.Data()), before);
}

void TestFixturesEditor::deleteFreesTheSlot() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    setType(d, 1, QStringLiteral("RGBW"));
    // Fixture 3 is taken out of group 0 first, so the delete is not refused.
    setMember(d.ZELGroups[0], 3, false);
    setFixture(d, 3, QStringLiteral("Fix4"), 1, 900);
    openFixture(w, 3);
    clickTool(w, "btDelete");
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(w.AppEditState(), aesListFixtures);
    // The freed slot reads as empty name, type 0, address 0/1, and its name bytes are all zero.
    QCOMPARE(placedIn(d, {3}), QList<Placed>({{"", 0, {0, 1}}}));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.ZELFixtures[3].Name), kFixtureNameWidth),
             QByteArray(kFixtureNameWidth, '\0'));
    QCOMPARE(listOf(w)->count(), 3);
}

void TestFixturesEditor::deleteAllKeepsGroups_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFixturesEditor::deleteAllKeepsGroups() {
    QFETCH(bool, yes);
    UnitSession s(QStringLiteral("127.0.0.103"));
    // Slot 600 is filled on the unit's image before edit starts, making five fixtures with the
    // four defaults.
    setFixture(s.unit->Store().Data, 600, QStringLiteral("Far"), 0, 3000);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    const QByteArray groupsBefore(reinterpret_cast<const char*>(d.ZELGroups), sizeof d.ZELGroups);
    const QByteArray before = imageBytes(w.Data());
    openFixture(w, 1);
    QCOMPARE(field<QPushButton>(w, "btDeleteAll")->text(), QString("Apagar TODAS as 5 luminárias"));
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    QTest::mouseClick(field<QPushButton>(w, "btDeleteAll"), Qt::LeftButton);
    QCOMPARE(w.Messages().OpenBox()->text(), QString("Quer mesmo excluir?"));
    QCOMPARE(w.Messages().OpenBox()->informativeText(), QString::fromUtf8("<b>Todas as luminárias (5)</b>"));
    QCOMPARE(w.Messages().OpenBox()->defaultButton(), w.Messages().OpenBox()->button(QMessageBox::No));
    answerBox(w, yes ? QMessageBox::Yes : QMessageBox::No);
    if (!yes) {
        QCOMPARE(w.AppEditState(), aesItemFixtures);
        QCOMPARE(imageBytes(w.Data()), before);
        QVERIFY(s.syncWithUnit());
        QCOMPARE(s.commandCount(kSendPage), 0);
        return;
    }
    // Twenty seconds, since every fixture page goes to the unit.
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListFixtures, 20000);
    QCOMPARE(listOf(w)->count(), 0);
    QCOMPARE(w.Data().GetFixtureCount(), 0);
    QCOMPARE(placedIn(d, {0, 600}), QList<Placed>({{"", 0, {0, 1}}, {"", 0, {0, 1}}}));
    // The groups keep their member bits though every fixture is gone.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.ZELGroups), sizeof d.ZELGroups), groupsBefore);
    QList<int> pages{0};
    // Pages 12 to 92 cover all 640 fixture slots: bytes 1568 to 1568 + 640 * 16 - 1 = 11807, and
    // 11807 div 128 = 92.
    for (int page = 12; page <= 92; ++page)
        pages << page;
    pages << 1023;
    QCOMPARE(s.unit->PagesReceived(), pages);
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
}
