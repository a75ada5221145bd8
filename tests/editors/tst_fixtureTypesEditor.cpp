// The item editor frame through the fixture types editor: fields, save with its send-back,
// insert and cancel, and delete with its refusal and its confirmation.

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItem.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditList.h"
#include "tst_editors.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSendPage;
using zel::rc::appcmd::kStartEdit;

namespace {

// %1 is the number of fixtures using the type; the tests compare the whole message, so the text
// must match exactly.
const QString kInUse = QString::fromUtf8("Este tipo de luminária está sendo usado em %1 luminária(s), altere as "
                                         "luminárias e tente apagar novamente.");

// Looks the editor up on each call, so it finds whichever fixture types frame is current after any
// navigation.
QLineEdit* nameField(const TfrmMain& w) {
    return childOf<QLineEdit>(w.Screens().Made<TfraEditItemFixtureTypes>(), "edName");
}

// The list is reached through the second menu first, in the order a user goes.
void openList(TfrmMain& w) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtureTypes);
}

// List rows are tagged with the slot number as text, e.g. slot 1 has tag "1".
void openType(TfrmMain& w, int slot) {
    openList(w);
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
}

// The count is taken from the string length, as the editor saves it: "RGBW" gives 4.
void setType(ZELDATA& d, int slot, const QString& channels) {
    ZELFIXTURETYPE& t = d.ZELFixtureTypes[slot];
    WriteFixedText(channels, t.Channels);
    t.ChannelCount = Byte(channels.size());
}

// An editor with a number field that takes its value only when the field is left.
class NumberEditor : public TfraEditItem {
public:
    // Keyboard tracking is off, so value() changes only when the input is committed; typing alone
    // leaves the old value in place.
    explicit NumberEditor(TEditHost& host) : TfraEditItem(host) {
        number = new QSpinBox;
        number->setRange(0, 255);
        number->setKeyboardTracking(false);
        AddField(number);
    }
    QSpinBox* number;
    int saved = -1;

protected:
    // Save only records the spin box value, so the test sees whether the base frame commits
    // pending input before it calls Save.
    void ClearFields() override { SetSendRange({1, 2}, aesMenu2); }
    void Save() override { saved = number->value(); }
};

} // namespace

void TestFixtureTypesEditor::fieldsAndLegend() {
    BackupSession s;
    s.openBackup();
    openType(*s.window, 0);
    TfraEditItemFixtureTypes* editor = s.window->Screens().Made<TfraEditItemFixtureTypes>();
    QCOMPARE(titleOf(*s.window), QString("Tipos de luminárias"));
    QCOMPARE(childOf<QToolButton>(editor, "btSave")->text(), QString("Salvar"));
    QCOMPARE(childOf<QLabel>(editor, "lbName")->text(), QString("Sequencia dos canais DMX"));
    QCOMPARE(childOf<QLabel>(editor, "lbHelp")->text(),
             QString("Informe no campo acima  os canais DMX em sequencia por função/tipo de acordo com as letras "
                     "abaixo:"));
    // Sixteen legend labels, lbLegend0 to lbLegend15, in the order shown below.
    QStringList legend;
    for (int line = 0; line < 16; ++line)
        legend << childOf<QLabel>(editor, qPrintable(QStringLiteral("lbLegend%1").arg(line)))->text();
    QCOMPARE(legend,
             QStringList({"R = Red / Vermelho", "G = Green / Verde", "B = Blue / Azul", "W = White / Branco",
                          "A = Ambar", "U = UV", "Y = Ciano", "L = Verde lima", "D = Dimmer", "S = Strobo",
                          "E = Efeito", "P = Parametro da luminária", "V = Velocidade",
                          "C = Quantidade de pixels no efeito", "T = Total de pixels na saída", "X = Ignorar canal"}));
    // The field stops typing at the width of the image's channels field.
    QCOMPARE(nameField(*s.window)->maxLength(), kFixtureTypeChannelsWidth);
}

void TestFixtureTypesEditor::typedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("canSave");
    // Lower case typed is shown and saved in capitals.
    QTest::newRow("lower case becomes capitals") << "rgbw"
                                                 << "RGBW" << true;
    // A name of blanks only cannot be saved.
    QTest::newRow("blanks only") << "   "
                                 << "   " << false;
    // A leading blank is kept and counted: " RGB" saves as four channels.
    QTest::newRow("leading blank counts as a channel") << " RGB"
                                                       << " RGB" << true;
    QTest::newRow("letters outside the legend") << "rgb q1"
                                                << "RGB Q1" << true;
    // Seventy letters typed, 63 kept: the field's maximum length cuts the rest.
    QTest::newRow("cut at 63") << QString(70, 'd') << QString(63, 'D') << true;
}

