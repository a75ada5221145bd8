/*
 * The base page for editing one numbered entry: a header with cancel, delete and save over a
 * scrolling form that the entry's own code fills through AddField. PrepareForEdit or
 * PrepareForInsert has to run before the page is used; each remembers the configuration findings,
 * and an edit also keeps the shown field values and the whole image. Save and delete both go
 * through the host's SendEdit, using the page range and list state set by SetSendRange. A save
 * that leaves the image byte for byte the same sends nothing and just returns to the list.
 */
#include "frameEditItem.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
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

TfraEditItem::TfraEditItem(TEditHost& host) : TfraEdit(host) {
    HeaderList = new THeaderBar(QStringLiteral("btCancel"), QStringLiteral("lbHeader"));
    btCancel = HeaderList->LeftButton();
    EnableUndo(*HeaderList);
    btDelete = HeaderList->AddRightButton(QStringLiteral("btDelete"), zel::ui::NamedIcon(QStringLiteral("delete")), {},
                                          Lang(zelr::Text("Excluir")));
    zel::ui::MarkButton(btDelete, zel::ui::ButtonKind::Destructive);
    btSave = HeaderList->AddRightButton(QStringLiteral("btSave"), QIcon(), Lang(zelr::Text("Salvar")));
    zel::ui::MarkButton(btSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Save);
    auto* layout = NewPageColumn(HeaderList);

    auto* fields = new QWidget;
    // The form keeps to the top of the scroll box; the room below it stays empty.
    FFields = new TFormColumns(fields);
    FFields->setContentsMargins(kFieldsMargin, kFieldsMargin, kFieldsMargin, kFieldsMargin);
    FFields->setSpacing(8);
    sbEdit = zel::ui::NewVerticalScrollArea(QStringLiteral("sbEdit"), fields);
    layout->addWidget(sbEdit, 1);

    connect(btCancel, &QToolButton::clicked, this, [this] { btCancelClick(); });
    connect(btSave, &QToolButton::clicked, this, &TfraEditItem::btSaveClick);
    connect(btDelete, &QToolButton::clicked, this, &TfraEditItem::btDeleteClick);
}

void TfraEditItem::SetTitle(const QString& text) { HeaderList->Title()->setText(text); }

void TfraEditItem::AddField(QWidget* field, TFormColumns::Span span) {
    // A caption starts a block, and only the one field right after it joins that block; every
    // other field starts its own block. For example, caption, edit, edit, caption, edit gives
    // [caption, edit], [edit], [caption, edit].
    const bool caption = field->property("role").toByteArray() == "caption";
    if (FCaptionOpen && !caption)
        FFields->AddToBlock(field, span);
    else
        FFields->AddBlock(field, span);
    FCaptionOpen = caption;
}

void TfraEditItem::SetSendRange(zel::PageRange pages, TAppEditState listState) {
    FSendPages = pages;
    FListState = listState;
}

namespace {
// The whole image as raw bytes, for comparing before and after a save.
QByteArray bytesOf(const zel::ZELDATA& image) {
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}
} // namespace

void TfraEditItem::PrepareForEdit(int id) {
    FConfigWatch.Remember(Host().Data().Data);
    btDelete->show();
    FCurrentId = id;
    // Fields are cleared and then filled before MarkUnchanged and the snapshots, so both describe
    // the filled form.
    ClearFields();
    FillFields();
    MarkUnchanged();
    FShownAtStart = shownValues();
    FImageAtStart = bytesOf(Host().Data().Data);
}

void TfraEditItem::PrepareForInsert(int id) {
    FConfigWatch.Remember(Host().Data().Data);
    btDelete->hide();
    FCurrentId = id;
    BeforeInsert();
    ClearFields();
    MarkUnchanged();
    // With empty snapshots every field counts as changed, since FieldChanged finds no entry, and a
    // save always sends.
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
    // A list box is recorded by its index, as a number in text form.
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
    // A field missing from the snapshot counts as changed.
    return it == FShownAtStart.constEnd() || shownValue(field) != *it;
}

// Commits what is being typed before a save: every spin box from the focused widget up to the
// scroll area interprets its text, and then focus leaves the field. Focus outside the form is left
// alone.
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

TSendOutcome TfraEditItem::SendChange(const std::function<void()>& change) {
    // The change runs inside SendEdit's callback and always sends FSendPages, unlike a save, which
    // may send nothing.
    return Host().SendEdit(FListState, [&] {
        change();
        return TEditPages{FSendPages};
    });
}

void TfraEditItem::btSaveClick() {
    // Runs first, so Save reads the value of a number still being typed.
    finishInputInProgress();
    const TSendOutcome outcome = Host().SendEdit(FListState, [this]() -> std::optional<TEditPages> {
        Save();
        if (!FImageAtStart.isEmpty() && bytesOf(Host().Data().Data) == FImageAtStart)
            return std::nullopt; // nothing to send, and the counter stays
        // The findings are compared with those remembered when the page was prepared.
        FConfigWatch.NoteNewFindings(window(), Host().Language(), Host().Data().Data);
        return TEditPages{FSendPages};
    });
    if (outcome == TSendOutcome::Unchanged)
        TfraEditItem::Discard();
}

void TfraEditItem::btDeleteClick() {
    // A non-empty refusal from DeleteAsk is shown, and nothing is deleted.
    const QString refusal = DeleteAsk();
    if (!refusal.isEmpty()) {
        Host().Messages().ShowMessage(refusal);
        return;
    }
    // The id is captured, so the check below can tell whether the page still shows the same entry.
    const int id = FCurrentId;
    Host().Messages().Confirm(Lang(zelr::Text("Quer mesmo excluir?")), Subject(), [this, id] {
        // The box does not block: the unit may have gone offline, or the user moved on, meanwhile.
        if (!IsEditing() || FCurrentId != id)
            return;
        SendChange([this] { Delete(); });
    });
}

QAbstractButton* TfraEditItem::SaveButton() const { return btSave; }

QString TfraEditItem::Subject() const {
    const QString name = EntryName();
    // For example, id 4 named Front gives "5 Front"; an unnamed entry falls back to the base
    // subject.
    return name.isEmpty() ? TfraEdit::Subject() : QStringLiteral("%1 %2").arg(FCurrentId + 1).arg(name);
}

void TfraEditItem::Discard() { Host().SetAppEditState(FListState); }

void TfraEditItem::btCancelClick() {
    LeaveAsking([this] { Discard(); });
}
