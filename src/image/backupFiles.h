#pragma once
// The backup files of the data folder: a whole image stored as its backup name + ".backup". The
// offline editor's list and the restore screen show the same files, chosen here by one rule, and
// every name shown leads back to its own file.

#include <QLatin1StringView>
#include <QStringList>

namespace zel {

inline constexpr QLatin1StringView kBackupSuffix(".backup");

// The backup names found in dataPath itself (no subfolders), in the order the folder lists them:
// every "*.backup" file of exactly one image that is no symbolic link, its name without the
// ending ".backup" (only the ending: "a.backup.backup" is the backup "a.backup"). An empty
// dataPath is the working directory.
QStringList BackupNames(const QString& dataPath);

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