void TestFixtureTypesEditor::typedText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, canSave);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    openList(w);
    clickTool(w, "btAdd");
    // The default image holds type 0 only, so the lowest free slot is 1.
    QCOMPARE(w.Screens().Made<TfraEditItemFixtureTypes>()->CurrentId(), 1);
    QTest::keyClicks(nameField(w), typed);
    QCOMPARE(nameField(w)->text(), shown);
    auto* save = childOf<QToolButton>(w.FrameEdit(), "btSave");
    QCOMPARE(save->isEnabled(), canSave);
    if (!canSave)
        return;

    QTest::mouseClick(save, Qt::LeftButton);
    const ZELFIXTURETYPE& saved = w.Data().Data.ZELFixtureTypes[1];
    QCOMPARE(ReadFixedText(saved.Channels), shown);
    // The count is the text length, blanks and letters outside the legend included.
    QCOMPARE(int(saved.ChannelCount), shown.size());
    QCOMPARE(w.AppEditState(), aesListFixtureTypes);
    QListWidgetItem* line = listOf(w)->ItemWithTag("1");
    QVERIFY(line);
    QCOMPARE(line->text(), shown);
    // The list detail repeats the count, e.g. "4 canal(is)" for " RGB".
    QCOMPARE(TItemList::Detail(line), QStringLiteral("%1 canal(is)").arg(shown.size()));
}

void TestFixtureTypesEditor::saveSendsPagesAndReturnsToList() {
    UnitSession s(QStringLiteral("127.0.0.24"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    clickRow(listOf(w), listOf(w)->ItemWithTag("edit"));
    clickRow(listOf(w), listOf(w)->ItemWithTag("fixturetypes"));
    clickTool(w, "btAdd");
    QTest::keyClicks(nameField(w), "rgbwa");
    // Synced and cleared here, so the unit's records hold only what the save sends.
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    clickTool(w, "btSave");
    // The app is in the sending state right after the click, before the pages have gone out.
    QCOMPARE(w.AppState(), asSendData);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListFixtureTypes, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    // The new type (slot 1, bytes 96 to 159) has its count and its five letters in page 0, which
    // goes anyway; the rest of its bytes stay zero, so no other page of the range differs.
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 1023}));
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    QCOMPARE(textsOf(listOf(w)), QStringList({"RGB", "RGBWA"}));
    QCOMPARE(detailsOf(listOf(w)), QStringList({"3 canal(is)", "5 canal(is)"}));

    // The unit holds the new type and the new change counter; so does the unit's last data file.
    QCOMPARE(ReadFixedText(s.unit->Image().ZELFixtureTypes[1].Channels), QString("RGBWA"));
    // The change counter is written at both ends of the unit's image and equals the one the window
    // holds.
    QCOMPARE(s.unit->Image().ZELBegin.BaseVersion, w.Data().Data.ZELBegin.BaseVersion);
    QCOMPARE(s.unit->Image().ZELEnd.BaseVersion, w.Data().Data.ZELBegin.BaseVersion);
    QCOMPARE(fileBytes(w.Data().LastDataFileName()), imageBytes(w.Data()));
    // Back to editing: the unit is told again on the way to the list.
    QVERIFY(s.syncWithUnit());
    QVERIFY(s.commandCount(kStartEdit) >= 1);
    QVERIFY(s.unit->IsEditing());
}

