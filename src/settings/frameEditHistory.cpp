/*
 * Lists the stored versions of one unit's configuration from the history store and opens the
 * chosen one in the version screen. When connected, the unit is the one being edited and the unit
 * combo is hidden. Offline, the combo lists every unit the store knows, and choosing one refills
 * the list. Each item is tagged with its version id, and an id above zero is what enables opening.
 */
#include "frameEditHistory.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "dateTimeText.h"
#include "designedText.h"
#include "editHost.h"
#include "elidedComboBox.h"
#include "emptyState.h"
#include "frameEditHistoryVersion.h"
#include "historyRecorder.h"
#include "historyTexts.h"
#include "itemList.h"
#include "keyboardNavigation.h"
#include "uLanguage.h"
#include "uiIcons.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zel::history;

namespace {
const QString kNoVersions = zelr::Text("Nenhuma versão deste Orvanta ZEL foi guardada ainda.");
const QString kRoom = zelr::Text("Versões guardadas: %1. O histórico ocupa %2 em disco.");
} // namespace

TfraEditHistory::TfraEditHistory(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditHistory"), zelr::Text("Histórico")) {
    // A version's title or a unit's name may be wider than the window.
    cbUnit = new TElidedComboBox;
    cbUnit->setObjectName(QStringLiteral("cbUnit"));
    cbUnit->setAccessibleName(Lang(zelr::Text("Orvanta ZEL")));
    Body()->addWidget(cbUnit);
    lbRoom = NewLabel(QStringLiteral("lbRoom"), {}, "hint");
    lbRoom->setWordWrap(true);
    Body()->addWidget(lbRoom);
    lst = new TItemList;
    lst->setObjectName(QStringLiteral("lst"));
    lst->setAccessibleName(Lang(zelr::Text("Versões guardadas")));
    zel::ui::OpenItemsWithDefaultButton(lst);
    Body()->addWidget(lst, 1);
    pnEmpty = new TEmptyState(QStringLiteral("pnEmpty"));
    pnEmpty->Cover(lst);
    btOpen = NewButton(QStringLiteral("btOpenVersion"), zelr::Text("Ver versão"));
    zel::ui::MarkButton(btOpen, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btOpen, zel::ui::KeyRole::Default);
    Body()->addWidget(btOpen);

    // activated fires only for a choice the user makes, so filling the combo in fillUnits does not
    // refill the list; Entered calls fillVersions after it.
    connect(cbUnit, &QComboBox::activated, this, &TfraEditHistory::fillVersions);
    connect(lst, &QListWidget::itemSelectionChanged, this, [this] { btOpen->setEnabled(ChosenVersion() > 0); });
    connect(lst, &QListWidget::itemDoubleClicked, this, &TfraEditHistory::btOpenClick);
    connect(btOpen, &QPushButton::clicked, this, &TfraEditHistory::btOpenClick);
}

void TfraEditHistory::Entered() {
    fillUnits();
    fillVersions();
}

QString TfraEditHistory::ShownUnit() const {
    // When connected the combo is hidden and empty, so the connected unit's ID is used instead.
    return Host().EditingOnline() ? Host().Data().ZelID() : cbUnit->currentData().toString();
}

qint64 TfraEditHistory::ChosenVersion() const {
    const QListWidgetItem* item = lst->currentItem();
    // A current item that is not selected counts as no choice and gives 0, as does a tag that is
    // not a number.
    return item && item->isSelected() ? TItemList::Tag(item).toLongLong() : 0;
}

// Offline the open backup's unit comes first when the history knows it; connected there is no choice.
void TfraEditHistory::fillUnits() {
    // Taken before clear(). On first entry it is empty, so the open backup's unit is looked for; a
    // unit the store does not list falls back to the first entry.
    const QString before = cbUnit->currentData().toString();
    cbUnit->clear();
    THistoryStore& store = Host().History().Store();
    cbUnit->setVisible(!Host().EditingOnline() && store.IsOpen());
    if (Host().EditingOnline() || !store.IsOpen())
        return;
    for (const TUnitEntry& unit : store.Units())
        cbUnit->addItem(unit.deviceName.isEmpty() ? unit.zelId : unit.zelId + QStringLiteral(" · ") + unit.deviceName,
                        unit.zelId);
    const int open = cbUnit->findData(before.isEmpty() ? Host().Data().ZelID() : before);
    cbUnit->setCurrentIndex(open >= 0 ? open : 0);
}

void TfraEditHistory::fillVersions() {
    const int chosenRow = lst->currentRow();
    lst->clear();
    THistoryStore& store = Host().History().Store();
    lbRoom->setVisible(store.IsOpen());
    // When the store failed to open, the empty state's text becomes its error and nothing can be
    // opened.
    if (!store.IsOpen()) {
        pnEmpty->SetText(store.OpenError());
        btOpen->setEnabled(false);
        return;
    }
    const QList<TVersionEntry> versions = store.Versions(ShownUnit());
    const QIcon picture = zel::ui::NamedIcon(QStringLiteral("backup"));
    for (const TVersionEntry& v : versions)
        lst->AddItem(picture, zel::editors::VersionTitle(v, Host().Language()),
                     zel::editors::VersionSummary(v, Host().Language()), QString::number(v.id));
    lbRoom->setText(Lang(kRoom).arg(versions.size()).arg(zel::editors::RoomText(store.RoomUsed(), Host().Language())));
    pnEmpty->SetText(Lang(kNoVersions));
    if (lst->count() > 0) {
        // The row chosen before the refill is kept where it still exists: row 5 with three
        // versions becomes row 2, and no earlier row (-1) becomes row 0.
        lst->setCurrentRow(qBound(0, chosenRow, lst->count() - 1));
        // Selected explicitly, because ChosenVersion ignores a current item that is not selected.
        lst->currentItem()->setSelected(true);
    }
    btOpen->setEnabled(ChosenVersion() > 0);
}

void TfraEditHistory::btOpenClick() {
    const qint64 id = ChosenVersion();
    // The version is shown only once the change of screen was accepted.
    if (id > 0 && Host().SetAppEditState(aesHistoryVersion))
        Host().Screen<TfraEditHistoryVersion>().ShowVersion(id);
}
