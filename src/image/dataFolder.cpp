#include "dataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zel {

namespace {

const QString kPortableFolder = QStringLiteral("data");
// Named here rather than taken from the application's name: zelr and zelctl share one folder.
const QString kUserFolder = QStringLiteral("zelr");

QString withSeparator(const QString& path) { return QDir::cleanPath(path) + QLatin1Char('/'); }

// Only the last level is ours and holds the files; the levels above (~/.local/share) belong to the
// desktop and get its usual rights.
bool createPrivateFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    const QDir parent = folder.dir();
    return parent.mkpath(QStringLiteral(".")) &&
           parent.mkdir(folder.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString UserDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // No home to speak of: better no folder than one at the root of the file system.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + kUserFolder;
}

QString PrepareDataFolder(const QString& workingFolder, const QString& userFolder) {
    const QString portable = QDir(workingFolder).filePath(kPortableFolder);
    if (QFileInfo(portable).isDir())
        return withSeparator(portable);
    return createPrivateFolder(userFolder) ? withSeparator(userFolder) : QString();
}

QString PrepareDataFolder() { return PrepareDataFolder(QDir::currentPath(), UserDataFolder()); }

} // namespace zel
