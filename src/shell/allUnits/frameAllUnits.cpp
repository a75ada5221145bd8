/*
 * Lists every known unit with a tick box and runs checks and actions on them. Two fleet runners do
 * the work. FStatus checks every row on a timer while the screen is shown. FAction runs backup,
 * clock, switch-off or scene play on the ticked units. The status runner reports by index into
 * FRows, and the action runner by index into FActionUnits. relist rebuilds the rows from the known
 * units and hands each old row's state to the new row of the same unit. ShowFixed shows a given
 * list with given results and stops the checks until Refresh is called. A stacked widget holds the
 * list, the add form and the password form.
 */
#include "frameAllUnits.h"

#include "buttonKind.h"
#include "designedText.h"
#include "fileDialogs.h"
#include "fixedText.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "uiIcons.h"
#include "unitHistory.h"
#include "unitRow.h"
#include "verticalScrollArea.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace zel::units {

using fleet::TAction;
using fleet::TJobOrder;
using fleet::TJobResult;
using fleet::TKnownUnit;
using fleet::TUnitFleet;

namespace {

const QString kBackupFolderKey = QStringLiteral("units/backupfolder");
constexpr int kWideWidth = 900; // the screen's own width from which the rows turn into a table

} // namespace

TfraAllUnits::TfraAllUnits(TAllUnitsNeeds needs, QWidget* parent) : QWidget(parent), FNeeds(std::move(needs)) {
    setObjectName(QStringLiteral("fraAllUnits"));
    // The passwords go into the context before either fleet is made from it.
    FNeeds.context.passwords = fleet::VaultPasswords(FNeeds.vault);
    // Separate runners let a check and a user action each keep their own run and row numbering;
    // Busy counts either one.
    FStatus = std::make_unique<TUnitFleet>(FNeeds.context);
    FAction = std::make_unique<TUnitFleet>(FNeeds.context);
    if (FNeeds.context.settings) {
        // Both runners take the same limit from the settings; without settings they keep their own
        // default.
        FStatus->SetMaxAtOnce(fleet::AtOnceFromSettings(*FNeeds.context.settings));
        FAction->SetMaxAtOnce(fleet::AtOnceFromSettings(*FNeeds.context.settings));
    }
    connect(FStatus.get(), &TUnitFleet::rowStage, this, &TfraAllUnits::statusStage);
    connect(FStatus.get(), &TUnitFleet::rowFinished, this, &TfraAllUnits::statusFinished);
    connect(FStatus.get(), &TUnitFleet::allFinished, this, &TfraAllUnits::runDone);
    connect(FAction.get(), &TUnitFleet::rowFinished, this, &TfraAllUnits::actionFinished);
    connect(FAction.get(), &TUnitFleet::allFinished, this, [this] {
        runDone();
        Refresh(); // the rows show what the action left, and the units added meanwhile
    });
    tmrRefresh = new QTimer(this);
    tmrRefresh->setObjectName(QStringLiteral("tmrRefreshUnits"));
    // The timer is started only in showEvent, and is stopped by hideEvent and by ShowFixed.
    tmrRefresh->setInterval(kRefreshMs);
    connect(tmrRefresh, &QTimer::timeout, this, &TfraAllUnits::checkNow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FHeader = new THeaderBar(QStringLiteral("btReturnAllUnits"), QStringLiteral("lbAllUnits"));
    QToolButton* btAddUnit =
        FHeader->AddRightButton(QStringLiteral("btAddUnit"), zel::ui::NamedIcon(QStringLiteral("add")));
    connect(FHeader->LeftButton(), &QToolButton::clicked, this, &TfraAllUnits::back);
    connect(btAddUnit, &QToolButton::clicked, this, &TfraAllUnits::openAddForm);
    layout->addWidget(FHeader);
    pbUnits = new QProgressBar;
    pbUnits->setObjectName(QStringLiteral("pbUnits"));
    pbUnits->setTextVisible(false);
    pbUnits->setFixedHeight(4);
    // The bar keeps its room when hidden, so the rows do not jump as checks start and end.
    QSizePolicy keepRoom = pbUnits->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    pbUnits->setSizePolicy(keepRoom);
    pbUnits->hide();
    layout->addWidget(pbUnits);
    FPages = new QStackedWidget;
    pnList = buildList();
    pnAdd = buildAddForm();
    pnPassword = buildPasswordForm();
    // Page order is list, add, password; back() treats any page other than the list as a sub-page
    // to leave first.
    for (QWidget* page : {pnList, pnAdd, pnPassword})
        FPages->addWidget(page);
    layout->addWidget(FPages, 1);
    // The texts are set here and again on every show, so a language changed in the meantime
    // appears on the next visit.
    showTexts();
}

TfraAllUnits::~TfraAllUnits() {
    // The jobs go first, before the rows that they report to.
    FCancelling = true;
    FStatus.reset();
    FAction.reset();
}

QPushButton* TfraAllUnits::newButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    // The caption is kept untranslated; showTexts translates each non-empty one, so a button with
    // an empty caption keeps whatever else it shows.
    button->setProperty("caption", caption);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* TfraAllUnits::buildList() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnUnitList"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout;
    ckAllUnits = new QCheckBox;
    ckAllUnits->setObjectName(QStringLiteral("ckAllUnits"));
    // clicked fires on a user click and not on setCheckState, so ticksChanged setting the box
    // never loops back into tickAllChanged.
    connect(ckAllUnits, &QCheckBox::clicked, this, &TfraAllUnits::tickAllChanged);
    top->addWidget(ckAllUnits);
    lbSummary = new QLabel;
    lbSummary->setObjectName(QStringLiteral("lbUnitsSummary"));
    lbSummary->setProperty("role", "note");
    lbSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(lbSummary, 1);
    layout->addLayout(top);
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("pnUnitRows"));
    FRowsLayout = new QVBoxLayout(rows);
    FRowsLayout->setContentsMargins(0, 0, 0, 0);
    FRowsLayout->setSpacing(2);
    lbNoUnits = new QLabel;
    lbNoUnits->setObjectName(QStringLiteral("lbNoUnits"));
    lbNoUnits->setProperty("role", "hint");
    lbNoUnits->setWordWrap(true);
    lbNoUnits->setAlignment(Qt::AlignCenter);
    FRowsLayout->addWidget(lbNoUnits);
    // The "no units" hint and the stretch stay last, because relist inserts each row at index
    // FRows.size(), which puts it above them.
    FRowsLayout->addStretch(1);
    FScroll = zel::ui::NewVerticalScrollArea(QStringLiteral("sbUnits"), rows);
    layout->addWidget(FScroll, 1);
    layout->addWidget(buildActions());
    return page;
}

