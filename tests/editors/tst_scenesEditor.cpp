// The scenes editor inside the real window: step and part navigation, fields written into the
// image as they change, cancel by reloading, delete refused while scheduled, and the unit's preview.

#include "tst_scenesEditor.h"

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemScenes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <cstring>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kSetEditScene;
using zel::rc::appcmd::kStartEditScene;

namespace {

// Tests the scene editor frame by driving its buttons, spin boxes and combo box by object name,
// then comparing what the frame shows with the scene records in the data image. shapeScene seeds a
// scene so that every step time and part parameter is distinct. openScene reaches that scene
// through the menu and the scenes list, so a test can tell which step or part is shown after a
// move, add or remove. Most tests run on a backup session and check the image or the backup file
// bytes. The last test uses a simulated unit to check the preview commands and the pages sent on
// save.
template <typename T>
T* field(const TfrmMain& w, const char* name) {
    return childOf<T>(w.Screens().Made<TfraEditItemScenes>(), name);
}
QString label(const TfrmMain& w, const char* name) { return field<QLabel>(w, name)->text(); }
void press(const TfrmMain& w, const char* name) {
    auto* button = field<QPushButton>(w, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}
void typeValue(const TfrmMain& w, const char* name, int value) {
    QSpinBox* spin = field<QSpinBox>(w, name);
    // Selecting all first makes the typed digits replace the old value rather than join it; no
    // Enter is pressed.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

void openScene(TfrmMain& w, int slot) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    // Rows are found by their tag, the scene's slot number, so the slot must already be listed.
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
    QCOMPARE(w.AppEditState(), aesItemScenes);
}

// Scene 0 with `steps` steps; step s has the time 10 + s and `parts` parts, part p of each step
// the effect parameter 20 × s + p, so every step and part is recognisable on screen.
void shapeScene(ZELSCENE& scene, int steps, int parts) {
    scene.StepCount = Byte(steps);
    // All kStepCount steps and kPartCount parts are filled, not only the counted ones, so the
    // steps and parts that shift into view after a remove still carry known values. For example,
    // step 2, part 1 gets parameter 41.
    for (int s = 0; s < kStepCount; ++s) {
        scene.Steps[s].StepTime = Byte(10 + s);
        scene.Steps[s].PartCount = Byte(parts);
        for (int p = 0; p < kPartCount; ++p)
            scene.Steps[s].Parts[p].EffectParameter = Byte(20 * s + p);
    }
}

QByteArray sceneBytes(const TfrmMain& w, int slot) {
    // The raw record, for a byte-for-byte comparison before and after an action.
    return QByteArray(reinterpret_cast<const char*>(&w.Data().Data.ZELScenes[slot]), sizeof(ZELSCENE));
}

} // namespace

void TestScenesEditor::newSceneStartsWithOneStepAndPart() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // The slot holds leftovers of an earlier scene; a new scene starts from a cleared slot.
    std::memset(&w.Data().Data.ZELScenes[11], 7, sizeof(ZELSCENE));
    // Zeroing only the first name byte frees the slot while every other byte stays 7, so the
    // checks below show that the editor cleared the record.
    w.Data().Data.ZELScenes[11].Name[0] = 0;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickTool(w, "btAdd");
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->CurrentId(), 11);
    QCOMPARE(titleOf(w), QString("Cenas"));
    QCOMPARE(label(w, "lbStep"), QString("1 de 1"));
    QCOMPARE(label(w, "lbPart"), QString("1 de 1"));
    QCOMPARE(field<QSpinBox>(w, "edStepTime")->value(), 1);
    QCOMPARE(field<QSpinBox>(w, "edPartColorTime")->minimum(), 1);
    QCOMPARE(field<QSpinBox>(w, "edPartFadeTime")->minimum(), 0);
    QCOMPARE(field<QLineEdit>(w, "edName")->text(), QString());
    // With a single step and a single part nothing can be moved to or removed; only a step can be
    // added.
    for (const char* name : {"btStepPrior", "btStepNext", "btStepRemove", "btPartPrior", "btPartNext", "btPartRemove"})
        QVERIFY2(!field<QPushButton>(w, name)->isEnabled(), name);
    QVERIFY(field<QPushButton>(w, "btStepAdd")->isEnabled());
    QStringList effects;
    for (int i = 0; i < field<QComboBox>(w, "cbPartEffect")->count(); ++i)
        effects << field<QComboBox>(w, "cbPartEffect")->itemText(i);
    QCOMPARE(effects, QStringList({"Cor fixa", "Cores alternadas", "Cores alternadas com fade", "Degrade esquerda",
                                   "Degrade direita", QString::fromUtf8("Pontos aleatórios")}));
    // Shown as one step of one part, which the record now says too; the step time stays 0.
    const ZELSCENE& scene = w.Data().Data.ZELScenes[11];
    QCOMPARE(int(scene.StepCount), 1);
    QCOMPARE(int(scene.Steps[0].StepTime), 0);
    QCOMPARE(int(scene.Id), 11);
    QCOMPARE(int(scene.Steps[0].Parts[0].Colors[0]), int(kNoColor));

    auto* save = childOf<QToolButton>(w.FrameEdit(), "btSave");
    // Save stays off while the name is empty or only spaces.
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "   ");
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "Noite");
    QVERIFY(save->isEnabled());
    typeValue(w, "edStepFade", 3);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesListScenes);
    // The leading spaces typed before the name are kept in the stored name.
    QCOMPARE(ReadFixedText(scene.Name), QString("   Noite"));
    QCOMPARE(int(scene.StepFade), 3);
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

