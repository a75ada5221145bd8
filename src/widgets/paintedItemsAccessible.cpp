/*
 * Gives screen readers one child per painted item of a widget. The widget's interface creates an
 * item interface for an index the first time it is asked, registers it with Qt and keeps its id in
 * FChildren. Each item looks up the widget's interface afresh through the widget to get the count,
 * text, rectangle and role, so it follows the widget's current state.
 */
#include "paintedItemsAccessible.h"

#include <QPointer>
#include <QWidget>

namespace {

// One painted item: it reads everything from its view, so it never holds a stale name.
class TPaintedItem : public QAccessibleInterface {
public:
    TPaintedItem(QWidget* view, int index) : FView(view), FIndex(index) {}

    // FView turns null once the widget is destroyed, and the index check rejects an item left past
    // the end when ItemCount shrank.
    bool isValid() const override { return FView && view() && FIndex < view()->ItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view() ? view()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return view(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return isValid() ? view()->ItemText(FIndex, t) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = view()->ItemRect(FIndex);
        // ItemRect is in widget coordinates, while an accessible rect is given in global screen
        // coordinates.
        return {FView->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return view() ? view()->ItemRole() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !FView || !FView->isVisible();
        s.offscreen = !FView || FView->visibleRegion().intersected(view()->ItemRect(FIndex)).isEmpty();
        s.readOnly = true;
        return s;
    }

private:
    // Asks Qt on each call for the interface registered for the widget instead of storing it, and
    // casts it on the premise that it is a TPaintedItemsAccessible.
    TPaintedItemsAccessible* view() const {
        return FView ? static_cast<TPaintedItemsAccessible*>(QAccessible::queryAccessibleInterface(FView.data()))
                     : nullptr;
    }

    QPointer<QWidget> FView;
    int FIndex;
};

} // namespace

TPaintedItemsAccessible::TPaintedItemsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role itemRole)
    : QAccessibleWidget(widget, role), FItemRole(itemRole) {}

TPaintedItemsAccessible::~TPaintedItemsAccessible() {
    for (QAccessible::Id id : std::as_const(FChildren))
        QAccessible::deleteAccessibleInterface(id);
}

int TPaintedItemsAccessible::childCount() const { return ItemCount(); }

QAccessibleInterface* TPaintedItemsAccessible::child(int index) const {
    if (index < 0 || index >= ItemCount())
        return nullptr;
    if (const auto it = FChildren.constFind(index); it != FChildren.constEnd())
        return QAccessible::accessibleInterface(*it);
    auto* item = new TPaintedItem(widget(), index);
    // Registering hands the item to Qt's registry and yields its id; later calls for the same
    // index reuse that id, and the destructor deletes every one.
    FChildren.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int TPaintedItemsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto it = FChildren.constBegin(); it != FChildren.constEnd(); ++it)
        if (it.value() == id)
            return it.key();
    return -1;
}

QAccessibleInterface* TPaintedItemsAccessible::childAt(int x, int y) const {
    // x and y are global; the items are scanned in index order and the first whose rectangle holds
    // the point is returned.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemRect(i).contains(local))
            return child(i);
    return nullptr;
}
