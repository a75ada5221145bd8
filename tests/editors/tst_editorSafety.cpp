// Every editor through the same questions, on a copy of the factory backup edited offline: what a
// name field takes, what leaving with unsaved changes asks and does, the wheel and the captions.

#include "tst_editorSafety.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItem.h"
#include "typeText.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

using namespace zelrtest;
using namespace zel;

namespace {

const QString kWork = QStringLiteral("work");

// A backup of the factory image under a name of its own, open in the editors.
struct WorkSession : BackupSession {
    WorkSession() {
        QFile::copy(backupFile(), backupFile(kWork));
        openBackup(kWork);
    }
    QByteArray stored() const { return fileBytes(backupFile(kWork)); }
};

void showList(TfrmMain& w, TAppEditState list) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(list);
}

void typeInto(QWidget* field, const QString& text) {
    QVERIFY(field);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    QTest::keyClicks(field, text);
}

TAppEditState listOfEditor(const QString& editor) {
    if (editor == "fixture types")
        return aesListFixtureTypes;
    if (editor == "colours")
        return aesListColors;
    if (editor == "fixtures")
        return aesListFixtures;
    if (editor == "scenes")
        return aesListScenes;
    return aesListScheduler;
}

// The name stored in slot of the table an editor edits.
QString storedName(const ZELDATA& d, const QString& editor, int slot) {
    if (editor == "fixture types")
        return d.ZELFixtureTypes[slot].ChannelCount ? ReadFixedText(d.ZELFixtureTypes[slot].Channels) : QString();
    if (editor == "colours")
        return ReadFixedText(d.ZELColors[slot].Name);
    if (editor == "fixtures")
        return ReadFixedText(d.ZELFixtures[slot].Name);
    if (editor == "groups")
        return ReadFixedText(d.ZELGroupNames[slot]);
    if (editor == "scenes")
        return ReadFixedText(d.ZELScenes[slot].Name);
    return ReadFixedText(d.ZELSchedulers[slot].Name);
}

// Opens an editor on an existing entry and changes one thing; answers the back button's name.
const char* openAndChange(TfrmMain& w, const QString& editor) {
    QWidget* frame = nullptr;
    auto field = [&](const char* name) { return childOf<QWidget>(w.FrameEdit(), name); };
    if (editor == "groups" || editor == "group members") {
        showList(w, aesListGroups);
        if (editor == "groups") {
            typeInto(field("listEdit3"), "X");
            return "btReturn";
        }
        QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "listButton0"), Qt::LeftButton);
        frame = w.FrameEdit();
        QCheckBox* box = frame->findChildren<QCheckBox*>().value(0);
        if (box)
            box->click();
        return "btReturn";
    }
    if (editor == "scheduler order") {
        showList(w, aesListScheduler);
        QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAction"), Qt::LeftButton);
        listOf(w)->setCurrentRow(1);
        QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btUp"), Qt::LeftButton);
        return "btCancel";
    }
    if (editor == "DMX universes") {
        w.SetAppEditState(aesUDMX);
        typeInto(field("edPhisycalOut1"), "3");
        return "btReturn";
    }
    if (editor == "passwords") {
        w.SetAppEditState(aesPassword);
        for (const char* name : {"edExecPassword", "edExecPasswordRepeat"})
            typeInto(field(name), "novo1");
        for (const char* name : {"edAdminPassword", "edAdminPasswordRepeat"})
            typeInto(field(name), "novo2");
        return "btReturn";
    }
    showList(w, listOfEditor(editor));
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    if (editor == "fixture types")
        typeInto(field("edName"), "W");
    else if (editor == "colours")
        typeInto(field("edGreen"), "9");
    else if (editor == "fixtures")
        typeInto(field("edChannel"), "99");
    else if (editor == "scenes")
        typeInto(field("edPartFadeTime"), "9"); // written into the image at once
    else
        typeInto(field("edHour"), "7");
    return "btCancel";
}

