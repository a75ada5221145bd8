/*
 * Lists one of five tables, chosen by the host's edit state. RefreshList maps the state to a table
 * through TableListOf, adds one line per used slot (icon, name, detail, slot number as tag) and
 * notes the first free slot for Add. A click opens the matching item editor through
 * LeaveEditingThen, prepared for edit, or for insert when Add is used. markOpenEntry highlights
 * the line whose tag equals the open editor's CurrentId. The footer button appears only for
 * fixtures and schedulers and leads to the patch map or the scheduler order.
 */
#include "frameEditList.h"

#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "designedText.h"
#include "editHost.h"
#include "editListTexts.h"
#include "fixedText.h"
#include "footerBar.h"
#include "frameEditItem.h"
#include "headerBar.h"
#include "itemList.h"
#include "uiIcons.h"

#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zel;

namespace {

// Icon numbers passed to ui::ListIcon for the two tables drawn without a picture of their own.
constexpr int kIconFixtureTypes = 7;
constexpr int kIconFixtures = 8;

// The editor of each table's entries.
TAppEditState itemStateOf(TAppEditState listState) {
    switch (listState) {
    case aesListFixtureTypes: return aesItemFixtureTypes;
    case aesListFixtures: return aesItemFixtures;
    case aesListColors: return aesItemColors;
    case aesListScenes: return aesItemScenes;
    case aesListScheduler: return aesItemScheduler;
    // States without an item editor give aesNone, which openEditor treats as nothing to open.
    default: return aesNone;
    }
}

QIcon pictureOf(const QImage& image) { return QIcon(QPixmap::fromImage(image)); }

} // namespace

TfraEditList::TfraEditList(TEditHost& host) : TfraEditListBase(host) {
    setObjectName(QStringLiteral("fraEditList"));
    btAdd = HeaderList->AddRightButton(QStringLiteral("btAdd"), ui::NamedIcon(QStringLiteral("add")), {},
                                       Lang(zelr::Text("Adicionar")));
    btAdd->hide();
    connect(btAdd, &QToolButton::clicked, this, &TfraEditList::btAddClick);

    BottomList = new TFooterBar;
    btAction = BottomList->AddButton(QStringLiteral("btAction"), QString());
    BottomList->hide();
    Body()->addWidget(BottomList);
    connect(btAction, &QPushButton::clicked, this, &TfraEditList::btActionClick);
}

template <typename Record, int N, typename AddLine>
void TfraEditList::fillTable(const Record (&table)[N], AddLine addLine) {
    for (int slot = 0; slot < N; ++slot) {
        if (isUsed(table[slot]))
            addLine(slot, table[slot]);
        else if (FFirstIdForInsert < 0)
            FFirstIdForInsert = slot;
    }
}

void TfraEditList::RefreshList() {
    // Hidden first, then shown again only by fillFixtures and fillSchedulers.
    BottomList->hide();
    lst->setUpdatesEnabled(false);
    lst->clear();
    // Must be reset before filling, or fillTable would keep a free slot found in an earlier table.
    FFirstIdForInsert = -1;
    // Remembers which table is listed, so ShowBeside can skip a rebuild when the state still maps
    // to the same table.
    FShownTable = TableListOf(Host().AppEditState());
    switch (FShownTable) {
    case aesListFixtureTypes: fillFixtureTypes(); break;
    case aesListFixtures: fillFixtures(); break;
    case aesListColors: fillColors(); break;
    case aesListScenes: fillScenes(); break;
    case aesListScheduler: fillSchedulers(); break;
    default: break;
    }
    lst->setUpdatesEnabled(true);
    // Add is offered only when the table has a free slot.
    btAdd->setVisible(FFirstIdForInsert >= 0);
    markOpenEntry();
}

// Rebuilds only when the current state maps to a different table; otherwise it only marks the open
// entry again.
void TfraEditList::ShowBeside() {
    if (FShownTable != TableListOf(Host().AppEditState()))
        RefreshList();
    else
        markOpenEntry();
}

void TfraEditList::markOpenEntry() {
    lst->clearSelection();
    // While the list itself is the current state, no editor is open and no line stays marked.
    if (Host().AppEditState() == FShownTable)
        return;
    auto* editor = qobject_cast<TfraEditItem*>(Host().Screens().ForState(itemStateOf(FShownTable)));
    if (!editor)
        return;
    const QString tag = QString::number(editor->CurrentId());
    for (int row = 0; row < lst->count(); ++row)
        if (TItemList::Tag(lst->item(row)) == tag) {
            lst->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            lst->scrollToItem(lst->item(row));
            return;
        }
}

