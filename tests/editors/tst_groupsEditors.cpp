// The groups editors: the 16 name fields, the members of one group, the send of both on save, and
// the last saved image coming back when the groups screen is left without saving.

#include "tst_groupsEditors.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditGroups.h"
#include "frameEditGroupsFixtures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>
#include <cstddef>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSendPage;
using zel::rc::appcmd::kStartEdit;

namespace {

// Drives the groups list and one group's members screen through the real window, finding widgets
// by object name and reading the data image as raw bytes. Each test opens a session from a backup
// or from a simulated unit, seeds names and member bits straight into the image, then clicks and
// types as a user would. The members screen's save only returns to the list. The list's save
// writes the backup file, or sends the changed pages to the unit. kGroupNamesOffset is where the
// name table starts in a raw image, so name g begins kGroupNamesOffset + g * kGroupNameWidth bytes
// in.
constexpr int kGroupNamesOffset = int(offsetof(ZELDATA, ZELGroupNames));

QLineEdit* nameField(const TfrmMain& w, int group) {
    // The field's object name carries the group index and is looked up on the groups frame the
    // screen manager has made.
    return childOf<QLineEdit>(w.Screens().Made<TfraEditGroups>(), QStringLiteral("listEdit%1").arg(group).toLatin1());
}
QCheckBox* memberBox(const TfrmMain& w, int slot) {
    // The box's name carries the fixture slot, not its row. Slot 9 is the fifth box when slots 0
    // to 3 are the only others in use.
    return childOf<QCheckBox>(w.Screens().Made<TfraEditGroupsFixtures>(),
                              QStringLiteral("listCheckBox%1").arg(slot).toLatin1());
}
QList<QCheckBox*> memberBoxes(const TfrmMain& w) {
    // Sorting by y puts the boxes in on-screen order, top to bottom, whatever order findChildren
    // returns them in.
    QList<QCheckBox*> boxes = w.Screens().Made<TfraEditGroupsFixtures>()->findChildren<QCheckBox*>();
    std::sort(boxes.begin(), boxes.end(), [](QCheckBox* a, QCheckBox* b) { return a->y() < b->y(); });
    return boxes;
}
void clickButton(const QWidget* frame, const QString& name) {
    auto* button = frame->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the box itself: the middle of a wide check box may lie beyond its caption.
void toggle(QCheckBox* box) {
    QVERIFY(box);
    // The click lands half the box height in from the top-left corner, inside the indicator
    // square; a 20 px high box is clicked at (10, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void openGroups(TfrmMain& w) {
    // The menu state is set before the groups list, so the list is entered from the menu.
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListGroups);
}
void openMembers(TfrmMain& w, int group) {
    clickButton(w.Screens().Made<TfraEditGroups>(), QStringLiteral("listButton%1").arg(group));
}
void typeName(const TfrmMain& w, int group, const QString& text) {
    QLineEdit* field = nameField(w, group);
    // Selecting all and deleting first makes the typed text replace the old name; empty text
    // leaves the field empty.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

QList<int> membersOf(const ZELGROUP& g) {
    // Walks every fixture slot, including slots no box shows, and returns the set bits in
    // ascending slot order, the order the expected lists use.
    QList<int> members;
    for (int slot = 0; slot < kFixtureCount; ++slot)
        if (isMember(g, slot))
            members << slot;
    return members;
}
QByteArray groupNameBytes(const QByteArray& image, int group) {
    // A raw slice with its zero padding kept, so a full 16-letter name and an emptied name can be
    // told apart.
    return image.mid(kGroupNamesOffset + group * kGroupNameWidth, kGroupNameWidth);
}

} // namespace

void TestGroupsEditors::screensShowNamesAndMembers() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    // Seeding the image before the screens open lets them show values never typed. Fixture 9 gets
    // a name with an ampersand, and group 1 holds only slot 9.
    WriteFixedText(QStringLiteral("R&B"), d.ZELFixtures[9].Name);
    WriteFixedText(QStringLiteral("Fundo"), d.ZELGroupNames[15]);
    setMember(d.ZELGroups[1], 9, true);
    openGroups(w);
    QCOMPARE(w.AppEditState(), aesListGroups);
    QCOMPARE(titleOf(w), QString("Grupos de luminárias"));
    QCOMPARE(childOf<QToolButton>(w.FrameEdit(), "btSave")->text(), QString("Salvar"));
    for (int g = 0; g < kGroupCount; ++g) {
        const QString row = QString::number(g);
        QCOMPARE(childOf<QLabel>(w.Screens().Made<TfraEditGroups>(), ("listLabel" + row).toLatin1())->text(),
                 QString::number(g + 1));
        QCOMPARE(childOf<QPushButton>(w.Screens().Made<TfraEditGroups>(), ("listButton" + row).toLatin1())->text(),
                 QString("Luminárias"));
        QCOMPARE(nameField(w, g)->maxLength(), kGroupNameWidth);
        QTRY_COMPARE(nameField(w, g)->parentWidget()->y() / 46, g); // rows of 46 px hold a field and a button
    }
    // Group 0 keeps its name from the backup, group 1 is blank, and group 15 shows the name seeded
    // above.
    QCOMPARE(nameField(w, 0)->text(), QString("Todas"));
    QCOMPARE(nameField(w, 1)->text(), QString());
    QCOMPARE(nameField(w, 15)->text(), QString("Fundo"));

