#include "backupFiles.h"

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "fileWriting.h"
#include "zelImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zel {

namespace {

QString asciiUpper(const QString& s) {
    QString upper = s;
    for (QChar& c : upper)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

const QString kLastDataPrefix = QStringLiteral("zel-");

// The files of dataPath itself matching pattern that hold exactly one image and are no links.
QFileInfoList wholeImages(const QString& dataPath, const QString& pattern) {
    const QDir folder(dataPath.isEmpty() ? QDir::currentPath() : dataPath);
    QFileInfoList images;
    for (const QFileInfo& file :
         folder.entryInfoList({pattern}, QDir::Files | QDir::CaseSensitive | QDir::NoSymLinks, QDir::Unsorted))
        if (file.size() == kImageSize && !file.isSymLink())
            images << file;
    return images;
}

} // namespace

bool BackupListsBefore(const QString& a, const QString& b) {
    const bool factoryA = IsFactoryBackupName(a), factoryB = IsFactoryBackupName(b);
    if (factoryA != factoryB)
        return factoryA;
    // Letter case aside, so "b" stays beside "B"; the case only settles names equal apart from it.
    const int byLetters = QString::compare(a, b, Qt::CaseInsensitive);
    return byLetters != 0 ? byLetters < 0 : a < b;
}

QList<TImageFileEntry> BackupFiles(const QString& dataPath) {
    QList<TImageFileEntry> backups;
    // Case-sensitive: "x.BACKUP" is not a backup, and its name could not be found again from the
    // list. No links: a backup opened from the list is written back, and never through a link.
    for (const QFileInfo& file : wholeImages(dataPath, QStringLiteral("*") + kBackupSuffix))
        backups.append({file.fileName().chopped(kBackupSuffix.size()), file.lastModified()});
    std::sort(backups.begin(), backups.end(),
              [](const TImageFileEntry& a, const TImageFileEntry& b) { return BackupListsBefore(a.name, b.name); });
    return backups;
}

QStringList BackupNames(const QString& dataPath) {
    QStringList names;
    for (const TImageFileEntry& backup : BackupFiles(dataPath))
        names << backup.name;
    return names;
}

QList<TImageFileEntry> LastDataFiles(const QString& dataPath) {
    QList<TImageFileEntry> units;
    for (const QFileInfo& file : wholeImages(dataPath, kLastDataPrefix + QLatin1Char('*'))) {
        const QString id = file.fileName().mid(kLastDataPrefix.size());
        if (TOrvantaZELData::IsValidZelID(id))
            units.append({id, file.lastModified()});
    }
    std::sort(units.begin(), units.end(),
              [](const TImageFileEntry& a, const TImageFileEntry& b) { return a.name < b.name; });
    return units;
}

QString LastDataFileName(const QString& dataPath, const QString& zelId) { return dataPath + kLastDataPrefix + zelId; }

QString ImportedBackupName(const QString& fileName) { return TypedBackupName(QFileInfo(fileName).fileName()); }

std::unique_ptr<ZELDATA> ReadWholeImageFile(const QString& fileName) {
    QFile file(fileName);
    // The size first: a file of another size (a film, a disk image) is never read into memory.
    if (!QFileInfo(fileName).isFile() || file.size() != kImageSize)
        return nullptr;
    if (!file.open(QIODevice::ReadOnly))
        throw TFileError(TFileError::Kind::Open, fileName, file.errorString());
    auto image = std::make_unique<ZELDATA>();
    if (file.read(reinterpret_cast<char*>(image.get()), kImageSize) != kImageSize)
        throw TFileError(TFileError::Kind::Read, fileName, file.errorString());
    // Grown since its size was taken: not the image that was checked.
    if (!file.atEnd())
        return nullptr;
    return image;
}

QString TypedBackupName(const QString& typed) {
    return typed.endsWith(kBackupSuffix) ? typed.chopped(kBackupSuffix.size()) : typed;
}

bool SameBackupName(const QString& a, const QString& b) { return asciiUpper(a) == asciiUpper(b); }

bool IsFactoryBackupName(const QString& name) { return SameBackupName(name, kDefaultBackupName); }

bool IsValidNewBackupName(const QString& typed) {
    const QString name = TypedBackupName(typed);
    return TOrvantaZELData::IsValidFileName(name) && !IsFactoryBackupName(name);
}

} // namespace zel
