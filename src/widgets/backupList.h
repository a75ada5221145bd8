#pragma once
// The list of the backup files in the data folder, one row with the backup picture per backup.
// The offline editor and the restore screen show the same files the same way.

#include <QListWidget>

class TBackupList : public QListWidget {
    Q_OBJECT
public:
    explicit TBackupList(QWidget* parent = nullptr);

    // Lists the backups of the data folder again; nothing is chosen afterwards.
    void ShowBackups(const QString& dataPath);
    // The backup name of the chosen row, or empty when none is chosen.
    QString ChosenName() const;
};
