#pragma once
// The "comma text" of a list of strings, as the settings file keeps the recent cloud connections:
// entries joined by commas, an entry with a blank, a control character, a comma or a double quote
// is quoted (inner quotes doubled). On reading, unquoted blanks and control characters also
// separate entries, and an empty text gives an empty list.

#include <QStringList>

namespace zel {

QString ToCommaText(const QStringList& entries);
QStringList FromCommaText(const QString& text);

} // namespace zel