void TestScenesEditor::removeStep_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("shownTime"); // the step time of the step shown afterwards
    // Step times run 10 to 14. Removing step 1 shows index 0 (time 10); removing step 3 shows the
    // former step 4, now at index 3 (time 14); removing the last step shows index 3 (time 13).
    QTest::newRow("second of five shows the first") << 1 << 0 << 10;
    QTest::newRow("fourth of five stays, now the former fifth") << 3 << 3 << 14;
    QTest::newRow("last shows the new last") << 4 << 3 << 13;
    QTest::newRow("first stays first, now the former second") << 0 << 0 << 11;
}

void TestScenesEditor::removeStep() {
    QFETCH(int, from);
    QFETCH(int, shownIndex);
    QFETCH(int, shownTime);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    shapeScene(w.Data().Data.ZELScenes[0], 5, 1);
    openScene(w, 0);
    // Each press moves one step forward from step 0.
    for (int i = 0; i < from; ++i)
        press(w, "btStepNext");
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingStep(), from);
    press(w, "btStepRemove");
    QCOMPARE(int(w.Data().Data.ZELScenes[0].StepCount), 4);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingStep(), shownIndex);
    QCOMPARE(label(w, "lbStep"), QString("%1 de 4").arg(shownIndex + 1));
    QCOMPARE(field<QSpinBox>(w, "edStepTime")->value(), shownTime);
    // After any remove, the step shown is back at its first part.
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingPart(), 0);
}

void TestScenesEditor::removePart_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("shownPart");
    QTest::addColumn<int>("shownParameter");
    // Step 2 holds parameters 40, 41 and 42. Removing part 1 shows part 0 (40); removing part 2
    // shows the new last part (41); removing part 0 shows the former part 1, now at index 0 (41).
    QTest::newRow("second of three shows the first") << 1 << 0 << 40;
    QTest::newRow("last shows the new last") << 2 << 1 << 41;
    QTest::newRow("first shows the first, now the former second") << 0 << 0 << 41;
}

void TestScenesEditor::removePart() {
    QFETCH(int, from);
    QFETCH(int, shownPart);
    QFETCH(int, shownParameter);
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    shapeScene(w.Data().Data.ZELScenes[0], 3, 3);
    openScene(w, 0);
    // Two presses reach step index 2.
    press(w, "btStepNext");
    press(w, "btStepNext");
    for (int i = 0; i < from; ++i)
        press(w, "btPartNext");
    press(w, "btPartRemove");
    QCOMPARE(int(w.Data().Data.ZELScenes[0].Steps[2].PartCount), 2);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingStep(), 2);
    QCOMPARE(w.Screens().Made<TfraEditItemScenes>()->EditingPart(), shownPart);
    QCOMPARE(label(w, "lbPart"), QString("%1 de 2").arg(shownPart + 1));
    QCOMPARE(field<QSpinBox>(w, "edPartEffectParameter")->value(), shownParameter);
    // The other steps keep their three parts.
    QCOMPARE(int(w.Data().Data.ZELScenes[0].Steps[1].PartCount), 3);
}

