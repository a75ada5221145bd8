#pragma once
// The order of the schedulers, which is their priority: the first line wins. The screen works on
// a copy of the scheduler table and writes it into the image, and sends it, only on save.

#include "frameEdit.h"
#include "zelImage.h"

class QPushButton;
class QToolButton;
class THeaderBar;
class TItemList;

class TfraEditItemSchedulerOrder : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditItemSchedulerOrder(TEditHost& host);

    void Entered() override { InitializeForm(); }
    // The order differs from the image's.
    bool HasUnsavedChanges() const override;
    // Takes a fresh copy of the image's scheduler table and lists it.
    void InitializeForm();

    void btUpClick();
    void btDownClick();
    void btSaveClick();
    void btCancelClick();

protected:
    QAbstractButton* SaveButton() const override;
    // The order being made (the copy of the table) and the line chosen.
    QByteArray UndoState() const override;
    void RestoreUndoState(const QByteArray& state) override;

private:
    void lstChange();
    void RefreshList();
    // The selected line, or -1.
    int selectedLine() const;
    // Exchanges the schedulers of two lines in the copy and selects the second line.
    void exchangeLines(int line, int other);

    zel::ZELSCHEDULER FLocalSchedulers[zel::kSchedulerCount]{};
    THeaderBar* HeaderList;
    QToolButton* btCancel;
    QToolButton* btSave;
    TItemList* lst;
    QPushButton* btDown;
    QPushButton* btUp;
};
