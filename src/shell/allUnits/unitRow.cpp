/*
 * Shows one known unit as a row: a tick box, labels and password/remove buttons in a grid. place()
 * arranges them either one column per fact, in wide mode, or with name and state on top and the
 * facts joined into one stacked line. The row keeps the last result (FStatus), a busy text that
 * overrides the state while set (FBusy), and the last action's note. Each setter ends in
 * ShowTexts, which rebuilds every text from these and the unit. TakeOver carries a previous row's
 * status, note and tick into a new row that SameUnit matched, and NewColumnTitles builds a header
 * on the same columns and sizing.
 */
#include "unitRow.h"

#include "buttonKind.h"
#include "designedText.h"
#include "elidedLabel.h"
#include "uiIcons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zel::units {

namespace {

// Wide columns: tick, name, reach, state, scene, clock, history, buttons.
enum Column { cTick, cName, cReach, cState, cScene, cClock, cHistory, cButtons };
// These minimum widths apply only in the wide layout; sizeColumns sets them to zero when narrow.
constexpr int kReachWidth = 130;
constexpr int kStateWidth = 130;
constexpr int kClockWidth = 130;
constexpr int kButtonsWidth = 90; // the password and remove buttons

// Labels get no text interaction, so their text can't be selected. A null role leaves the property
// unset.
QLabel* newLabel(const QString& name, const char* role = nullptr) {
    auto* label = new QLabel;
    label->setObjectName(name);
    if (role)
        label->setProperty("role", role);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// In wide mode, spare width splits 3:2:2 between name, scene and history, and reach, state, clock
// and buttons keep fixed minimums. In narrow mode only the name stretches and every minimum is
// zero, so the hidden columns take no room.
void sizeColumns(QGridLayout* grid, bool wide) {
    grid->setColumnStretch(cName, wide ? 3 : 1);
    grid->setColumnStretch(cScene, wide ? 2 : 0);
    grid->setColumnStretch(cHistory, wide ? 2 : 0);
    grid->setColumnMinimumWidth(cReach, wide ? kReachWidth : 0);
    grid->setColumnMinimumWidth(cState, wide ? kStateWidth : 0);
    grid->setColumnMinimumWidth(cClock, wide ? kClockWidth : 0);
    grid->setColumnMinimumWidth(cButtons, wide ? kButtonsWidth : 0);
}

// Empty parts are dropped, so no separator dangles: {"a", "", "b"} gives "a · b". All-empty input
// gives an empty string, which ShowTexts uses to hide lbWhy.
QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(QStringLiteral(" · "));
}

} // namespace

