#include "dateTimeText.h"

#include <QDateTime>
#include <QLocale>

namespace zel::ui {

QString DateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

QString DateTimeText(const QDateTime& moment) {
    return QLocale().toString(moment.date(), DateFormat()) + QLatin1Char(' ') +
           moment.time().toString(QLatin1String(kTimeFormat));
}

} // namespace zel::ui
