#pragma once
// The members of one fixture group, named under the title: a check box per fixture in use. Save writes the group's
// membership into the image without sending it; the groups screen sends it with the names.

#include "frameEdit.h"
#include "zelImage.h"

#include <array>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class TElidedLabel;
class THeaderBar;

class TfraEditGroupsFixtures : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditGroupsFixtures(TEditHost& host);

    // Shows the fixtures in use, those in group id checked.
    void RefreshForGroup(int id);
    int Id() const { return FId; }

    void btAllClick();
    void btNoneClick();
    void btSaveClick();
    void btReturnClick();

protected:
    QAbstractButton* SaveButton() const override;
    // The group whose members are edited, as the screen names it.
    QString Subject() const override;
    // The boxes, and whether the free slots are to be emptied too.
    QByteArray UndoState() const override;
    void RestoreUndoState(const QByteArray& state) override;

private:
    void checkAll(bool checked);

    int FId = 0;
    // "Desmarcar todos" empties the group, the free slots no box shows included.
    bool FClearFreeSlots = false;
    // By fixture slot; empty for slots not in use.
    std::array<QCheckBox*, zel::kFixtureCount> listCheckBox{};
    THeaderBar* HeaderList;
    TElidedLabel* lbGroup;
    QToolButton* btReturn;
    QToolButton* btSave;
    QScrollArea* sb;
    QVBoxLayout* FBoxes;
    QPushButton* btAll;
    QPushButton* btNone;
};
