#pragma once
// Writes a backup file of the data folder into the connected unit: the chosen backup becomes the
// store's image with a new change counter and goes to the unit page by page. The unit keeps its
// own passwords unless the user chooses the backup's. The question before it sums up what will
// change on the unit, and shows every change on request. A backup the unit could not use (a format
// it refuses, a torn image, a password field no password matches) is refused. Backups can also be
// removed here, brought in from any folder and copied out to one.

#include "configDiff.h"
#include "frameEditSettings.h"
#include "zelImage.h"

#include <optional>

class QCheckBox;
class TBackupList;

class TfraEditRestore : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditRestore(TEditHost& host);

    void Entered() override;
    void ShowRestore() { RefreshFileList(); }
    void RefreshFileList();

    void lstClick();
    // Asks first, naming the backup and what becomes of the unit's passwords; the backup goes to
    // the unit only on "Yes".
    void btRestoreClick();
    void btDeleteClick();

    // The question asked before a restore names the backup; under it stand what changes (a count
    // per table) and what becomes of the unit's passwords.
    QString RestoreQuestion(const QString& backupName) const;
    QString PasswordsNote(const QString& backupName) const;
    // What restoring the backup would change on the unit, change counter included; nothing when
    // the backup cannot be read whole.
    std::optional<zelconfig::TConfigDiff> RestoreChanges(const QString& backupName) const;
    // Chooses backupName in the list and asks about restoring it, as "Restaurar" does.
    void AskRestoreOf(const QString& backupName);

    // Whose passwords the unit has after a restore: its own unless the user ticked the backup's.
    zel::TRestorePasswords PasswordsAfterRestore() const;

private:
    void restore(const QString& chosen);
    // Why the backup may not go to a unit, or empty when it may.
    QString unsoundReason(const QString& backupName) const;

    TBackupList* lst;
    QPushButton* btRestore;
    QPushButton* btDelete;
    QPushButton* btExport;
    QCheckBox* ckBackupPasswords;
};
