#pragma once
// What zelctl's single-unit commands and the jobs on many units do alike with a unit's answers: find
// a scene by its slot or name, read and set the unit's clock, and make a backup file's bytes.

#include "passwordDigest.h"
#include "unitFailure.h"
#include "zelImage.h"

#include <QByteArray>
#include <QDateTime>

#include <variant>

class TOrvantaZELData;
class TRC;

namespace zel::fleet {

// The slot of the scene that scene names: its slot number, or its name when exactly one scene has
// it; else why not.
std::variant<int, TFailure> FindScene(const ZELDATA& image, const QString& scene);
// The name of the scene the unit runs (its executor's scene number); empty when none or unknown.
QString RunningSceneName(const ZELDATA& image, int executorSlot);

// The unit's clock as its latest status reports it (to the minute, in this computer's time zone).
QDateTime UnitClock(const TOrvantaZELData& status);
// Seconds the unit's clock is ahead of now (behind: negative); the status has no seconds.
qint64 ClockOffsetSeconds(const TOrvantaZELData& status, const QDateTime& now = QDateTime::currentDateTime());
// Sends time as the unit's clock; false when it could not be sent.
bool SendClock(TRC& rc, const QDateTime& time);
// The status shows time (to the hour: the minute may have turned meanwhile).
bool ClockShows(const TOrvantaZELData& status, const QDateTime& time);

// A backup file's bytes of image: the default passwords in place of the unit's, unless
// keepUnitPasswords (as the window's backups).
QByteArray BackupBytes(const ZELDATA& image, const TDefaultPasswords& defaults, bool keepUnitPasswords);

} // namespace zel::fleet
