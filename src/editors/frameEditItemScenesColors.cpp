#include "frameEditItemScenesColors.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "fixedText.h"
#include "frMain.h"
#include "headerBar.h"
#include "itemList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zel;

namespace {
constexpr int kSwatchSize = 256;
constexpr int kListIconSize = 32;

bool colorInUse(const ZELDATA& d, int colorId) {
    return colorId >= 0 && colorId < kColorCount && d.ZELColors[colorId].Name[0] != 0;
}
} // namespace

TfraEditItemScenesColors::TfraEditItemScenesColors(TfrmMain& main) : TfraEdit(main) {
    setObjectName(QStringLiteral("fraEditItemScenesColors"));
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Cores")));
    btCancel = HeaderList->LeftButton();
    auto* body = NewPageColumn(HeaderList);

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(12, 8, 12, 8);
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
    btRemove->setObjectName(QStringLiteral("btRemove"));
    btAdd->setEnabled(false);
    btRemove->setEnabled(false);
    buttons->addWidget(btAdd);
    buttons->addStretch(1);
    buttons->addWidget(btRemove);
    body->addLayout(buttons);

    connect(btCancel, &QToolButton::clicked, this, &TfraEditItemScenesColors::btCancelClick);
    connect(btAdd, &QPushButton::clicked, this, &TfraEditItemScenesColors::btAddClick);
    connect(btRemove, &QPushButton::clicked, this, &TfraEditItemScenesColors::btRemoveClick);
    connect(lst1, &QListWidget::itemSelectionChanged, this, &TfraEditItemScenesColors::updateButtons);
    connect(lst2, &QListWidget::itemSelectionChanged, this, &TfraEditItemScenesColors::updateButtons);
    connect(lst1, &QListWidget::itemDoubleClicked, this, &TfraEditItemScenesColors::btAddClick);
    connect(lst2, &QListWidget::itemDoubleClicked, this, &TfraEditItemScenesColors::btRemoveClick);
}

void TfraEditItemScenesColors::addColorLine(TItemList* list, int colorId) {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    QColor color = Main().GetRGBColor(colorId);
    color.setAlpha(255);
    swatch.fill(color);
    list->AddItem(QIcon(swatch), ReadFixedText(Main().Data().Data.ZELColors[colorId].Name), QString(),
                  QString::number(colorId));
}

void TfraEditItemScenesColors::EditColors(int scene, int step, int part, std::function<void()> onUpdate) {
    FScene = scene;
    FStep = step;
    FPart = part;
    FOnUpdate = std::move(onUpdate);
    const ZELDATA& d = Main().Data().Data;
    lst1->clear();
    lst2->clear();
    for (int c = 0; c < kColorCount; ++c)
        if (colorInUse(d, c))
            addColorLine(lst1, c);
    // The list ends at its first empty entry, or at a colour that has been deleted since.
    for (Byte c : d.ZELScenes[scene].Steps[step].Parts[part].Colors) {
        if (!colorInUse(d, c))
            break;
        addColorLine(lst2, c);
    }
    updateButtons();
}

void TfraEditItemScenesColors::updateButtons() {
    btAdd->setEnabled(!lst1->selectedItems().isEmpty() && lst2->count() < kPartColorCount);
    btRemove->setEnabled(!lst2->selectedItems().isEmpty());
}

void TfraEditItemScenesColors::writeList() {
    Byte* colors = Main().Data().Data.ZELScenes[FScene].Steps[FStep].Parts[FPart].Colors;
    for (int i = 0; i < kPartColorCount; ++i)
        colors[i] = i < lst2->count() ? Byte(TItemList::Tag(lst2->item(i)).toInt()) : kNoColor;
    if (FOnUpdate)
        FOnUpdate();
}

void TfraEditItemScenesColors::btAddClick() {
    const QList<QListWidgetItem*> selected = lst1->selectedItems();
    if (selected.isEmpty() || lst2->count() >= kPartColorCount)
        return;
    addColorLine(lst2, TItemList::Tag(selected.first()).toInt());
    writeList();
    updateButtons();
}

void TfraEditItemScenesColors::btRemoveClick() {
    const QList<QListWidgetItem*> selected = lst2->selectedItems();
    if (selected.isEmpty())
        return;
    delete lst2->takeItem(lst2->row(selected.first()));
    writeList();
    updateButtons();
}

void TfraEditItemScenesColors::btCancelClick() { Main().SetAppEditState(aesItemScenes); }