QWidget* TfraAllUnits::buildActions() {
    auto* actions = new QWidget;
    actions->setObjectName(QStringLiteral("pnUnitActions"));
    auto* layout = new QVBoxLayout(actions);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(6);
    auto* first = new QHBoxLayout;
    btBackup = newButton(QStringLiteral("btBackupUnits"), zelr::Text("Fazer backup"));
    btSetClock = newButton(QStringLiteral("btSetUnitClocks"), zelr::Text("Acertar relógio"));
    // Narrow, the three do not fit with their words: switching off shows its sign (and says its name).
    btOff = newButton(QStringLiteral("btUnitsOff"), {});
    zel::ui::MarkButton(btOff, zel::ui::ButtonKind::Destructive);
    for (QPushButton* button : {btBackup, btSetClock, btOff})
        first->addWidget(button);
    layout->addLayout(first);
    auto* second = new QHBoxLayout;
    cbScene = new QComboBox;
    cbScene->setObjectName(QStringLiteral("cbUnitScene"));
    // Editable with NoInsert: any scene name or number can be typed without the typed text being
    // added to the list.
    cbScene->setEditable(true);
    cbScene->setInsertPolicy(QComboBox::NoInsert);
    second->addWidget(cbScene, 1);
    btPlay = newButton(QStringLiteral("btPlayUnitsScene"), zelr::Text("Tocar cena"));
    second->addWidget(btPlay);
    layout->addLayout(second);
    connect(btBackup, &QPushButton::clicked, this, &TfraAllUnits::backup);
    connect(btSetClock, &QPushButton::clicked, this, &TfraAllUnits::setClocks);
    connect(btOff, &QPushButton::clicked, this, &TfraAllUnits::switchOff);
    connect(btPlay, &QPushButton::clicked, this, &TfraAllUnits::playScene);
    return actions;
}

