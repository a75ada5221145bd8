#include "colorSwatch.h"

#include "colorSwatchAccessible.h"
#include "phoneStyle.h"
#include "themeColours.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int kHeight = 84;
constexpr int kMaxHeight = 2 * kHeight;
// Beyond the phone page's width, a quarter of every pixel of width more goes into height.
constexpr int kWidthPerHeight = 4;
constexpr qreal kRadius = 12;
} // namespace

TColorSwatch::TColorSwatch(QWidget* parent) : QWidget(parent) {
    // Its height follows its width (a layout gives it that much), never more than the most.
    setMinimumHeight(kHeight);
    setMaximumHeight(kMaxHeight);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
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

int TColorSwatch::heightForWidth(int width) const {
    return std::clamp(kHeight + (width - zel::ui::kMaxContentWidth) / kWidthPerHeight, kHeight, kMaxHeight);
}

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
