/*
 * Edits one scene of the loaded image in place: each field and button writes straight into the
 * scene record in the host's data, then redraws the part summaries and sends the step being edited
 * to the unit. The constructor builds the fields and wires them; SetEditingStep and SetEditingPart
 * choose what is shown and lead to RefreshPart, which fills the part's fields with their signals
 * blocked. Whether anything changed is judged by comparing the record with the snapshot taken in
 * MarkUnchanged. Undo states hold the whole scene record plus its name and the step and part on
 * screen.
 */
#include "frameEditItemScenes.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "configModel.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "frameEditItemScenesColors.h"
#include "frameEditItemScenesGroups.h"
#include "frameSimulator.h"
#include "nameEdit.h"
#include "nameField.h"
#include "partSummaryRow.h"
#include "uiIcons.h"
#include "zelSession.h"

#include <QComboBox>
#include <QDataStream>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstring>

using namespace zel;

namespace {

// Upper bound of every spin box, the largest value one byte of the record holds.
constexpr int kMaxValue = 255;
// Size of the parts array of one step, which sendStepToUnit copies to the unit in one block.
constexpr int kStepBytes = int(sizeof(ZELSCENEPART)) * kPartCount;

QPushButton* newButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

// Fields are added in screen order; FPartFields must be filled before the loop that connects its
// spin boxes, or that loop would connect null pointers.
TfraEditItemScenes::TfraEditItemScenes(TEditHost& host) : TfraEditItem(host) {
    setObjectName(QStringLiteral("fraEditItemScenes"));
    SetTitle(Lang(zelr::Text("Cenas")));

    AddField(NewLabel(QStringLiteral("lbName"), zelr::Text("Nome"), "caption"));
    edName = new TNameEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kSceneNameWidth);
    AddField(edName);
    // Unlike the other handlers, the step fade goes through edStepFadeChange, which writes the
    // byte without raising any step or part count.
    edStepFade = addSpin(QStringLiteral("edStepFade"), zelr::Text("Fade entre os passos"), 0, true);

    AddField(newNavigator({zelr::Text("Passo"), zelr::Text("Passo anterior"), zelr::Text("Próximo passo"),
                           zelr::Text("Adicionar passo"), zelr::Text("Remover passo")},
                          QStringLiteral("Step"), btStepPrior, lbStep, btStepNext, btStepAdd, btStepRemove));
    edStepTime = addSpin(QStringLiteral("edStepTime"), zelr::Text("Tempo deste passo"), 1, true);
    btSimStep = newButton(QStringLiteral("btSimStep"), Lang(zelr::Text("Simular passo")));
    AddField(btSimStep);

    AddField(newNavigator({zelr::Text("Parte"), zelr::Text("Parte anterior"), zelr::Text("Próxima parte"),
                           zelr::Text("Adicionar parte"), zelr::Text("Remover parte")},
                          QStringLiteral("Part"), btPartPrior, lbPart, btPartNext, btPartAdd, btPartRemove));
    // What every part of the step paints, without opening its sub-screens; a click chooses the part.
    auto* summaries = new QWidget;
    summaries->setObjectName(QStringLiteral("pnPartSummaries"));
    auto* summaryRows = new QVBoxLayout(summaries);
    summaryRows->setContentsMargins(0, 0, 0, 0);
    summaryRows->setSpacing(4);
    // A row exists for every possible part; refreshPartSummaries hides those past the step's
    // count.
    for (int p = 0; p < kPartCount; ++p) {
        FPartSummaries[p] = new TPartSummaryRow(p);
        summaryRows->addWidget(FPartSummaries[p]);
        connect(FPartSummaries[p], &TPartSummaryRow::clicked, this, [this, p] { SetEditingPart(p); });
    }
    AddField(summaries, TFormColumns::Span::Whole);
    btPartFixtureGroup = newButton(QStringLiteral("btPartFixtureGroup"), Lang(zelr::Text("Grupos")));
    btPartColors = newButton(QStringLiteral("btPartColors"), Lang(zelr::Text("Cores")));
    AddField(btPartFixtureGroup);
    AddField(btPartColors);
    AddField(NewLabel(QStringLiteral("lbPartEffect"), zelr::Text("Efeito"), "caption"));
    cbPartEffect = new QComboBox;
    cbPartEffect->setObjectName(QStringLiteral("cbPartEffect"));
    AddField(cbPartEffect);

