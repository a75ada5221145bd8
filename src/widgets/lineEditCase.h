#pragma once
// Fields that keep their text in one letter case while the user types.

#include <QString>

class QLineEdit;

namespace zel::ui {

enum class LetterCase { Lower, Upper };
// The text as such a field keeps it.
QString InCase(const QString& text, LetterCase letterCase);
void ForceCase(QLineEdit* edit, LetterCase letterCase);

} // namespace zel::ui
