#pragma once
// The look of the program: a light phone-style theme with a blue top bar, large rounded buttons and
// airy lists. Widgets opt into variants through the dynamic property "role".

#include <QtGlobal>

class QApplication;
class QPainter;
class QRectF;

namespace zel::ui {

void ApplyPhoneStyle(QApplication& app);

// The keyboard's mark on a control, or on a list's row, drawn inside rect: a ring in the accent
// colour, which the mouse's hover never draws. Controls that paint themselves draw it while they
// have the focus.
void PaintFocusRing(QPainter& painter, const QRectF& rect, qreal radius = 8);

// Window size of the portrait layout.
constexpr int kWindowWidth = 372;
constexpr int kWindowHeight = 596;
// Wider than this a page stops growing and stays centred: a stretched phone reads badly.
constexpr int kMaxContentWidth = 640;
// From this window width on the window is laid out for a desk: the pages span the window, and the
// edit page keeps the menus and a table's list beside the screen being edited.
constexpr int kWideWindowWidth = 960;
// The columns of that arrangement: the two menus, and the list beside its entry's editor.
constexpr int kSidePaneWidth = 260;
constexpr int kListPaneWidth = 320;

} // namespace zel::ui
