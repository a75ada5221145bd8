#pragma once
// The window opens where the user left it, at the size it had: kept in section "ui" of the
// program's settings file.

class QSettings;
class QWidget;

namespace zel::ui {

// Restores the size and position saved before (a position no screen shows is ignored) and saves
// them again whenever the window closes.
void RememberWindowGeometry(QWidget& window, QSettings& settings);

} // namespace zel::ui