void TfraAllUnits::showTexts() {
    const TLang& lang = FNeeds.lang;
    FHeader->Title()->setText(lang(zelr::Text("Todos os ZEL")));
    FHeader->SetBackHelp(lang(zelr::Text("Voltar")));
    // The add button is found by object name because only the constructor holds a pointer to it.
    THeaderBar::SetHelp(findChild<QToolButton*>(QStringLiteral("btAddUnit")), lang(zelr::Text("Adicionar ZEL")));
    ckAllUnits->setText(lang(zelr::Text("Selecionar todos")));
    lbNoUnits->setText(lang(zelr::Text("Nenhum ZEL conhecido ainda. Cada ZEL conectado entra nesta lista; "
                                       "outros podem ser adicionados pelo botão +.")));
    cbScene->lineEdit()->setPlaceholderText(lang(zelr::Text("Cena (nome ou número)")));
    // The keys reach the combo's own text field: it is named as the combo is.
    cbScene->setAccessibleName(lang(zelr::Text("Cena a tocar")));
    cbScene->lineEdit()->setAccessibleName(cbScene->accessibleName());
    pbUnits->setAccessibleName(lang(zelr::Text("Verificando os ZEL")));
    // Every push button under this screen that has a caption property is translated here.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (const QString caption = button->property("caption").toString(); !caption.isEmpty())
            button->setText(lang(caption));
    zel::ui::ShowAsIcon(btOff, QStringLiteral("power"), lang(zelr::Text("Desligar")));
    lbAddCaption->setText(lang(zelr::Text("Endereço IP ou Orvanta ZEL ID")));
    edAddUnit->setPlaceholderText(lang(zelr::Text("ex.:")) + QStringLiteral(" 192.168.0.10, a123456789"));
    lbAddPasswordCaption->setText(lang(zelr::Text("Senha")));
    // The fields are read out by their captions.
    edAddUnit->setAccessibleName(lbAddCaption->text());
    edAddPassword->setAccessibleName(lbAddPasswordCaption->text());
    edUnitPassword->setAccessibleName(lbAddPasswordCaption->text());
    for (TUnitRow* row : std::as_const(FRows))
        row->ShowTexts();
}

void TfraAllUnits::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showTexts();
    arrange();
    // In fixed mode the rows show the results they were given: no relisting and no timer.
    if (FFixed)
        return;
    Refresh();
    tmrRefresh->start();
}

void TfraAllUnits::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    tmrRefresh->stop();
    // Nobody looks at the rows: the checks stop; an action the user started goes on.
    cancelStatus();
}

void TfraAllUnits::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void TfraAllUnits::arrange() {
    const bool wide = width() >= kWideWidth;
    // The column titles are made on the first call and inserted at index 1 of the list page,
    // between the tick-all bar and the scroll area.
    if (!FColumnTitles) {
        FColumnTitles = NewColumnTitles(FNeeds.lang);
        static_cast<QVBoxLayout*>(pnList->layout())->insertWidget(1, FColumnTitles);
    }
    FColumnTitles->setVisible(wide && !FRows.isEmpty());
    // Rows are told only when the width crosses kWideWidth; a row made later takes FWide when it
    // is built.
    if (wide == FWide)
        return;
    FWide = wide;
    for (TUnitRow* row : std::as_const(FRows))
        row->SetWide(wide);
}

bool TfraAllUnits::Busy() const { return FStatus->IsRunning() || FAction->IsRunning(); }

void TfraAllUnits::Refresh() {
    FFixed = false;
    // FFixed is cleared even when busy. Rebuilding is skipped then, because a running fleet
    // reports by row index into the rows it started with.
    if (Busy())
        return;
    relist();
    checkNow();
}

const history::THistoryStore* TfraAllUnits::historyStore() const { return FNeeds.store ? FNeeds.store() : nullptr; }

