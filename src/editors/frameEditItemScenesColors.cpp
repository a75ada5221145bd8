/*
 * Edits the colour list of one scene part. lst1 lists each colour slot in use, and lst2 mirrors
 * the part's Colors bytes in playing order. EditColors must run first: it stores the scene, step
 * and part indexes and the update callback that every other method uses, fills both lists and
 * starts undo. Each change is made in lst2 first, whether by add, remove, a button, Ctrl+arrow or
 * a drag. writeList then copies lst2's tags back into the image, calls the callback and records
 * one undo step. updateButtons runs after every change and on each selection change, so the
 * buttons always match the selections and the kPartColorCount limit.
 */
#include "frameEditItemScenesColors.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "configReport.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "headerBar.h"
#include "itemList.h"
#include "scenePartTexts.h"
#include "uiIcons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>

using namespace zel;

namespace {
// Swatches are filled at this size, and the list draws the icon scaled down to kListIconSize.
constexpr int kSwatchSize = 256;
constexpr int kListIconSize = 32;
} // namespace

TfraEditItemScenesColors::TfraEditItemScenesColors(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditItemScenesColors"));
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Cores")));
    btCancel = HeaderList->LeftButton();
    EnableUndo(*HeaderList);
    auto* body = NewPageColumn(HeaderList);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(12, 8, 12, 8);
    // Builds a captioned list in its own column; the stretch of 1 makes the two lists share the
    // width equally.
    const auto newColumn = [&](const QString& label, const QString& caption, const QString& name) {
        auto* column = new QVBoxLayout;
        column->addWidget(NewLabel(label, caption, "caption"));
        auto* list = new TItemList;
        list->setObjectName(name);
        list->setIconSize({kListIconSize, kListIconSize});
        column->addWidget(list, 1);
        lists->addLayout(column, 1);
        return list;
    };
    lst1 = newColumn(QStringLiteral("lbColors"), zelr::Text("Cores"), QStringLiteral("lst1"));
    lst2 = newColumn(QStringLiteral("lbSelected"), zelr::Text("Selecionados"), QStringLiteral("lst2"));
    body->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 8);
    btAdd = new QPushButton(Lang(zelr::Text("Adicionar")));
    btAdd->setObjectName(QStringLiteral("btAdd"));
    btRemove = new QPushButton(Lang(zelr::Text("Remover")));
    ui::MarkButton(btRemove, ui::ButtonKind::Destructive);
    btRemove->setObjectName(QStringLiteral("btRemove"));
    // The move buttons show only an icon, so the tooltip and accessible name are the only text
    // they carry.
    const auto newMoveButton = [this](const QString& name, const QString& icon, const QString& help) {
        auto* button = new QPushButton;
        button->setObjectName(name);
        button->setIcon(ui::NamedIcon(icon));
        button->setIconSize({20, 20});
        button->setToolTip(help);
        button->setAccessibleName(help);
        button->setEnabled(false);
        return button;
    };
    btUp = newMoveButton(QStringLiteral("btUp"), QStringLiteral("move-up"), Lang(zelr::Text("Subir")));
    btDown = newMoveButton(QStringLiteral("btDown"), QStringLiteral("move-down"), Lang(zelr::Text("Descer")));
    // All four buttons start disabled; updateButtons, reached through fillPartList in EditColors,
    // sets their real state.
    btAdd->setEnabled(false);
    btRemove->setEnabled(false);
    buttons->addWidget(btAdd);
    buttons->addStretch(1);
    buttons->addWidget(btUp);
    buttons->addWidget(btDown);
    buttons->addStretch(1);
    buttons->addWidget(btRemove);
    body->addLayout(buttons);

    // A line dragged to another place is a move like the buttons'.
    lst2->setDragDropMode(QAbstractItemView::InternalMove);
    lst2->setDefaultDropAction(Qt::MoveAction);
    // A drop inside lst2 leaves the model in the new order, so writing lst2 back is enough to
    // store the move.
    connect(lst2->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        writeList(Lang(zelr::Text("Cor movida")));
        updateButtons();
    });
    // Ctrl+Up and Ctrl+Down move the chosen line, before the list takes them for its cursor.
    lst2->installEventFilter(this);

    connect(btCancel, &QToolButton::clicked, this, &TfraEditItemScenesColors::btCancelClick);
    connect(btAdd, &QPushButton::clicked, this, &TfraEditItemScenesColors::btAddClick);
    connect(btRemove, &QPushButton::clicked, this, &TfraEditItemScenesColors::btRemoveClick);
    connect(btUp, &QPushButton::clicked, this, &TfraEditItemScenesColors::btUpClick);
    connect(btDown, &QPushButton::clicked, this, &TfraEditItemScenesColors::btDownClick);
    connect(lst1, &QListWidget::itemSelectionChanged, this, &TfraEditItemScenesColors::updateButtons);
    connect(lst2, &QListWidget::itemSelectionChanged, this, &TfraEditItemScenesColors::updateButtons);
    // A double-click has already selected the clicked line, which is the line btAddClick and
    // btRemoveClick act on.
    connect(lst1, &QListWidget::itemDoubleClicked, this, &TfraEditItemScenesColors::btAddClick);
    connect(lst2, &QListWidget::itemDoubleClicked, this, &TfraEditItemScenesColors::btRemoveClick);
}

// The item's tag is the colour id as decimal text, which writeList and btAddClick turn back into a
// number; colour 5 gets the tag "5".
void TfraEditItemScenesColors::addColorLine(TItemList* list, int colorId) {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    QColor color = zel::GetRGBColor(Host().Data(), colorId);
    // The swatch is made opaque whatever alpha the stored colour has.
    color.setAlpha(255);
    swatch.fill(color);
    list->AddItem(QIcon(swatch), ReadFixedText(Host().Data().Data.ZELColors[colorId].Name), QString(),
                  QString::number(colorId));
}

