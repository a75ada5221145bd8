#pragma once
// The working copy of one unit's configuration image, what the unit last reported about itself,
// and the image files in the data folder (the unit's last data and the .backup files).

#include "fileWriting.h"
#include "passwordDigest.h"
#include "zelImage.h"

#include <QString>

#include <array>
#include <memory>

class TOrvantaZELData {
public:
    using Octets = std::array<zel::Byte, 4>;

    // dataPath is the data folder with a trailing separator, or empty for the working directory.
    explicit TOrvantaZELData(QString dataPath = {}, const zel::TDefaultPasswords& defaults = {});

    TOrvantaZELData(const TOrvantaZELData&) = delete;
    TOrvantaZELData& operator=(const TOrvantaZELData&) = delete;

    // --- Properties ---
    const QString& ZelID() const { return FZelID; }
    void SetZelID(const QString& value);
    const QString& BackupFile() const { return FBackupFile; }
    void SetBackupFile(const QString& value);

    zel::Byte ExecutorSlot() const { return FExecutorSlot; }
    zel::Byte StatusMinute() const { return FStatusMinute; }
    zel::Byte StatusHour() const { return FStatusHour; }
    zel::Byte StatusWeekday() const { return FStatusWeekday; }
    zel::Byte StatusYear() const { return FStatusYear; }
    zel::Byte StatusDay() const { return FStatusDay; }
    zel::Byte StatusMonth() const { return FStatusMonth; }
    bool StatusDataChanged() const { return FStatusDataChanged; }
    void SetExecutorSlot(zel::Byte value) { setStatus(FExecutorSlot, value); }
    void SetStatusMinute(zel::Byte value) { setStatus(FStatusMinute, value); }
    void SetStatusHour(zel::Byte value) { setStatus(FStatusHour, value); }
    void SetStatusWeekday(zel::Byte value) { setStatus(FStatusWeekday, value); }
    void SetStatusYear(zel::Byte value) { setStatus(FStatusYear, value); }
    void SetStatusDay(zel::Byte value) { setStatus(FStatusDay, value); }
    void SetStatusMonth(zel::Byte value) { setStatus(FStatusMonth, value); }
    void SetStatusDataChanged(bool value) { FStatusDataChanged = value; }

    const QString& DataPath() const { return FDataPath; }
    const zel::TDefaultPasswords& DefaultPasswords() const { return FDefaults; }

    // --- Image access ---
    void Clear();
    zel::Byte GetByte(int pos) const;
    int GetFixtureCount() const;
    void IncreaseBaseVersion();
    const zel::Byte* Bytes() const { return reinterpret_cast<const zel::Byte*>(&Data); }
    zel::Byte* Bytes() { return reinterpret_cast<zel::Byte*>(&Data); }

    // --- Files (full file names; see LastDataFileName()/BackupFileName()) ---
    // LoadFile, LoadFileAndIncreaseVersion and ResetPasswordFile answer false, changing nothing, when
    // the file to read does not exist.
    bool LoadFile(const QString& fileName);
    // The file's image replaces the store's under the next change counter; it is saved as the unit's
    // last data by the upload that sends it, once the unit confirmed it.
    bool LoadFileAndIncreaseVersion(const QString& fileName);
    // The same for an image already read.
    void LoadImageAndIncreaseVersion(const zel::ZELDATA& image);
    // The image that loading image this way would give, the store left as it is: what a restore
    // puts on the unit.
    std::unique_ptr<zel::ZELDATA> ImageAsRestored(const zel::ZELDATA& image) const;
    void LoadLastData();
    void SaveData();
    void SaveTempAndLoad();
    bool ResetPasswordFile(const QString& existingFile, const QString& newFile);
    // Writes the image as backup name + ".backup" without entering backup mode.
    void SaveAsBackup(const QString& backupName);
    // Puts the digests of the two default passwords into the image's settings block.
    void WriteDefaultPasswords();

    QString LastDataFileName() const;
    QString BackupFileName(const QString& backupName) const;

    // A backup name the user typed: not empty, none of " * / : ? \ |, no leading dot, no control
    // characters, nothing outside Latin-1. Such a name always names a file in the data folder.
    static bool IsValidFileName(const QString& text);
    // A ZEL ID becomes part of a file name: only ten letters and digits are taken.
    static bool IsValidZelID(const QString& id);

    // --- Scenes and schedulers ---
    void ClearProcessData();
    void ClearScene(int sceneId);
    void ClearSceneStep(int sceneId, int sceneStep);
    void ClearSceneStepPart(int sceneId, int sceneStep, int scenePart);
    void DeleteSceneStep(int sceneId, int sceneStep);
    void DeleteSceneStepPart(int sceneId, int sceneStep, int scenePart);
    void ReplaceScheduler(int iFrom, int iTo);

    // --- The image and what the unit reported ---
    zel::ZELDATA Data{};
    zel::ZELPROCESSDATA ProcessData{};
    std::array<zel::Byte, zel::kImageSize> TempData{};
    Octets IP{};
    Octets Mask{};
    Octets Gateway{};
    bool DHCPEnabled = false;

private:
    void setStatus(zel::Byte& field, zel::Byte value);
    void copyTempToData();
    void copyDataToTemp();
    void writeTempTo(const QString& fileName);
    void readTempFrom(class QFile& file);
    void takeNextVersion(zel::Byte previous);

    QString FZelID;
    zel::Byte FExecutorSlot = 0;
    zel::Byte FStatusMinute = 0;
    bool FStatusDataChanged = false;
    zel::Byte FStatusHour = 0;
    zel::Byte FStatusWeekday = 0;
    zel::Byte FStatusYear = 0;
    zel::Byte FStatusDay = 0;
    zel::Byte FStatusMonth = 0;
    QString FBackupFile;

    QString FDataPath;
    zel::TDefaultPasswords FDefaults;
    QByteArray FAdminDigest;
    QByteArray FExecDigest;
};
