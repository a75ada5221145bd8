#pragma once
// Fields that keep their text in one letter case while the user types.

class QLineEdit;

namespace zel::ui {

enum class LetterCase { Lower, Upper };
void ForceCase(QLineEdit* edit, LetterCase letterCase);

} // namespace zel::ui
