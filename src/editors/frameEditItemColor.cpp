#include "frameEditItemColor.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "colorFolding.h"
#include "colorPicker.h"
#include "colorSwatch.h"
#include "configModel.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "nameEdit.h"
#include "nameField.h"
#include "uiIcons.h"
#include "zelSession.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstring>

using namespace zel;

namespace {

constexpr int kMaxLevel = 255;
// Where red, green and blue sit among the level fields.
constexpr std::size_t kRedField = 0, kGreenField = 1, kBlueField = 2;

// The level bytes of a colour, in the order of the level fields.
constexpr Byte ZELCOLOR::*kLevelBytes[] = {&ZELCOLOR::Red,   &ZELCOLOR::Green, &ZELCOLOR::Blue, &ZELCOLOR::White,
                                           &ZELCOLOR::Ambar, &ZELCOLOR::UV,    &ZELCOLOR::Cyan, &ZELCOLOR::Lime};

// What a level field stands for, also while its text is half typed: a text that is no number
// (an emptied field) counts as 0, so the unit goes dark on that channel as the field shows.
int levelOf(const QSpinBox* field) {
    bool ok = false;
    const int level = field->cleanText().toInt(&ok);
    return ok ? std::clamp(level, 0, kMaxLevel) : 0;
}

} // namespace

TfraEditItemColor::TfraEditItemColor(TEditHost& host) : TfraEditItem(host) {
    setObjectName(QStringLiteral("fraEditItemColor"));
    SetTitle(Lang(zelr::Text("Cores")));
    pnSwatch = new TColorSwatch;
    pnSwatch->setObjectName(QStringLiteral("pnSwatch"));
    pnSwatch->setAccessibleName(Lang(zelr::Text("Mistura da cor")));
    AddField(pnSwatch, TFormColumns::Span::Whole);
    btPickColor = new QPushButton(zel::ui::NamedIcon(QStringLiteral("palette")), Lang(zelr::Text("Escolher cor")));
    btPickColor->setObjectName(QStringLiteral("btPickColor"));
    btPickColor->setToolTip(Lang(zelr::Text("Define vermelho, verde e azul pela cor escolhida")));
    AddField(btPickColor);
    connect(btPickColor, &QPushButton::clicked, this, &TfraEditItemColor::btPickColorClick);
    AddField(NewLabel(QStringLiteral("lbName"), zelr::Text("Nome"), "caption"));
    edName = new TNameEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kColorNameWidth);
    AddField(edName);
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemColor::edNameChangeTracking);

    struct LevelField {
        QSpinBox*& field;
        const char* name;
        const char* label;
        const char* caption;
    };
    const LevelField levels[] = {
        {edRed, "edRed", "lbRed", zelr::Mark("Vermelho")},    {edGreen, "edGreen", "lbGreen", zelr::Mark("Verde")},
        {edBlue, "edBlue", "lbBlue", zelr::Mark("Azul")},     {edWhite, "edWhite", "lbWhite", zelr::Mark("Branco")},
        {edAmbar, "edAmbar", "lbAmbar", zelr::Mark("Ambar")}, {edUV, "edUV", "lbUV", zelr::Mark("UV")},
        {edCyan, "edCyan", "lbCyan", zelr::Mark("Ciano")},    {edLime, "edLime", "lbLime", zelr::Mark("Verde lima")},
    };
    int index = 0;
    for (const LevelField& level : levels) {
        AddField(NewLabel(QString::fromLatin1(level.label), QString::fromUtf8(level.caption), "caption"));
        level.field = new QSpinBox;
        level.field->setObjectName(QString::fromLatin1(level.name));
        level.field->setRange(0, kMaxLevel);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("sl") + QString::fromLatin1(level.name).mid(2));
        slider->setRange(0, kMaxLevel);
        slider->setPageStep(16);
        slider->setAccessibleName(Lang(QString::fromUtf8(level.caption)));
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(12);
        rowLayout->addWidget(slider, 1);
        rowLayout->addWidget(level.field);
        AddField(row);
        // Every way a level changes counts: the text line tells of typing (a field emptied too),
        // the value of a step by arrow key, spin button or wheel, which sets the text silently.
        connect(level.field->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, &TfraEditItemColor::levelEdited);
        connect(level.field, &QSpinBox::valueChanged, this, &TfraEditItemColor::levelEdited);
        // The slider is another hand on the number: the field stays the one place of the level.
        connect(slider, &QSlider::valueChanged, level.field, &QSpinBox::setValue);
        FLevelSliders[index] = slider;
        FLevelFields[index++] = level.field;
    }
}

std::array<int, 8> TfraEditItemColor::levels() const {
    std::array<int, 8> l{};
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i] = levelOf(FLevelFields[i]);
    return l;
}

void TfraEditItemColor::levelEdited() {
    const std::array<int, 8> l = levels();
    for (std::size_t i = 0; i < l.size(); ++i) {
        const QSignalBlocker quiet(FLevelSliders[i]);
        FLevelSliders[i]->setValue(l[i]);
    }
    pnSwatch->SetColor(FoldLevels(l));
    edRedChangeTracking();
}

