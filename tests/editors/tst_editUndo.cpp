// Undo and redo of the colour editor, the keys of undo through the window in both arrangements,
// and the offer to take a save back that Ctrl+Z reaches once the editor has nothing to undo.

#include "tst_editUndo.h"

#include "actionNote.h"
#include "editSession.h"
#include "editUndo.h"
#include "fixedText.h"
#include "frameEditItemColor.h"
#include "phoneStyle.h"

#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cstring>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSetEditColor;
using zel::rc::appcmd::kSetEditScene;

namespace {

const QSize kNarrow(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
const QSize kWide(1280, 800);

QToolButton* undoButton(const TfrmMain& w) { return childOf<QToolButton>(w.FrameEdit(), "btUndo"); }
QToolButton* redoButton(const TfrmMain& w) { return childOf<QToolButton>(w.FrameEdit(), "btRedo"); }

void openColor(TfrmMain& w, int slot) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    QCOMPARE(w.AppEditState(), aesItemColors);
}

// The window in front, so keys and focus behave as for a user.
void activate(TfrmMain& w, QSize size) {
    w.resize(size);
    QApplication::processEvents();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

QByteArray levelsOf(const TZelSimCommand& command) { return command.data.left(8); }

QByteArray colorBytes(const ZELDATA& image, int slot) {
    return QByteArray(reinterpret_cast<const char*>(&image.ZELColors[slot]), sizeof(ZELCOLOR));
}

// Makes a change the way a user does: "type:<text>" into a text or number field, "down" (the next
// entry of a list, one less in a number field), "click" a button or a tick.
void change(QWidget* control, const QString& how) {
    QVERIFY2(control, "no such control");
    if (how.startsWith(QStringLiteral("type:")))
        return typeInto(control, how.mid(5));
    if (how == QStringLiteral("down")) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Down);
        return;
    }
    QVERIFY(how == QStringLiteral("click"));
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

enum class ColourChange { LevelTyped, SliderMoved, ColourPicked, NameTyped };

} // namespace

Q_DECLARE_METATYPE(ColourChange)

// Each way of changing a colour is one step: undone, the unit shows the mix before it again;
// redone, the mix after it; saved after the redo, the unit holds the change.
void TestEditUndo::colourChangesUndoAndRedo_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<ColourChange>("change");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QByteArray>("levelsAfter");
    // Colour 3, "Azul claro": 64, 64, 255.
    QTest::newRow("level typed") << "127.0.0.60" << ColourChange::LevelTyped << "Vermelho 200"
                                 << QByteArray("\xc8\x40\xff\0\0\0\0\0", 8);
    QTest::newRow("slider moved") << "127.0.0.61" << ColourChange::SliderMoved << "Verde 80"
                                  << QByteArray("\x40\x50\xff\0\0\0\0\0", 8);
    QTest::newRow("colour picked") << "127.0.0.62" << ColourChange::ColourPicked << "Cor escolhida"
                                   << QByteArray("\x0a\x14\x1e\0\0\0\0\0", 8);
    QTest::newRow("name typed") << "127.0.0.63" << ColourChange::NameTyped << "Nome Mar"
                                << QByteArray("\x40\x40\xff\0\0\0\0\0", 8);
}

