#pragma once
// A frameless scroll area that fits its content to the window's width and scrolls it up and down
// only: the phone-sized window never scrolls sideways. The wheel scrolls it even over its fields
// (KeepWheelForPage).

class QScrollArea;
class QString;
class QWidget;

namespace zel::ui {

QScrollArea* NewVerticalScrollArea(const QString& objectName, QWidget* content);

} // namespace zel::ui