void TfraAllUnits::relist() {
    QList<TKnownUnit> units;
    // Without settings the list stays empty, and every existing row goes.
    if (FNeeds.context.settings)
        units = fleet::KnownUnits(historyStore(), *FNeeds.context.settings);
    // The old rows leave FRows but stay alive until the new rows have taken over from them; they
    // are deleted after the loop.
    const QList<TUnitRow*> before = std::exchange(FRows, {});
    const TUnitRow* focusedRow = nullptr; // the keys stay on the same unit's row
    bool focusKept = false;
    // The focused row is found before any row is deleted, while the focus widget still exists.
    for (const TUnitRow* old : before)
        if (old->isAncestorOf(QApplication::focusWidget()))
            focusedRow = old;
    for (const TKnownUnit& unit : units) {
        auto* row = new TUnitRow(unit, FNeeds.lang);
        row->SetWide(FWide);
        for (const TUnitRow* old : before)
            if (old->SameUnit(unit)) {
                // When the taken-over row held the focus, the keys go to the new row's tick box.
                row->TakeOver(*old);
                if (old == focusedRow) {
                    row->TickBox()->setFocus(Qt::OtherFocusReason);
                    focusKept = true;
                }
            }
        connect(row, &TUnitRow::tickedChanged, this, &TfraAllUnits::ticksChanged);
        // unit is captured by value, so the lambda still names its unit whatever happens to the
        // list afterwards.
        connect(row, &TUnitRow::passwordAsked, this, [this, unit] { openPasswordForm(unit); });
        connect(row, &TUnitRow::removeAsked, this, [this, unit] { removeUnit(unit); });
        FRowsLayout->insertWidget(int(FRows.size()), row);
        FRows << row;
    }
    qDeleteAll(before);
    // If the focused unit is no longer listed, focus moves into the list page instead of being
    // lost with the deleted row.
    if (focusedRow && !focusKept)
        zel::ui::FocusInto(pnList);
    // The tab order is set on the next turn of the event loop, and only while the list page is
    // visible.
    orderTabSoon();
    lbNoUnits->setVisible(FRows.isEmpty());
    fillSceneNames();
    // Rows changed, so the tick-all state and the action buttons are worked out again.
    ticksChanged();
    arrange();
}

// The names of the scenes of every unit's newest version in the history, each once.
void TfraAllUnits::fillSceneNames() {
    // The typed text is saved because clear() also empties the editable combo's text; it is put
    // back afterwards.
    const QString typed = cbScene->currentText();
    std::set<QString> names;
    const history::THistoryStore* store = historyStore();
    if (store && store->IsOpen())
        for (const TUnitRow* row : std::as_const(FRows)) {
            // The first entry is the version the scene list reads; a unit with no versions adds no
            // names.
            const QList<history::TVersionEntry> versions = store->Versions(row->Unit().zelId);
            if (versions.isEmpty())
                continue;
            // A version whose image does not load adds nothing; std::set sorts the names and keeps
            // each once.
            if (const std::unique_ptr<ZELDATA> image = store->LoadImage(versions.first().id))
                for (const ZELSCENE& scene : image->ZELScenes)
                    if (isUsed(scene))
                        names.insert(ReadFixedText(scene.Name));
        }
    cbScene->clear();
    for (const QString& name : names)
        if (!name.trimmed().isEmpty())
            cbScene->addItem(name);
    cbScene->setCurrentText(typed);
}

void TfraAllUnits::ShowFixed(const QList<TKnownUnit>& units, const QList<TJobResult>& results) {
    // The checks and the timer stop first, so no status report lands on rows about to be deleted.
    cancelStatus();
    tmrRefresh->stop();
    FFixed = true;
    qDeleteAll(FRows);
    FRows.clear();
    for (int i = 0; i < units.size(); ++i) {
        auto* row = new TUnitRow(units[i], FNeeds.lang);
        row->SetWide(FWide);
        // Results are matched to units by position; a unit past the end of results shows no
        // status.
        if (i < results.size())
            row->ShowStatus(results[i]);
        // Fixed rows connect only the tick signal, so they offer no password or remove action.
        connect(row, &TUnitRow::tickedChanged, this, &TfraAllUnits::ticksChanged);
        FRowsLayout->insertWidget(i, row);
        FRows << row;
    }
    lbNoUnits->setVisible(FRows.isEmpty());
    arrange();
    orderTabSoon();
}

void TfraAllUnits::orderTabSoon() {
    QTimer::singleShot(0, this, [this] {
        if (pnList->isVisible())
            zel::ui::OrderTabThrough({this});
    });
}

// --- Ticks ---------------------------------------------------------------------------------------