void TestEditUndo::colourChangesUndoAndRedo() {
    QFETCH(QString, address);
    QFETCH(ColourChange, change);
    QFETCH(QString, step);
    QFETCH(QByteArray, levelsAfter);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    openColor(w, 3);
    auto* editor = static_cast<TfraEditItemColor*>(w.FrameEdit());
    const QByteArray levelsBefore("\x40\x40\xff\0\0\0\0\0", 8);
    const ZELDATA stored = w.Data().Data;
    QVERIFY(!undoButton(w)->isEnabled());
    QVERIFY(!redoButton(w)->isEnabled());
    QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer"));

    switch (change) {
    case ColourChange::LevelTyped: typeInto(childOf<QSpinBox>(editor, "edRed"), QStringLiteral("200")); break;
    case ColourChange::SliderMoved: {
        auto* slider = childOf<QSlider>(editor, "slGreen");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageUp); // one page: 16 more
        break;
    }
    case ColourChange::ColourPicked:
        editor->btPickColorClick();
        editor->SetPickedColor(QColor(1, 2, 3));
        editor->SetPickedColor(QColor(10, 20, 30));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK keeps the colour shown
        break;
    case ColourChange::NameTyped: typeInto(childOf<QLineEdit>(editor, "edName"), QStringLiteral("Mar")); break;
    }
    const auto lastPreview = [&] {
        return s.syncWithUnit() ? levelsOf(s.unit->CommandsWithCode(kSetEditColor).last()) : QByteArray();
    };
    QCOMPARE(lastPreview(), levelsAfter);
    QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: ") + step);
    const QByteArray fieldsAfter = TEditUndo::FieldValues(*editor);

    const qsizetype previews = s.unit->CommandsWithCode(kSetEditColor).size();
    QTest::mouseClick(undoButton(w), Qt::LeftButton);
    QCOMPARE(lastPreview(), levelsBefore);
    // A change of the name is no change of the mix: nothing to show again.
    if (change == ColourChange::NameTyped)
        QCOMPARE(s.unit->CommandsWithCode(kSetEditColor).size(), previews);
    QVERIFY(!undoButton(w)->isEnabled());
    QVERIFY(redoButton(w)->isEnabled());
    QCOMPARE(redoButton(w)->toolTip(), QStringLiteral("Refazer: ") + step);
    QVERIFY(!editor->HasUnsavedChanges());

    QTest::mouseClick(redoButton(w), Qt::LeftButton);
    QCOMPARE(lastPreview(), levelsAfter);
    QCOMPARE(TEditUndo::FieldValues(*editor), fieldsAfter);
    QVERIFY(editor->HasUnsavedChanges());

    clickTool(w, "btSave");
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListColors, 10000);
    ZELDATA expected = stored;
    ZELCOLOR& colour = expected.ZELColors[3];
    for (int i = 0; i < 3; ++i)
        (&colour.Red)[i] = Byte(levelsAfter[i]);
    if (change == ColourChange::NameTyped)
        WriteFixedText(QStringLiteral("Mar"), colour.Name);
    QCOMPARE(colorBytes(w.Data().Data, 3), colorBytes(expected, 3));
    QCOMPARE(s.unitImage(), imageBytes(w.Data()));
}

// A change in each editor, undone and redone, then saved: the fields go back to what they showed
// and forth again, undone nothing is unsaved, and the saved entry shows what the redo brought back.
void TestEditUndo::editorChangesUndoAndRedo_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::newRow("fixture type letters") << int(aesListFixtureTypes) << 0 << "edName"
                                          << "type:RGBWA";
    QTest::newRow("fixture name") << int(aesListFixtures) << 0 << "edName"
                                  << "type:Par 9";
    QTest::newRow("fixture channel") << int(aesListFixtures) << 0 << "edChannel"
                                     << "type:40";
    QTest::newRow("fixture universe") << int(aesListFixtures) << 0 << "edUniverse"
                                      << "type:3";
    QTest::newRow("scheduler name") << int(aesListScheduler) << 12 << "edName"
                                    << "type:Noite";
    QTest::newRow("scheduler hour") << int(aesListScheduler) << 12 << "edHour"
                                    << "type:7";
    QTest::newRow("scheduler scene") << int(aesListScheduler) << 12 << "cbScene"
                                     << "down";
}

void TestEditUndo::editorChangesUndoAndRedo() {
    QFETCH(int, list);
    QFETCH(int, slot);
    QFETCH(QString, control);
    QFETCH(QString, how);
    BackupSession s;
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    s.openBackup();
    const QByteArray stored = imageBytes(w.Data());
    const auto open = [&] {
        w.SetAppEditState(aesMenu2);
        w.SetAppEditState(TAppEditState(list));
        clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    };
    open();
    TfraEdit* editor = w.FrameEdit();
    const QByteArray before = TEditUndo::FieldValues(*editor);
    change(editor->findChild<QWidget*>(control), how);
    const QByteArray after = TEditUndo::FieldValues(*editor);
    QVERIFY(after != before);
    QVERIFY(undoButton(w)->toolTip().startsWith(QStringLiteral("Desfazer: ")));

    QTest::mouseClick(undoButton(w), Qt::LeftButton);
    QCOMPARE(TEditUndo::FieldValues(*editor), before);
    QVERIFY(!editor->HasUnsavedChanges());
    QTest::mouseClick(redoButton(w), Qt::LeftButton);
    QCOMPARE(TEditUndo::FieldValues(*editor), after);

    clickTool(w, "btSave");
    QCOMPARE(w.AppEditState(), TAppEditState(list));
    QVERIFY(imageBytes(w.Data()) != stored);
    open();
    QCOMPARE(TEditUndo::FieldValues(*w.FrameEdit()), after);
    // A new visit starts with nothing to undo.
    QVERIFY(!undoButton(w)->isEnabled());
}

