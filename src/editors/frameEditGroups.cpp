/*
 * Edits the group names in one scrolling column of rows, each row with a number, a name field and
 * a button that opens that group's members. Names stay in the fields until SaveData writes them
 * into the image, while the members screen writes memberships into the image directly.
 * Unsaved-change checks, undo and save all use the raw bytes of the image's memberships and names,
 * so changes made on either screen count. Leaving without saving loads the last saved data again,
 * which throws both kinds of change away.
 */
#include "frameEditGroups.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "frameEditGroupsFixtures.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "nameEdit.h"
#include "nameField.h"
#include "verticalScrollArea.h"

#include <QDataStream>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstddef>
#include <cstring>

using namespace zel;

namespace {

// Minimum row height and the rows' top and bottom padding, in pixels; the number column has a
// fixed width, so the name fields line up.
constexpr int kRowHeight = 46;
constexpr int kRowsTop = 4;
constexpr int kNumberWidth = 28;

} // namespace

// The rows are not made here; InitializeFieldsAndFillData makes them on the first entry.
TfraEditGroups::TfraEditGroups(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditGroups"));
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Grupos de luminárias")));
    btReturn = HeaderList->LeftButton();
    EnableUndo(*HeaderList);
    btSave = HeaderList->AddRightButton(QStringLiteral("btSave"), QIcon(), Lang(zelr::Text("Salvar")));
    zel::ui::MarkButton(btSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Save);
    auto* body = NewPageColumn(HeaderList);

    sb = zel::ui::NewVerticalScrollArea(QStringLiteral("sb"), new QWidget);
    body->addWidget(sb, 1);

    connect(btReturn, &QToolButton::clicked, this, &TfraEditGroups::btReturnClick);
    connect(btSave, &QToolButton::clicked, this, &TfraEditGroups::btSaveClick);
}

void TfraEditGroups::createRows() {
    // Sets the layout of the scroll area's inner widget, so it must run only once; the null check
    // on listEdit[0] ensures that.
    auto* rows = new QVBoxLayout(sb->widget());
    rows->setContentsMargins(12, kRowsTop, 12, kRowsTop);
    rows->setSpacing(0);
    for (int g = 0; g < kGroupCount; ++g) {
        auto* row = new QWidget;
        row->setMinimumHeight(kRowHeight); // taller when a long name wraps
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);

        listLabel[g] = new QLabel(QString::number(g + 1));
        listLabel[g]->setObjectName(QStringLiteral("listLabel%1").arg(g));
        listLabel[g]->setFixedWidth(kNumberWidth);
        listEdit[g] = new TNameEdit;
        listEdit[g]->setObjectName(QStringLiteral("listEdit%1").arg(g));
        ui::MakeNameField(listEdit[g], kGroupNameWidth);
        listEdit[g]->setAccessibleName(Lang(zelr::Text("Nome do grupo %1")).arg(g + 1));
        listButton[g] = new QPushButton(Lang(zelr::Text("Luminárias")));
        listButton[g]->setObjectName(QStringLiteral("listButton%1").arg(g));
        listButton[g]->setProperty("tag", g);
        listButton[g]->setAccessibleName(Lang(zelr::Text("Luminárias do grupo %1")).arg(g + 1));
        // g is captured by value, so each button opens its own group.
        connect(listButton[g], &QPushButton::clicked, this, [this, g] { listButtonClick(g); });

        line->addWidget(listLabel[g]);
        line->addWidget(listEdit[g], 1);
        line->addWidget(listButton[g]);
        rows->addWidget(row);
    }
    rows->addStretch(1);
}

void TfraEditGroups::InitializeFieldsAndFillData() {
    // The arrays start out null, so a null first field means the rows have not been made yet.
    if (!listEdit[0])
        createRows();
    const ZELDATA& d = Host().Data().Data;
    for (int g = 0; g < kGroupCount; ++g)
        listEdit[g]->setText(ReadFixedText(d.ZELGroupNames[g]));
}

