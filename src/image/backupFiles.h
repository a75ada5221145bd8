#pragma once
// The backup files of the data folder: a whole image stored as its backup name + ".backup". The
// offline editor's list and the restore screen show the same files, chosen here by one rule, and
// every name shown leads back to its own file.

#include "zelImage.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QList>
#include <QStringList>

#include <memory>

namespace zel {

inline constexpr QLatin1StringView kBackupSuffix(".backup");

// One image file of the data folder as the lists show it: the backup name (or the unit's ZEL ID
// for a unit's last data) and when the file was last written.
struct TImageFileEntry {
    QString name;
    QDateTime modified;
};

// The order of every backup list: "Default" first, then by name, letter case aside.
bool BackupListsBefore(const QString& a, const QString& b);

// The backups found in dataPath itself (no subfolders), in the lists' order: every "*.backup"
// file of exactly one image that is no symbolic link, its name without the ending ".backup" (only
// the ending: "a.backup.backup" is the backup "a.backup"). An empty dataPath is the working
// directory.
QList<TImageFileEntry> BackupFiles(const QString& dataPath);
// The names of BackupFiles, in the same order.
QStringList BackupNames(const QString& dataPath);
// The units whose last data lies in dataPath: "zel-" + ZEL ID files of exactly one image, no
// links, by ZEL ID.
QList<TImageFileEntry> LastDataFiles(const QString& dataPath);
QString LastDataFileName(const QString& dataPath, const QString& zelId);

// The backup name a file from elsewhere is imported under: its file name without the ending.
QString ImportedBackupName(const QString& fileName);
// The image of a file that should hold exactly one: null when its size is another (checked
// before anything is read). A file that cannot be opened or read raises TFileError.
std::unique_ptr<ZELDATA> ReadWholeImageFile(const QString& fileName);

// The backup name a typed name stands for: a name typed with the ending ".backup" names that
// file, not one with a second ending.
QString TypedBackupName(const QString& typed);
// Two backup names that name the same backup: equal once their ASCII letters are capitals.
bool SameBackupName(const QString& a, const QString& b);
// "Default", the factory image rebuilt at every start: edits kept under that name would be lost.
bool IsFactoryBackupName(const QString& name);
// A typed name under which a backup may be written: a valid file name, and not the factory one.
bool IsValidNewBackupName(const QString& typed);

} // namespace zel