    edPartEffectParameter = addSpin(QStringLiteral("edPartEffectParameter"), zelr::Text("Parâmetro"), 0, false);
    edPartColorTime = addSpin(QStringLiteral("edPartColorTime"), zelr::Text("Troca das cores"), 1, true);
    edPartFadeTime = addSpin(QStringLiteral("edPartFadeTime"), zelr::Text("Fade entre as cores"), 0, true);
    edPartStrobeChannel = addSpin(QStringLiteral("edPartStrobeChannel"), zelr::Text("Canal Strobo"), 0, false);
    edPartEffectChannel = addSpin(QStringLiteral("edPartEffectChannel"), zelr::Text("Canal Efeito"), 0, false);
    edPartEffectParameterChannel =
        addSpin(QStringLiteral("edPartEffectParameterChannel"), zelr::Text("C. Parâmetro"), 0, false);
    edPartSpeedChannel = addSpin(QStringLiteral("edPartSpeedChannel"), zelr::Text("C. Velocidade"), 0, false);
    edPartPixelCountChannel =
        addSpin(QStringLiteral("edPartPixelCountChannel"), zelr::Text("Canal Qtd. Px."), 0, false);
    edPartTotalPixelsChannel =
        addSpin(QStringLiteral("edPartTotalPixelsChannel"), zelr::Text("Canal Total Px."), 0, false);
    btSimScene = newButton(QStringLiteral("btSimScene"), Lang(zelr::Text("Simular cena completa")));
    AddField(btSimScene);

    // Pairs each plain spin box with the byte it edits, so one loop connects them all and
    // RefreshPart fills them all; the effect combo and the step time are handled apart.
    FPartFields = {{{edPartSpeedChannel, &ZELSCENEPART::SpeedChannel},
                    {edPartEffectParameterChannel, &ZELSCENEPART::EffectParameterChannel},
                    {edPartEffectChannel, &ZELSCENEPART::EffectChannel},
                    {edPartStrobeChannel, &ZELSCENEPART::StrobeChannel},
                    {edPartEffectParameter, &ZELSCENEPART::EffectParameter},
                    {edPartColorTime, &ZELSCENEPART::ColorTime},
                    {edPartFadeTime, &ZELSCENEPART::FadeTime},
                    {edPartPixelCountChannel, &ZELSCENEPART::PixelCountChannel},
                    {edPartTotalPixelsChannel, &ZELSCENEPART::TotalPixelsChannel}}};

    // Typing a name only toggles Save; the name reaches the record in Save.
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemScenes::edNameChangeTracking);
    connect(edStepFade, &QSpinBox::valueChanged, this, &TfraEditItemScenes::edStepFadeChange);
    // Each field writes its own byte when the user changes it, and only then: a field that cannot
    // show the stored value (a step time of 0 in a field that starts at 1) leaves it alone.
    connect(edStepTime, &QSpinBox::valueChanged, this, [this](int value) {
        if (FCanSet) {
            makeShownPartPlayed();
            step().StepTime = Byte(value);
        }
        // SetPart runs even when no byte was written, so the summaries and the unit stay in line
        // with what is shown.
        SetPart();
    });
    connect(cbPartEffect, &QComboBox::currentIndexChanged, this, [this](int effect) {
        // An index of -1 arrives when the combo shows no item, and is not written into the effect
        // byte.
        if (FCanSet && effect >= 0) {
            makeShownPartPlayed();
            part().Effect = Byte(effect);
        }
        SetPart();
    });
    for (const PartField& f : FPartFields)
        connect(f.spin, &QSpinBox::valueChanged, this, [this, field = f.field](int value) {
            if (FCanSet) {
                makeShownPartPlayed();
                part().*field = Byte(value);
            }
            SetPart();
        });
    connect(btStepPrior, &QPushButton::clicked, this, [this] { SetEditingStep(FEditingStep - 1); });
    connect(btStepNext, &QPushButton::clicked, this, [this] { SetEditingStep(FEditingStep + 1); });
    connect(btPartPrior, &QPushButton::clicked, this, [this] { SetEditingPart(FEditingPart - 1); });
    connect(btPartNext, &QPushButton::clicked, this, [this] { SetEditingPart(FEditingPart + 1); });
    // Adding or removing a step or part goes through RecordChange under its own label; moving to
    // the prior or next one records nothing.
    connect(btStepAdd, &QPushButton::clicked, this,
            [this] { RecordChange(Lang(zelr::Text("Passo adicionado")), [this] { btStepAddClick(); }); });
    connect(btStepRemove, &QPushButton::clicked, this,
            [this] { RecordChange(Lang(zelr::Text("Passo removido")), [this] { btStepRemoveClick(); }); });
    connect(btPartAdd, &QPushButton::clicked, this,
            [this] { RecordChange(Lang(zelr::Text("Parte adicionada")), [this] { btPartAddClick(); }); });
    connect(btPartRemove, &QPushButton::clicked, this,
            [this] { RecordChange(Lang(zelr::Text("Parte removida")), [this] { btPartRemoveClick(); }); });
    connect(btPartColors, &QPushButton::clicked, this, &TfraEditItemScenes::btPartColorsClick);
    connect(btPartFixtureGroup, &QPushButton::clicked, this, &TfraEditItemScenes::btPartFixtureGroupClick);
    connect(btSimStep, &QPushButton::clicked, this, &TfraEditItemScenes::btSimStepClick);
    connect(btSimScene, &QPushButton::clicked, this, &TfraEditItemScenes::btSimSceneClick);
}

