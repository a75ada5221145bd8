// A window wide enough for a desk keeps the menus and the table list beside the editor: the same
// screens as on a phone, placed side by side, with the same questions before anything is lost.

#include "tst_wideEditing.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItem.h"
#include "frameEditList.h"
#include "frameEditMenu1.h"
#include "phoneStyle.h"

#include <QLineEdit>

using namespace zelrtest;

namespace {

const QSize kNarrow(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
const QSize kWide(1280, 800);

void resizeTo(TfrmMain& window, QSize size) {
    window.resize(size);
    QApplication::processEvents();
}

TfraEditList* listBeside(const TfrmMain& window) { return window.Screens().Made<TfraEditList>(); }

int openEntry(const TfrmMain& window) { return static_cast<TfraEditItem*>(window.FrameEdit())->CurrentId(); }

// Clicks the row of the table list as a user does, wherever the list stands.
void clickListRow(const TfrmMain& window, int row) {
    TItemList* list = childOf<TItemList>(listBeside(window), "lst");
    QVERIFY(list && list->isVisible());
    clickRow(list, list->item(row));
}

// Types into the field of the editor shown, as keys to the focused field.
QLineEdit* typeInto(const TfrmMain& window, const char* field, const QString& text) {
    auto* edit = childOf<QLineEdit>(window.FrameEdit(), field);
    if (!edit)
        return nullptr;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return edit;
}

QString storedColorName(const zel::ZELDATA& image, int slot) { return zel::ReadFixedText(image.ZELColors[slot].Name); }

// A wide window on the factory backup, its first colour open beside the list with a name typed.
void openColourWithChange(BackupSession& s, const QString& typed) {
    TfrmMain& w = *s.window;
    resizeTo(w, kWide);
    s.openBackup();
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    clickListRow(w, 0);
    QCOMPARE(w.AppEditState(), aesItemColors);
    QVERIFY(typeInto(w, "edName", typed));
}

} // namespace

void TestWideEditing::crossingTheWidthKeepsWhatIsTyped_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("field");
    QTest::newRow("colour") << int(aesListColors) << "edName";
    QTest::newRow("fixture") << int(aesListFixtures) << "edName";
    QTest::newRow("scene") << int(aesListScenes) << "edName";
}

void TestWideEditing::crossingTheWidthKeepsWhatIsTyped() {
    QFETCH(int, list);
    QFETCH(QString, field);
    BackupSession s;
    TfrmMain& w = *s.window;
    resizeTo(w, kNarrow);
    s.openBackup();
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(TAppEditState(list));
    clickListRow(w, 0);
    TfraEdit* editor = w.FrameEdit();
    QLineEdit* edit = typeInto(w, qPrintable(field), QStringLiteral("Meio"));
    QVERIFY(edit);
    const TAppEditState editing = w.AppEditState();

    for (const QSize size : {kWide, kNarrow, kWide}) {
        resizeTo(w, size);
        QCOMPARE(w.FrameEdit(), editor);
        QCOMPARE(w.AppEditState(), editing);
        QCOMPARE(edit->text(), QStringLiteral("Meio"));
        QVERIFY(edit->isVisible());
        QCOMPARE(w.focusWidget(), edit);
        QVERIFY(editor->HasUnsavedChanges());
        // Wide, the list stands beside the editor with the entry marked; narrow, the editor alone.
        TItemList* rows = childOf<TItemList>(listBeside(w), "lst");
        QCOMPARE(rows->isVisible(), size == kWide);
        if (size == kWide) {
            QVERIFY(rows->mapTo(&w, QPoint(rows->width(), 0)).x() <= editor->mapTo(&w, QPoint(0, 0)).x());
            QCOMPARE(TItemList::Tag(rows->currentItem()).toInt(), openEntry(w));
            QVERIFY(rows->currentItem()->isSelected());
        }
    }
    // Still unsaved in the end: leaving asks.
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(w.Messages().OpenBox());
    QCOMPARE(w.AppEditState(), editing);
}

void TestWideEditing::anotherEntryOfTheListAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("keep editing") << "btAnswerContinue";
    QTest::newRow("discard") << "btAnswerDiscard";
    QTest::newRow("save") << "btAnswerSave";
}

