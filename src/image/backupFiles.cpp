#include "backupFiles.h"

#include "zelImage.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

QStringList BackupNames(const QString& dataPath) {
    const QDir folder(dataPath.isEmpty() ? QDir::currentPath() : dataPath);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*") + kBackupSuffix}, QDir::Files, QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& file : files)
        if (file.size() == kImageSize)
            names << file.fileName().remove(kBackupSuffix);
    return names;
}

} // namespace zel
