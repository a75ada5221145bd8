#pragma once
// Saves the connected unit's configuration image as a backup file in the data folder, with the
// default passwords in place of the unit's, so the offline editor and the restore screen find it.

#include "frameEditSettings.h"

class QDate;
class QLineEdit;

class TfraEditBackup : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditBackup(TfrmMain& main);

    void Entered() override { ShowBackup(); }
    // Proposes the unit's ID and today's date as the name.
    void ShowBackup();

    void edbackupNameChangeTracking();
    void btDoBackupClick();

    static QString ProposedName(const QString& zelId, const QDate& day);

private:
    // Writes backup `name` from the unit's last data; true only when the backup file is complete.
    bool writeBackup(const QString& name) const;

    QLineEdit* edbackupName;
    QPushButton* btDoBackup;
};
