#include "classOrvantaZELData.h"

#include "backupFiles.h"

#include <QFile>

#include <cstring>

using namespace zel;

namespace {

[[noreturn]] void raise(TFileError::Kind kind, const QString& fileName, const QString& reason) {
    throw TFileError(kind, fileName, reason);
}

Byte nextVersion(Byte version, Byte wrapTo) { return version == 255 ? wrapTo : static_cast<Byte>(version + 1); }

// A replaced image must be fetched by every other remote: its counter moves on from the one the
// unit had, whatever the new image carried.
void stampRestoredVersion(ZELDATA& image, Byte previous) {
    const Byte version = nextVersion(previous, 9);
    image.ZELBegin.BaseVersion = version;
    image.ZELEnd.BaseVersion = version;
}

} // namespace

TOrvantaZELData::TOrvantaZELData(QString dataPath, const TDefaultPasswords& defaults)
    : FDataPath(std::move(dataPath)), FDefaults(defaults), FAdminDigest(PasswordDigest(defaults.admin)),
      FExecDigest(PasswordDigest(defaults.exec)) {}

void TOrvantaZELData::setStatus(Byte& field, Byte value) {
    if (field == value)
        return;
    field = value;
    FStatusDataChanged = true;
}

// --- Image access ------------------------------------------------------------------------------

void TOrvantaZELData::Clear() { std::memset(&Data, 0, sizeof Data); }

Byte TOrvantaZELData::GetByte(int pos) const { return Bytes()[pos]; }

int TOrvantaZELData::GetFixtureCount() const { return usedCount(Data.ZELFixtures); }

void TOrvantaZELData::IncreaseBaseVersion() {
    Data.ZELBegin.BaseVersion = nextVersion(Data.ZELBegin.BaseVersion, 10);
    Data.ZELEnd.BaseVersion = Data.ZELBegin.BaseVersion;
}

void TOrvantaZELData::copyTempToData() { std::memcpy(&Data, TempData.data(), sizeof Data); }

void TOrvantaZELData::copyDataToTemp() { std::memcpy(TempData.data(), &Data, sizeof Data); }

// --- Identity and mode -------------------------------------------------------------------------

bool TOrvantaZELData::IsValidZelID(const QString& id) {
    if (id.size() != 10)
        return false;
    for (QChar c : id)
        if (c.unicode() > 0x7F || !c.isLetterOrNumber())
            return false;
    return true;
}

void TOrvantaZELData::SetZelID(const QString& value) {
    if (value == FZelID)
        return;
    Clear();
    if (IsValidZelID(value)) {
        FZelID = value;
        LoadLastData();
    } else {
        FZelID.clear();
    }
}

void TOrvantaZELData::SetBackupFile(const QString& value) {
    // The name is taken only once its file is loaded: a backup that cannot be read must not leave
    // the image of another (the last unit's) open under its name, where the first save would
    // overwrite the backup with it.
    FBackupFile.clear();
    if (!value.isEmpty() && LoadFile(BackupFileName(value)))
        FBackupFile = value;
}

QString TOrvantaZELData::LastDataFileName() const { return zel::LastDataFileName(FDataPath, FZelID); }

QString TOrvantaZELData::BackupFileName(const QString& backupName) const {
    return FDataPath + backupName + kBackupSuffix;
}

bool TOrvantaZELData::IsValidFileName(const QString& text) {
    // The name goes through the single-byte (Latin-1) code page first, where a character it
    // lacks turns into a question mark, which is refused below. Without a slash or a backslash
    // the file stays in the data folder; a leading dot would hide it from every backup list, and
    // control characters have no business in a name someone has to pick from a list.
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')))
        return false;
    static const QString forbidden = QStringLiteral("\"*/:?\\|");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u > 0xFF || u < 0x20 || (u >= 0x7F && u <= 0x9F) || forbidden.contains(c))
            return false;
    }
    return true;
}

// --- Files -------------------------------------------------------------------------------------

