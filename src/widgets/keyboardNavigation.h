#pragma once
// The keys that work on every page of the window, so each task can be done without a mouse:
//   Esc or Alt+Left  the page's back button (so "back" asks what the back button asks);
//   Ctrl+S           the page's save button;
//   Enter            the focused button, else the page's default button (connect, save);
//   Enter or Space   on a list: the current entry, as if it were clicked;
//   Ctrl+Z           the page's undo button while it is enabled (then no other Ctrl+Z of the
//                    window, nor a text field's own undo, takes the key);
//   Ctrl+Shift+Z, Ctrl+Y  the page's redo button, likewise.
// Pages name their buttons' parts once, where they build them.
//
// The keys act only where the user looks: a page just shown takes the focus (FocusInto), and a key
// that still reaches a control of a page no longer shown does nothing there.

#include <QList>

#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QListWidget;
class QWidget;

namespace zel::ui {

enum class KeyRole { Back, Default, Save, Undo, Redo };

// Marks a button for the keys above. A save button is the default button as well.
void SetKeyRole(QAbstractButton* button, KeyRole role);

// Installs the keys on the window; currentPage answers the page shown now. Keys that reach a
// control outside that page move the focus into it instead of acting. keyTarget answers the part
// of the page whose buttons the keys press, where a page shows several screens side by side (the
// whole page when not given).
void InstallPageKeys(QWidget& window, std::function<QWidget*()> currentPage, std::function<QWidget*()> keyTarget = {});

// Enter and Space on the list's current entry emit itemClicked for it.
void ClickItemsFromKeyboard(QListWidget* list);
// For a list that only chooses a row for the page's main button (a backup to edit or restore):
// Enter and Space choose the current row and press the page's default button.
void OpenItemsWithDefaultButton(QListWidget* list);

// Makes a row current when none is, or when the current one is hidden (the first one shown), and
// scrolls it into view.
void ShowCurrentRow(QAbstractItemView* view);

// Puts the page's controls in reading order for Tab (rows from the top, each from the left) and
// gives the focus to where the page starts: its first field, else its list (showing its current
// row, the first when none is), else its default button, else its first control below the header.
// Nothing happens while the page is hidden.
void FocusInto(QWidget* page);
// Once the events of now are handled (a screen is often filled right after it is shown): a focus
// no longer on a visible, enabled control of the page moves into it again.
// stillShown, when given, tells whether the page is still the one the user works in: a screen
// shown beside others stays visible after the user moved on from it.
void KeepFocusInside(QWidget* page, std::function<bool()> stillShown = {});
// For parts of a page side by side: Tab goes through each part in its reading order and then on
// to the next part, from the last back to the first; Shift+Tab the other way.
void OrderTabThrough(const QList<QWidget*>& parts);

} // namespace zel::ui
