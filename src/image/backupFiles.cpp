#include "backupFiles.h"

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "zelImage.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

namespace {

QString asciiUpper(const QString& s) {
    QString upper = s;
    for (QChar& c : upper)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

} // namespace

QStringList BackupNames(const QString& dataPath) {
    const QDir folder(dataPath.isEmpty() ? QDir::currentPath() : dataPath);
    // Case-sensitive: "x.BACKUP" is not a backup, and its name could not be found again from the
    // list. No links: a backup opened from the list is written back, and never through a link.
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*") + kBackupSuffix},
                                                     QDir::Files | QDir::CaseSensitive | QDir::NoSymLinks,
                                                     QDir::Unsorted);
    QStringList names;
    for (const QFileInfo& file : files)
        if (file.size() == kImageSize && !file.isSymLink())
            names << file.fileName().chopped(kBackupSuffix.size());
    return names;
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
