#include "dateTimeText.h"

#include <QDateTime>
#include <QLocale>

namespace zel::ui {

QString DateFormat(const QLocale& locale) {
    // Portuguese writes the day first everywhere it is spoken, so its numbers read one way only.
    if (locale.language() == QLocale::Portuguese)
        return QStringLiteral("dd/MM/yyyy");
    // Elsewhere (English above all, where 12/13 and 13/12 both occur) the month goes by its name.
    return QStringLiteral("d MMM yyyy");
}

QString DateTimeText(const QDateTime& moment, const QLocale& locale) {
    return locale.toString(moment.date(), DateFormat(locale)) + QLatin1Char(' ') +
           moment.time().toString(QLatin1String(kTimeFormat));
}

} // namespace zel::ui