    // Every fixture in use, in slot order, named as it is (an '&' is no shortcut).
    openMembers(w, 0);
    QCOMPARE(w.AppEditState(), aesItemGroups);
    QCOMPARE(titleOf(w), QString("Luminárias"));
    QCOMPARE(childOf<QPushButton>(w.FrameEdit(), "btAll")->text(), QString("Marcar todos"));
    QCOMPARE(childOf<QPushButton>(w.FrameEdit(), "btNone")->text(), QString("Desmarcar todos"));
    QStringList captions;
    QList<bool> checked;
    for (QCheckBox* box : memberBoxes(w))
        captions << box->text(), checked << box->isChecked();
    // A QCheckBox treats a single '&' as a shortcut marker, so the caption holds it doubled to
    // show "R&B" as written.
    QCOMPARE(captions, QStringList({"Fix1", "Fix2", "Fix3", "Fix4", "R&&B"}));
    QCOMPARE(checked, QList<bool>({true, true, true, true, true}));
    for (int n = 0; n < 4; ++n)
        QTRY_COMPARE(memberBox(w, n)->y(), n * 30 + 11);
    QTRY_COMPARE(memberBox(w, 9)->y(), 4 * 30 + 11);

    // Another group gets boxes of its own, none left over from the visit before.
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesListGroups);
    openMembers(w, 1);
    QCOMPARE(w.Screens().Made<TfraEditGroupsFixtures>()->Id(), 1);
    checked.clear();
    for (QCheckBox* box : memberBoxes(w))
        checked << box->isChecked();
    // Only slot 9 was made a member of group 1 above, so only the last box is checked.
    QCOMPARE(checked, QList<bool>({false, false, false, false, true}));
}

void TestGroupsEditors::groupName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("short, zero padded") << "Palco" << QByteArray("Palco").leftJustified(16, '\0');
    QTest::newRow("sixteen letters, no terminator") << "Ribalta esquerda" << QByteArray("Ribalta esquerda");
    QTest::newRow("a seventeenth letter cannot be typed") << "Ribalta esquerdas" << QByteArray("Ribalta esquerda");
    QTest::newRow("emptied") << "" << QByteArray(16, '\0');
}

void TestGroupsEditors::groupName() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openGroups(w);
    typeName(w, 0, typed);
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesMenu2);
    const QByteArray file = fileBytes(s.backupFile());
    QCOMPARE(groupNameBytes(file, 0), stored);
    QCOMPARE(file, imageBytes(w.Data()));
    // The field shows the name as stored when the screen is opened again.
    w.SetAppEditState(aesListGroups);
    // qstrnlen stops at the first zero byte or at 16, so a name filling all 16 bytes is read back
    // whole without a terminator.
    QCOMPARE(nameField(w, 0)->text(), QString::fromLatin1(stored.constData(), qstrnlen(stored.constData(), 16)));
}

void TestGroupsEditors::membersSave_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("fixturesInUse");
    QTest::addColumn<QList<int>>("members");
    // Group 2 holds fixtures 1 and 9 and the bits of free slots 100 and 639, which no box shows:
    // they stay as they were, unless the user asks for no member at all.
    QTest::newRow("as shown keeps free slots") << "" << true << QList<int>({1, 9, 100, 639});
    // btAll adds the in-use slots 0, 2 and 3 to the members already there; the bits of the free
    // slots remain.
    QTest::newRow("all") << "btAll" << true << QList<int>({0, 1, 2, 3, 9, 100, 639});
    QTest::newRow("none") << "btNone" << true << QList<int>();
    QTest::newRow("two boxes changed") << "toggle" << true << QList<int>({0, 1, 100, 639});
    QTest::newRow("return writes nothing") << "btReturn" << true << QList<int>({1, 9, 100, 639});
    QTest::newRow("no fixture in use keeps the slots") << "" << false << QList<int>({1, 9, 100, 639});
    // With no fixture in use there is no box, yet btNone still clears every bit, free slots
    // included.
    QTest::newRow("no fixture in use, none") << "btNone" << false << QList<int>();
}