void TestScenesEditor::addAtTheLimitOnlyMoves() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELSCENE& scene = w.Data().Data.ZELScenes[0];
    // Seven steps of five parts each, one below the limits the buttons allow: eight steps and six
    // parts.
    shapeScene(scene, 7, 5);
    openScene(w, 0);
    // Below the limit a cleared step or part joins at the end.
    press(w, "btStepAdd");
    QCOMPARE(label(w, "lbStep"), QString("8 de 8"));
    QCOMPARE(int(scene.StepCount), 8);
    QCOMPARE(int(scene.Steps[7].StepTime), 0);
    QCOMPARE(int(scene.Steps[7].PartCount), 1);
    // Eight steps is the most, so btStepAdd turns off.
    QVERIFY(!field<QPushButton>(w, "btStepAdd")->isEnabled());
    // Back to step index 6, which still has five parts.
    press(w, "btStepPrior");
    press(w, "btPartAdd");
    QCOMPARE(label(w, "lbPart"), QString("6 de 6"));
    QCOMPARE(int(scene.Steps[6].Parts[5].EffectParameter), 0);
    QCOMPARE(int(scene.Steps[6].Parts[5].Colors[0]), int(kNoColor));
    QVERIFY(!field<QPushButton>(w, "btPartAdd")->isEnabled());

    // At the limit the buttons (were they pressed) only move to the last entry.
    press(w, "btPartPrior");
    press(w, "btPartPrior");
    const QByteArray before = sceneBytes(w, 0);
    // The button is switched on by hand so the press reaches the handler, which at the limit only
    // moves to part 6 of 6.
    field<QPushButton>(w, "btPartAdd")->setEnabled(true);
    press(w, "btPartAdd");
    QCOMPARE(label(w, "lbPart"), QString("6 de 6"));
    press(w, "btStepPrior");
    field<QPushButton>(w, "btStepAdd")->setEnabled(true);
    press(w, "btStepAdd");
    QCOMPARE(label(w, "lbStep"), QString("8 de 8"));
    // Neither forced press changed the record.
    QCOMPARE(sceneBytes(w, 0), before);
}

void TestScenesEditor::partFieldsWriteAtOnceAndFillingWritesNothing() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    ZELSCENE& scene = w.Data().Data.ZELScenes[0];
    shapeScene(scene, 2, 2);
    // Step 1, part 1 gets effect 4 and colour time 9, so its fields can be recognised once they
    // are filled.
    scene.Steps[1].Parts[1].Effect = 4;
    scene.Steps[1].Parts[1].ColorTime = 9;
    openScene(w, 0);
    // Walking through every step and part fills the fields and changes nothing in the image.
    const QByteArray before = imageBytes(w.Data());
    // Part 1 of step 0, then step 1 at its part 0, then part 1 of step 1, the part seeded above.
    press(w, "btPartNext");
    press(w, "btStepNext");
    press(w, "btPartNext");
    QCOMPARE(field<QComboBox>(w, "cbPartEffect")->currentIndex(), 4);
    QCOMPARE(field<QSpinBox>(w, "edPartColorTime")->value(), 9);
    press(w, "btStepPrior");
    QCOMPARE(imageBytes(w.Data()), before);

    // Every field of the part shown goes into the image as it changes, before any save.
    press(w, "btStepNext");
    press(w, "btPartNext");
    field<QComboBox>(w, "cbPartEffect")->setCurrentIndex(2);
    // Each spin box is paired with the part byte it writes. The loop types 100, 101 and so on into
    // each box, and the check reads each value back through the member pointer in the same order.
    const struct {
        const char* name;
        Byte ZELSCENEPART::*byte;
    } fields[] = {{"edPartEffectParameter", &ZELSCENEPART::EffectParameter},
                  {"edPartColorTime", &ZELSCENEPART::ColorTime},
                  {"edPartFadeTime", &ZELSCENEPART::FadeTime},
                  {"edPartStrobeChannel", &ZELSCENEPART::StrobeChannel},
                  {"edPartEffectChannel", &ZELSCENEPART::EffectChannel},
                  {"edPartEffectParameterChannel", &ZELSCENEPART::EffectParameterChannel},
                  {"edPartSpeedChannel", &ZELSCENEPART::SpeedChannel},
                  {"edPartPixelCountChannel", &ZELSCENEPART::PixelCountChannel},
                  {"edPartTotalPixelsChannel", &ZELSCENEPART::TotalPixelsChannel}};
    int value = 100;
    for (const auto& f : fields)
        typeValue(w, f.name, value++);
    typeValue(w, "edStepTime", 77);
    typeValue(w, "edStepFade", 5);
    const ZELSCENEPART& p = scene.Steps[1].Parts[1];
    QCOMPARE(int(p.Effect), 2);
    value = 100;
    for (const auto& f : fields)
        QCOMPARE(int(p.*f.byte), value++);
    QCOMPARE(int(scene.Steps[1].StepTime), 77);
    QCOMPARE(int(scene.StepFade), 5);
    // Only that part changed.
    QCOMPARE(int(scene.Steps[1].Parts[0].EffectParameter), 20);
    QCOMPARE(int(scene.Steps[0].Parts[1].Effect), 0);
    QCOMPARE(int(scene.Steps[0].StepTime), 10);
}

