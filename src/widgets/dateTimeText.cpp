#include "dateTimeText.h"

#include <QDateTime>
#include <QLocale>

namespace zel::ui {

QString DateFormat(const QLocale& locale) { return locale.dateFormat(QLocale::ShortFormat); }

QString DateTimeText(const QDateTime& moment, const QLocale& locale) {
    return locale.toString(moment.date(), DateFormat(locale)) + QLatin1Char(' ') +
           moment.time().toString(QLatin1String(kTimeFormat));
}

} // namespace zel::ui
