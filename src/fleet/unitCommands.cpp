/*
 * Shared helpers read a unit's image and status. FindScene and RunningSceneName search the image's
 * scene table, UnitClock, ClockOffsetSeconds and ClockShows read the status's clock fields,
 * SendClock sends a time through a TRC, and BackupBytes builds backup bytes from a fresh
 * TOrvantaZELData. None of them keeps state.
 */
#include "unitCommands.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "fixedText.h"

#include <QList>

namespace zel::fleet {

std::variant<int, TFailure> FindScene(const ZELDATA& image, const QString& scene) {
    bool isNumber = false;
    // Any text that parses as an integer is taken as a slot, so a scene named "3" can only be
    // found by its slot, and a negative or too large number fails as no scene in that slot.
    const int slot = scene.toInt(&isNumber);
    if (isNumber) {
        if (slot < 0 || slot >= kSceneCount || !isUsed(image.ZELScenes[slot]))
            return failures::NoSceneInSlot(scene);
        return slot;
    }
    QList<int> named;
    // Every used slot is checked, so two scenes with the same name fail as ambiguous instead of
    // the first one winning.
    for (int s = 0; s < kSceneCount; ++s)
        if (isUsed(image.ZELScenes[s]) && ReadFixedText(image.ZELScenes[s].Name) == scene)
            named.append(s);
    if (named.isEmpty())
        return failures::NoSceneNamed(scene);
    if (named.size() > 1)
        return failures::SceneNameAmbiguous(scene, int(named.size()));
    return named.first();
}

QString RunningSceneName(const ZELDATA& image, int executorSlot) {
    if (executorSlot == kSceneOff)
        return {};
    // Matches the scene's Id, the number the executor reports, not its index in the table.
    for (const ZELSCENE& scene : image.ZELScenes)
        if (isUsed(scene) && scene.Id == executorSlot)
            return ReadFixedText(scene.Name);
    return {};
}

QDateTime UnitClock(const TOrvantaZELData& d) {
    // The status keeps the year as an offset from 2000. Out-of-range fields give an invalid
    // QDateTime, which ClockOffsetSeconds reads as no offset.
    return QDateTime(QDate(2000 + d.StatusYear(), d.StatusMonth(), d.StatusDay()),
                     QTime(d.StatusHour(), d.StatusMinute()));
}

qint64 ClockOffsetSeconds(const TOrvantaZELData& status, const QDateTime& now) {
    const QDateTime unit = UnitClock(status);
    if (!unit.isValid())
        return 0;
    // Both to the minute: the unit's status has none finer.
    const QDateTime here(now.date(), QTime(now.time().hour(), now.time().minute()));
    // Example: the unit shows 10:05 and now is 10:03:40, so here is 10:03 and the result is +120;
    // a unit at 10:02 gives -60.
    return here.secsTo(unit);
}

bool SendClock(TRC& rc, const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    // dayOfWeek is Qt's 1 (Monday) to 7 (Sunday), and the year is sent as its offset from 2000.
    return rc.SendDateTime(Byte(clock.second()), Byte(clock.minute()), Byte(clock.hour()), Byte(date.dayOfWeek()),
                           Byte(date.day()), Byte(date.month()), Byte(date.year() - 2000));
}

bool ClockShows(const TOrvantaZELData& d, const QDateTime& time) {
    const QDate date = time.date();
    return d.StatusYear() == date.year() - 2000 && d.StatusMonth() == date.month() && d.StatusDay() == date.day() &&
           d.StatusHour() == time.time().hour();
}

QByteArray BackupBytes(const ZELDATA& image, const TDefaultPasswords& defaults, bool keepUnitPasswords) {
    TOrvantaZELData backup({}, defaults);
    backup.Data = image;
    // Only the copy's passwords are replaced; image itself is left unchanged.
    if (!keepUnitPasswords)
        backup.WriteDefaultPasswords();
    return QByteArray(reinterpret_cast<const char*>(&backup.Data), kImageSize);
}

} // namespace zel::fleet
