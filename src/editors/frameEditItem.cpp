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
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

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

namespace {
QByteArray bytesOf(const zel::ZELDATA& image) {
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}
} // namespace

void TfraEditItem::PrepareForEdit(int id) {
    FConfigWatch.Remember(Main().Data().Data);
    btDelete->show();
    FCurrentId = id;
    ClearFields();
    FillFields();
    MarkUnchanged();
    FShownAtStart = shownValues();
    FImageAtStart = bytesOf(Main().Data().Data);
}

void TfraEditItem::PrepareForInsert(int id) {
    FConfigWatch.Remember(Main().Data().Data);
    btDelete->hide();
    FCurrentId = id;
    BeforeInsert();
    ClearFields();
    MarkUnchanged();
    FShownAtStart.clear();
    FImageAtStart.clear();
}

namespace {
// What a text, number or list field shows; nothing for any other widget.
std::optional<QString> shownValue(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (const auto* list = qobject_cast<const QComboBox*>(w))
        return QString::number(list->currentIndex());
    return std::nullopt;
}
} // namespace

QHash<const QWidget*, QString> TfraEditItem::shownValues() const {
    QHash<const QWidget*, QString> values;
    for (const QWidget* w : sbEdit->findChildren<QWidget*>()) {
        if (const std::optional<QString> value = shownValue(w))
            values.insert(w, *value);
    }
    return values;
}

bool TfraEditItem::FieldChanged(const QWidget* field) const {
    const auto it = FShownAtStart.constFind(field);
    return it == FShownAtStart.constEnd() || shownValue(field) != *it;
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
    if (!FImageAtStart.isEmpty() && bytesOf(Main().Data().Data) == FImageAtStart) {
        TfraEditItem::Discard(); // nothing to send, and the counter stays
        return;
    }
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
