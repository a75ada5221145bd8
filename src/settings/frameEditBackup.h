#pragma once
// Saves the connected unit's configuration image as a backup file in the data folder, with the
// default passwords in place of the unit's, so the offline editor and the restore screen find it.
// The image is the one read from the unit in this connection: when only a stored copy stands for
// it, the unit is read first.

#include "frameEditSettings.h"

class QDate;
class QLineEdit;

class TfraEditBackup : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditBackup(TEditHost& host);

    void Entered() override { ShowBackup(); }
    // Proposes the unit's ID and today's date as the name.
    void ShowBackup();

    void edbackupNameChangeTracking();
    void btDoBackupClick();

    static QString ProposedName(const QString& zelId, const QDate& day);

private:
    // Writes backup `name` from the unit's image read in this connection; true only when the backup
    // file is complete.
    bool writeBackup(const QString& name) const;
    void finishBackup(const QString& name);

    QLineEdit* edbackupName;
    QPushButton* btDoBackup;
};