void TestFixtureTypesEditor::insertAndCancelSendsNothing() {
    UnitSession s(QStringLiteral("127.0.0.25"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    openList(w);
    const QByteArray before = imageBytes(w.Data());
    clickTool(w, "btAdd");
    QCOMPARE(w.Screens().Made<TfraEditItemFixtureTypes>()->CurrentId(), 1);
    // A slot being inserted has nothing to delete, so the delete button is hidden.
    QVERIFY(!childOf<QWidget>(w.FrameEdit(), "btDelete")->isVisible());
    QTest::keyClicks(nameField(w), "rgb");
    clickTool(w, "btCancel");
    answerUnsaved(w, "btAnswerDiscard"); // "rgb" was typed

    QCOMPARE(w.AppEditState(), aesListFixtureTypes);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(imageBytes(w.Data()), before);
    // Cancelling frees slot 1 again for the next insert.
    QCOMPARE(w.Screens().Made<TfraEditList>()->FirstIdForInsert(), 1);
    QCOMPARE(listOf(w)->count(), 1);
    QVERIFY(s.syncWithUnit());
    // Cancelling sent no page to the unit.
    QCOMPARE(s.commandCount(kSendPage), 0);
}

void TestFixtureTypesEditor::deleteOfTypeInUseIsRefused() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // Of the four default fixtures of type 0, two move to a type that does not exist.
    w.Data().Data.ZELFixtures[2].FixtureType = 5;
    w.Data().Data.ZELFixtures[3].FixtureType = 5;
    const QByteArray before = imageBytes(w.Data());
    openType(w, 0);
    clickTool(w, "btDelete");
    QCOMPARE(w.Messages().LastMessage(), kInUse.arg(2));
    // The refusal offers only OK, with no Yes that would delete anyway.
    QVERIFY(!w.Messages().OpenBox()->button(QMessageBox::Yes));
    answerBox(w, QMessageBox::Ok);
    QCOMPARE(w.AppEditState(), aesItemFixtureTypes);
    QCOMPARE(imageBytes(w.Data()), before);
}

void TestFixtureTypesEditor::deleteAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestFixtureTypesEditor::deleteAsksFirst() {
    QFETCH(bool, yes);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELDATA& d = w.Data().Data;
    setType(d, 1, QStringLiteral("RGBW"));
    // Only a free fixture slot still names type 1: that is no use.
    d.ZELFixtures[10].FixtureType = 1;
    const QByteArray before = imageBytes(w.Data());
    openType(w, 1);
    clickTool(w, "btDelete");
    QMessageBox* box = w.Messages().OpenBox();
    QVERIFY(box);
    QCOMPARE(box->text(), QString("Quer mesmo excluir?"));
    // No is the default button, so Return alone does not delete.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QCOMPARE(imageBytes(w.Data()), before); // nothing before the answer

    answerBox(w, yes ? QMessageBox::Yes : QMessageBox::No);
    if (!yes) {
        QCOMPARE(w.AppEditState(), aesItemFixtureTypes);
        QCOMPARE(imageBytes(w.Data()), before);
        return;
    }
    QCOMPARE(w.AppEditState(), aesListFixtureTypes);
    QCOMPARE(int(d.ZELFixtureTypes[1].ChannelCount), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(d.ZELFixtureTypes[1].Channels), kFixtureTypeChannelsWidth),
             QByteArray(kFixtureTypeChannelsWidth, '\0'));
    QCOMPARE(textsOf(listOf(w)), QStringList({"RGB"}));
    // The image's first byte holds the old change counter; deleting must change it.
    QVERIFY(d.ZELBegin.BaseVersion != Byte(before[0]));
    // The backup file is rewritten with the new image.
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

void TestFixtureTypesEditor::lateConfirmationIsIgnored() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    setType(w.Data().Data, 1, QStringLiteral("RGBW"));
    openType(w, 1);
    const QByteArray before = imageBytes(w.Data());
    const QByteArray file = fileBytes(s.backupFile());
    clickTool(w, "btDelete");
    QVERIFY(w.Messages().OpenBox());
    // The page changed under the open question (as when a unit goes offline): the answer is stale.
    w.SetAppState(asShowBackupList);
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(imageBytes(w.Data()), before);
    QCOMPARE(fileBytes(s.backupFile()), file);
    QCOMPARE(w.AppState(), asShowBackupList);
}

void TestFixtureTypesEditor::saveFinishesInputInProgress() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    auto* editor = new NumberEditor(w);
    // Parented to the window and shown with the window active, so the spin box can take the
    // keyboard focus the test gives it.
    editor->setParent(&w);
    editor->setGeometry(0, 0, 300, 400);
    editor->show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    editor->PrepareForInsert(0);
    editor->number->setFocus();
    // Selecting all makes the typed "42" replace the 0 instead of adding to it.
    editor->number->selectAll();
    QTest::keyClicks(editor->number, "42");
    QCOMPARE(editor->number->value(), 0); // still being typed
    // Called directly rather than through a click, so focus never leaves the spin box and only the
    // save itself can commit "42".
    editor->btSaveClick();
    QCOMPARE(editor->saved, 42);
}