// The caption sits above one row of prior, the position label (which takes the spare width), next,
// a gap, then add and remove; the five widgets are handed back through the reference arguments,
// named from the prefix, for example "Step" gives btStepPrior and lbStep.
QWidget* TfraEditItemScenes::newNavigator(const NavigatorTexts& texts, const QString& prefix, QPushButton*& prior,
                                          QLabel*& label, QPushButton*& next, QPushButton*& add, QPushButton*& remove) {
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(NewLabel(QStringLiteral("lb%1Caption").arg(prefix), texts.caption, "caption"));
    auto* row = new QHBoxLayout;
    // Icon buttons carry no caption, only an icon and the translated help text.
    const auto iconButton = [this](const QString& name, const char* icon, const QString& help) {
        QPushButton* button = newButton(name, {});
        ui::ShowAsIcon(button, QString::fromLatin1(icon), Lang(help));
        return button;
    };
    prior = iconButton(QStringLiteral("bt%1Prior").arg(prefix), "prior", texts.prior);
    label = new QLabel;
    label->setObjectName(QStringLiteral("lb%1").arg(prefix));
    label->setAlignment(Qt::AlignCenter);
    next = iconButton(QStringLiteral("bt%1Next").arg(prefix), "next", texts.next);
    add = iconButton(QStringLiteral("bt%1Add").arg(prefix), "plus", texts.add);
    remove = iconButton(QStringLiteral("bt%1Remove").arg(prefix), "minus", texts.remove);
    ui::MarkButton(remove, ui::ButtonKind::Destructive);
    row->addWidget(prior);
    row->addWidget(label, 1);
    row->addWidget(next);
    row->addSpacing(12);
    row->addWidget(add);
    row->addWidget(remove);
    rows->addLayout(row);
    return box;
}

// The caption's name is built by dropping the first two letters, so "edStepFade" gets
// "lbStepFade"; with seconds set, a "seg" label named like "lbSecondsStepFade" sits to the right
// of the box.
QSpinBox* TfraEditItemScenes::addSpin(const QString& name, const QString& caption, int minimum, bool seconds) {
    AddField(NewLabel(QStringLiteral("lb") + name.mid(2), caption, "caption"));
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(minimum, kMaxValue);
    if (!seconds) {
        AddField(spin);
        return spin;
    }
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spin, 1);
    layout->addWidget(NewLabel(QStringLiteral("lbSeconds") + name.mid(2), zelr::Text("seg")));
    AddField(row);
    return spin;
}

// These references point into the image itself; they stay inside the tables only while
// FEditingStep and FEditingPart are kept in range by showPosition.
ZELSCENE& TfraEditItemScenes::scene() const { return Host().Data().Data.ZELScenes[FCurrentId]; }
ZELSCENESTEP& TfraEditItemScenes::step() const { return scene().Steps[FEditingStep]; }
ZELSCENEPART& TfraEditItemScenes::part() const { return step().Parts[FEditingPart]; }

