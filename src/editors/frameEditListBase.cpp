#include "frameEditListBase.h"

#include "editHost.h"
#include "headerBar.h"
#include "itemList.h"
#include "keyboardNavigation.h"
#include "uiIcons.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kListIconSize = 40;
}

TfraEditListBase::TfraEditListBase(TEditHost& host) : TfraEdit(host) {
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    FBody = NewPageColumn(HeaderList);
    lst = new TItemList;
    lst->setObjectName(QStringLiteral("lst"));
    lst->setIconSize({kListIconSize, kListIconSize});
    FBody->addWidget(lst, 1);
    // Virtual handlers: reached through lambdas, so each screen's own override runs.
    // Beside an open editor (a wide window), the editor is left first, asking about its changes.
    connect(HeaderList->LeftButton(), &QToolButton::clicked, this,
            [this] { Host().LeaveEditingThen([this] { btReturnClick(); }); });
    zel::ui::ClickItemsFromKeyboard(lst);
    connect(lst, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { lstItemClick(item); });
}

// The list is what the page is about: it goes by the page's title.
void TfraEditListBase::SetTitle(const QString& text) {
    HeaderList->Title()->setText(text);
    lst->setAccessibleName(text);
}

void TfraEditListBase::AddMenuItem(int icon, const QString& text, const QString& detail, const QString& tag,
                                   TAppEditState target) {
    lst->AddItem(zel::ui::ListIcon(icon), text, detail, tag);
    FMenuTargets.insert(tag, target);
}

void TfraEditListBase::OpenMenuItem(QListWidgetItem* item) {
    const auto target = item ? FMenuTargets.constFind(TItemList::Tag(item)) : FMenuTargets.cend();
    lst->clearSelection();
    if (target != FMenuTargets.cend())
        Host().LeaveEditingThen([this, state = *target] { Host().SetAppEditState(state); });
}
