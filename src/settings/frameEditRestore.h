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
    // Asks first, naming the backup and what becomes of the unit's passwords; the backup goes to
    // the unit only on "Yes".
    void btRestoreClick();
    void btDeleteClick();

    // The question asked before a restore: everything the user should know of what will change.
    QString RestoreQuestion(const QString& backupName) const;

private:
    void restore(const QString& chosen);

    TBackupList* lst;
    QPushButton* btRestore;
    QPushButton* btDelete;
};
