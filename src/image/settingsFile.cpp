#include "settingsFile.h"

#include "designedText.h"
#include "fileWriting.h"

#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <optional>

namespace zel {

namespace {

// The INI text is QSettings' own: it is made and read by a plain INI QSettings on a file of a
// private scratch folder, so values such as the window's size keep their form.
std::optional<QByteArray> iniText(const QSettings::SettingsMap& map) {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString name = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QSettings ini(name, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return map.isEmpty() ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    return file.readAll();
}

bool readIni(QIODevice& device, QSettings::SettingsMap& map) {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString name = scratch.filePath(QStringLiteral("settings.ini"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(device.readAll()) < 0)
        return false;
    file.close();
    const QSettings ini(name, QSettings::IniFormat);
    for (const QString& key : ini.allKeys())
        map.insert(key, ini.value(key));
    return ini.status() == QSettings::NoError;
}

// QSettings has already opened a temporary file beside the file, or beside what a link leads to;
// refusing here drops that temporary file and changes nothing.
bool writeIni(QIODevice& device, const QSettings::SettingsMap& map) {
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (!file || IsLinkedFile(file->fileName()))
        return false;
    const std::optional<QByteArray> text = iniText(map);
    return text && device.write(*text) == text->size();
}

QSettings::Format settingsFormat() {
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni);
    return format;
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsFile(const QString& fileName) {
    auto settings = std::make_unique<QSettings>(fileName, settingsFormat());
    // Only a whole file replaces the old one: no direct writing when a temporary file cannot be made.
    settings->setAtomicSyncRequired(true);
    return settings;
}

void SaveSettingsFile(QSettings& settings) {
    const QString name = settings.fileName();
    RefuseLinkedFile(name);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    throw TFileError(TFileError::Kind::Write, name, zelr::Tr("sem permissão de gravação na pasta, ou disco cheio"));
}

} // namespace zel
