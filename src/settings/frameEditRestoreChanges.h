#pragma once
// Every change a restore would make on the connected unit, asked for from the question before the
// restore ("Ver alterações"). "Restaurar" asks that question again; back returns to the backups.

#include "frameEdit.h"

class QLabel;
class QPushButton;
class TChangeList;

class TfraEditRestoreChanges : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditRestoreChanges(TEditHost& host);

    // Shows what restoring backupName would change; back to the backups when it cannot be read.
    void ShowChangesOf(const QString& backupName);
    const TChangeList& Changes() const { return *lstChanges; }

private:
    void btRestoreClick();

    QString FBackupName;
    QLabel* lbWhat;
    TChangeList* lstChanges;
    QPushButton* btRestore;
};
