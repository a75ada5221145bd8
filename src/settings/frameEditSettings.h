#pragma once
// The common frame of the device settings screens: a header bar whose back button returns to the
// settings menu, and a column below it for the screen's own controls.

#include "formColumns.h"
#include "frameEdit.h"
#include "messageService.h"
#include "zelImage.h"

#include <cstddef>
#include <functional>

class QPushButton;
class QVBoxLayout;
class THeaderBar;

class TfraEditSettings : public TfraEdit {
    Q_OBJECT
public:
    // name: the frame's object name; header: the (untranslated) title of the header bar.
    TfraEditSettings(TEditHost& host, const QString& name, const QString& header);

    // Back to the settings menu; asks first when a field was changed and not sent.
    // A screen below another settings screen goes back to that one instead.
    virtual void btReturnClick();
    void TakeUnchangedState() override { MarkUnchanged(); }
    // Only a screen with something to send holds changes that leaving would lose.
    bool HasUnsavedChanges() const override { return FSaveButton && TfraEdit::HasUnsavedChanges(); }

protected:
    QVBoxLayout* Body() const { return FBody; }
    // The screen's fields, which stand in two columns when the screen is wide enough. The first
    // call puts the form into Body() at that point, so what the screen adds to Body() afterwards
    // (its notes and its send button) stays full width under the fields.
    TFormColumns* Form();
    QLabel* Header() const { return lbHeader; }
    QPushButton* NewButton(const QString& name, const QString& caption);
    // Writes the screen into the image's device settings with change, then hands those pages to
    // the send-back, which returns to the settings menu. True when the send-back started
    // (connected) or the backup file was written (offline); otherwise the image is as it was
    // before the call and the screen stays open.
    bool SendConfigPages(const std::function<void(zel::ZELCONFIG&)>& change);
    // Asks the (translated) question in the program's own Yes/No box; action runs on "Yes" only,
    // and only while this screen is still the one shown: the session may have ended meanwhile.
    // subject: what the question acts on (the unit, when empty).
    void ConfirmThen(const QString& question, std::function<void()> action, const QString& subject = {});
    // The same with one more answer (its caption translated already), guarded the same way.
    void ConfirmThen(const QString& question, std::function<void()> action, const QString& subject,
                     TMessageService::TChoice another);
    // The button that sends the screen's changes: "Salvar" of the unsaved-changes question.
    // It is the page's main button for the keys too (Enter, Ctrl+S).
    void SetSaveButton(QAbstractButton* button);
    QAbstractButton* SaveButton() const override { return FSaveButton; }
    // For a screen whose fields go into the image: undo and redo of its changes, in its header.
    void EnableUndoInHeader();

private:
    THeaderBar* FBar;
    QAbstractButton* FSaveButton = nullptr;
    QLabel* lbHeader;
    QVBoxLayout* FBody;
    TFormColumns* FForm = nullptr;
};
