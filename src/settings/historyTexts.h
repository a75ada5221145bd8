#pragma once
// How the history screens write a version and the room the history takes, in the screen's language.

#include "unitHistory.h"

#include <QLocale>
#include <QString>

class TLanguage;

namespace zel::editors {

// "13/12/2026 21:04 · enviada": when (in the program's date format) and how the version came.
QString VersionTitle(const zel::history::TVersionEntry& version, const TLanguage& language);
// What the version changed from the one before it; a unit's first version says so.
QString VersionSummary(const zel::history::TVersionEntry& version, const TLanguage& language);
// Bytes on disk as the screens show them ("82,4 kB", "1,2 MB").
QString RoomText(qint64 bytes, const TLanguage& language);

} // namespace zel::editors
