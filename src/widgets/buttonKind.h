#pragma once
// One rule for how much a button weighs, on every screen: the screen's commit (send, save,
// restore, connect) is primary, an action that loses something (delete, remove, clear, reset,
// switch off) is destructive, everything else plain. The style sheet draws each kind.

class QAbstractButton;

namespace zel::ui {

enum class ButtonKind { Plain, Primary, Destructive };

// Sets the property "kind" the style sheet reads, and draws the button again in its new look.
void MarkButton(QAbstractButton* button, ButtonKind kind);
ButtonKind KindOf(const QAbstractButton* button);

} // namespace zel::ui
