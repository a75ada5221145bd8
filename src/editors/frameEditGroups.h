#pragma once
// The names of the 16 fixture groups, all on one screen, and the way into each group's members.
// Unlike the entry editors this screen works on the image itself: names and members are kept in
// the image while the user moves between the two screens, are sent together on save, and are
// thrown away (the last saved image is loaded again) on the way back.

#include "frameEdit.h"
#include "zelImage.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class THeaderBar;

class TfraEditGroups : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditGroups(TEditHost& host);

    void Entered() override { InitializeFieldsAndFillData(); }
    // Names and members typed since the screen was opened from the tables menu, whether they are
    // still in the fields or already in the image (kept there during a visit to the members).
    bool HasUnsavedChanges() const override;
    void TakeUnchangedState() override;
    // Makes the rows on first use and fills every name field from the image.
    void InitializeFieldsAndFillData();
    // Writes every name field into the image.
    void SaveData();

    void btSaveClick();
    void btReturnClick();
    // Opens the members of a group, keeping the names typed so far.
    void listButtonClick(int group);

protected:
    QAbstractButton* SaveButton() const override;
    void MarkUnchanged() override;
    // The name fields, and the names and members in the image (a visit to the members writes there).
    QByteArray UndoState() const override;
    void RestoreUndoState(const QByteArray& state) override;

private:
    void createRows();
    // The image's group memberships and names, as bytes.
    QByteArray groupsInImage() const;

    THeaderBar* HeaderList;
    QToolButton* btReturn;
    QToolButton* btSave;
    QScrollArea* sb;
    std::array<QLabel*, zel::kGroupCount> listLabel{};
    std::array<QLineEdit*, zel::kGroupCount> listEdit{};
    std::array<QPushButton*, zel::kGroupCount> listButton{};
    QByteArray FGroupsAtStart;
};
