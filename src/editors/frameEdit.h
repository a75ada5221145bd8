#pragma once
// The base of every screen that fills the edit page: it knows its host (the store, the unit, the
// texts, the navigation; see editHost.h) and is told each time it is shown.
//
// A new screen derives from this (an entry editor from TfraEditItem), puts what it must do on
// every showing into Entered(), and gets one `case` in TScreenCatalogue::ForState for the edit
// state that shows it; edit navigation makes it on first use and keeps it. A screen that holds
// edits names its save button (SaveButton), takes its unchanged state once filled, says where its
// changes live when not only in its fields (HasUnsavedChanges), and leaves through LeaveAsking.

#include "warningNote.h"

#include <QByteArray>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QLabel;
class QVBoxLayout;
class TEditHost;
class TEditUndo;
class THeaderBar;

class TfraEdit : public QWidget {
    Q_OBJECT
public:
    // The screen catalogue owns the screen; it is made hidden and shown by edit navigation.
    explicit TfraEdit(TEditHost& host);

    // Runs every time edit navigation shows the frame, just before it is put on the edit page.
    virtual void Entered() {}
    // Runs right after Entered(). A screen whose fields are filled on entry takes them as its
    // unchanged state here; entry editors (filled by PrepareForEdit) and screens kept across
    // visits to a sub-screen take it themselves.
    virtual void TakeUnchangedState() {}

    // Whether leaving now would lose something the user changed. By default: a field differs
    // from what it held at MarkUnchanged(). A screen that keeps its changes elsewhere (in the
    // image, in a copy) says so by overriding this.
    virtual bool HasUnsavedChanges() const;
    // Every way out of an editor that would drop changes comes here. With nothing unsaved,
    // discardAndLeave runs at once; otherwise the user is asked first, without blocking:
    // "Salvar" (offered while the screen's save button is enabled) presses it and then runs
    // afterSave, "Descartar" runs discardAndLeave, "Continuar editando" stays.
    void LeaveAsking(std::function<void()> discardAndLeave, std::function<void()> afterSave = {});
    // Leaves through the screen's back button, as the user would, and runs then once the screen is
    // left: at once, or after the question about unsaved changes was answered "Descartar", or once
    // "Salvar" has sent them. Nothing runs when the user stays.
    void LeaveThen(std::function<void()> then);

protected:
    TEditHost& Host() const { return FHost; }
    QString Lang(const QString& text) const;
    // True while the frame is the one on the edit page and the user is editing (not sending,
    // not thrown back to a connection page). Answers that arrive late check it first.
    bool IsEditing() const;
    // Lays the frame out as one column, edge to edge, with the header bar on top; the screen adds
    // its own content below.
    QVBoxLayout* NewPageColumn(THeaderBar* header);
    // A label whose caption is a designed (translated) text.
    QLabel* NewLabel(const QString& name, const QString& caption, const char* role = nullptr);
    // A sentence with consequences, in the warning's look; its text label is named name.
    TWarningNote* NewWarning(const QString& name, const QString& caption);

    // What the fields hold now is the unchanged state of this screen; undo starts again from it.
    virtual void MarkUnchanged();

    // Gives the screen undo and redo, with their buttons in header: every change of a field is
    // a step from then on, taken and put back by UndoState and RestoreUndoState.
    void EnableUndo(THeaderBar& header);
    // The screen's undo, or nullptr for a screen without it.
    TEditUndo* Undo() const { return FUndo; }
    // A change made by code (a button, a fill from a list): change runs and becomes one step of
    // undo named name (in the screen's language). Without undo it simply runs.
    void RecordChange(const QString& name, const std::function<void()>& change);
    // The state a step of undo takes and puts back: by default the values of the screen's fields.
    // A screen that keeps its changes elsewhere (in the image, in a copy) adds them.
    virtual QByteArray UndoState() const;
    virtual void RestoreUndoState(const QByteArray& state);
    // The button that saves this screen's changes (the answer "Salvar"), or nullptr.
    virtual QAbstractButton* SaveButton() const { return nullptr; }
    // What this screen's questions act on, named under the question: the screen's title unless
    // the screen edits one entry.
    virtual QString Subject() const;
    // A digest of what every text, number, list and check box field of the screen holds.
    QByteArray FieldsState() const;
    // Writes a name only when its text changed: the bytes after a name's end stay as they were.
    static void WriteChangedText(const QString& text, std::uint8_t* field, int width);
    template <int N>
    static void WriteChangedText(const QString& text, std::uint8_t (&field)[N]) {
        WriteChangedText(text, field, N);
    }

private:
    bool isLeft() const;
    // The step after leaving, from LeaveThen to the question that LeaveAsking may ask.
    std::function<void()> FThenLeft;
    THeaderBar* FHeader = nullptr;
    TEditHost& FHost;
    QByteArray FUnchangedFields;
    TEditUndo* FUndo = nullptr;
    // Grows at every MarkUnchanged: an answer given after the screen was filled again is void.
    int FEditSerial = 0;
};