// The object name carries the unit's name, so each row can be found by name. The remove button
// shows only for units added by hand.
TUnitRow::TUnitRow(const fleet::TKnownUnit& unit, TLang lang, QWidget* parent)
    : QWidget(parent), FUnit(unit), FLang(std::move(lang)) {
    setObjectName(QStringLiteral("pnUnit_") + unit.Name());
    setAttribute(Qt::WA_StyledBackground);
    setProperty("role", "unitRow");
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(4, 6, 4, 6);
    FGrid->setHorizontalSpacing(8);
    FGrid->setVerticalSpacing(2);
    ckTick = new QCheckBox;
    ckTick->setObjectName(QStringLiteral("ckUnit"));
    connect(ckTick, &QCheckBox::toggled, this, &TUnitRow::tickedChanged);
    lbName = new TElidedLabel;
    lbName->setObjectName(QStringLiteral("lbUnitName"));
    lbName->setStyleSheet(QStringLiteral("font-weight: 600;"));
    lbReach = newLabel(QStringLiteral("lbUnitReach"), "note");
    lbState = newLabel(QStringLiteral("lbUnitState"));
    lbScene = newLabel(QStringLiteral("lbUnitScene"));
    lbClock = newLabel(QStringLiteral("lbUnitClock"));
    lbHistory = newLabel(QStringLiteral("lbUnitHistory"));
    lbFacts = newLabel(QStringLiteral("lbUnitFacts"), "note");
    lbWhy = newLabel(QStringLiteral("lbUnitWhy"), "hint");
    // Wrapped texts give way to the row's width: a long word is cut rather than widen the row.
    for (QLabel* label : {lbFacts, lbWhy, lbScene, lbHistory}) {
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(0);
    }
    btPassword = new QPushButton;
    btPassword->setObjectName(QStringLiteral("btUnitPassword"));
    btPassword->setCursor(Qt::PointingHandCursor);
    btRemove = new QPushButton;
    btRemove->setObjectName(QStringLiteral("btUnitRemove"));
    btRemove->setCursor(Qt::PointingHandCursor);
    btRemove->setVisible(unit.byHand);
    FButtons = new QWidget;
    FButtons->setObjectName(QStringLiteral("pnUnitButtons"));
    auto* buttonRow = new QHBoxLayout(FButtons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addWidget(btPassword);
    buttonRow->addWidget(btRemove);
    connect(btPassword, &QPushButton::clicked, this, &TUnitRow::passwordAsked);
    connect(btRemove, &QPushButton::clicked, this, &TUnitRow::removeAsked);
    place();
    ShowTexts();
}

bool TUnitRow::Ticked() const { return ckTick->isChecked(); }
void TUnitRow::SetTicked(bool ticked) { ckTick->setChecked(ticked); }

// Returns early when nothing changes, so repeated resizes don't rebuild the grid.
void TUnitRow::SetWide(bool wide) {
    if (wide == FWide)
        return;
    FWide = wide;
    place();
    ShowTexts();
}

// Every widget is taken out first, so laying out again never leaves a widget in two cells.
void TUnitRow::place() {
    for (QWidget* w : {static_cast<QWidget*>(ckTick), static_cast<QWidget*>(lbName), static_cast<QWidget*>(lbReach),
                       static_cast<QWidget*>(lbState), static_cast<QWidget*>(lbScene), static_cast<QWidget*>(lbClock),
                       static_cast<QWidget*>(lbHistory), static_cast<QWidget*>(lbFacts), static_cast<QWidget*>(lbWhy)})
        FGrid->removeWidget(w);
    FGrid->removeWidget(FButtons);
    QWidget* buttons = FButtons;
    FGrid->addWidget(ckTick, 0, cTick, Qt::AlignTop);
    if (FWide) {
        FGrid->addWidget(lbName, 0, cName);
        FGrid->addWidget(lbReach, 0, cReach);
        FGrid->addWidget(lbState, 0, cState);
        FGrid->addWidget(lbScene, 0, cScene);
        FGrid->addWidget(lbClock, 0, cClock);
        FGrid->addWidget(lbHistory, 0, cHistory);
        FGrid->addWidget(buttons, 0, cButtons, 2, 1, Qt::AlignTop);
        // The reason line spans columns cName to cHistory, which is six columns, under the facts.
        FGrid->addWidget(lbWhy, 1, cName, 1, cHistory - cName + 1);
        lbFacts->hide();
        for (QLabel* label : {lbReach, lbScene, lbClock, lbHistory})
            label->show();
    } else {
        // Name and state on the first line across the row, the facts stacked under them beside
        // the buttons.
        FGrid->addWidget(lbName, 0, cName, 1, cState - cName);
        // Name spans cName and cReach (two columns). State spans the five columns from cState to
        // cButtons and is right-aligned. Facts and reason below span three.
        FGrid->addWidget(lbState, 0, cState, 1, cButtons - cState + 1, Qt::AlignRight);
        FGrid->addWidget(lbFacts, 1, cName, 1, cState - cName + 1);
        FGrid->addWidget(lbWhy, 2, cName, 1, cState - cName + 1);
        FGrid->addWidget(buttons, 1, cButtons, 2, 1, Qt::AlignTop);
        lbFacts->show();
        for (QLabel* label : {lbReach, lbScene, lbClock, lbHistory})
            label->hide();
    }
    sizeColumns(FGrid, FWide);
}

// The busy text replaces the state until ShowStatus or ShowActionResult clears it.
void TUnitRow::ShowBusy(const QString& busy) {
    FBusy = busy;
    ShowTexts();
}

void TUnitRow::ShowStatus(const fleet::TJobResult& result) {
    FBusy.clear();
    FStatus = result;
    ShowTexts();
}

void TUnitRow::ShowActionResult(const QString& action, const fleet::TJobResult& result) {
    FBusy.clear();
    // The note is the action's name followed by either the done text or the reason for the
    // failure.
    FActionNote = result.Ok() ? FLang(zelr::Text("%1: feito")).arg(action)
                              : FLang(zelr::Text("%1: %2")).arg(action, WhyText(result, FLang));
    // An offline result never replaces a status the row already has.
    if (result.report.online || !FStatus)
        FStatus = result; // what the action's own login learnt is as new as a status
    ShowTexts();
}

// The busy text is not carried over, so the new row shows the state, not an old progress text.
void TUnitRow::TakeOver(const TUnitRow& before) {
    FStatus = before.FStatus;
    FActionNote = before.FActionNote;
    SetTicked(before.Ticked());
    ShowTexts();
}

// Two units are the same when any non-empty identifier matches. Cloud ID and ZEL ID are also
// compared crosswise, since addUnit fills both from one typed ID. Empty fields never match.
bool TUnitRow::SameUnit(const fleet::TKnownUnit& unit) const {
    const auto same = [](const QString& a, const QString& b) { return !a.isEmpty() && a == b; };
    return same(FUnit.zelId, unit.zelId) || same(FUnit.address, unit.address) || same(FUnit.cloudId, unit.cloudId) ||
           same(FUnit.cloudId, unit.zelId) || same(FUnit.zelId, unit.cloudId);
}

void TUnitRow::ShowTexts() {
    const QString name = FUnit.deviceName.isEmpty() ? FUnit.Name() : FUnit.deviceName;
    lbName->SetFullText(name);
    // The ZEL ID is put in front of the reach text unless it is empty or already the shown name,
    // so it isn't repeated.
    const QString reach = FUnit.zelId.isEmpty() || FUnit.zelId == name
                              ? ReachText(FUnit, FLang)
                              : FUnit.zelId + QStringLiteral(" · ") + ReachText(FUnit, FLang);
    lbReach->setText(reach);
    const TFacts facts = FStatus ? FactsText(*FStatus, FLang) : TFacts{};
    // "Aguardando" stands until a first result arrives, and a busy text overrides either.
    QString state = FStatus ? StateText(*FStatus, FLang) : FLang(zelr::Text("Aguardando"));
    if (!FBusy.isEmpty())
        state = FBusy;
    lbState->setText(state);
    lbScene->setText(facts.scene);
    lbClock->setText(facts.clock);
    lbHistory->setText(facts.history);
    lbFacts->setText(joined({reach, facts.scene, facts.clock, facts.history}));
    const QString why = joined({FStatus ? WhyText(*FStatus, FLang) : QString(), FActionNote});
    lbWhy->setText(why);
    lbWhy->setVisible(!why.isEmpty());
    // The password button shows only when the last result says a password is needed.
    const bool needsPassword = FStatus && NeedsPassword(*FStatus);
    btPassword->setVisible(needsPassword);
    btPassword->setText(FLang(zelr::Text("Senha")));
    btPassword->setToolTip(FLang(zelr::Text("Informar a senha de %1")).arg(FUnit.Name()));
    btPassword->setAccessibleName(btPassword->toolTip());
    zel::ui::MarkButton(btRemove, zel::ui::ButtonKind::Destructive);
    zel::ui::ShowAsIcon(btRemove, QStringLiteral("minus"), FLang(zelr::Text("Remover %1 da lista")).arg(FUnit.Name()));
    // The tick box speaks for the whole row.
    ckTick->setAccessibleName(name);
    ckTick->setAccessibleDescription(joined({state, lbFacts->text(), why}));
    setToolTip(joined({name, reach, state}));
}

// Titles always use the wide sizing, so they line up over wide rows only.
QWidget* NewColumnTitles(const TLang& lang) {
    auto* titles = new QWidget;
    titles->setObjectName(QStringLiteral("pnUnitColumns"));
    auto* grid = new QGridLayout(titles);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setHorizontalSpacing(8);
    const std::pair<Column, const char*> columns[] = {
        {cName, zelr::Mark("ZEL")},   {cReach, zelr::Mark("Acesso")},  {cState, zelr::Mark("Estado")},
        {cScene, zelr::Mark("Cena")}, {cClock, zelr::Mark("Relógio")}, {cHistory, zelr::Mark("Histórico")},
    };
    // As wide as a row's tick box and buttons, so the titles stand over their columns.
    grid->setColumnMinimumWidth(cTick, QCheckBox().sizeHint().width());
    for (const auto& [column, text] : columns) {
        QLabel* label = newLabel(QString(), "caption");
        label->setText(lang(QString::fromUtf8(text)));
        grid->addWidget(label, 0, column);
    }
    sizeColumns(grid, true);
    return titles;
}

} // namespace zel::units
