#pragma once
// Writes a backup file of the data folder into the connected unit: the chosen backup becomes the
// store's image with a new change counter and goes to the unit page by page. Backups can also be
// removed here.

#include "frameEditSettings.h"

class TBackupList;

class TfraEditRestore : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditRestore(TfrmMain& main);

    void Entered() override { ShowRestore(); }
    void ShowRestore() { RefreshFileList(); }
    void RefreshFileList();

    void lstClick();
    void btRestoreClick();
    void btDeleteClick();

private:
    TBackupList* lst;
    QPushButton* btRestore;
    QPushButton* btDelete;
};