// The effect list is rebuilt from kEffectCaptions on every clear, with its signal blocked, so
// refilling it never writes an effect into the scene.
void TfraEditItemScenes::ClearFields() {
    SetSendRange(zel::scenePages(FCurrentId), aesListScenes);
    edName->clear();
    btSave->setEnabled(false);
    {
        // Filling a field is no change of the scene.
        const QSignalBlocker fade(edStepFade);
        edStepFade->setValue(0);
        const QSignalBlocker effect(cbPartEffect);
        cbPartEffect->clear();
        for (const char* caption : zel::kEffectCaptions)
            cbPartEffect->addItem(Lang(QString::fromUtf8(caption)));
        cbPartEffect->setCurrentIndex(0);
    }
    SetEditingStep(0);
}

// Only the name and the step fade are read here; the rest is shown by SetEditingStep through
// RefreshPart.
void TfraEditItemScenes::FillFields() {
    edName->setText(ReadFixedText(scene().Name));
    {
        const QSignalBlocker fade(edStepFade);
        edStepFade->setValue(scene().StepFade);
    }
    SetEditingStep(0);
}

void TfraEditItemScenes::BeforeInsert() {
    // The slot is wiped before the count is set, so the new scene has exactly one step.
    Host().Data().ClearScene(FCurrentId);
    // A new scene starts with the one step of one part the editor shows.
    scene().StepCount = 1;
}

void TfraEditItemScenes::Save() {
    ZELSCENE& s = scene();
    WriteChangedText(edName->text(), s.Name);
    // The fade byte is normally already in the record, since edStepFadeChange writes it at once;
    // this writes it again when the field reports a change.
    if (FieldChanged(edStepFade))
        s.StepFade = Byte(edStepFade->value());
    // A scene the user changed is written whole, its number being its slot, as every operation
    // on a scene leaves it; an unchanged one keeps every byte.
    if (HasUnsavedChanges())
        s.Id = Byte(FCurrentId);
}

// Raises a count of 0 to 1 only; for the steps it checks only the step shown, so a damaged record
// gets counts just where the user works.
void TfraEditItemScenes::makeShownPartPlayed() {
    ZELSCENE& s = scene();
    if (s.StepCount == 0)
        s.StepCount = 1;
    if (step().PartCount == 0)
        step().PartCount = 1;
}

QString TfraEditItemScenes::DeleteAsk() {
    const auto& schedulers = Host().Data().Data.ZELSchedulers;
    // A scheduler counts only when its name is not empty and it points at this scene's slot.
    const auto uses = std::count_if(std::begin(schedulers), std::end(schedulers),
                                    [this](const ZELSCHEDULER& s) { return s.Name[0] != 0 && s.Scene == FCurrentId; });
    // Empty text means there is no objection to deleting; otherwise the count replaces "%%", so
    // two schedulers give "... em 2 agendamento(s) ...".
    if (uses == 0)
        return {};
    return Lang(zelr::Text("Esta cena está sendo usada em %% agendamento(s), altere os agendamentos e tente "
                           "apagar novamente."))
        .replace(QStringLiteral("%%"), QString::number(uses));
}

void TfraEditItemScenes::Delete() { Host().Data().ClearScene(FCurrentId); }

void TfraEditItemScenes::Discard() {
    // A file that cannot be read is shown, and the editor stays open rather than leave a
    // half-reloaded image.
    if (!Host().RunFileAction([this] { Host().Data().LoadLastData(); }))
        return;
    TfraEditItem::Discard();
}

void TfraEditItemScenes::MarkUnchanged() {
    // Taken after the base call, so the snapshot holds the scene and name as they are now and
    // HasUnsavedChanges reads false until the next edit.
    TfraEditItem::MarkUnchanged();
    FSceneAtStart = scene();
    FNameAtStart = edName->text();
}

bool TfraEditItemScenes::HasUnsavedChanges() const {
    // A byte-wise compare of the whole record, so any change by a sub-screen, in any step or part,
    // counts as well.
    return edName->text() != FNameAtStart || std::memcmp(&scene(), &FSceneAtStart, sizeof(ZELSCENE)) != 0;
}

QByteArray TfraEditItemScenes::UndoState() const {
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // The order written here, scene bytes, name, step, part, is the order RestoreUndoState reads.
    out << QByteArray(reinterpret_cast<const char*>(&scene()), sizeof(ZELSCENE)) << edName->text() << FEditingStep
        << FEditingPart;
    return state;
}