void TfraAllUnits::tickAllChanged(bool ticked) {
    for (TUnitRow* row : std::as_const(FRows))
        row->SetTicked(ticked);
    ticksChanged();
}

void TfraAllUnits::ticksChanged() {
    const int ticked = int(tickedRows().size());
    // For example, with 3 rows, 0 ticked gives unchecked, 3 ticked gives checked, and 1 or 2 give
    // partially checked.
    ckAllUnits->setCheckState(ticked == 0              ? Qt::Unchecked
                              : ticked == FRows.size() ? Qt::Checked
                                                       : Qt::PartiallyChecked);
    ckAllUnits->setEnabled(!FRows.isEmpty());
    // Every action needs at least one ticked row.
    for (QPushButton* button : {btBackup, btSetClock, btOff, btPlay})
        button->setEnabled(ticked > 0);
}

QList<TUnitRow*> TfraAllUnits::tickedRows() const {
    QList<TUnitRow*> ticked;
    for (TUnitRow* row : FRows)
        if (row->Ticked())
            ticked << row;
    return ticked;
}

// --- Checking the units --------------------------------------------------------------------------

void TfraAllUnits::checkNow() {
    // Nothing is checked in fixed mode, while either runner works, or while the screen is hidden.
    if (FFixed || Busy() || !isVisible())
        return;
    QList<TKnownUnit> units;
    for (TUnitRow* row : std::as_const(FRows)) {
        units << row->Unit();
        row->ShowBusy(FNeeds.lang(zelr::Text("Verificando…")));
    }
    if (units.isEmpty())
        return;
    // The bar runs from 0 to the unit count and moves one step for each finished row in
    // statusFinished.
    pbUnits->setRange(0, int(units.size()));
    pbUnits->setValue(0);
    pbUnits->show();
    FStatus->Run(units, TJobOrder{});
}

void TfraAllUnits::statusStage(int row, fleet::TUnitJob::TStage stage) {
    // Of the stages, only Waiting is shown; the index test ignores reports for rows that no longer
    // exist.
    if (FCancelling || row >= FRows.size() || stage != fleet::TUnitJob::TStage::Waiting)
        return;
    FRows[row]->ShowBusy(FNeeds.lang(zelr::Text("Na fila")));
}

void TfraAllUnits::statusFinished(int row, const TJobResult& result) {
    if (FCancelling || row >= FRows.size())
        return;
    FRows[row]->ShowStatus(result);
    pbUnits->setValue(pbUnits->value() + 1);
}

void TfraAllUnits::runDone() {
    if (FCancelling)
        return;
    pbUnits->hide();
    int online = 0;
    for (const TUnitRow* row : std::as_const(FRows))
        online += row->LastStatus() && row->LastStatus()->report.online ? 1 : 0;
    lbSummary->setText(FNeeds.lang(zelr::Text("%1 de %2 online")).arg(online).arg(FRows.size()));
}

void TfraAllUnits::cancelStatus() {
    if (!FStatus->IsRunning())
        return;
    // FCancelling is raised only around Cancel, so reports emitted during cancellation are
    // ignored. Afterwards each row shows its last status again, or clears its busy text when it
    // has none.
    FCancelling = true;
    FStatus->Cancel();
    FCancelling = false;
    for (TUnitRow* row : std::as_const(FRows))
        if (row->LastStatus())
            row->ShowStatus(*row->LastStatus());
        else
            row->ShowBusy({});
    // The bar stays while an action runs, because it then shows that action's progress.
    if (!FAction->IsRunning())
        pbUnits->hide();
}

// --- Actions on the ticked units -----------------------------------------------------------------

void TfraAllUnits::runAction(const TJobOrder& order, const QString& actionName) {
    // Only one action runs at a time; a second is refused with a message.
    if (FAction->IsRunning()) {
        FNeeds.messages.ShowMessage(FNeeds.lang(zelr::Text("Aguarde o fim da ação em andamento.")));
        return;
    }
    // One connection per unit: the checks give way to the action, and come back after it.
    cancelStatus();
    // FActionUnits records the ticked units in order, because the runner's row numbers count
    // through this list and not through FRows.
    FActionUnits.clear();
    FActionName = actionName;
    for (TUnitRow* row : tickedRows()) {
        FActionUnits << row->Unit();
        row->ShowBusy(actionName + QStringLiteral("…"));
    }
    pbUnits->setRange(0, int(FActionUnits.size()));
    pbUnits->setValue(0);
    pbUnits->show();
    FAction->Run(FActionUnits, order);
}

