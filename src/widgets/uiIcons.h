#pragma once
// The program's icons: small named ones for buttons ("back", "add", "delete", ...) and the
// seventeen list pictures of the menus and table lists, numbered 0 to 16.

#include <QIcon>

namespace zel::ui {

QIcon NamedIcon(const QString& name);

constexpr int kListIconCount = 17;
QIcon ListIcon(int index);

} // namespace zel::ui
