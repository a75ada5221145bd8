#pragma once
// What a screen reader meets on the screen shown, asked through Qt's accessibility interfaces the
// way the platform bridge asks them: every control it can reach needs a name and a role that says
// what it is, an image-only button a name and a tooltip, a list a name for each row, and a view the
// program paints itself its items as children with names. Tab must go through the controls in the
// order they are read: top to bottom, left to right.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zelrtest {

struct AccessibleControl {
    QString name;
    QString role;   // as the platform bridge names it: "push button", "text", "check box", ...
    QString object; // the widget's class and object name, to tell which one is meant
};

// The controls of the screen that take the keyboard's focus, in the order Tab visits them.
QList<QWidget*> TabChain(QWidget* screen);
// Those controls as the accessibility tree shows them.
QList<AccessibleControl> AccessibleControls(QWidget* screen);

QStringList AccessibilityFaults(QWidget* screen);
// A control that Tab reaches after one that comes later in reading order.
QStringList TabOrderFaults(QWidget* screen);

} // namespace zelrtest
