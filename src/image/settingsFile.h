#pragma once
// zelr.ini as the window and zelctl open it. QSettings writes its files itself, and through a
// symbolic link it would replace whatever the link leads to. The settings opened here follow the
// rule of every other file of the program (fileWriting.h): every write of them (a sync, the
// automatic one after a change, the one when the object goes) is refused when the file is a
// link, leaving the link and what it leads to as they were, and otherwise replaces the file whole
// through a temporary file. The text in the file is QSettings' own INI, so a file written by an
// older version or by hand reads as before.

#include <QSettings>
#include <QString>

#include <memory>

namespace zel {

// The settings file's name in the data folder.
inline const QString kSettingsFileName = QStringLiteral("zelr.ini");

std::unique_ptr<QSettings> OpenSettingsFile(const QString& fileName);

// Writes the changes made so far; raises TFileError when they could not be written: Link when
// the file is a symbolic link, Write otherwise. Nothing is written through a link.
void SaveSettingsFile(QSettings& settings);

} // namespace zel
