#pragma once
// The keys that work on every page of the window, so each task can be done without a mouse:
//   Esc or Alt+Left  the page's back button (so "back" asks what the back button asks);
//   Ctrl+S           the page's save button;
//   Enter            the focused button, else the page's default button (connect, save);
//   Enter or Space   on a list: the current entry, as if it were clicked.
// Pages name their buttons' parts once, where they build them.

#include <functional>

class QAbstractButton;
class QListWidget;
class QWidget;

namespace zel::ui {

enum class KeyRole { Back, Default, Save };

// Marks a button for the keys above. A save button is the default button as well.
void SetKeyRole(QAbstractButton* button, KeyRole role);

// Installs the keys on the window; currentPage answers the page shown now.
void InstallPageKeys(QWidget& window, std::function<QWidget*()> currentPage);

// Enter and Space on the list's current entry emit itemClicked for it.
void ClickItemsFromKeyboard(QListWidget* list);

} // namespace zel::ui