void TfraAllUnits::actionFinished(int row, const TJobResult& result) {
    if (FCancelling || row >= FActionUnits.size())
        return;
    // Rows are matched by unit and not by index, since the action's row numbers count only the
    // ticked units.
    for (TUnitRow* unitRow : std::as_const(FRows))
        if (unitRow->SameUnit(FActionUnits[row]))
            unitRow->ShowActionResult(FActionName, result);
    pbUnits->setValue(pbUnits->value() + 1);
}

void TfraAllUnits::backup() {
    const TLang& lang = FNeeds.lang;
    const int count = int(tickedRows().size());
    FNeeds.messages.Choose(
        lang(zelr::Text("Fazer backup dos ZEL marcados no histórico? Cada um pode ir também para um arquivo de "
                        "backup numa pasta.")),
        lang(zelr::Text("%1 ZEL marcados")).arg(count),
        {{lang(zelr::Text("Cancelar")), QStringLiteral("btCancelBackup"), [] {}},
         {lang(zelr::Text("Também em arquivos…")), QStringLiteral("btBackupToFiles"),
          [this, lang] {
              // The last folder used is proposed, and the home folder when none is stored.
              const QString folder =
                  FNeeds.context.settings ? FNeeds.context.settings->value(kBackupFolderKey).toString() : QString();
              FNeeds.fileDialogs.ChooseFolder(this, lang(zelr::Text("Pasta dos arquivos de backup")),
                                              folder.isEmpty() ? QDir::homePath() : folder,
                                              [this](const QString& chosen) { backupInto(chosen); });
          }},
         {lang(zelr::Text("Só no histórico")), QStringLiteral("btBackupToHistory"), [this] { backupInto({}); }}},
        0);
}

void TfraAllUnits::backupInto(const QString& folder) {
    // An empty folder means the backup goes only to the history, and then nothing is stored.
    if (!folder.isEmpty() && FNeeds.context.settings)
        FNeeds.context.settings->setValue(kBackupFolderKey, folder); // proposed again next time
    TJobOrder order;
    order.action = TAction::Backup;
    // The folder is made absolute and ends in '/', so a chosen "C:/Backups" becomes "C:/Backups/";
    // empty stays empty.
    order.backupFolder = folder.isEmpty() ? QString() : QDir(folder).absolutePath() + QLatin1Char('/');
    runAction(order, FNeeds.lang(zelr::Text("Backup")));
}

void TfraAllUnits::setClocks() {
    TJobOrder order;
    order.action = TAction::SetTime;
    runAction(order, FNeeds.lang(zelr::Text("Relógio")));
}

void TfraAllUnits::switchOff() {
    const TLang& lang = FNeeds.lang;
    // Switching off runs only after confirmation; the count shown is taken when the question is
    // asked.
    FNeeds.messages.Confirm(lang(zelr::Text("Desligar a saída dos ZEL marcados?")),
                            lang(zelr::Text("%1 ZEL marcados")).arg(tickedRows().size()), [this, lang] {
                                TJobOrder order;
                                order.action = TAction::Off;
                                runAction(order, lang(zelr::Text("Desligar")));
                            });
}

void TfraAllUnits::playScene() {
    // The text is sent as typed, trimmed, whether it is a scene name or a number.
    const QString scene = cbScene->currentText().trimmed();
    if (scene.isEmpty()) {
        FNeeds.messages.ShowMessage(FNeeds.lang(zelr::Text("Escolha a cena a tocar, pelo nome ou pelo número.")));
        return;
    }
    TJobOrder order;
    order.action = TAction::Play;
    order.scene = scene;
    runAction(order, FNeeds.lang(zelr::Text("Cena %1")).arg(scene));
}

void TfraAllUnits::back() {
    // From the add or password form, back returns to the list; only from the list does the screen
    // signal leave.
    if (FPages->currentWidget() != pnList) {
        showList();
        return;
    }
    emit leave();
}

void TfraAllUnits::showList() {
    FPages->setCurrentWidget(pnList);
    zel::ui::FocusInto(pnList);
}

} // namespace zel::units
