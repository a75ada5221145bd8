#pragma once
// The colour list of one part of a scene: every colour of the table on one side, the part's list
// (in playing order, up to eight entries, a colour may come twice) on the other. The part's list is
// put in order with the up and down buttons, Ctrl+Up and Ctrl+Down, or by dragging a line. Each
// change is written into the image at once and reported to the scenes editor.

#include "frameEdit.h"

#include <functional>

class QListWidgetItem;
class QPushButton;
class QToolButton;
class THeaderBar;
class TItemList;

class TfraEditItemScenesColors : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditItemScenesColors(TEditHost& host);

    void EditColors(int scene, int step, int part, std::function<void()> onUpdate);

    void btAddClick();
    void btRemoveClick();
    // The selected line of the part's list one place earlier or later in the playing order.
    void btUpClick() { moveSelected(-1); }
    void btDownClick() { moveSelected(+1); }
    void btCancelClick();

protected:
    // The part's colour list, as the image holds it.
    QByteArray UndoState() const override;
    void RestoreUndoState(const QByteArray& state) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the two buttons may do with the current selections.
    void updateButtons();
    // The part's colour list becomes what lst2 shows: one step of undo, named step.
    void writeList(const QString& step);
    // lst2 shows the part's colour list.
    void fillPartList();
    void addColorLine(TItemList* list, int colorId);
    void moveSelected(int places);

    int FScene = 0;
    int FStep = 0;
    int FPart = 0;
    std::function<void()> FOnUpdate;

    THeaderBar* HeaderList;
    QToolButton* btCancel;
    TItemList *lst1, *lst2;
    QPushButton *btAdd, *btRemove;
    QPushButton *btUp, *btDown;
};