void TfraEditItemColor::SetPickedColor(const QColor& color) {
    std::array<int, 8> l = levels();
    l[kRedField] = color.red();
    l[kGreenField] = color.green();
    l[kBlueField] = color.blue();
    showPickedLevels(l);
}

void TfraEditItemColor::showPickedLevels(const std::array<int, 8>& levels) {
    // The picker does not block: by its answer the editor may have been left.
    if (!IsEditing())
        return;
    // Every colour tried in one opening of the picker is one step; cancelling it takes the step away.
    Undo()->RecordChange(
        Lang(zelr::Text("Cor escolhida")),
        [this, &levels] {
            setLevels(levels);
            levelEdited();
        },
        FPicker.data());
}

void TfraEditItemColor::RestoreUndoState(const QByteArray& state) {
    // The levels come back together, and the unit is sent the mix they make once.
    FLoading = true;
    TfraEditItem::RestoreUndoState(state);
    FLoading = false;
    levelEdited();
}

void TfraEditItemColor::btPickColorClick() {
    const std::array<int, 8> before = levels();
    // A child of the window, not of this screen: its own fields are no fields of the colour.
    FPicker = new TColorPicker(
        QColor(before[kRedField], before[kGreenField], before[kBlueField]),
        [this](const QString& text) { return Lang(text); }, window());
    FPicker->setObjectName(QStringLiteral("dlgPickColor"));
    FPicker->setAttribute(Qt::WA_DeleteOnClose);
    // Each colour is previewed as the user moves through them; OK keeps the last one shown.
    connect(FPicker, &TColorPicker::currentColorChanged, this, &TfraEditItemColor::SetPickedColor);
    connect(FPicker, &QDialog::rejected, this, [this, before] { showPickedLevels(before); });
    FPicker->open();
}

void TfraEditItemColor::hideEvent(QHideEvent* event) {
    // Whatever takes the screen away (the unit gone, the window closing) takes its picker too,
    // without its answer: the levels belong to an editor that is no longer shown.
    if (FPicker) {
        FPicker->disconnect(this);
        FPicker->close();
    }
    TfraEditItem::hideEvent(event);
}

void TfraEditItemColor::setLevels(const std::array<int, 8>& levels) {
    FLoading = true;
    for (std::size_t i = 0; i < FLevelFields.size(); ++i)
        FLevelFields[i]->setValue(levels[i]);
    FLoading = false;
}

void TfraEditItemColor::ClearFields() {
    SetSendRange(zel::kColorPages, aesListColors);
    edName->clear();
    btSave->setEnabled(false);
    // Entering the editor has already blanked the unit's preview; zeros need no second packet.
    FShownLevels = {};
    setLevels({});
}

void TfraEditItemColor::FillFields() {
    const ZELCOLOR& color = Host().Data().Data.ZELColors[FCurrentId];
    edName->setText(ReadFixedText(color.Name));
    std::array<int, 8> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = color.*kLevelBytes[i];
    setLevels(levels);
    // The unit shows the colour as it is before the user changes anything.
    edRedChangeTracking();
}

void TfraEditItemColor::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemColor::edRedChangeTracking() {
    // A backup file being edited belongs to no unit: nothing is sent then.
    if (FLoading || !Host().EditingOnline())
        return;
    std::array<Byte, 8> l{};
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i] = static_cast<Byte>(levelOf(FLevelFields[i]));
    // A typed digit is told twice (text and value); the unit needs only the newest mix once.
    if (l == FShownLevels)
        return;
    if (Host().Session().RC().SetEditColor(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]))
        FShownLevels = l;
}

void TfraEditItemColor::Save() {
    ZELCOLOR& color = Host().Data().Data.ZELColors[FCurrentId];
    WriteChangedText(edName->text(), color.Name);
    for (std::size_t i = 0; i < FLevelFields.size(); ++i)
        if (FieldChanged(FLevelFields[i]))
            color.*kLevelBytes[i] = static_cast<Byte>(levelOf(FLevelFields[i]));
}

QString TfraEditItemColor::DeleteAsk() {
    // Every colour slot of every step and part in use that names this colour is one use.
    int uses = 0;
    for (const ZELSCENE& scene : Host().Data().Data.ZELScenes) {
        const int steps = std::min<int>(scene.StepCount, kStepCount);
        for (int s = 0; s < steps; ++s) {
            const ZELSCENESTEP& step = scene.Steps[s];
            const int parts = std::min<int>(step.PartCount, kPartCount);
            for (int p = 0; p < parts; ++p)
                uses +=
                    int(std::count(std::begin(step.Parts[p].Colors), std::end(step.Parts[p].Colors), Byte(FCurrentId)));
        }
    }
    if (uses == 0)
        return {};
    return Lang(zelr::Text("Esta cor está sendo usada em %% cena(s), remova a cor das cenas e tente apagar esta "
                           "cor novamente."))
        .replace(QStringLiteral("%%"), QString::number(uses));
}

void TfraEditItemColor::Delete() {
    // Name and levels: an empty name frees the slot.
    std::memset(&Host().Data().Data.ZELColors[FCurrentId], 0, sizeof(ZELCOLOR));
}

QString TfraEditItemColor::EntryName() const { return zelconfig::ColorName(Host().Data().Data, FCurrentId); }
