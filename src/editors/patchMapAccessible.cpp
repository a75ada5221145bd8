/*
 * Presents a TPatchMapView to assistive tools as a list of kChannelsPerUniverse items, taking each
 * item's rectangle and name from the view; the factory answers only for TPatchMapView widgets.
 */
#include "patchMapAccessible.h"

#include "paintedItemsAccessible.h"
#include "patchMapView.h"

namespace {

class TPatchMapAccessible : public TPaintedItemsAccessible {
public:
    explicit TPatchMapAccessible(TPatchMapView* map)
        : TPaintedItemsAccessible(map, QAccessible::List, QAccessible::ListItem) {}

    int ItemCount() const override { return zel::kChannelsPerUniverse; }
    // Item indices start at 0 and channels at 1: item 0 is channel 1.
    QRect ItemRect(int index) const override { return map()->ChannelRect(index + 1); }
    QString ItemText(int index, QAccessible::Text text) const override {
        // Only the name is given; any other text is empty.
        return text == QAccessible::Name ? map()->ChannelText(index + 1) : QString();
    }

private:
    TPatchMapView* map() const { return static_cast<TPatchMapView*>(widget()); }
};

} // namespace

QAccessibleInterface* PatchMapAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TPatchMapView") && object && object->isWidgetType())
        return new TPatchMapAccessible(static_cast<TPatchMapView*>(object));
    // Any other object gets nullptr, so other factories or the default interface handle it.
    return nullptr;
}
