#pragma once
// The base of every editor of one table entry. The table list opens an entry (PrepareForEdit) or
// reserves the lowest free slot (PrepareForInsert); then exactly one of: save (the fields are
// written, the change counter raised and the pages sent; a save that changed no byte goes back to
// the list as cancel does), delete (refused while the entry is
// referenced, otherwise confirmed, cleared and sent) or cancel (nothing written).
//
// A derived editor puts its fields into the scroll box with AddField and overrides the steps it
// needs; its ClearFields names the pages to send and the list to return to (SetSendRange). A save
// or delete whose send cannot start leaves the image as it was and the editor open.

#include "appStates.h"
#include "configNote.h"
#include "editHost.h"
#include "formColumns.h"
#include "frameEdit.h"
#include "zelImage.h"

#include <QByteArray>
#include <QHash>

class QAbstractButton;
class QScrollArea;
class QToolButton;
class THeaderBar;

class TfraEditItem : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditItem(TEditHost& host);

    void PrepareForEdit(int id);
    void PrepareForInsert(int id);
    int CurrentId() const { return FCurrentId; }

    void btSaveClick();
    void btDeleteClick();
    // Back to the list; asks first when the entry has unsaved changes.
    void btCancelClick();

protected:
    // Reset every field, disable btSave and set the send range.
    virtual void ClearFields() {}
    // Load the fields from entry FCurrentId of the image.
    virtual void FillFields() {}
    // Prepare a new entry before the fields are cleared.
    virtual void BeforeInsert() {}
    // Write the fields into entry FCurrentId.
    virtual void Save() {}
    // A refusal text while the entry is still referenced, else empty.
    virtual QString DeleteAsk() { return {}; }
    // Clear entry FCurrentId.
    virtual void Delete() {}
    // Leave without saving: back to the list, nothing written.
    virtual void Discard();

    QAbstractButton* SaveButton() const override;
    // The entry edited, as its list names it: number and name (the title for a new entry).
    QString Subject() const override;
    // The name of entry FCurrentId as the image holds it.
    virtual QString EntryName() const { return {}; }

    // The send-back after this edit: the pages it may touch (besides the marker pages 0 and 1023),
    // then the list state, which is also where cancel goes.
    void SetSendRange(zel::PageRange pages, TAppEditState listState);
    // Writes change into the image and sends the send range back.
    TSendOutcome SendChange(const std::function<void()>& change);

    // Whether the user changed a field since the entry was opened (always, for a new entry). A
    // field that cannot show what the image holds (a stored 0 in a field that starts at 1, a
    // number its list does not offer) shows something else; Save writes such a field back only
    // when this says the user changed it, so opening and saving an entry changes no byte.
    bool FieldChanged(const QWidget* field) const;

    void SetTitle(const QString& text);
    // Adds a control at the end of the form. A caption starts a block that the field after it
    // joins, so the two stay together when the form stands in two columns; any other control is
    // a block of its own. A whole-width control (a swatch, a table) spans both columns.
    void AddField(QWidget* field, TFormColumns::Span span = TFormColumns::Span::Column);

    int FCurrentId = 0;
    THeaderBar* HeaderList;
    QToolButton* btCancel;
    QToolButton* btSave;
    QToolButton* btDelete;
    QScrollArea* sbEdit;

private:
    // A value still being typed (a number field commits on leaving it) must count in the save.
    void finishInputInProgress();

    // What every field showed when the entry was opened, by field.
    QHash<const QWidget*, QString> shownValues() const;

    TFormColumns* FFields;
    // The last control added was a caption still waiting for its field.
    bool FCaptionOpen = false;
    TAppEditState FListState = aesMenu2;
    zel::PageRange FSendPages = zel::kWholeImagePages;
    QHash<const QWidget*, QString> FShownAtStart;
    // The image as the entry was opened: a save that leaves it so has nothing to send.
    QByteArray FImageAtStart;
    TConfigWatch FConfigWatch;
};