// The screens that edit a whole table: the groups' names, a group's members (whose change is one
// step of the groups screen once kept there) and the schedulers' order. Undone, nothing is
// unsaved; redone and saved, the backup file holds the change.
void TestEditUndo::tableScreenChangesUndoAndRedo_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("open"); // the button that opens the screen from the list, or empty
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("step");
    QTest::newRow("group name typed") << int(aesListGroups) << ""
                                      << "listEdit1"
                                      << "type:Palco"
                                      << "Nome do grupo 2 Palco";
    QTest::newRow("member ticked") << int(aesListGroups) << "listButton0"
                                   << "listCheckBox0"
                                   << "click"
                                   << "";
    QTest::newRow("members cleared") << int(aesListGroups) << "listButton0"
                                     << "btNone"
                                     << "click"
                                     << "Desmarcar todos";
    QTest::newRow("scheduler order moved") << int(aesListScheduler) << "btAction"
                                           << "btDown"
                                           << "click"
                                           << "Ordem alterada";
    QTest::newRow("Art-Net output ticked") << int(aesUDMX) << ""
                                           << "ckArtNet1"
                                           << "click"
                                           << "Universo DMX 1";
    QTest::newRow("physical output typed") << int(aesUDMX) << ""
                                           << "edPhisycalOut1"
                                           << "type:5"
                                           << "";
}

void TestEditUndo::tableScreenChangesUndoAndRedo() {
    QFETCH(int, list);
    QFETCH(QString, open);
    QFETCH(QString, control);
    QFETCH(QString, how);
    QFETCH(QString, step);
    BackupSession s;
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    s.openBackup();
    const QByteArray stored = imageBytes(w.Data());
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(TAppEditState(list));
    TfraEdit* listScreen = w.FrameEdit();
    if (!open.isEmpty())
        QTest::mouseClick(childOf<QPushButton>(listScreen, qPrintable(open)), Qt::LeftButton);
    TfraEdit* screen = w.FrameEdit();
    if (auto* order = childOf<TItemList>(screen, "lst"))
        clickRow(order, order->item(0));
    change(screen->findChild<QWidget*>(control), how);
    QVERIFY(screen->HasUnsavedChanges());
    if (!step.isEmpty())
        QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: ") + step);

    QTest::mouseClick(undoButton(w), Qt::LeftButton);
    QVERIFY(!screen->HasUnsavedChanges());
    QTest::mouseClick(redoButton(w), Qt::LeftButton);
    QVERIFY(screen->HasUnsavedChanges());
    if (screen != listScreen && list == aesListGroups) {
        // The members are kept for the groups screen, where they are one step.
        clickTool(w, "btSave");
        QCOMPARE(w.FrameEdit(), listScreen);
        QCOMPARE(undoButton(w)->toolTip(), QString::fromUtf8("Desfazer: Luminárias do grupo"));
        QTest::mouseClick(undoButton(w), Qt::LeftButton);
        QVERIFY(!listScreen->HasUnsavedChanges());
        QCOMPARE(imageBytes(w.Data()), stored);
        QTest::mouseClick(redoButton(w), Qt::LeftButton);
        QVERIFY(listScreen->HasUnsavedChanges());
    }
    auto* save = w.FrameEdit()->findChild<QAbstractButton*>(list == aesUDMX ? "btSend" : "btSave");
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(imageBytes(w.Data()) != stored);
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

// A change of a scene, in the scene editor or on a part's colours or groups: undone, the scene in
// the image and the step the unit lights are as before it; redone, as after it. A change made on a
// part's sub-screen is one step there, and one step of the scene editor once back.
void TestEditUndo::sceneChangesUndoAndRedo_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subScreen"); // the button that opens it, or empty
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("step");
    QTest::newRow("effect parameter typed") << "127.0.0.65"
                                            << ""
                                            << "edPartEffectParameter"
                                            << "type:99" << QString::fromUtf8("Parâmetro 99");
    QTest::newRow("step added") << "127.0.0.66"
                                << ""
                                << "btStepAdd"
                                << "click"
                                << "Passo adicionado";
    QTest::newRow("step removed") << "127.0.0.67"
                                  << ""
                                  << "btStepRemove"
                                  << "click"
                                  << "Passo removido";
    QTest::newRow("part added") << "127.0.0.68"
                                << ""
                                << "btPartAdd"
                                << "click"
                                << "Parte adicionada";
    QTest::newRow("part removed") << "127.0.0.69"
                                  << ""
                                  << "btPartRemove"
                                  << "click"
                                  << "Parte removida";
    QTest::newRow("colour added to the part") << "127.0.0.70"
                                              << "btPartColors"
                                              << "btAdd"
                                              << "click"
                                              << "Cor adicionada";
    QTest::newRow("colour removed from the part") << "127.0.0.71"
                                                  << "btPartColors"
                                                  << "btRemove"
                                                  << "click"
                                                  << "Cor removida";
    QTest::newRow("colour moved in the part") << "127.0.0.72"
                                              << "btPartColors"
                                              << "btDown"
                                              << "click"
                                              << "Cor movida";
    QTest::newRow("group ticked") << "127.0.0.73"
                                  << "btPartFixtureGroup"
                                  << "CheckBox2"
                                  << "click"
                                  << "";
}

