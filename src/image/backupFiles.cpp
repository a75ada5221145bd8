#include "backupFiles.h"

#include "zelImage.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

QStringList BackupNames(const QString& dataPath) {
    const QDir folder(dataPath.isEmpty() ? QDir::currentPath() : dataPath);
    const QFileInfoList files =
        // Case-sensitive: "x.BACKUP" is not a backup, and its name could not be found again from the list.
        folder.entryInfoList({QStringLiteral("*") + kBackupSuffix}, QDir::Files | QDir::CaseSensitive, QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& file : files)
        if (file.size() == kImageSize)
            names << file.fileName().remove(kBackupSuffix);
    return names;
}

} // namespace zel
