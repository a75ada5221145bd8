#pragma once
// The list of the backup files in the data folder, one row per backup with its picture and the
// date of its file, "Default" first and the rest by name. The offline editor and the restore
// screen show the same files the same way; they remove them, bring them in from any folder and
// copy them out to one the same way, and notice a file gone since the list was made the same way.

#include "itemList.h"
#include "zelImage.h"

#include <QLocale>

#include <functional>

class TFileDialogs;
class TFileError;
class TMessageService;

// What the list needs of the window: its boxes, its file dialogs and its texts.
struct TBackupListServices {
    TMessageService& messages;
    TFileDialogs& dialogs;
    std::function<QString(const QString&)> lang;
    // What a file failure says to the user, naming the file.
    std::function<QString(const TFileError&)> fileErrorText;
    // The locale dates are written in: the program's language's, as it is when the list is shown.
    std::function<QLocale()> locale;
};

class TBackupList : public TItemList {
    Q_OBJECT
public:
    explicit TBackupList(TBackupListServices services, QWidget* parent = nullptr);
    // Lists the backups of the data folder again; nothing is chosen afterwards.
    void ShowBackups(const QString& dataPath);
    // The backup name of the chosen row, or empty when none is chosen.
    QString ChosenName() const;
    // Chooses the row of backup name, as a click would; false when it is not listed.
    bool Choose(const QString& name);

    // False, after saying so and listing again, when the chosen backup's file has gone (or is a
    // link now) since the list was made.
    bool ChosenStillThere();
    // Asks, naming the chosen backup, then deletes its file and lists again; a failure or a file
    // already gone is told.
    void RemoveChosen();

    // Asks for a file in any folder and copies it into the data folder as the backup of its name,
    // once it proved to be one whole image; a backup of that name is replaced only when the user
    // agrees. The new backup is chosen afterwards.
    void ImportFromElsewhere();
    // Asks where to put a copy of the chosen backup and writes it there.
    void ExportChosen();

    // Lists again and tells that the backup name has gone since the list was made.
    void TellGone(const QString& name);

signals:
    // The list was made again (after a removal, an import, or a file found gone).
    void relisted();

private:
    QString fileOf(const QString& name) const;
    bool existsAsBackup(const QString& name) const;
    void importFile(const QString& source);
    void writeImported(const QString& name, const zel::ZELDATA& image);
    void exportTo(const QString& name, const QString& target);
    // Runs a file operation; a failure is told and answered with false.
    bool runFileAction(const std::function<void()>& action);

    TBackupListServices F;
    QString FDataPath;
};