struct Leaving {
    TAppEditState left; // after leaving, with or without saving
    bool savesFile;     // "Salvar" writes the backup file (the members screen keeps it in the image)
};

Leaving leavingOf(const QString& editor) {
    if (editor == "groups")
        return {aesMenu2, true};
    if (editor == "group members")
        return {aesListGroups, false};
    if (editor == "scheduler order")
        return {aesListScheduler, true};
    if (editor == "DMX universes" || editor == "passwords")
        return {aesMenu1, true};
    return {listOfEditor(editor), true};
}

const QStringList kEditors = {"fixture types", "colours",       "fixtures",        "scenes",        "schedulers",
                              "groups",        "group members", "scheduler order", "DMX universes", "passwords"};

} // namespace

void TestEditorSafety::nameFieldsHoldWhatTheImageCan_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // shown, saved, and read back after a restart
    const QString sun = QString::fromUtf8("☀ ");
    const QString euro = QString::fromUtf8("€");
    QTest::newRow("fixture types") << "fixture types" << sun + "rgb"
                                   << " RGB";
    QTest::newRow("colours, sun") << "colours" << sun + "Sol"
                                  << " Sol";
    QTest::newRow("colours, euro") << "colours" << euro + "uro"
                                   << "uro";
    QTest::newRow("colours, Latin-1 kept") << "colours" << QString::fromUtf8("Ação") << QString::fromUtf8("Ação");
    QTest::newRow("fixtures") << "fixtures" << sun + "Par"
                              << " Par";
    QTest::newRow("groups") << "groups" << euro + " palco"
                            << " palco";
    QTest::newRow("scenes") << "scenes" << sun + "Sol"
                            << " Sol";
    QTest::newRow("schedulers") << "schedulers" << sun + "Noite"
                                << " Noite";
    QTest::newRow("schedulers, nothing storable") << "schedulers" << sun + euro << " ";
}

void TestEditorSafety::nameFieldsHoldWhatTheImageCan() {
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    WorkSession s;
    TfrmMain& w = *s.window;
    int slot = 3;
    QLineEdit* name = nullptr;
    if (editor == "groups") {
        showList(w, aesListGroups);
        name = childOf<QLineEdit>(w.FrameEdit(), "listEdit3");
        name->clear();
    } else {
        showList(w, listOfEditor(editor));
        clickTool(w, "btAdd");
        slot = static_cast<TfraEditItem*>(w.FrameEdit())->CurrentId();
        name = childOf<QLineEdit>(w.FrameEdit(), "edName");
    }
    QVERIFY(name);
    typeText(name, typed);
    QCOMPARE(name->text(), stored);

    auto* save = childOf<QToolButton>(w.FrameEdit(), "btSave");
    if (stored.trimmed().isEmpty()) {
        // Nothing the image can hold was typed: nothing can be saved that would read as free.
        QVERIFY(!save->isEnabled());
        return;
    }
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(w.Messages().LastMessage(), QString());

    // As the next start reads it from the file: the same name, in a slot in use.
    TOrvantaZELData reread(w.Data().DataPath());
    QVERIFY(reread.LoadFile(s.backupFile(kWork)));
    QCOMPARE(storedName(reread.Data, editor, slot), stored);
    QCOMPARE(storedName(w.Data().Data, editor, slot), stored);
}

void TestEditorSafety::leavingWithUnsavedChangesAsks_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("answer");
    for (const QString& editor : kEditors)
        for (const char* answer : {"btAnswerSave", "btAnswerDiscard", "btAnswerContinue"})
            QTest::newRow(qPrintable(editor + ", " + answer)) << editor << QString::fromLatin1(answer);
}