void TestEditUndo::sceneChangesUndoAndRedo() {
    QFETCH(QString, address);
    QFETCH(QString, subScreen);
    QFETCH(QString, control);
    QFETCH(QString, how);
    QFETCH(QString, step);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    // Scene 4 with two steps of two parts, the first part with two colours.
    ZELSCENE& scene = w.Data().Data.ZELScenes[4];
    scene.StepCount = 2;
    for (ZELSCENESTEP& st : scene.Steps) {
        st.PartCount = 2;
        st.StepTime = 5;
    }
    std::memset(scene.Steps[0].Parts[0].Colors, kNoColor, kPartColorCount);
    scene.Steps[0].Parts[0].Colors[0] = 1;
    scene.Steps[0].Parts[0].Colors[1] = 2;
    const QByteArray sceneAtStart(reinterpret_cast<const char*>(&scene), sizeof scene);
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("4"));
    QCOMPARE(w.AppEditState(), aesItemScenes);
    TfraEdit* editor = w.FrameEdit();
    const auto sceneNow = [&] { return QByteArray(reinterpret_cast<const char*>(&scene), sizeof scene); };
    const auto stepShown = [&] {
        return s.syncWithUnit() ? s.unit->CommandsWithCode(kSetEditScene).last().data.left(120) : QByteArray();
    };
    const QByteArray shownBefore = stepShown();

    if (!subScreen.isEmpty()) {
        QTest::mouseClick(childOf<QPushButton>(editor, qPrintable(subScreen)), Qt::LeftButton);
        QVERIFY(w.FrameEdit() != editor);
        if (auto* lists = childOf<TItemList>(w.FrameEdit(), "lst1")) {
            clickRow(lists, lists->item(0));
            clickRow(childOf<TItemList>(w.FrameEdit(), "lst2"), childOf<TItemList>(w.FrameEdit(), "lst2")->item(0));
        }
    }
    change(w.FrameEdit()->findChild<QWidget*>(control), how);
    const QByteArray sceneAfter = sceneNow();
    const QByteArray shownAfter = stepShown();
    QVERIFY(sceneAfter != sceneAtStart);
    if (!step.isEmpty())
        QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: ") + step);

    // Undone and redone where it was made, then (from a sub-screen) in the scene editor.
    for (int screen = 0; screen < (subScreen.isEmpty() ? 1 : 2); ++screen) {
        if (screen == 1) {
            QTest::mouseClick(redoButton(w), Qt::LeftButton);
            clickTool(w, "btCancel");
            QCOMPARE(w.FrameEdit(), editor);
            QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: Parte alterada"));
        }
        QTest::mouseClick(undoButton(w), Qt::LeftButton);
        QCOMPARE(sceneNow(), sceneAtStart);
        QCOMPARE(stepShown(), shownBefore);
        QTest::mouseClick(redoButton(w), Qt::LeftButton);
        QCOMPARE(sceneNow(), sceneAfter);
        QCOMPARE(stepShown(), shownAfter);
        QTest::mouseClick(undoButton(w), Qt::LeftButton);
    }
    // Everything undone is nothing changed: leaving asks nothing.
    QVERIFY(!editor->HasUnsavedChanges());
    QTest::mouseClick(redoButton(w), Qt::LeftButton);
    clickTool(w, "btSave");
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListScenes, 10000);
    QCOMPARE(s.unitImage(), imageBytes(w.Data()));
    ZELSCENE expected;
    std::memcpy(&expected, sceneAfter.constData(), sizeof expected);
    expected.Id = 4; // a changed scene is saved with its number
    QCOMPARE(sceneNow(), QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
}

