#include "cellGridAccessible.h"

#include "cellGrid.h"
#include "paintedItemsAccessible.h"

namespace {

class TCellGridAccessible : public TPaintedItemsAccessible {
public:
    explicit TCellGridAccessible(TCellGrid* grid)
        : TPaintedItemsAccessible(grid, QAccessible::List, QAccessible::ListItem) {}

    int ItemCount() const override { return grid()->CellCount(); }
    QRect ItemRect(int index) const override { return grid()->CellRect(index); }
    QString ItemText(int index, QAccessible::Text text) const override {
        switch (text) {
        case QAccessible::Name: return grid()->SpokenText(index);
        case QAccessible::Description: {
            const QColor fill = grid()->Fill(index);
            return fill.alpha() == 0 ? QString() : fill.name().toUpper();
        }
        default: return {};
        }
    }

private:
    TCellGrid* grid() const { return static_cast<TCellGrid*>(widget()); }
};

} // namespace

QAccessibleInterface* CellGridAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TCellGrid") && object && object->isWidgetType())
        return new TCellGridAccessible(static_cast<TCellGrid*>(object));
    return nullptr;
}
