#pragma once
// Dates on screen are written in a form the program's language cannot misread (the locale the
// program's language gives, TLanguage::Locale): day, month and the full year, the month by its
// name where the language's short form would be ambiguous ("13 Dec 2026", never "12/13/26";
// Portuguese, which always puts the day first, "13/12/2026"). The same everywhere: the date
// picker, the unit's clock on the scene list, the backup lists. Times on the 24-hour clock the
// unit keeps.

#include <QLocale>
#include <QString>

class QDateTime;

namespace zel::ui {

inline constexpr char kTimeFormat[] = "HH:mm";

// The display format of a date in the locale's language.
QString DateFormat(const QLocale& locale);
// A moment as the screens show it: the date, a blank, the time.
QString DateTimeText(const QDateTime& moment, const QLocale& locale);

} // namespace zel::ui
