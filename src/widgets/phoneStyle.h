#pragma once
// The look of the program: a light phone-style theme with a blue top bar, large rounded buttons and
// airy lists. Widgets opt into variants through the dynamic property "role".

class QApplication;

namespace zel::ui {

void ApplyPhoneStyle(QApplication& app);

// Window size of the portrait layout.
constexpr int kWindowWidth = 372;
constexpr int kWindowHeight = 596;
// Wider than this a page stops growing and stays centred: a stretched phone reads badly.
constexpr int kMaxContentWidth = 640;

} // namespace zel::ui
