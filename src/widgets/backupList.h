#pragma once
// The list of the backup files in the data folder, one row with the backup picture per backup.
// The offline editor and the restore screen show the same files the same way, and remove them
// and notice a file gone since the list was made the same way.

#include <QListWidget>

#include <functional>

class TMessageService;

class TBackupList : public QListWidget {
    Q_OBJECT
public:
    using Translate = std::function<QString(const QString&)>;

    // Its questions and messages go through messages, their texts through lang.
    TBackupList(TMessageService& messages, Translate lang, QWidget* parent = nullptr);
    // Lists the backups of the data folder again; nothing is chosen afterwards.
    void ShowBackups(const QString& dataPath);
    // The backup name of the chosen row, or empty when none is chosen.
    QString ChosenName() const;

    // False, after saying so and listing again, when the chosen backup's file has gone (or is a
    // link now) since the list was made.
    bool ChosenStillThere();
    // Asks, naming the chosen backup, then deletes its file and lists again; a failure or a file
    // already gone is told.
    void RemoveChosen();

    // Lists again and tells that the backup name has gone since the list was made.
    void TellGone(const QString& name);

signals:
    // The list was made again (after a removal, or a file found gone).
    void relisted();

private:
    QString fileOf(const QString& name) const;
    bool existsAsBackup(const QString& name) const;

    TMessageService& FMessages;
    Translate FLang;
    QString FDataPath;
};