void TestEditorSafety::leavingWithUnsavedChangesAsks() {
    QFETCH(QString, editor);
    QFETCH(QString, answer);
    WorkSession s;
    TfrmMain& w = *s.window;
    const QByteArray before = s.stored();
    const char* back = openAndChange(w, editor);
    const TAppEditState editing = w.AppEditState();
    const QByteArray imageBefore = imageBytes(w.Data());

    clickTool(w, back);
    // Asked, and nothing written or left before the answer.
    QMessageBox* box = w.Messages().OpenBox();
    QVERIFY(box);
    QCOMPARE(box->findChildren<QPushButton*>().size(), 3);
    // The question names the screen or entry it would leave.
    QVERIFY2(box->informativeText().startsWith("<b>") && box->informativeText().size() > 7,
             qPrintable(box->informativeText()));
    QCOMPARE(w.AppEditState(), editing);
    QCOMPARE(s.stored(), before);

    QTest::mouseClick(box->findChild<QPushButton*>(answer), Qt::LeftButton);
    // New passwords are saved only after the question that names them.
    if (editor == "passwords" && answer == "btAnswerSave")
        answerBox(w, QMessageBox::Yes);
    const Leaving leaving = leavingOf(editor);
    if (answer == "btAnswerContinue") {
        QCOMPARE(w.AppEditState(), editing);
        QCOMPARE(s.stored(), before);
        QCOMPARE(imageBytes(w.Data()), imageBefore);
        clickTool(w, back); // still unsaved: asked again
        QVERIFY(w.Messages().OpenBox());
        return;
    }
    QCOMPARE(w.AppEditState(), leaving.left);
    if (answer == "btAnswerDiscard") {
        QCOMPARE(s.stored(), before);
        QCOMPARE(imageBytes(w.Data()), before); // nothing of the edit stays in memory either
    } else if (leaving.savesFile) {
        QVERIFY(s.stored() != before);
        QCOMPARE(s.stored(), imageBytes(w.Data()));
    } else {
        QCOMPARE(s.stored(), before);
        QVERIFY(imageBytes(w.Data()) != before);
    }
}

void TestEditorSafety::unchangedEditorLeavesAtOnce_data() {
    QTest::addColumn<QString>("editor");
    for (const QString& editor : kEditors)
        QTest::newRow(qPrintable(editor)) << editor;
}

void TestEditorSafety::unchangedEditorLeavesAtOnce() {
    QFETCH(QString, editor);
    WorkSession s;
    TfrmMain& w = *s.window;
    const QByteArray before = s.stored();
    // Open the editor, then undo the change by opening it afresh where that is how it starts.
    openAndChange(w, editor);
    w.Messages().Forget();
    if (editor == "groups" || editor == "group members" || editor == "scheduler order") {
        // These keep their edits in the image or a copy: start from the file again.
        QVERIFY(w.RunFileAction([&] { w.Data().LoadLastData(); }));
        w.SetAppEditState(aesMenu2);
        if (editor == "groups") {
            w.SetAppEditState(aesListGroups);
        } else if (editor == "group members") {
            w.SetAppEditState(aesListGroups);
            QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "listButton0"), Qt::LeftButton);
        } else {
            w.SetAppEditState(aesListScheduler);
            QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAction"), Qt::LeftButton);
        }
    } else if (editor == "DMX universes" || editor == "passwords") {
        w.SetAppEditState(aesMenu1);
        w.SetAppEditState(editor == "passwords" ? aesPassword : aesUDMX);
    } else {
        QVERIFY(w.RunFileAction([&] { w.Data().LoadLastData(); }));
        showList(w, listOfEditor(editor));
        clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    }
    const bool membersOrGroups = editor == "groups" || editor == "group members";
    clickTool(w, membersOrGroups || editor == "DMX universes" || editor == "passwords" ? "btReturn" : "btCancel");
    QCOMPARE(w.Messages().OpenBox(), nullptr);
    QCOMPARE(w.AppEditState(), leavingOf(editor).left);
    QCOMPARE(s.stored(), before);
}

void TestEditorSafety::saveThatCannotBeWrittenChangesNothing_data() {
    QTest::addColumn<QString>("editor");
    for (const QString& editor : kEditors)
        if (leavingOf(editor).savesFile)
            QTest::newRow(qPrintable(editor)) << editor;
}

