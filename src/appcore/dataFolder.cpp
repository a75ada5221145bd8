#include "dataFolder.h"

#include "designedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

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

bool ownedByUs(const struct stat& entry) { return entry.st_uid == ::geteuid(); }

// Why the working folder's "data" folder may not be used; None when it may. A link there counts
// as its maker's: whoever made it can point it elsewhere later.
TDataFolder::Refusal refusalOf(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat entry {};
    struct stat target {};
    if (::lstat(name.constData(), &entry) != 0 || ::stat(name.constData(), &target) != 0)
        return TDataFolder::Refusal::OtherOwner;
    if (!ownedByUs(entry) || !ownedByUs(target))
        return TDataFolder::Refusal::OtherOwner;
    if ((target.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return TDataFolder::Refusal::OthersMayWrite;
    return TDataFolder::Refusal::None;
}

} // namespace

QString TDataFolder::Note() const {
    if (refusal == Refusal::None)
        return {};
    const QString why = refusal == Refusal::OtherOwner ? zelr::Tr("pertence a outro usuário")
                                                       : zelr::Tr("outros usuários podem gravar nela");
    return zelr::Tr("A pasta %1 não foi usada: %2.").arg(QDir::toNativeSeparators(passedOver), why);
}

QString UserDataFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // No home to speak of: better no folder than one at the root of the file system.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + kUserFolder;
}

TDataFolder ChooseDataFolder(const QString& workingFolder, const QString& userFolder) {
    TDataFolder choice;
    const QString portable = QDir(workingFolder).filePath(kPortableFolder);
    if (QFileInfo(portable).isDir()) {
        choice.refusal = refusalOf(portable);
        if (choice.refusal == TDataFolder::Refusal::None) {
            choice.path = withSeparator(portable);
            return choice;
        }
        choice.passedOver = withSeparator(portable);
    }
    if (createPrivateFolder(userFolder))
        choice.path = withSeparator(userFolder);
    return choice;
}

TDataFolder ChooseDataFolder() { return ChooseDataFolder(QDir::currentPath(), UserDataFolder()); }

QString PrepareDataFolder(const QString& workingFolder, const QString& userFolder) {
    return ChooseDataFolder(workingFolder, userFolder).path;
}

QString PrepareDataFolder() { return ChooseDataFolder().path; }

} // namespace zel
