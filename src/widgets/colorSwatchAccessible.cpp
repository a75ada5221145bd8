/*
 * Gives each TColorSwatch an accessibility interface as a graphic whose name and value carry its
 * colour code in upper-case hex; the factory returns null for anything else.
 */
#include "colorSwatchAccessible.h"

#include "colorSwatch.h"

#include <QAccessibleWidget>

namespace {

class TColorSwatchAccessible : public QAccessibleWidget {
public:
    explicit TColorSwatchAccessible(TColorSwatch* swatch) : QAccessibleWidget(swatch, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const QString code = static_cast<TColorSwatch*>(widget())->Color().name().toUpper();
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            // With no accessible name the name is the code alone, such as "#FF8000"; with "Warm
            // white" it reads "Warm white #FF8000".
            return name.isEmpty() ? code : name + QLatin1Char(' ') + code;
        }
        case QAccessible::Value: return code;
        default: return QAccessibleWidget::text(t);
        }
    }
};

} // namespace

QAccessibleInterface* ColorSwatchAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TColorSwatch") && object && object->isWidgetType())
        return new TColorSwatchAccessible(static_cast<TColorSwatch*>(object));
    return nullptr;
}
