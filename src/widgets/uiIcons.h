#pragma once
// The program's icons: small named ones for buttons ("back", "add", "delete", ...) and the
// seventeen list pictures of the menus and table lists, numbered 0 to 16.

#include <QIcon>

class QAbstractButton;

namespace zel::ui {

QIcon NamedIcon(const QString& name);

// A button that shows only a named icon, with help that says what it does as its tooltip and its
// name for a screen reader.
void ShowAsIcon(QAbstractButton* button, const QString& icon, const QString& help);

constexpr int kListIconCount = 17;
QIcon ListIcon(int index);

} // namespace zel::ui