// A save whose file cannot be written leaves the image in memory as it was before the save (the
// change counter too) and the editor open, so nothing claims what the file never got.
void TestEditorSafety::saveThatCannotBeWrittenChangesNothing() {
    QFETCH(QString, editor);
    WorkSession s;
    TfrmMain& w = *s.window;
    const char* back = openAndChange(w, editor);
    const TAppEditState editing = w.AppEditState();
    const QByteArray imageBefore = imageBytes(w.Data());
    // A folder where the file was: no write can replace it.
    QVERIFY(QFile::remove(s.backupFile(kWork)));
    QVERIFY(QDir().mkdir(s.backupFile(kWork)));

    clickTool(w, back);
    answerUnsaved(w, "btAnswerSave");
    if (editor == "passwords")
        answerBox(w, QMessageBox::Yes);
    QVERIFY(w.Messages().OpenBox()); // the failure, told
    QCOMPARE(w.AppEditState(), editing);
    QCOMPARE(imageBytes(w.Data()), imageBefore);
    QVERIFY(w.FrameEdit()->HasUnsavedChanges());
}

void TestEditorSafety::closingTheWindowAsks() {
    WorkSession s;
    TfrmMain& w = *s.window;
    const QByteArray before = s.stored();
    openAndChange(w, "colours");
    QVERIFY(!w.close()); // asked instead
    QVERIFY(w.isVisible());
    QMessageBox* box = w.Messages().OpenBox();
    QVERIFY(box);
    QCOMPARE(s.stored(), before);
    // "Salvar" writes the backup, then the window closes.
    QTest::mouseClick(box->findChild<QPushButton*>("btAnswerSave"), Qt::LeftButton);
    QVERIFY(s.stored() != before);
    QCOMPARE(int(Byte(s.stored().at(int(offsetof(ZELDATA, ZELColors) + offsetof(ZELCOLOR, Green))))), 9);
    QTRY_VERIFY(!w.isVisible());
}

void TestEditorSafety::wheelOverSceneFieldScrollsThePage() {
    WorkSession s;
    TfrmMain& w = *s.window;
    w.resize(372, 596);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    showList(w, aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    auto* area = childOf<QScrollArea>(w.FrameEdit(), "sbEdit");
    auto* fade = childOf<QSpinBox>(w.FrameEdit(), "edPartFadeTime");
    QVERIFY(area && fade);
    area->ensureWidgetVisible(fade);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - 40);
    const int value = fade->value();
    const QByteArray image = imageBytes(w.Data());
    const int scrolled = area->verticalScrollBar()->value();
    const QPointF at(fade->width() / 2.0, fade->height() / 2.0);
    QWheelEvent wheel(at, fade->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(fade, &wheel);
    QCOMPARE(fade->value(), value);
    QCOMPARE(imageBytes(w.Data()), image);
    QVERIFY(area->verticalScrollBar()->value() > scrolled);
}

void TestEditorSafety::groupNamesAreNoShortcuts() {
    WorkSession s;
    TfrmMain& w = *s.window;
    WriteFixedText(QStringLiteral("R&B"), w.Data().Data.ZELGroupNames[2]);
    showList(w, aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btPartFixtureGroup"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemScenesGroups);
    auto* box = childOf<QCheckBox>(w.FrameEdit(), "CheckBox3");
    QCOMPARE(box->text(), QString("R&&B"));
    QVERIFY(box->shortcut().isEmpty());
}

// Lost connection (or a new ID, a restart) from inside the editors: the next login, perhaps to
// another unit, builds the device menu afresh instead of showing the old unit's.
void TestEditorSafety::startAgainLeavesTheEditPage() {
    UnitSession s(QStringLiteral("127.0.0.120"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesMenu2);
    w.StartAgain();
    QCOMPARE(w.AppEditState(), aesNone);
    // Back in, to another unit: the device menu is entered (and its header made) again.
    w.Data().SetZelID(QStringLiteral("a987654321"));
    w.SetAppState(asConnectedEditHere);
    QCOMPARE(w.AppEditState(), aesMenu1);
    QCOMPARE(titleOf(w), QString("Editando: a987654321"));
}