void TfraEditItemScenes::RestoreUndoState(const QByteArray& state) {
    QByteArray sceneBytes;
    QString name;
    int stepShown = 0, partShown = 0;
    QDataStream in(state);
    in >> sceneBytes >> name >> stepShown >> partShown;
    // A state whose scene bytes are not exactly one record long leaves everything as it is.
    if (sceneBytes.size() != int(sizeof(ZELSCENE)))
        return;
    std::memcpy(&scene(), sceneBytes.constData(), sizeof(ZELSCENE));
    edName->setText(name);
    {
        const QSignalBlocker fade(edStepFade);
        edStepFade->setValue(scene().StepFade);
    }
    // The step and part of the change are shown again, and the unit lights that step once.
    FEditingStep = showPosition({btStepPrior, btStepNext, btStepAdd, btStepRemove, lbStep}, stepShown,
                                std::max<int>(scene().StepCount, 1), kStepCount);
    SetEditingPart(partShown);
}

void TfraEditItemScenes::Entered() {
    // The label is given to the state recorded on return from a sub-screen.
    if (Undo())
        Undo()->RecordCurrent(Lang(zelr::Text("Parte alterada")));
}

// A name of blanks only keeps Save disabled, for example "  " trimmed is empty.
void TfraEditItemScenes::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemScenes::edStepFadeChange() { scene().StepFade = Byte(edStepFade->value()); }

int TfraEditItemScenes::showPosition(const Navigator& row, int value, int count, int limit) const {
    // A count beyond the table (a damaged image) is read as full, so nothing outside it is shown.
    count = std::min(count, limit);
    // With value 7, count 3 and limit 6: position 2, remove, add and prior on, next off, label "3
    // de 3"; with count 9 the count is cut to 6 and add goes off.
    const int position = std::clamp(value, 0, count - 1);
    row.remove->setEnabled(count > 1);
    row.add->setEnabled(count < limit);
    row.prior->setEnabled(position > 0);
    row.next->setEnabled(position < count - 1);
    row.label->setText(QString::number(position + 1) + Lang(zelr::Text(" de ")) + QString::number(count));
    return position;
}

// A count of 0 is shown as 1, so position 0 is always available to show.
void TfraEditItemScenes::SetEditingStep(int value) {
    // A scene or step that claims no steps or parts (a damaged image) shows the first one; the
    // count is raised only when the user changes something there.
    const ZELSCENE& s = scene();
    FEditingStep = showPosition({btStepPrior, btStepNext, btStepAdd, btStepRemove, lbStep}, value,
                                std::max<int>(s.StepCount, 1), kStepCount);
    RefreshStep();
}

// Every change of step starts at its first part, which also reloads the step time and sends the
// new step.
void TfraEditItemScenes::RefreshStep() { SetEditingPart(0); }

void TfraEditItemScenes::SetEditingPart(int value) {
    const ZELSCENESTEP& st = step();
    FEditingPart = showPosition({btPartPrior, btPartNext, btPartAdd, btPartRemove, lbPart}, value,
                                std::max<int>(st.PartCount, 1), kPartCount);
    RefreshPart();
    // Another step or part shown is no change: the next change starts from here.
    if (Undo())
        Undo()->Rebase();
}

void TfraEditItemScenes::RefreshPart() {
    // FCanSet stays false while the fields are filled, so no handler writes during the fill even
    // if a signal gets through.
    FCanSet = false;
    const ZELSCENEPART& p = part();
    {
        const QSignalBlocker effect(cbPartEffect);
        // An effect byte beyond the list shows no item instead of a wrong one.
        cbPartEffect->setCurrentIndex(p.Effect < cbPartEffect->count() ? p.Effect : -1);
    }
    for (const PartField& f : FPartFields) {
        const QSignalBlocker blocker(f.spin);
        f.spin->setValue(p.*f.field);
    }
    {
        const QSignalBlocker time(edStepTime);
        // The step time is refreshed here because every change of step ends in a change of part.
        edStepTime->setValue(step().StepTime);
    }
    FCanSet = true;
    refreshPartSummaries();
    // The unit follows the step and part on screen, not only the typed changes.
    sendStepToUnit();
}

void TfraEditItemScenes::refreshPartSummaries() {
    // The count is capped at the table size; with a PartCount of 0 every row is hidden even though
    // part 0 is on screen.
    const int parts = std::min<int>(step().PartCount, kPartCount);
    for (int p = 0; p < kPartCount; ++p) {
        TPartSummaryRow* row = FPartSummaries[p];
        row->setVisible(p < parts);
        if (p >= parts)
            continue;
        row->SetSummary(SummarizePart(Host().Language(), Host().Data(), step().Parts[p]));
        row->SetCurrent(p == FEditingPart);
    }
}

