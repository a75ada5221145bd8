/*
 * Exposes a TCellGrid to screen readers as a list whose items are only the cells with non-empty
 * spoken text, in cell order. The factory builds this interface for TCellGrid objects, and each
 * item index is mapped back to its cell by counting labelled cells, so the item count and each
 * item's cell follow the grid's current labels.
 */
#include "cellGridAccessible.h"

#include "cellGrid.h"
#include "paintedItemsAccessible.h"

namespace {

class TCellGridAccessible : public TPaintedItemsAccessible {
public:
    explicit TCellGridAccessible(TCellGrid* grid)
        : TPaintedItemsAccessible(grid, QAccessible::List, QAccessible::ListItem) {}

    // Only the cells that stand for something: an empty cell is no item to a listener.
    int ItemCount() const override {
        int count = 0;
        for (int k = 0; k < grid()->CellCount(); ++k)
            count += grid()->SpokenText(k).isEmpty() ? 0 : 1;
        return count;
    }
    QRect ItemRect(int index) const override { return grid()->CellRect(cell(index)); }
    QString ItemText(int index, QAccessible::Text text) const override {
        const int k = cell(index);
        if (k < 0)
            return {};
        switch (text) {
        case QAccessible::Name: return grid()->SpokenText(k);
        case QAccessible::Description: {
            const QColor fill = grid()->Fill(k);
            // A transparent fill gives no description; any other fill is told as its #RRGGBB code
            // in upper case.
            return fill.alpha() == 0 ? QString() : fill.name().toUpper();
        }
        default: return {};
        }
    }

private:
    TCellGrid* grid() const { return static_cast<TCellGrid*>(widget()); }
    // The cell of the index-th item, or -1.
    int cell(int index) const {
        // Counts index down over labelled cells only: with cells 1 and 3 labelled and 0 and 2
        // empty, index 1 gives cell 3, and an index past the last labelled cell gives -1.
        for (int k = 0; k < grid()->CellCount(); ++k)
            if (!grid()->SpokenText(k).isEmpty() && index-- == 0)
                return k;
        return -1;
    }
};

} // namespace

QAccessibleInterface* CellGridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TCellGrid") && object && object->isWidgetType())
        return new TCellGridAccessible(static_cast<TCellGrid*>(object));
    return nullptr;
}
