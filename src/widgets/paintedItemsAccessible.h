#pragma once
// What a screen reader learns of a widget that paints its items itself (a grid of cells, a map of
// channels): Qt sees one blank widget, so the widget's interface lists the items as children,
// each with a name, a role and its place on the screen. A derived interface says how many items
// there are and what each is; the children are made when first asked for and live as long as the
// widget's interface.

#include <QAccessibleWidget>
#include <QHash>

class TPaintedItemsAccessible : public QAccessibleWidget {
public:
    TPaintedItemsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role itemRole);
    ~TPaintedItemsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    virtual int ItemCount() const = 0;
    virtual QString ItemText(int index, QAccessible::Text text) const = 0;
    // In the widget's coordinates.
    virtual QRect ItemRect(int index) const = 0;
    QAccessible::Role ItemRole() const { return FItemRole; }

private:
    QAccessible::Role FItemRole;
    mutable QHash<int, QAccessible::Id> FChildren;
};