bool TfraEditItemScenes::SetPart() {
    refreshPartSummaries();
    return sendStepToUnit();
}

bool TfraEditItemScenes::sendStepToUnit() {
    TRC& rc = Host().Session().RC();
    // The parts are copied into the unit's edit object even when offline; only the send depends on
    // being online.
    std::memcpy(rc.EditPartsObject.a->Data, step().Parts, kStepBytes);
    // A backup file being edited belongs to no unit.
    return !Host().EditingOnline() || rc.SetEditScene();
}

void TfraEditItemScenes::btStepAddClick() {
    // The step shown is counted first, so adding after a step the record did not count keeps that
    // step.
    makeShownPartPlayed();
    ZELSCENE& s = scene();
    if (s.StepCount < kStepCount) {
        ++s.StepCount;
        // The new last step is cleared after the count grows, for example 3 steps become 4 and
        // index 3 is wiped; when the table is full nothing is added and the last step is shown.
        Host().Data().ClearSceneStep(FCurrentId, s.StepCount - 1);
    }
    SetEditingStep(s.StepCount - 1);
}

void TfraEditItemScenes::btStepRemoveClick() {
    ZELSCENE& s = scene();
    // The last remaining step is never removed.
    if (s.StepCount < 2)
        return;
    Host().Data().DeleteSceneStep(FCurrentId, FEditingStep);
    // s is read after the deletion, so the comparison uses the count the image now holds; removing
    // step 0 when it is not the last gives -1, which showPosition clamps back to 0.
    SetEditingStep(FEditingStep == s.StepCount - 1 ? FEditingStep : FEditingStep - 1);
}

void TfraEditItemScenes::btPartAddClick() {
    makeShownPartPlayed();
    ZELSCENESTEP& st = step();
    if (st.PartCount < kPartCount) {
        // The slot at the old count is wiped before the count grows, so the part added is the
        // cleared one.
        Host().Data().ClearSceneStepPart(FCurrentId, FEditingStep, st.PartCount);
        ++st.PartCount;
    }
    SetEditingPart(st.PartCount - 1);
}

void TfraEditItemScenes::btPartRemoveClick() {
    ZELSCENESTEP& st = step();
    if (st.PartCount < 2)
        return;
    Host().Data().DeleteSceneStepPart(FCurrentId, FEditingStep, FEditingPart);
    // When the last part was removed the step is shown again from its first part; otherwise the
    // prior part is shown.
    if (FEditingPart == st.PartCount - 1)
        SetEditingStep(FEditingStep);
    else
        SetEditingPart(FEditingPart - 1);
}

void TfraEditItemScenes::btPartColorsClick() {
    // The colour screen opens only when the host accepts the change of state; PartUpdated then
    // counts the part and sends the step on each change there.
    if (Host().SetAppEditState(aesItemScenesColors))
        Host().Screen<TfraEditItemScenesColors>().EditColors(FCurrentId, FEditingStep, FEditingPart,
                                                             [this] { PartUpdated(); });
}

void TfraEditItemScenes::btPartFixtureGroupClick() {
    // Same as the colours, for the part's fixture groups.
    if (Host().SetAppEditState(aesItemScenesGroups))
        Host().Screen<TfraEditItemScenesGroups>().EditGroups(FCurrentId, FEditingStep, FEditingPart,
                                                             [this] { PartUpdated(); });
}

// The simulator plays the scene from the image, where every change already is. When the step
// could not be sent the click stops there, as every failed send does.
void TfraEditItemScenes::btSimStepClick() {
    if (!SetPart())
        return;
    // Only the scene's slot and step index are passed, since the simulator reads them from the
    // image.
    if (Host().SetAppEditState(aesSimulateStep))
        Host().Screen<TfraSimulator>().SimulateStep(FCurrentId, FEditingStep);
}

void TfraEditItemScenes::btSimSceneClick() {
    if (!SetPart())
        return;
    if (Host().SetAppEditState(aesSimulateScene))
        Host().Screen<TfraSimulator>().SimulateScene(FCurrentId);
}

// The name comes from the image's configuration, not from the edit field, so unsaved typing does
// not show here.
QString TfraEditItemScenes::EntryName() const { return zelconfig::SceneName(Host().Data().Data, FCurrentId); }
