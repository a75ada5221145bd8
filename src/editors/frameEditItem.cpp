#include "frameEditItem.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "frMain.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "uiIcons.h"
#include "verticalScrollArea.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kFieldsMargin = 18;
}

TfraEditItem::TfraEditItem(TfrmMain& main) : TfraEdit(main) {
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    btCancel = HeaderList->LeftButton();
    btDelete = HeaderList->AddRightButton(QStringLiteral("btDelete"), zel::ui::NamedIcon(QStringLiteral("delete")), {},
                                          Lang(zelr::Text("Excluir")));
    btSave = HeaderList->AddRightButton(QStringLiteral("btSave"), QIcon(), Lang(zelr::Text("Salvar")));
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Save);
    auto* layout = NewPageColumn(HeaderList);

    auto* fields = new QWidget;
    FFields = new QVBoxLayout(fields);
    FFields->setContentsMargins(kFieldsMargin, kFieldsMargin, kFieldsMargin, kFieldsMargin);
    FFields->setSpacing(8);
    FFields->addStretch(1);
    sbEdit = zel::ui::NewVerticalScrollArea(QStringLiteral("sbEdit"), fields);
    layout->addWidget(sbEdit, 1);

    connect(btCancel, &QToolButton::clicked, this, [this] { btCancelClick(); });
    connect(btSave, &QToolButton::clicked, this, &TfraEditItem::btSaveClick);
    connect(btDelete, &QToolButton::clicked, this, &TfraEditItem::btDeleteClick);
}

void TfraEditItem::SetTitle(const QString& text) { HeaderList->Title()->setText(text); }

void TfraEditItem::AddField(QWidget* field) { FFields->insertWidget(FFields->count() - 1, field); }

void TfraEditItem::SetSendRange(int startPage, int pageCount, TAppEditState listState) {
    Main().SendDataStartPage = startPage;
    Main().SendDataPageCount = pageCount;
    Main().SetNextAppEditStateAfterSendTempData(listState);
    FListState = listState;
}

void TfraEditItem::PrepareForEdit(int id) {
    FConfigWatch.Remember(Main().Data().Data);
    btDelete->show();
    FCurrentId = id;
    ClearFields();
    FillFields();
    MarkUnchanged();
}

void TfraEditItem::PrepareForInsert(int id) {
    FConfigWatch.Remember(Main().Data().Data);
    btDelete->hide();
    FCurrentId = id;
    BeforeInsert();
    ClearFields();
    MarkUnchanged();
}

void TfraEditItem::finishInputInProgress() {
    QWidget* focused = focusWidget();
    if (!focused || !sbEdit->isAncestorOf(focused))
        return;
    // A number field hands its focus to the text line inside it: look upwards for the field.
    for (QWidget* w = focused; w && w != sbEdit; w = w->parentWidget())
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            spin->interpretText();
    focused->clearFocus();
}

void TfraEditItem::SendChanges() {
    Main().Data().IncreaseBaseVersion();
    Main().SetAppEditState(aesSendData);
}

void TfraEditItem::btSaveClick() {
    finishInputInProgress();
    Save();
    FConfigWatch.NoteNewFindings(Main(), Main().Data().Data);
    SendChanges();
}

void TfraEditItem::btDeleteClick() {
    const QString refusal = DeleteAsk();
    if (!refusal.isEmpty()) {
        Main().Messages().ShowMessage(refusal);
        return;
    }
    const int id = FCurrentId;
    Main().Messages().Confirm(Lang(zelr::Text("Quer mesmo excluir?")), [this, id] {
        // The box does not block: the unit may have gone offline, or the user moved on, meanwhile.
        if (!IsEditing() || FCurrentId != id)
            return;
        Delete();
        SendChanges();
    });
}

QAbstractButton* TfraEditItem::SaveButton() const { return btSave; }

void TfraEditItem::Discard() { Main().SetAppEditState(FListState); }

void TfraEditItem::btCancelClick() {
    LeaveAsking([this] { Discard(); });
}
