#include "colorSwatch.h"

#include "colorSwatchAccessible.h"
#include "themeColours.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kHeight = 84;
constexpr qreal kRadius = 12;
} // namespace

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Before the first swatch can be asked for its interface.
    static const bool readable = (QAccessible::installFactory(ColorSwatchAccessibleFactory), true);
    Q_UNUSED(readable);
}

void TColorSwatch::SetColor(const QColor& color) {
    if (color == FColor)
        return;
    FColor = color;
    setToolTip(color.name().toUpper());
    QAccessibleValueChangeEvent changed(this, color.name().toUpper());
    QAccessible::updateAccessibility(&changed);
    update();
}

QSize TColorSwatch::sizeHint() const { return {200, kHeight}; }

void TColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A hairline keeps a white or pale mix apart from the white page.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    p.setBrush(FColor);
    p.drawRoundedRect(r, kRadius, kRadius);

    p.setPen(zel::ui::ReadableOn(FColor));
    QFont font = p.font();
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.drawText(r.adjusted(12, 8, -12, -8), Qt::AlignRight | Qt::AlignBottom, FColor.name().toUpper());
}
