#pragma once
// Finds what a user would see as broken in a window: a visible label, button or field whose text
// needs more room than it has (unless it wraps or elides on purpose), one squashed below its
// minimum size, one overlapping a sibling, or one lying outside the window.

#include <QStringList>

class QWidget;

namespace zelrtest {

QStringList LayoutFaults(QWidget* window);

} // namespace zelrtest