void TestScenesEditor::cancelReloadsTheStoredImage() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    const QByteArray stored = fileBytes(s.backupFile());
    openScene(w, 2);
    // Three kinds of change: a part field, an added step and a typed name. The record already
    // shows the second step before cancel.
    field<QComboBox>(w, "cbPartEffect")->setCurrentIndex(5);
    press(w, "btStepAdd");
    QTest::keyClicks(field<QLineEdit>(w, "edName"), "X");
    QCOMPARE(int(w.Data().Data.ZELScenes[2].StepCount), 2);
    clickTool(w, "btCancel");
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesListScenes);
    QCOMPARE(imageBytes(w.Data()), stored);
    QCOMPARE(w.Data().BackupFile(), QString("Default"));
    // Opening it again shows what was stored.
    clickRow(listOf(w), listOf(w)->ItemWithTag("2"));
    // Effect index 0 and a single step are what scene 2 holds in the stored image.
    QCOMPARE(field<QComboBox>(w, "cbPartEffect")->currentIndex(), 0);
    QCOMPARE(label(w, "lbStep"), QString("1 de 1"));
}

void TestScenesEditor::deleteRefusedWhileScheduled() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    // Scene 6 is started by two default schedulers; a free scheduler slot naming it counts not.
    w.Data().Data.ZELSchedulers[40].Scene = 6;
    const QByteArray before = imageBytes(w.Data());
    openScene(w, 6);
    clickTool(w, "btDelete");
    QCOMPARE(w.Messages().LastMessage(),
             QString::fromUtf8("Esta cena está sendo usada em 2 agendamento(s), altere os agendamentos e tente "
                               "apagar novamente."));
    // After Ok the editor stays on the scene and the image is unchanged.
    answerBox(w, QMessageBox::Ok);
    QCOMPARE(w.AppEditState(), aesItemScenes);
    QCOMPARE(imageBytes(w.Data()), before);

    clickTool(w, "btCancel");
    clickRow(listOf(w), listOf(w)->ItemWithTag("0"));
    clickTool(w, "btDelete");
    // Yes confirms the delete. The record's first name byte and its Id go to 0, its row
    // disappears, and the backup file is rewritten.
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(w.AppEditState(), aesListScenes);
    const ZELSCENE& scene = w.Data().Data.ZELScenes[0];
    QCOMPARE(int(scene.Name[0]), 0);
    QCOMPARE(int(scene.Id), 0);
    QVERIFY(!listOf(w)->ItemWithTag("0"));
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

void TestScenesEditor::unitShowsTheStepAndSaveSendsTheScene() {
    UnitSession s(QStringLiteral("127.0.0.130"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    // Opening scene 4 and changing a part sends one start-edit-scene command and preview commands.
    clickRow(listOf(w), listOf(w)->ItemWithTag("4"));
    typeValue(w, "edPartEffectParameter", 99);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kStartEditScene), 1);
    QList<TZelSimCommand> previews = s.unit->CommandsWithCode(kSetEditScene);
    QVERIFY(!previews.isEmpty());
    // The parts of one step, sizeof(ZELSCENEPART) × kPartCount bytes, which the preview's first
    // 120 bytes must match.
    const auto stepBytes = [&w](int step) {
        return QByteArray(reinterpret_cast<const char*>(w.Data().Data.ZELScenes[4].Steps[step].Parts),
                          int(sizeof(ZELSCENEPART)) * kPartCount);
    };
    QCOMPARE(int(w.Data().Data.ZELScenes[4].Steps[0].Parts[0].EffectParameter), 99);
    QCOMPARE(previews.last().data.left(120), stepBytes(0));

    // A new step is shown on the unit as soon as it is on screen.
    press(w, "btStepAdd");
    // Setting a step time on the new step sends a preview of step 1.
    typeValue(w, "edStepTime", 4);
    QVERIFY(s.syncWithUnit());
    previews = s.unit->CommandsWithCode(kSetEditScene);
    QCOMPARE(previews.last().data.left(120), stepBytes(1));

    QTest::keyClicks(field<QLineEdit>(w, "edName"), "!");
    s.unit->ClearRecords();
    clickTool(w, "btSave");
    // Save sends pages and waits for the unit, so the state change may take up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesListScenes, 10000);
    // Scene 4 starts at 16352 + 4 * 1024 = 20448, in page 159: step 0 (page 159), the new step 1
    // (bytes 122 to 243 of the scene: pages 160 and 161), the name and the step count (page 167).
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 159, 160, 161, 167, 1023}));
    // The listed pages match offsets in 128-byte pages: 20448 / 128 gives 159, and bytes 122 to
    // 243 of the scene span 20570 to 20691, which are pages 160 and 161.
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    const ZELSCENE& unitScene = s.unit->Image().ZELScenes[4];
    // The name already stored for scene 4, with the typed '!' added at the end.
    QCOMPARE(ReadFixedText(unitScene.Name), QString("Verde/Azul!"));
    QCOMPARE(int(unitScene.StepCount), 2);
    QCOMPARE(int(unitScene.Steps[1].StepTime), 4);
    QCOMPARE(int(unitScene.Steps[0].Parts[0].EffectParameter), 99);
}
