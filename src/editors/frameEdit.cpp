/*
 * Shared behaviour of edit screens: the header column, a digest of the fields as the unchanged
 * state, undo, and a way out that asks about unsaved changes. MarkUnchanged stores the digest,
 * bumps FEditSerial and restarts undo; HasUnsavedChanges compares a fresh digest against it.
 * LeaveThen parks a follow-up step in FThenLeft and presses the back button. If the back handler
 * calls LeaveAsking, that method takes the step over and runs it only once the screen is left, or
 * after a save through the host's OnceSent. Answers to the non-blocking question check the serial
 * and the editing state first, so a refilled or abandoned screen ignores them.
 */
#include "frameEdit.h"

#include "designedText.h"
#include "editHost.h"
#include "editUndo.h"
#include "fixedText.h"
#include "headerBar.h"
#include "messageService.h"
#include "uLanguage.h"
#include "warningNote.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {
const QString kAskUnsaved = zelr::Text("Há alterações não salvas nesta tela.");
} // namespace

// Starts hidden; edit navigation shows it.
TfraEdit::TfraEdit(TEditHost& host) : FHost(host) { hide(); }

QString TfraEdit::Lang(const QString& text) const { return FHost.Language().GetLang(text); }

bool TfraEdit::IsEditing() const {
    const TAppState state = FHost.AppState();
    return FHost.FrameEdit() == this && (state == asConnectedEditHere || state == asEditBackup);
}

QLabel* TfraEdit::NewLabel(const QString& name, const QString& caption, const char* role) {
    auto* label = new QLabel(Lang(caption));
    label->setObjectName(name);
    label->setWordWrap(true);
    if (role)
        label->setProperty("role", role);
    return label;
}

TWarningNote* TfraEdit::NewWarning(const QString& name, const QString& caption) {
    return new TWarningNote(name, Lang(caption));
}

QVBoxLayout* TfraEdit::NewPageColumn(THeaderBar* header) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header->SetBackHelp(Lang(zelr::Text("Voltar")));
    FHeader = header;
    column->addWidget(header);
    return column;
}

QByteArray TfraEdit::FieldsState() const {
    // Only a digest is kept: a password field's text must not linger in a copy.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Each value ends with a NUL byte, so "ab" followed by "c" hashes differently from "a"
    // followed by "bc".
    const auto add = [&digest](const QString& value) {
        digest.addData(value.toUtf8());
        digest.addData(QByteArrayView("\0", 1));
    };
    // The digest depends on the order in which findChildren returns the fields. A spin box adds
    // its displayed text, and a list adds its index, not its item text.
    for (const QWidget* w : findChildren<QWidget*>()) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            add(edit->text());
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            add(spin->text());
        else if (const auto* list = qobject_cast<const QComboBox*>(w))
            add(QString::number(list->currentIndex()));
        else if (const auto* box = qobject_cast<const QCheckBox*>(w))
            add(QString::number(box->checkState()));
    }
    return digest.result();
}

void TfraEdit::WriteChangedText(const QString& text, std::uint8_t* field, int width) {
    if (text != zel::ReadFixedText(field, width))
        zel::WriteFixedText(text, field, width);
}

void TfraEdit::MarkUnchanged() {
    FUnchangedFields = FieldsState();
    // Any question still open about the previous filling compares against this serial, so its
    // answer is ignored.
    ++FEditSerial;
    if (FUndo)
        FUndo->Start();
}

void TfraEdit::EnableUndo(THeaderBar& header) {
    FUndo = new TEditUndo(
        *this, [this] { return UndoState(); }, [this](const QByteArray& state) { RestoreUndoState(state); },
        [this](const QString& text) { return Lang(text); });
    FUndo->AddButtons(header);
}

void TfraEdit::RecordChange(const QString& name, const std::function<void()>& change) {
    if (FUndo)
        FUndo->RecordChange(name, change);
    else
        change();
}

QByteArray TfraEdit::UndoState() const { return TEditUndo::FieldValues(*this); }

void TfraEdit::RestoreUndoState(const QByteArray& state) { TEditUndo::RestoreFieldValues(*this, state); }

bool TfraEdit::HasUnsavedChanges() const {
    // A screen that never took its unchanged state (a menu, a list) edits nothing.
    return !FUnchangedFields.isEmpty() && FieldsState() != FUnchangedFields;
}

QString TfraEdit::Subject() const {
    // The first header bar among the descendants; an empty subject when the screen has none.
    const auto* bar = findChild<THeaderBar*>();
    return bar ? bar->Title()->text() : QString();
}

bool TfraEdit::isLeft() const { return FHost.FrameEdit() != this; }

void TfraEdit::LeaveThen(std::function<void()> then) {
    if (!FHeader)
        return;
    // The click may reach LeaveAsking synchronously, which takes the step out of FThenLeft. Only a
    // step still parked here afterwards is run or dropped below.
    FThenLeft = std::move(then);
    FHeader->LeftButton()->click();
    // A screen whose back button does not ask never took the step: it follows once the screen is
    // gone, and is dropped when the screen stayed.
    if (std::function<void()> step = std::exchange(FThenLeft, {}); step && isLeft())
        step();
}

void TfraEdit::LeaveAsking(std::function<void()> discardAndLeave, std::function<void()> afterSave) {
    // Taken out at once so that LeaveThen does not also run it after the click returns.
    std::function<void()> then = std::exchange(FThenLeft, {});
    const auto thenOnceLeft = [this, then] {
        if (then && isLeft())
            then();
    };
    if (!HasUnsavedChanges()) {
        discardAndLeave();
        thenOnceLeft();
        return;
    }
    // Snapshot of the filling this question belongs to.
    const int serial = FEditSerial;
    // The box does not block: by the answer the unit may be gone, or the screen filled anew.
    auto stillHere = [this, serial] { return IsEditing() && FEditSerial == serial; };
    std::vector<TMessageService::TChoice> choices;
    QAbstractButton* save = SaveButton();
    if (save && save->isEnabled())
        choices.push_back({Lang(zelr::Text("Salvar")), QStringLiteral("btAnswerSave"),
                           [this, stillHere, save, afterSave = std::move(afterSave), then] {
                               // Checked again at answer time, because the save button may have
                               // been disabled while the box was open.
                               if (!stillHere() || !save->isEnabled())
                                   return;
                               save->click();
                               if (afterSave)
                                   afterSave();
                               if (!then)
                                   return;
                               // Written into a backup file at once, or on its way to the unit.
                               if (isLeft())
                                   then();
                               else
                                   FHost.OnceSent(then);
                           }});
    choices.push_back({Lang(zelr::Text("Descartar")), QStringLiteral("btAnswerDiscard"),
                       [stillHere, discardAndLeave = std::move(discardAndLeave), thenOnceLeft] {
                           if (!stillHere())
                               return;
                           discardAndLeave();
                           thenOnceLeft();
                       }});
    choices.push_back({Lang(zelr::Text("Continuar editando")), QStringLiteral("btAnswerContinue"), {}});
    // The last answer, "Continuar editando", has no action; its index is passed to Choose as the
    // staying answer.
    const int stay = int(choices.size()) - 1;
    FHost.Messages().Choose(Lang(kAskUnsaved), Subject(), std::move(choices), stay);
}
