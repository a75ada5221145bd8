#pragma once
// Undo and redo for one screen of the edit page, one stack per editing visit. A step of the stack
// is the screen's state before and after one change the user made (a field, a slider, a button
// that adds or removes something); undoing puts the state back through the screen's own setters,
// so the unit previews it as it previewed the change. Typing into one field stays one step until
// the field loses focus.
//
// The screen says how its state is taken and put back (its fields by default, see TfraEdit) and
// calls Start when a visit begins or a save closes it; every field of the screen is watched from
// then on. Changes made by code rather than in a field (a button, a picker) go through
// RecordChange, so they become one step with a name.

#include <QByteArray>
#include <QObject>

#include <functional>

class QToolButton;
class QUndoStack;
class QWidget;
class THeaderBar;

class TEditUndo : public QObject {
    Q_OBJECT
public:
    using TCapture = std::function<QByteArray()>;
    using TRestore = std::function<void(const QByteArray&)>;
    using TLang = std::function<QString(const QString&)>;

    TEditUndo(QWidget& screen, TCapture capture, TRestore restore, TLang lang);

    // The two buttons in the screen's header, beside its title.
    void AddButtons(THeaderBar& header);
    // A visit begins (or a save closed the last one): nothing to undo, and the state now is
    // where undoing stops. Fields made since the last start are watched from now on.
    void Start();
    // Runs change, made by code, and records what it changed as one step named name. Steps with
    // the same mergeKey (not null) in a row become one, until the focus moves.
    void RecordChange(const QString& name, const std::function<void()>& change, const void* mergeKey = nullptr);
    // Records what changed since the last step as one step named name (a change made on another
    // screen, a sub-screen of this one).
    void RecordCurrent(const QString& name);
    // What the screen shows changed without an edit (another step shown): the next step starts here.
    void Rebase();
    // True while a step is being undone or redone: the screen's handlers must not record then.
    bool Applying() const { return FApplying; }

    // The values of a screen's text, number, list and tick fields, and putting them back (each
    // changed field through its setter, as the user would have changed it).
    static QByteArray FieldValues(const QWidget& screen);
    static void RestoreFieldValues(QWidget& screen, const QByteArray& state);

    void Undo();
    void Redo();
    QUndoStack& Stack() const { return *FStack; }
    QToolButton* UndoButton() const { return btUndo; }
    QToolButton* RedoButton() const { return btRedo; }

private:
    friend class TSnapshotCommand;
    void apply(const QByteArray& state);
    void push(const QByteArray& before, const QByteArray& after, const QString& name, const void* mergeKey);
    void watchFields();
    void fieldChanged(QWidget* field);
    QString describe(QWidget* field) const;
    void updateButtons();

    QWidget& FScreen;
    TCapture FCapture;
    TRestore FRestore;
    TLang FLang;
    QUndoStack* FStack;
    QToolButton* btUndo = nullptr;
    QToolButton* btRedo = nullptr;
    // The state after the last step recorded or applied.
    QByteArray FLast;
    bool FStarted = false;
    bool FApplying = false;
    bool FInChange = false;
    // Grows whenever a field of the screen loses the focus or a slider is let go: steps of different serials never
    // merge.
    int FSerial = 0;
};
