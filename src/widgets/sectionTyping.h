#pragma once
// Date and time fields that take typed digits: the section the user lands on (by click or Tab)
// is selected, so digits replace it instead of being refused as a third digit of "03".

class QDateTimeEdit;

namespace zel::ui {

void TypeOverSections(QDateTimeEdit* edit);

// True while the field shows a value the user has not finished typing ("01:5"), and also after
// the user left it so: the field then completes it on its own ("01:05"), which is not what was meant.
bool IsHalfTyped(const QDateTimeEdit* edit);

} // namespace zel::ui
