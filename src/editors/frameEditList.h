#pragma once
// The table list: one line per entry in use of the table that the edit state names (fixture
// types, fixtures, colours, scenes or schedulers); a touch opens the entry's editor, the add button
// opens the editor on the lowest free slot, and the scheduler list can go on to the order screen.

#include "frameEditListBase.h"

class QPushButton;
class QToolButton;
class TFooterBar;

class TfraEditList : public TfraEditListBase {
    Q_OBJECT
public:
    explicit TfraEditList(TEditHost& host);

    void Entered() override { RefreshList(); }
    void RefreshList();
    // Shown beside an editor of its table (a wide window): the table's lines, with the entry being
    // edited marked.
    void ShowBeside();
    // The lowest free slot of the table shown, or -1 when it is full.
    int FirstIdForInsert() const { return FFirstIdForInsert; }

    void btAddClick();
    void btActionClick();

protected:
    void lstItemClick(QListWidgetItem* item) override;
    void btReturnClick() override;

private:
    void fillFixtureTypes();
    void fillFixtures();
    void fillColors();
    void fillScenes();
    void fillSchedulers();
    // Each table's lines, the lowest free slot noted on the way.
    template <typename Record, int N, typename AddLine>
    void fillTable(const Record (&table)[N], AddLine addLine);
    void openEditor(int id, bool insert);
    // Marks the line of the entry open in the editor beside, if any.
    void markOpenEntry();

    int FFirstIdForInsert = -1;
    TAppEditState FShownTable = aesNone;
    QToolButton* btAdd;
    TFooterBar* BottomList;
    QPushButton* btAction;
};
