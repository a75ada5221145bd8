/*
 * Edits one group's membership. RefreshForGroup rebuilds a check box for each fixture slot in use,
 * checked where that slot is a member, and takes that as the unchanged state. Save writes the
 * boxes into the group in the image and returns to the groups screen, which sends names and
 * members together; going back writes nothing. The undo state is the base class's state with one
 * byte added for FClearFreeSlots.
 */
#include "frameEditGroupsFixtures.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "elidedLabel.h"
#include "fixedText.h"
#include "footerBar.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "nameField.h"
#include "verticalScrollArea.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace zel;

namespace {
// Fixed box height and the padding above and below the boxes, in pixels.
constexpr int kBoxHeight = 30;
constexpr int kBoxesTop = 11;
} // namespace

TfraEditGroupsFixtures::TfraEditGroupsFixtures(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditGroupsFixtures"));
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Luminárias")));
    btReturn = HeaderList->LeftButton();
    btSave = HeaderList->AddRightButton(QStringLiteral("btSave"), QIcon(), Lang(zelr::Text("Salvar")));
    zel::ui::MarkButton(btSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Save);
    EnableUndo(*HeaderList);
    auto* body = NewPageColumn(HeaderList);
    // Which group these boxes fill: the title alone says only "fixtures".
    lbGroup = new TElidedLabel;
    lbGroup->setObjectName(QStringLiteral("lbGroup"));
    lbGroup->setProperty("role", "section");
    lbGroup->setContentsMargins(16, 8, 16, 0);
    body->addWidget(lbGroup);

    auto* boxes = new QWidget;
    FBoxes = new QVBoxLayout(boxes);
    FBoxes->setContentsMargins(16, kBoxesTop, 16, kBoxesTop);
    FBoxes->setSpacing(0);
    // The stretch is the layout's last item, and boxes are inserted before it, so they stay at the
    // top.
    FBoxes->addStretch(1);
    sb = zel::ui::NewVerticalScrollArea(QStringLiteral("sb"), boxes);
    body->addWidget(sb, 1);

    auto* footer = new TFooterBar;
    btAll = footer->AddButton(QStringLiteral("btAll"), Lang(zelr::Text("Marcar todos")));
    footer->AddStretch();
    btNone = footer->AddButton(QStringLiteral("btNone"), Lang(zelr::Text("Desmarcar todos")));
    body->addWidget(footer);

    connect(btReturn, &QToolButton::clicked, this, &TfraEditGroupsFixtures::btReturnClick);
    connect(btSave, &QToolButton::clicked, this, &TfraEditGroupsFixtures::btSaveClick);
    connect(btAll, &QPushButton::clicked, this, &TfraEditGroupsFixtures::btAllClick);
    connect(btNone, &QPushButton::clicked, this, &TfraEditGroupsFixtures::btNoneClick);
}

QString TfraEditGroupsFixtures::Subject() const { return lbGroup->text(); }

// The label is the group word with id+1, followed by ": " and the name when there is one. For
// example, id 2 named Front gives the word, then 3, then ": Front".
void TfraEditGroupsFixtures::RefreshForGroup(int id) {
    FId = id;
    const QString name = ReadFixedText(Host().Data().Data.ZELGroupNames[id]);
    const QString group = Lang(zelr::Text("Grupo")) + QLatin1Char(' ') + QString::number(id + 1);
    lbGroup->SetFullText(name.isEmpty() ? group : group + QStringLiteral(": ") + name);
    // Old boxes are deleted on every refresh, and deleting a widget also takes it out of its
    // layout; entries for slots not in use stay null.
    for (QCheckBox*& box : listCheckBox) {
        delete box;
        box = nullptr;
    }
    // Each group starts with the flag off.
    FClearFreeSlots = false;
    const ZELDATA& d = Host().Data().Data;
    // The boxes are made after the buttons under them: Tab goes through them before the buttons.
    QWidget* before = btSave;
    for (int slot = 0; slot < kFixtureCount; ++slot) {
        if (!isUsed(d.ZELFixtures[slot]))
            continue;
        auto* box = new QCheckBox(ui::AsCaption(ReadFixedText(d.ZELFixtures[slot].Name)));
        box->setObjectName(QStringLiteral("listCheckBox%1").arg(slot));
        box->setProperty("tag", slot);
        box->setFixedHeight(kBoxHeight);
        box->setChecked(isMember(d.ZELGroups[id], slot));
        FBoxes->insertWidget(FBoxes->count() - 1, box);
        listCheckBox[slot] = box;
        // Chains the tab order from the save button through every box in slot order.
        QWidget::setTabOrder(before, box);
        before = box;
    }
    // The last box, or the save button when no fixture is in use, leads on to the first footer
    // button.
    QWidget::setTabOrder(before, btAll);
    // Taken after the boxes are checked, so the group's current membership is the unchanged state.
    MarkUnchanged();
}

void TfraEditGroupsFixtures::checkAll(bool checked) {
    // Slots not in use have no box and are skipped.
    for (QCheckBox* box : listCheckBox)
        if (box)
            box->setChecked(checked);
}

void TfraEditGroupsFixtures::btAllClick() {
    // RecordChange makes this one undoable step under the button's name.
    RecordChange(Lang(zelr::Text("Marcar todos")), [this] { checkAll(true); });
}

void TfraEditGroupsFixtures::btNoneClick() {
    RecordChange(Lang(zelr::Text("Desmarcar todos")), [this] {
        checkAll(false);
        // Also marks the free slots for clearing on save, inside the same undo step.
        FClearFreeSlots = true;
    });
}

// For example, a base state S becomes S followed by '1' when the free slots are to be emptied, and
// S followed by '0' otherwise.
QByteArray TfraEditGroupsFixtures::UndoState() const { return TfraEdit::UndoState() + (FClearFreeSlots ? '1' : '0'); }

void TfraEditGroupsFixtures::RestoreUndoState(const QByteArray& state) {
    // An empty state restores nothing; otherwise the last byte is the flag and the rest goes to
    // the base class.
    if (state.isEmpty())
        return;
    TfraEdit::RestoreUndoState(state.chopped(1));
    FClearFreeSlots = state.back() == '1';
}

void TfraEditGroupsFixtures::btSaveClick() {
    // The boxes are the fixtures in use; the bits of free slots, which no box shows, stay as they
    // were (the factory group "Todas" holds every slot, so a fixture patched later joins it),
    // unless the user asked for no member at all.
    ZELGROUP& group = Host().Data().Data.ZELGroups[FId];
    // A slot with a box takes its check mark; a slot with no box is cleared only when the flag is
    // set, and otherwise keeps its bit.
    for (int slot = 0; slot < kFixtureCount; ++slot)
        if (listCheckBox[slot])
            setMember(group, slot, listCheckBox[slot]->isChecked());
        else if (FClearFreeSlots)
            setMember(group, slot, false);
    // Nothing is sent from here.
    Host().SetAppEditState(aesListGroups);
}

QAbstractButton* TfraEditGroupsFixtures::SaveButton() const { return btSave; }

void TfraEditGroupsFixtures::btReturnClick() {
    // Going back writes no box into the image.
    LeaveAsking([this] { Host().SetAppEditState(aesListGroups); });
}
