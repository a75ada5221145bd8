#include "buttonKind.h"

#include <QAbstractButton>
#include <QStyle>

namespace zel::ui {

namespace {
constexpr const char* kKind = "kind";
}

void MarkButton(QAbstractButton* button, ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Plain: button->setProperty(kKind, QVariant()); break;
    case ButtonKind::Primary: button->setProperty(kKind, QStringLiteral("primary")); break;
    case ButtonKind::Destructive: button->setProperty(kKind, QStringLiteral("destructive")); break;
    }
    // A style sheet matches properties when it polishes a widget; a button already shown must be
    // polished again to change its look.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

ButtonKind KindOf(const QAbstractButton* button) {
    const QString kind = button->property(kKind).toString();
    if (kind == QLatin1String("primary"))
        return ButtonKind::Primary;
    if (kind == QLatin1String("destructive"))
        return ButtonKind::Destructive;
    return ButtonKind::Plain;
}

} // namespace zel::ui
