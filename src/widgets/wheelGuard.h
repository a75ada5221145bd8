#pragma once
// In a page that scrolls, the mouse wheel scrolls the page. A number field, a slider or a list under the
// pointer changes its value by the wheel only while it has the keyboard focus (the user chose it);
// otherwise a turn of the wheel meant to scroll would silently change whatever passes under it.

class QScrollArea;

namespace zel::ui {

// Applies the rule to every number field and drop-down list inside area, those added later too.
void KeepWheelForPage(QScrollArea* area);

} // namespace zel::ui