void TestGroupsEditors::membersSave() {
    QFETCH(QString, action);
    QFETCH(bool, fixturesInUse);
    QFETCH(QList<int>, members);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    WriteFixedText(QStringLiteral("Spot"), d.ZELFixtures[9].Name);
    for (int slot : {1, 9, 100, 639})
        setMember(d.ZELGroups[2], slot, true);
    // Empty names mark every fixture as not in use, so the members screen shows no box.
    if (!fixturesInUse)
        for (ZELFIXTURE& f : d.ZELFixtures)
            ClearFixedBytes(f.Name);
    const QByteArray file = fileBytes(s.backupFile());
    openGroups(w);
    openMembers(w, 2);
    QCOMPARE(memberBoxes(w).size(), fixturesInUse ? 5 : 0);
    if (action == "toggle") {
        toggle(memberBox(w, 0));
        toggle(memberBox(w, 9));
    } else if (!action.isEmpty()) {
        clickButton(w.FrameEdit(), action);
    }
    // btReturn leaves without saving. Every other action is followed by the members screen's save,
    // which also returns to the list.
    if (action != "btReturn")
        clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListGroups);
    QCOMPARE(membersOf(d.ZELGroups[2]), members);
    // Only the groups screen's save writes the file.
    QCOMPARE(fileBytes(s.backupFile()), file);
}

void TestGroupsEditors::namesAndMembersSentTogether() {
    UnitSession s(QStringLiteral("127.0.0.120"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    // BaseVersion before any send; the unit's copy must end one higher after the groups save.
    const int version = w.Data().Data.ZELBegin.BaseVersion;
    w.SetAppEditState(aesMenu2);
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    w.SetAppEditState(aesListGroups);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kStartEdit), 1);
    s.unit->ClearRecords();

    typeName(w, 3, QStringLiteral("Palco esquerdo"));
    openMembers(w, 5);
    toggle(memberBox(w, 2));
    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), aesListGroups);
    QCOMPARE(nameField(w, 3)->text(), QString("Palco esquerdo"));
    QVERIFY(s.syncWithUnit());
    // The members screen's save sends no page. Coming back to the list sends one start-edit
    // command again.
    QCOMPARE(s.commandCount(kSendPage), 0);
    QCOMPARE(s.commandCount(kStartEdit), 1);
    s.unit->ClearRecords();

    clickTool(w, "btSave");
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu2, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    // Group 5's members (11808 + 5 * 80, page 95) and group name 3 (13088 + 3 * 16, page 102).
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 95, 102, 1023}));
    // The pages listed above match the offsets in 128-byte pages: 12208 / 128 gives 95 and 13136 /
    // 128 gives 102, sent together with pages 0 and 1023.
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    QCOMPARE(ReadFixedText(s.unit->Image().ZELGroupNames[3]), QString("Palco esquerdo"));
    QCOMPARE(membersOf(s.unit->Image().ZELGroups[5]), QList<int>({2}));
    QCOMPARE(int(s.unit->Image().ZELBegin.BaseVersion), version + 1);
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    QCOMPARE(fileBytes(w.Data().LastDataFileName()), imageBytes(w.Data()));
}

void TestGroupsEditors::returnDropsUnsentChanges() {
    UnitSession s(QStringLiteral("127.0.0.121"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    const QByteArray saved = imageBytes(w.Data());
    QCOMPARE(fileBytes(w.Data().LastDataFileName()), saved);
    openGroups(w);
    openMembers(w, 0);
    clickButton(w.FrameEdit(), QStringLiteral("btNone"));
    // This save only puts group 0's cleared members into memory and returns to the list; the typed
    // name then joins it, both unsent.
    clickTool(w, "btSave");
    typeName(w, 1, QStringLiteral("Esquecido"));
    QVERIFY(membersOf(w.Data().Data.ZELGroups[0]).isEmpty());
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickTool(w, "btReturn");
    // Discarding reloads the last saved image, which undoes the member change and the typed name
    // alike.
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesMenu2);
    QCOMPARE(imageBytes(w.Data()), saved);
    w.SetAppEditState(aesListGroups);
    QCOMPARE(nameField(w, 1)->text(), QString());
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kSendPage), 0);
}
