#pragma once
// Finds what a user would see as broken in a window: a visible label, button or field whose text
// needs more room than it has (unless it wraps or elides on purpose), one squashed below its
// minimum size, one overlapping a sibling, or one lying outside the window.

#include <QStringList>

class QWidget;

namespace zelrtest {

QStringList LayoutFaults(QWidget* window);
// Visible buttons that show only an icon and lack a tooltip or a name a screen reader can say.
QStringList UnnamedIconButtons(QWidget* window);

} // namespace zelrtest