void TfraEditGroups::SaveData() {
    ZELDATA& d = Host().Data().Data;
    for (int g = 0; g < kGroupCount; ++g)
        WriteChangedText(listEdit[g]->text(), d.ZELGroupNames[g], kGroupNameWidth);
}

// Memberships first, then names, copied byte for byte. If ZELGroups takes A bytes and
// ZELGroupNames takes B, the result is A+B bytes, the size that RestoreUndoState checks for.
QByteArray TfraEditGroups::groupsInImage() const {
    const ZELDATA& d = Host().Data().Data;
    return QByteArray(reinterpret_cast<const char*>(&d.ZELGroups), sizeof d.ZELGroups) +
           QByteArray(reinterpret_cast<const char*>(&d.ZELGroupNames), sizeof d.ZELGroupNames);
}

void TfraEditGroups::MarkUnchanged() {
    TfraEdit::MarkUnchanged();
    // The image's bytes at this point are the baseline that HasUnsavedChanges compares against.
    FGroupsAtStart = groupsInImage();
}

// On a return from the members screen an undo step is recorded, so the member changes made there
// can be undone from here.
void TfraEditGroups::TakeUnchangedState() {
    // Coming back from the members screen is still the same visit.
    if (Host().FrameEdit() != Host().Screens().Made<TfraEditGroupsFixtures>())
        MarkUnchanged();
    else
        Undo()->RecordCurrent(Lang(zelr::Text("Luminárias do grupo")));
}

QByteArray TfraEditGroups::UndoState() const {
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    // QDataStream writes each QByteArray with its length before it, so the image bytes and the
    // base state come back apart, in this order.
    out << groupsInImage() << TfraEdit::UndoState();
    return state;
}

void TfraEditGroups::RestoreUndoState(const QByteArray& state) {
    QByteArray image, fields;
    QDataStream in(state);
    in >> image >> fields;
    ZELDATA& d = Host().Data().Data;
    // A state of any other size, for example an empty one, changes nothing, and the fields are
    // left as they are too.
    if (image.size() != int(sizeof d.ZELGroups + sizeof d.ZELGroupNames))
        return;
    std::memcpy(&d.ZELGroups, image.constData(), sizeof d.ZELGroups);
    std::memcpy(&d.ZELGroupNames, image.constData() + sizeof d.ZELGroups, sizeof d.ZELGroupNames);
    TfraEdit::RestoreUndoState(fields);
}

bool TfraEditGroups::HasUnsavedChanges() const {
    return TfraEdit::HasUnsavedChanges() || groupsInImage() != FGroupsAtStart;
}

QAbstractButton* TfraEditGroups::SaveButton() const { return btSave; }

// The names go into the image first, and the members screen's label reads the group's name from
// there, so a name just typed shows on that screen. The screen is refreshed only if the state
// change succeeded.
void TfraEditGroups::listButtonClick(int group) {
    SaveData();
    if (Host().SetAppEditState(aesItemGroups))
        Host().Screen<TfraEditGroupsFixtures>().RefreshForGroup(group);
}

void TfraEditGroups::btSaveClick() {
    const TSendOutcome outcome = Host().SendEdit(aesMenu2, [this]() -> std::optional<TEditPages> {
        // The members are in the image already; the names go there now.
        SaveData();
        if (!HasUnsavedChanges())
            return std::nullopt; // nothing to send, and the counter stays
        return TEditPages{zel::kGroupPages};
    });
    // When SendEdit reports Unchanged, the screen still goes back to the menu.
    if (outcome == TSendOutcome::Unchanged)
        Host().SetAppEditState(aesMenu2);
}

void TfraEditGroups::btReturnClick() {
    LeaveAsking([this] {
        // Names and members were changed in the image itself; the last saved image undoes them
        // all. A file that cannot be read keeps the user here, with the message naming it.
        if (!Host().RunFileAction([this] { Host().Data().LoadLastData(); }))
            return;
        Host().SetAppEditState(aesMenu2);
    });
}
