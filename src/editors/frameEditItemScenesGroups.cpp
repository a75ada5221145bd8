/*
 * Shows one check box per fixture group for a single scene part, with group k's state in bit k%8
 * of GroupsLow (k below 8) or GroupsHigh. EditGroups stores the part indexes and update callback,
 * names and ticks the boxes from the image, then starts undo. CheckBox1Change is shared by every
 * box: it rebuilds both bytes from all boxes, writes them into the part and calls the callback.
 * FCanSet stays false while EditGroups sets the boxes, so loading writes nothing back.
 */
#include "frameEditItemScenesGroups.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "headerBar.h"
#include "nameField.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zel;

namespace {
// Groups 0 to 7 are the bits of GroupsLow, groups 8 to 15 those of GroupsHigh.
constexpr int kGroupsPerByte = 8;
} // namespace

TfraEditItemScenesGroups::TfraEditItemScenesGroups(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditItemScenesGroups"));
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Grupos de luminárias")));
    btCancel = HeaderList->LeftButton();
    EnableUndo(*HeaderList);
    auto* body = NewPageColumn(HeaderList);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to its check boxes, and scrolls to them
    auto* boxes = new QWidget;
    auto* column = new QVBoxLayout(boxes);
    column->setContentsMargins(18, 12, 18, 12);
    // Every box shares one slot, which reads all boxes rather than the one toggled.
    for (int k = 0; k < kGroupCount; ++k) {
        ck[k] = new QCheckBox;
        ck[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        column->addWidget(ck[k]);
        connect(ck[k], &QCheckBox::toggled, this, &TfraEditItemScenesGroups::CheckBox1Change);
    }
    column->addStretch(1);
    scroll->setWidget(boxes);
    body->addWidget(scroll, 1);

    connect(btCancel, &QToolButton::clicked, this, &TfraEditItemScenesGroups::btCancelClick);
}

void TfraEditItemScenesGroups::EditGroups(int scene, int step, int part, std::function<void()> onUpdate) {
    // Blocks CheckBox1Change while setChecked below fires toggled, so half-loaded bytes are never
    // written.
    FCanSet = false;
    FScene = scene;
    FStep = step;
    FPart = part;
    FOnUpdate = std::move(onUpdate);
    const ZELDATA& d = Host().Data().Data;
    const ZELSCENEPART& p = d.ZELScenes[scene].Steps[step].Parts[part];
    for (int k = 0; k < kGroupCount; ++k) {
        const QString name = ReadFixedText(d.ZELGroupNames[k]);
        ck[k]->setText(name.isEmpty() ? Lang(zelr::Text("(sem nome)")) : ui::AsCaption(name));
        // Group 10 reads GroupsHigh, bit 10 % 8 = 2.
        const Byte bits = k < kGroupsPerByte ? p.GroupsLow : p.GroupsHigh;
        ck[k]->setChecked((bits >> (k % kGroupsPerByte)) & 1);
    }
    FCanSet = true;
    Undo()->Start();
}

// Rebuilds whole bytes from every box; with boxes 0 and 9 ticked, low becomes 0x01 and high 0x02.
void TfraEditItemScenesGroups::CheckBox1Change() {
    if (!FCanSet)
        return;
    Byte low = 0;
    Byte high = 0;
    for (int i = 0; i < kGroupsPerByte; ++i) {
        if (ck[i]->isChecked())
            low |= Byte(1u << i);
        if (ck[kGroupsPerByte + i]->isChecked())
            high |= Byte(1u << i);
    }
    ZELSCENEPART& p = Host().Data().Data.ZELScenes[FScene].Steps[FStep].Parts[FPart];
    p.GroupsLow = low;
    p.GroupsHigh = high;
    if (FOnUpdate)
        FOnUpdate();
}

// The ticks are already in the image, so leaving only returns to the scenes editor.
void TfraEditItemScenesGroups::btCancelClick() { Host().SetAppEditState(aesItemScenes); }
