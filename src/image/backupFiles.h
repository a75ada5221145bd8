#pragma once
// The backup files of the data folder: a whole image stored as its backup name + ".backup". The
// offline editor's list and the restore screen show the same files, chosen here by one rule.

#include <QLatin1StringView>
#include <QStringList>

namespace zel {

inline constexpr QLatin1StringView kBackupSuffix(".backup");

// The backup names found in dataPath itself (no subfolders), in the order the folder lists them:
// every "*.backup" file of exactly one image, its name without any ".backup". An empty dataPath
// is the working directory.
QStringList BackupNames(const QString& dataPath);

} // namespace zel