// Typing into one field is one step until the field loses the focus; undoing every step leaves
// nothing unsaved, so leaving asks nothing and the image keeps every byte.
void TestEditUndo::typingIsOneStepUntilTheFieldIsLeft() {
    BackupSession s;
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    s.openBackup();
    const QByteArray stored = imageBytes(w.Data());
    openColor(w, 0);
    TfraEdit* editor = w.FrameEdit();
    auto* red = childOf<QSpinBox>(editor, "edRed");
    typeInto(red, QStringLiteral("12"));
    QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: Vermelho 12"));
    QTest::keyClick(red, Qt::Key_Tab);
    typeInto(childOf<QLineEdit>(editor, "edName"), QStringLiteral("Novo"));
    QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: Nome Novo"));

    QTest::mouseClick(undoButton(w), Qt::LeftButton);
    QCOMPARE(undoButton(w)->toolTip(), QStringLiteral("Desfazer: Vermelho 12"));
    QTest::mouseClick(undoButton(w), Qt::LeftButton);
    QVERIFY(!undoButton(w)->isEnabled());
    QCOMPARE(red->value(), int(w.Data().Data.ZELColors[0].Red));
    // Typing after an undo is a new step and drops what could be redone.
    typeInto(red, QStringLiteral("7"));
    QVERIFY(!redoButton(w)->isEnabled());
    QTest::mouseClick(undoButton(w), Qt::LeftButton);

    clickTool(w, "btCancel");
    QVERIFY(!w.Messages().OpenBox());
    QCOMPARE(w.AppEditState(), aesListColors);
    QCOMPARE(imageBytes(w.Data()), stored);
}

// The keys act on the editor wherever its focus is, in the narrow and the wide arrangement; a
// text field never takes Ctrl+Z for its own undo.
void TestEditUndo::keysUndoInTheEditor_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("redo"); // the redo key
    QTest::newRow("narrow, Ctrl+Shift+Z") << kNarrow << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
    QTest::newRow("narrow, Ctrl+Y") << kNarrow << (Qt::CTRL | Qt::Key_Y).toCombined();
    QTest::newRow("wide, Ctrl+Shift+Z") << kWide << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined();
    QTest::newRow("wide, Ctrl+Y") << kWide << (Qt::CTRL | Qt::Key_Y).toCombined();
}

void TestEditUndo::keysUndoInTheEditor() {
    QFETCH(QSize, size);
    QFETCH(int, redo);
    BackupSession s;
    TfrmMain& w = *s.window;
    activate(w, size);
    s.openBackup();
    openColor(w, 0);
    TfraEdit* editor = w.FrameEdit();
    auto* name = childOf<QLineEdit>(editor, "edName");
    auto* green = childOf<QSpinBox>(editor, "edGreen");
    const QString nameBefore = name->text();
    const int greenBefore = green->value();
    typeInto(name, QStringLiteral("Ab"));
    typeInto(green, QStringLiteral("99"));
    const auto press = [](QKeyCombination key) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    };

    // The focus stays in the level field: the first Ctrl+Z undoes the level, the next the name.
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(green->value(), greenBefore);
    QCOMPARE(name->text(), QStringLiteral("Ab"));
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(name->text(), nameBefore);
    // Nothing left: the key changes nothing, not even a field's own memory of typing.
    name->setFocus();
    press(Qt::CTRL | Qt::Key_Z);
    QCOMPARE(name->text(), nameBefore);
    QVERIFY(editor->isVisible());

    const QKeyCombination redoKey = QKeyCombination::fromCombined(redo);
    press(redoKey);
    QCOMPARE(name->text(), QStringLiteral("Ab"));
    press(redoKey);
    QCOMPARE(green->value(), 99);
    QVERIFY(!redoButton(w)->isEnabled());
}

// Once saved, the editor's steps are gone with it: Ctrl+Z reaches the offer to take the save back.
// In the editor, with something to undo, the same key undoes the editor's step instead.
void TestEditUndo::afterASaveCtrlZTakesTheSaveBack() {
    UnitSession s(QStringLiteral("127.0.0.64"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    activate(w, kNarrow);
    openColor(w, 3);
    auto* blue = childOf<QSpinBox>(w.FrameEdit(), "edBlue");
    typeInto(blue, QStringLiteral("1"));
    typeInto(blue, QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListColors, 10000);
    QCOMPARE(int(s.unit->Image().ZELColors[3].Blue), 100);
    QVERIFY(w.UndoNote().isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.AppEditState(), aesHistoryVersion);
}