void TfraEditList::fillFixtureTypes() {
    SetTitle(Lang(zelr::Text("Tipos de luminárias")));
    fillTable(Host().Data().Data.ZELFixtureTypes, [this](int slot, const ZELFIXTURETYPE& t) {
        lst->AddItem(ui::ListIcon(kIconFixtureTypes), ReadFixedText(t.Channels),
                     editors::FixtureTypeDetail(Host().Language(), t), QString::number(slot));
    });
}

void TfraEditList::fillFixtures() {
    SetTitle(Lang(zelr::Text("Luminárias")));
    fillTable(Host().Data().Data.ZELFixtures, [this](int slot, const ZELFIXTURE& f) {
        lst->AddItem(ui::ListIcon(kIconFixtures), ReadFixedText(f.Name), editors::FixtureDetail(f),
                     QString::number(slot));
    });
    btAction->setText(Lang(zelr::Text("Mapa DMX")));
    BottomList->show();
}

void TfraEditList::fillColors() {
    SetTitle(Lang(zelr::Text("Cores")));
    fillTable(Host().Data().Data.ZELColors, [this](int slot, const ZELCOLOR& c) {
        lst->AddItem(pictureOf(CreateColorBitmap(Host().Data(), slot)), ReadFixedText(c.Name), editors::ColorDetail(c),
                     QString::number(slot));
    });
}

void TfraEditList::fillScenes() {
    SetTitle(Lang(zelr::Text("Cenas")));
    fillTable(Host().Data().Data.ZELScenes, [this](int slot, const ZELSCENE& s) {
        lst->AddItem(pictureOf(zel::CreateColorBitmapForScene(Host().Data(), slot)), ReadFixedText(s.Name),
                     editors::SceneDetail(s), QString::number(slot));
    });
}

void TfraEditList::fillSchedulers() {
    SetTitle(Lang(zelr::Text("Agendamentos")));
    fillTable(Host().Data().Data.ZELSchedulers, [this](int slot, const ZELSCHEDULER& s) {
        lst->AddItem(editors::SchedulePicture(Host().Data(), s), ReadFixedText(s.Name),
                     editors::ScheduleText(Host().Language(), Host().Data().Data, s), QString::number(slot));
    });
    btAction->setText(Lang(zelr::Text("Alterar ordem dos agendamentos")));
    BottomList->show();
}

void TfraEditList::openEditor(int id, bool insert) {
    const TAppEditState target = itemStateOf(Host().AppEditState());
    if (target == aesNone)
        return;
    // The state is set first, and the editor is prepared only if the host actually switched to it.
    Host().SetAppEditState(target);
    // Editors still to come leave the list on the page; then there is nothing to prepare.
    auto* editor = qobject_cast<TfraEditItem*>(Host().FrameEdit());
    if (!editor || Host().AppEditState() != target)
        return;
    if (insert)
        editor->PrepareForInsert(id);
    else
        editor->PrepareForEdit(id);
    markOpenEntry();
}

// Beside an open editor (a wide window), the editor is left first, asking about its changes.
void TfraEditList::lstItemClick(QListWidgetItem* item) {
    if (!item)
        return;
    bool ok = false;
    // A tag that is not a number opens slot 0.
    const int id = TItemList::Tag(item).toInt(&ok);
    // openEditor runs only once the host allows editing to be left.
    Host().LeaveEditingThen([this, id = ok ? id : 0] { openEditor(id, false); });
    // Until the editor is left, the line marked is the entry it shows.
    markOpenEntry();
}

void TfraEditList::btAddClick() {
    Host().LeaveEditingThen([this] {
        // The free slot is read when the callback runs, not at the click.
        if (FFirstIdForInsert >= 0)
            openEditor(FFirstIdForInsert, true);
    });
}

void TfraEditList::btActionClick() {
    Host().LeaveEditingThen([this] {
        // Only the two tables with a footer button have a target; other states do nothing.
        if (Host().AppEditState() == aesListScheduler)
            Host().SetAppEditState(aesItemSchedulerOrder);
        else if (Host().AppEditState() == aesListFixtures)
            Host().SetAppEditState(aesPatchMap);
    });
}

// Returns to the menu state whichever table is shown.
void TfraEditList::btReturnClick() { Host().SetAppEditState(aesMenu2); }
