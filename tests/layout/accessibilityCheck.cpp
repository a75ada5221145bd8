#include "accessibilityCheck.h"

#include "screenWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QMetaEnum>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <tuple>

namespace zelrtest {

namespace {

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Roles that say nothing of what a control does: a bare client area, a frame, a group.
bool isVagueRole(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane ||
           role == QAccessible::Grouping || role == QAccessible::Border || role == QAccessible::Window;
}

// Every control of the screen a screen reader reaches with the focus, shown or greyed out (a
// disabled button is still read out, with its name), but not the parts of a spin box, combo box or
// list, which their owner speaks for.
QList<QWidget*> focusableControls(QWidget* screen) { return TabControls(screen, Disabled::Included); }

// The rows of a list that a screen reader reads one by one: it says a row by its accessible text,
// else by its display text (asked of the model: without a platform bridge, Qt keeps the rows'
// interfaces from an earlier fill of the list).
QStringList unnamedRows(const QAbstractItemView* view) {
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data(Qt::AccessibleTextRole).toString().trimmed().isEmpty() &&
            index.data(Qt::DisplayRole).toString().trimmed().isEmpty())
            rows << QString::number(row);
    }
    return rows;
}

// A painted view's items: children with names (the view's own name says what the whole is).
QStringList paintedViewFaults(QWidget* view) {
    QStringList faults;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    const QString who = DescribeControl(view);
    if (!iface)
        return {who + QStringLiteral(" has no accessible interface")};
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << who + QStringLiteral(" has no accessible name");
    const int count = iface->childCount();
    if (count == 0)
        faults << who + QStringLiteral(" shows its items to no screen reader");
    int unnamed = 0;
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (!item || item->text(QAccessible::Name).trimmed().isEmpty() || isVagueRole(item->role()) ||
            iface->indexOfChild(item) != i || item->parent() != iface)
            ++unnamed;
    }
    if (unnamed > 0)
        faults << QStringLiteral("%1: %2 of its %3 items have no name, role or place").arg(who).arg(unnamed).arg(count);
    return faults;
}

// Views the program paints itself, which Qt cannot read on its own.
bool isPaintedView(const QWidget* w) { return w->inherits("TPatchMapView") || w->inherits("TCellGrid"); }

} // namespace

QList<QWidget*> TabChain(QWidget* screen) {
    const QList<QWidget*> controls = TabControls(screen);
    if (controls.isEmpty())
        return {};
    QWidget* window = screen->window();
    QWidget* before = window->focusWidget();
    // The control that owns the focused widget: the spin box, not the field inside it.
    auto owner = [screen](QWidget* w) {
        QWidget* control = w;
        for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != screen; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
                qobject_cast<QAbstractItemView*>(p))
                control = p;
        return control;
    };
    // From the control read first, Tab as the user presses it, until it comes round again.
    auto readingKey = [screen](QWidget* w) {
        const QPoint at = w->mapTo(screen, QPoint());
        for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget()) {
                const QPoint inside = w->mapTo(area->widget(), QPoint());
                return std::tuple(area->mapTo(screen, QPoint()).y(), inside.y(), inside.x());
            }
        return std::tuple(at.y(), 0, at.x());
    };
    QWidget* first = *std::min_element(controls.begin(), controls.end(),
                                       [&](QWidget* a, QWidget* b) { return readingKey(a) < readingKey(b); });
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> chain;
    for (qsizetype step = 0; step <= controls.size(); ++step) {
        QWidget* focused = owner(window->focusWidget());
        if (!focused || chain.contains(focused) || !controls.contains(focused))
            break;
        chain.append(focused);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    }
    if (before)
        before->setFocus(Qt::TabFocusReason);
    return chain;
}

QList<AccessibleControl> AccessibleControls(QWidget* screen) {
    QList<AccessibleControl> controls;
    for (QWidget* w : focusableControls(screen)) {
        if (w->visibleRegion().isEmpty())
            continue; // scrolled out of sight

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        controls.append({iface->text(QAccessible::Name), roleName(iface->role()), DescribeControl(w)});
    }
    return controls;
}

QStringList AccessibilityFaults(QWidget* screen) {
    QStringList faults;
    for (QWidget* w : focusableControls(screen)) {
        const QString who = DescribeControl(w);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            faults << who + QStringLiteral(" is missing from the accessibility tree");
            continue;
        }
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << who + QStringLiteral(" has no accessible name");
        if (isVagueRole(iface->role()))
            faults << QStringLiteral("%1 has the role %2, which says nothing").arg(who, roleName(iface->role()));
        if (auto* button = qobject_cast<QAbstractButton*>(w);
            button && button->text().isEmpty() && !button->icon().isNull() && button->toolTip().isEmpty())
            faults << who + QStringLiteral(" shows only an image and has no tooltip");
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QStringList rows = unnamedRows(view);
            if (!rows.isEmpty())
                faults
                    << QStringLiteral("%1: rows %2 have no name").arg(who, rows.mid(0, 5).join(QStringLiteral(", ")));
        }
    }
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (w->isVisible() && isPaintedView(w))
            faults << paintedViewFaults(w);
    // Picture buttons the keyboard does not reach (a field's clear cross) are still read out.
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->text().isEmpty() || button->icon().isNull())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        if (iface && iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << DescribeControl(button) + QStringLiteral(" shows only an image and has no name");
    }
    return faults;
}

QStringList TabOrderFaults(QWidget* screen) {
    QStringList faults;
    const QList<QWidget*> chain = TabChain(screen);
    // Where a control lies in reading order. Two controls on one scrolled content compare by their
    // places on it; a control on it and one outside it, by the scroll area's place.
    auto areaOf = [screen](QWidget* w) -> QScrollArea* {
        for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget())
                return area;
        return nullptr;
    };
    auto place = [screen](QWidget* w, QScrollArea* area, bool inside) {
        if (!area)
            return QRect(w->mapTo(screen, QPoint()), w->size());
        if (inside)
            return QRect(w->mapTo(area->widget(), QPoint()), w->size());
        return QRect(area->mapTo(screen, QPoint()), area->size());
    };
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QScrollArea* area = areaOf(chain[i - 1]);
        const bool same = area && area == areaOf(chain[i]);
        const QRect before = place(chain[i - 1], area, same);
        const QRect after = place(chain[i], same ? area : areaOf(chain[i]), same);
        // Rows overlap when one's middle lies within the other's height.
        const bool sameRow = (after.center().y() >= before.top() && after.center().y() <= before.bottom()) ||
                             (before.center().y() >= after.top() && before.center().y() <= after.bottom());
        const bool above = !sameRow && after.bottom() < before.top();
        const bool leftOf = sameRow && after.right() < before.left();
        if (above || leftOf)
            faults << QStringLiteral("Tab goes from %1 to %2, %3 it")
                          .arg(DescribeControl(chain[i - 1]), DescribeControl(chain[i]),
                               above ? QStringLiteral("above") : QStringLiteral("left of"));
    }
    return faults;
}

} // namespace zelrtest