// Undo starts only after the lists are filled, so the part's current Colors bytes become the
// baseline the user can return to.
void TfraEditItemScenesColors::EditColors(int scene, int step, int part, std::function<void()> onUpdate) {
    FScene = scene;
    FStep = step;
    FPart = part;
    FOnUpdate = std::move(onUpdate);
    const ZELDATA& d = Host().Data().Data;
    lst1->clear();
    for (int c = 0; c < kColorCount; ++c)
        if (ColorSlotInUse(d, c))
            addColorLine(lst1, c);
    fillPartList();
    Undo()->Start();
}

void TfraEditItemScenesColors::fillPartList() {
    const ZELDATA& d = Host().Data().Data;
    lst2->clear();
    const ZELSCENEPART& edited = d.ZELScenes[FScene].Steps[FStep].Parts[FPart];
    // Only PlayedPartColors entries are shown, not the whole kPartColorCount array, so unplayed
    // trailing entries never appear as lines.
    for (int i = 0; i < zelconfig::PlayedPartColors(d, edited); ++i)
        addColorLine(lst2, edited.Colors[i]);
    updateButtons();
}

// The snapshot is the kPartColorCount raw bytes of the edited part's Colors.
QByteArray TfraEditItemScenesColors::UndoState() const {
    const Byte* colors = Host().Data().Data.ZELScenes[FScene].Steps[FStep].Parts[FPart].Colors;
    return QByteArray(reinterpret_cast<const char*>(colors), kPartColorCount);
}

void TfraEditItemScenesColors::RestoreUndoState(const QByteArray& state) {
    // A snapshot of any other length is ignored and the image is left unchanged.
    if (state.size() != kPartColorCount)
        return;
    std::memcpy(Host().Data().Data.ZELScenes[FScene].Steps[FStep].Parts[FPart].Colors, state.constData(),
                kPartColorCount);
    fillPartList();
    // The scenes editor shows the part again, on the unit too, as after the change itself.
    if (FOnUpdate)
        FOnUpdate();
}

void TfraEditItemScenesColors::updateButtons() {
    // Adding needs a colour chosen in lst1 and room in lst2, that is, fewer than kPartColorCount
    // lines.
    btAdd->setEnabled(!lst1->selectedItems().isEmpty() && lst2->count() < kPartColorCount);
    const QList<QListWidgetItem*> chosen = lst2->selectedItems();
    btRemove->setEnabled(!chosen.isEmpty());
    // Uses the row of the first selected line, or -1 if none. With 3 lines, row 0 enables only
    // Down, row 2 only Up, and row 1 both.
    const int row = chosen.isEmpty() ? -1 : lst2->row(chosen.first());
    btUp->setEnabled(row > 0);
    btDown->setEnabled(row >= 0 && row < lst2->count() - 1);
}

bool TfraEditItemScenesColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lst2 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl with no other modifier counts. Returning true consumes the key, so the list
        // does not also move its cursor.
        if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveSelected(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return TfraEdit::eventFilter(watched, event);
}

void TfraEditItemScenesColors::moveSelected(int places) {
    const QList<QListWidgetItem*> selected = lst2->selectedItems();
    if (selected.isEmpty())
        return;
    const int from = lst2->row(selected.first());
    const int to = from + places;
    // A move past either end does nothing; for example, row 0 moved by -1 gives -1.
    if (to < 0 || to >= lst2->count())
        return;
    // The line keeps its selection, so it can be moved on at once.
    QListWidgetItem* line = lst2->takeItem(from);
    // The row index is applied to the list after takeItem has shortened it. For A,B,C with B moved
    // down, from 1 to 2: take gives A,C, and inserting at 2 gives A,C,B.
    lst2->insertItem(to, line);
    lst2->setCurrentItem(line);
    writeList(Lang(zelr::Text("Cor movida")));
    updateButtons();
}

// Writes all kPartColorCount bytes and fills the rows past the last line with kNoColor. Lines
// tagged 4, 4, 9 give 4, 4, 9, kNoColor and so on. The undo step is recorded after the write, so
// it holds the new bytes.
void TfraEditItemScenesColors::writeList(const QString& step) {
    Byte* colors = Host().Data().Data.ZELScenes[FScene].Steps[FStep].Parts[FPart].Colors;
    for (int i = 0; i < kPartColorCount; ++i)
        colors[i] = i < lst2->count() ? Byte(TItemList::Tag(lst2->item(i)).toInt()) : kNoColor;
    if (FOnUpdate)
        FOnUpdate();
    Undo()->RecordCurrent(step);
}

void TfraEditItemScenesColors::btAddClick() {
    const QList<QListWidgetItem*> selected = lst1->selectedItems();
    // Repeats the button's checks because a double-click reaches this without the button being
    // enabled; the colour is appended, and a colour already present may be added again.
    if (selected.isEmpty() || lst2->count() >= kPartColorCount)
        return;
    addColorLine(lst2, TItemList::Tag(selected.first()).toInt());
    writeList(Lang(zelr::Text("Cor adicionada")));
    updateButtons();
}

void TfraEditItemScenesColors::btRemoveClick() {
    const QList<QListWidgetItem*> selected = lst2->selectedItems();
    if (selected.isEmpty())
        return;
    // takeItem hands the item over to the caller, so it is deleted here.
    delete lst2->takeItem(lst2->row(selected.first()));
    writeList(Lang(zelr::Text("Cor removida")));
    updateButtons();
}

// Every change is already in the image, so leaving just returns to the scenes editor.
void TfraEditItemScenesColors::btCancelClick() { Host().SetAppEditState(aesItemScenes); }