void TestWideEditing::anotherEntryOfTheListAsksFirst() {
    QFETCH(QString, answer);
    BackupSession s;
    TfrmMain& w = *s.window;
    const QByteArray fileBefore = fileBytes(s.backupFile());
    QVERIFY(!fileBefore.isEmpty());
    openColourWithChange(s, QStringLiteral("Novo"));
    const int first = openEntry(w);
    const QString secondName = listBeside(w)->List()->item(1)->text();
    const int second = TItemList::Tag(listBeside(w)->List()->item(1)).toInt();

    clickListRow(w, 1);
    // Asked first; nothing left or written before the answer.
    QVERIFY(w.Messages().OpenBox());
    QCOMPARE(w.AppEditState(), aesItemColors);
    QCOMPARE(openEntry(w), first);
    answerUnsaved(w, qPrintable(answer));
    QApplication::processEvents();

    TItemList* rows = listBeside(w)->List();
    auto* name = childOf<QLineEdit>(w.FrameEdit(), "edName");
    if (answer == "btAnswerContinue") {
        QCOMPARE(openEntry(w), first);
        QCOMPARE(name->text(), QStringLiteral("Novo"));
        QCOMPARE(TItemList::Tag(rows->currentItem()).toInt(), first);
        QCOMPARE(fileBytes(s.backupFile()), fileBefore);
        return;
    }
    // The entry chosen is open beside the list, unchanged.
    QCOMPARE(w.AppEditState(), aesItemColors);
    QCOMPARE(openEntry(w), second);
    QCOMPARE(name->text(), secondName);
    QVERIFY(!w.FrameEdit()->HasUnsavedChanges());
    QCOMPARE(TItemList::Tag(rows->currentItem()).toInt(), second);
    TOrvantaZELData reread(w.Data().DataPath());
    QVERIFY(reread.LoadFile(s.backupFile()));
    QCOMPARE(storedColorName(reread.Data, first) == QStringLiteral("Novo"), answer == "btAnswerSave");
    if (answer == "btAnswerDiscard")
        QCOMPARE(fileBytes(s.backupFile()), fileBefore);
}

void TestWideEditing::savedOnTheUnitBeforeTheNextEntryOpens() {
    UnitSession s(QStringLiteral("127.0.0.192"));
    TfrmMain& w = *s.window;
    resizeTo(w, kWide);
    QVERIFY(s.enterEdit());
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    clickListRow(w, 0);
    const int first = openEntry(w);
    const int second = TItemList::Tag(listBeside(w)->List()->item(1)).toInt();
    QVERIFY(typeInto(w, "edName", QStringLiteral("Salvo")));
    clickListRow(w, 1);
    answerUnsaved(w, "btAnswerSave");
    // The pages go to the unit first; the entry chosen opens once it has them all.
    QVERIFY(waitUntil([&] { return w.AppEditState() == aesItemColors && openEntry(w) == second; }, 10000));
    QCOMPARE(storedColorName(s.unit->Image(), first), QStringLiteral("Salvo"));
    QCOMPARE(w.AppState(), asConnectedEditHere);
}

void TestWideEditing::theMenusBesideLeaveTheEditorAsking() {
    BackupSession s;
    TfrmMain& w = *s.window;
    openColourWithChange(s, QStringLiteral("Quase"));

    // The device menu stands beside: its first entry is clicked as a user would.
    auto* menu = w.Screens().Made<TfraEditMenu1>();
    QVERIFY(menu && menu->isVisible());
    TItemList* entries = childOf<TItemList>(menu, "lst");
    QListWidgetItem* outputs = nullptr;
    for (int row = 0; row < entries->count(); ++row)
        if (TItemList::Tag(entries->item(row)) == QLatin1String("udmx"))
            outputs = entries->item(row);
    clickRow(entries, outputs);
    QVERIFY(w.Messages().OpenBox());
    QCOMPARE(w.AppEditState(), aesItemColors);
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesUDMX);
    // No table is open now: no list beside the outputs.
    QVERIFY(!listBeside(w)->isVisible());
    QVERIFY(w.FrameEdit()->isVisible());
}

void TestWideEditing::tabGoesBetweenListAndEditor() {
    BackupSession s;
    TfrmMain& w = *s.window;
    resizeTo(w, kWide);
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    s.openBackup();
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    TfraEditList* list = listBeside(w);
    QVERIFY(list->isAncestorOf(QApplication::focusWidget()));

    // Enter on the list's row opens the entry beside it and the editor takes the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    TfraEdit* editor = w.FrameEdit();
    QCOMPARE(w.AppEditState(), aesItemColors);
    QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    QWidget* start = QApplication::focusWidget();

    // Shift+Tab goes back out of the editor into the list beside, Tab into the editor again.
    int presses = 0;
    while (editor->isAncestorOf(QApplication::focusWidget()) && presses++ < 40)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY2(list->isAncestorOf(QApplication::focusWidget()), qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    // Tab goes through the editor's controls and on to the menus, never into a hidden screen.
    presses = 0;
    while (QApplication::focusWidget() != start && presses++ < 80) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget()->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), start);
}
