/*
 * Edits the scheduler order on the local copy FLocalSchedulers. Entered calls InitializeForm,
 * which copies the image's table, lists the used slots and starts undo. The up and down buttons
 * swap two schedulers in the copy through RecordChange, which records an undo step. Save copies
 * the whole copy back into the image inside SendEdit, or simply leaves when no byte differs. An
 * undo snapshot is the copy's raw bytes plus one byte for the selected line, and cancel goes
 * through LeaveAsking.
 */
#include "frameEditItemSchedulerOrder.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editListTexts.h"
#include "editUndo.h"
#include "fixedText.h"
#include "footerBar.h"
#include "frameEditItemScheduler.h"
#include "headerBar.h"
#include "itemList.h"
#include "keyboardNavigation.h"
#include "uiIcons.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace zel;

namespace {
constexpr int kListIconSize = 40;
} // namespace

TfraEditItemSchedulerOrder::TfraEditItemSchedulerOrder(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditItemSchedulerOrder"));
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Ordem dos agendamentos")));
    btCancel = HeaderList->LeftButton();
    EnableUndo(*HeaderList);
    btSave = HeaderList->AddRightButton(QStringLiteral("btSave"), QIcon(), Lang(zelr::Text("Salvar")));
    zel::ui::MarkButton(btSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Save);
    auto* body = NewPageColumn(HeaderList);

    lst = new TItemList;
    lst->setObjectName(QStringLiteral("lst"));
    lst->setAccessibleName(HeaderList->Title()->text());
    lst->setIconSize({kListIconSize, kListIconSize});
    body->addWidget(lst, 1);

    auto* footer = new TFooterBar;
    btDown = footer->AddButton(QStringLiteral("btDown"), Lang(zelr::Text("Abaixo (menos prioridade)")));
    footer->AddStretch();
    btUp = footer->AddButton(QStringLiteral("btUp"), Lang(zelr::Text("Acima (mais prioridade)")));
    btDown->setEnabled(false);
    btUp->setEnabled(false);
    body->addWidget(footer);

    connect(btCancel, &QToolButton::clicked, this, &TfraEditItemSchedulerOrder::btCancelClick);
    connect(btSave, &QToolButton::clicked, this, &TfraEditItemSchedulerOrder::btSaveClick);
    connect(btUp, &QPushButton::clicked, this, &TfraEditItemSchedulerOrder::btUpClick);
    connect(btDown, &QPushButton::clicked, this, &TfraEditItemSchedulerOrder::btDownClick);
    connect(lst, &QListWidget::itemSelectionChanged, this, &TfraEditItemSchedulerOrder::lstChange);
}

// The copy is taken before RefreshList, since the list is built from the copy and not from the
// image.
void TfraEditItemSchedulerOrder::InitializeForm() {
    std::copy(std::begin(Host().Data().Data.ZELSchedulers), std::end(Host().Data().Data.ZELSchedulers),
              std::begin(FLocalSchedulers));
    RefreshList();
    Undo()->Start();
}

QByteArray TfraEditItemSchedulerOrder::UndoState() const {
    QByteArray state(reinterpret_cast<const char*>(FLocalSchedulers), sizeof FLocalSchedulers);
    state.append(char(selectedLine() + 1));
    return state;
}

void TfraEditItemSchedulerOrder::RestoreUndoState(const QByteArray& state) {
    // Only a snapshot of exactly the table size plus the one line byte is accepted.
    if (state.size() != int(sizeof FLocalSchedulers) + 1)
        return;
    std::memcpy(FLocalSchedulers, state.constData(), sizeof FLocalSchedulers);
    RefreshList();
    lst->setCurrentRow(int(state.back()) - 1);
}

// Lines are tagged with their slot, which exchangeLines reads; lstChange runs at the end because
// clear drops the selection.
void TfraEditItemSchedulerOrder::RefreshList() {
    lst->setUpdatesEnabled(false);
    lst->clear();
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& s = FLocalSchedulers[slot];
        if (!isUsed(s))
            continue;
        lst->AddItem(editors::SchedulePicture(Host().Data(), s), ReadFixedText(s.Name),
                     editors::ScheduleText(Host().Language(), Host().Data().Data, s), QString::number(slot));
    }
    lst->setUpdatesEnabled(true);
    lstChange();
}

int TfraEditItemSchedulerOrder::selectedLine() const {
    const QList<QListWidgetItem*> selected = lst->selectedItems();
    return selected.isEmpty() ? -1 : lst->row(selected.first());
}

void TfraEditItemSchedulerOrder::lstChange() {
    const int line = selectedLine();
    // A single line can move nowhere, so both buttons stay off.
    const bool movable = line >= 0 && lst->count() > 1;
    btUp->setEnabled(movable && line > 0);
    btDown->setEnabled(movable && line < lst->count() - 1);
}

void TfraEditItemSchedulerOrder::exchangeLines(int line, int other) {
    // Lines name their slots: in a packed table line i is slot i, and a table with a gap still
    // exchanges the two schedulers the user sees next to each other.
    const int slot = TItemList::Tag(lst->item(line)).toInt();
    const int otherSlot = TItemList::Tag(lst->item(other)).toInt();
    // Whole records are swapped, so each scheduler keeps its own settings and only changes place.
    std::swap(FLocalSchedulers[slot], FLocalSchedulers[otherSlot]);
    RefreshList();
    // Selects the moved scheduler at its new line, so repeated clicks keep moving it.
    lst->setCurrentRow(other);
}

void TfraEditItemSchedulerOrder::btUpClick() {
    const int line = selectedLine();
    // RecordChange receives the step's name and the change itself; the same check as the button
    // state guards against a stale selection.
    if (line > 0)
        RecordChange(Lang(zelr::Text("Ordem alterada")), [this, line] { exchangeLines(line, line - 1); });
}

void TfraEditItemSchedulerOrder::btDownClick() {
    const int line = selectedLine();
    if (line >= 0 && line < lst->count() - 1)
        RecordChange(Lang(zelr::Text("Ordem alterada")), [this, line] { exchangeLines(line, line + 1); });
}

void TfraEditItemSchedulerOrder::btSaveClick() {
    if (!HasUnsavedChanges()) { // nothing to send, and the counter stays
        Host().SetAppEditState(aesListScheduler);
        return;
    }
    // The callback writes the copy into the image and names the scheduler pages as what to send.
    Host().SendEdit(aesListScheduler, [this] {
        ZELSCHEDULER* table = Host().Data().Data.ZELSchedulers;
        std::copy(std::begin(FLocalSchedulers), std::end(FLocalSchedulers), table);
        return TEditPages{zel::kSchedulerPages};
    });
}

bool TfraEditItemSchedulerOrder::HasUnsavedChanges() const {
    // Compares every byte of the table, so a difference in an unused slot also counts as a change.
    return std::memcmp(FLocalSchedulers, Host().Data().Data.ZELSchedulers, sizeof FLocalSchedulers) != 0;
}

QAbstractButton* TfraEditItemSchedulerOrder::SaveButton() const { return btSave; }

void TfraEditItemSchedulerOrder::btCancelClick() {
    // LeaveAsking gets the way back to the scheduler list to run once leaving is settled.
    LeaveAsking([this] { Host().SetAppEditState(aesListScheduler); });
}
