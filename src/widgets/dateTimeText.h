#pragma once
// Dates on screen are written as the user's locale writes a short date (the locale the program's
// language gives, TLanguage::Locale), the same everywhere (the date picker, the unit's clock on the
// scene list); times on the 24-hour clock the unit keeps.

#include <QLocale>
#include <QString>

class QDateTime;

namespace zel::ui {

inline constexpr char kTimeFormat[] = "HH:mm";

// The display format of a date: the locale's short date.
QString DateFormat(const QLocale& locale);
// A moment as the screens show it: the date, a blank, the time.
QString DateTimeText(const QDateTime& moment, const QLocale& locale);

} // namespace zel::ui