void TOrvantaZELData::readTempFrom(QFile& file) {
    const qint64 got = file.read(reinterpret_cast<char*>(TempData.data()), kImageSize);
    if (got != kImageSize)
        raise(TFileError::Kind::Read, file.fileName(),
              got < 0 ? file.errorString() : QStringLiteral("the file is shorter than an image"));
}

void TOrvantaZELData::writeTempTo(const QString& fileName) {
    WriteWholeFile(fileName, reinterpret_cast<const char*>(TempData.data()), kImageSize);
}

bool TOrvantaZELData::LoadFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        raise(TFileError::Kind::Open, fileName, file.errorString());
    readTempFrom(file);
    copyTempToData();
    return true;
}

bool TOrvantaZELData::LoadFileAndIncreaseVersion(const QString& fileName) {
    const Byte before = Data.ZELBegin.BaseVersion;
    if (!LoadFile(fileName))
        return false;
    takeNextVersion(before);
    return true;
}

std::unique_ptr<ZELDATA> TOrvantaZELData::ImageAsRestored(const ZELDATA& image) const {
    auto restored = std::make_unique<ZELDATA>(image);
    stampRestoredVersion(*restored, Data.ZELBegin.BaseVersion);
    return restored;
}

void TOrvantaZELData::LoadImageAndIncreaseVersion(const ZELDATA& image) {
    const Byte before = Data.ZELBegin.BaseVersion;
    Data = image;
    takeNextVersion(before);
}

// A replaced image must be fetched by every other remote: its counter moves on from the one the
// unit had, whatever the new image carried. It becomes the unit's last data only once the unit has
// confirmed the upload: a restore cut short must not leave a last data file that claims the unit
// holds the backup, since that file, under the counter the unit took with page 0, would stand for
// the unit's image at the next login and hide the pages that never arrived.
void TOrvantaZELData::takeNextVersion(Byte previous) { stampRestoredVersion(Data, previous); }

void TOrvantaZELData::LoadLastData() {
    if (!FBackupFile.isEmpty()) {
        // The backup stays the one being edited even when its file cannot be read (or has gone):
        // a later save must still go into that backup, never to a unit.
        LoadFile(BackupFileName(FBackupFile));
        return;
    }
    Clear();
    QFile file(LastDataFileName());
    if (!file.exists())
        return;
    if (file.size() != kImageSize) {
        file.remove();
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        raise(TFileError::Kind::Open, file.fileName(), file.errorString());
    readTempFrom(file);
    file.close();
    copyTempToData();
    if (Data.ZELBegin.BaseVersion != Data.ZELEnd.BaseVersion) {
        Clear();
        file.remove();
    }
}

void TOrvantaZELData::SaveData() {
    copyDataToTemp();
    writeTempTo(FBackupFile.isEmpty() ? LastDataFileName() : BackupFileName(FBackupFile));
}

void TOrvantaZELData::SaveAsBackup(const QString& backupName) {
    copyDataToTemp();
    writeTempTo(BackupFileName(backupName));
}

void TOrvantaZELData::SaveTempAndLoad() {
    try {
        writeTempTo(LastDataFileName());
    } catch (const TFileError&) {
        // The pages just downloaded are still the unit's image: keep them in memory even when
        // they cannot be stored, then let the caller report the file.
        copyTempToData();
        throw;
    }
    LoadLastData();
}

void TOrvantaZELData::WriteDefaultPasswords() {
    std::memcpy(Data.ZELConfigs.PasswordAdmin, FAdminDigest.constData(), kPasswordDigestWidth);
    std::memcpy(Data.ZELConfigs.PasswordExec, FExecDigest.constData(), kPasswordDigestWidth);
}

bool TOrvantaZELData::ResetPasswordFile(const QString& existingFile, const QString& newFile) {
    QFile file(existingFile);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        raise(TFileError::Kind::Open, existingFile, file.errorString());
    if (file.size() == kImageSize) {
        readTempFrom(file);
        copyTempToData();
    }
    file.close();
    WriteDefaultPasswords();
    copyDataToTemp();
    writeTempTo(newFile);
    return true;
}
