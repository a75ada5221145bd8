/*
 * Picks a hue from 0 to 359 and a saturation from 0 to 255. Mouse points and key steps all pass
 * through choose(), which wraps the hue, clamps the saturation and stores both with
 * SetHueSaturation. It then announces the new value to accessibility and emits chosen.
 * SetHueSaturation alone only clamps and repaints. The colour image is cached in FPicture at the
 * inner field's size and rebuilt when that size changes. The ring is placed by the inverse of the
 * mouse mapping.
 */
#include "hueSaturationField.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The inset applies on each side, so the colours are 6 pixels narrower and shorter than the
// widget.
constexpr int kFrame = 3; // room for the focus frame around the colours
constexpr int kRingRadius = 6;
// Page Up and Page Down move the hue by 2 × 10 = 20 degrees.
constexpr int kHueStep = 2, kSaturationStep = 5, kPageFactor = 10;

// Read out as a colour chooser whose value is the point chosen: the hue in degrees and the
// saturation in percent.
class THueSaturationAccessible : public QAccessibleWidget {
public:
    explicit THueSaturationAccessible(THueSaturationField* field)
        : QAccessibleWidget(field, QAccessible::ColorChooser) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const auto* field = static_cast<const THueSaturationField*>(widget());
        // Integer percent: saturation 128 gives 128 × 100 / 255 = 50, so hue 120 reads "120°,
        // 50%".
        return QStringLiteral("%1°, %2%").arg(field->Hue()).arg(field->Saturation() * 100 / field->kMaxSaturation);
    }
};

QAccessibleInterface* hueSaturationFactory(const QString& className, QObject* object) {
    // Any other class gets nullptr, so Qt keeps looking through its other factories.
    if (className == QLatin1String("THueSaturationField") && object && object->isWidgetType())
        return new THueSaturationAccessible(static_cast<THueSaturationField*>(object));
    return nullptr;
}

} // namespace

THueSaturationField::THueSaturationField(QWidget* parent) : QWidget(parent) {
    // The function-local static installs the factory once, when the first field is built.
    static const bool readable = (QAccessible::installFactory(hueSaturationFactory), true);
    Q_UNUSED(readable);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setCursor(Qt::CrossCursor);
}

QSize THueSaturationField::sizeHint() const { return {280, 140}; }

QSize THueSaturationField::minimumSizeHint() const { return {120, 80}; }

void THueSaturationField::SetHueSaturation(int hue, int saturation) {
    // Unlike choose, an out-of-range hue is clamped, not wrapped: 365 becomes 359.
    hue = std::clamp(hue, 0, kHueCount - 1);
    saturation = std::clamp(saturation, 0, kMaxSaturation);
    if (hue == FHue && saturation == FSaturation)
        return;
    FHue = hue;
    FSaturation = saturation;
    update();
}

void THueSaturationField::choose(int hue, int saturation) {
    // Hue goes round: stepping left of red comes to the magentas.
    hue = ((hue % kHueCount) + kHueCount) % kHueCount;
    saturation = std::clamp(saturation, 0, kMaxSaturation);
    // A drag over the same point repeats neither the announcement nor the signal.
    if (hue == FHue && saturation == FSaturation)
        return;
    SetHueSaturation(hue, saturation);
    // The interface comes from the factory above, so the announced text is the "degrees, percent"
    // value.
    QAccessibleValueChangeEvent changed(this, QAccessible::queryAccessibleInterface(this)->text(QAccessible::Value));
    QAccessible::updateAccessibility(&changed);
    emit chosen(FHue, FSaturation);
}

QRect THueSaturationField::field() const { return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame); }

void THueSaturationField::chooseAt(QPoint at) {
    const QRect r = field();
    // The mapping divides by width − 1 and height − 1, so each needs at least 2 pixels.
    if (r.width() < 2 || r.height() < 2)
        return;
    const int x = std::clamp(at.x() - r.left(), 0, r.width() - 1);
    const int y = std::clamp(at.y() - r.top(), 0, r.height() - 1);
    // Field 274 × 134: x = 273 gives hue 273 × 359 / 273 = 359, y = 0 gives 255, y = 133 gives 0.
    // Points past the edges clamp there.
    choose(x * (kHueCount - 1) / (r.width() - 1), kMaxSaturation - y * kMaxSaturation / (r.height() - 1));
}

void THueSaturationField::resizeEvent(QResizeEvent* event) {
    FPicture = QImage();
    QWidget::resizeEvent(event);
}

void THueSaturationField::paintEvent(QPaintEvent*) {
    const QRect r = field();
    if (r.width() < 2 || r.height() < 2)
        return;
    if (FPicture.size() != r.size()) {
        FPicture = QImage(r.size(), QImage::Format_RGB32);
        for (int y = 0; y < r.height(); ++y) {
            // Row y shows the same saturation that a click on that row would choose.
            const int saturation = kMaxSaturation - y * kMaxSaturation / (r.height() - 1);
            auto* line = reinterpret_cast<QRgb*>(FPicture.scanLine(y));
            for (int x = 0; x < r.width(); ++x)
                line[x] = QColor::fromHsv(x * (kHueCount - 1) / (r.width() - 1), saturation, 255).rgb();
        }
    }
    QPainter p(this);
    p.drawImage(r.topLeft(), FPicture);
    // Hue 359 puts the ring at the right edge; saturation 255 puts it on the top row.
    const QPoint ring(r.left() + FHue * (r.width() - 1) / (kHueCount - 1),
                      r.top() + (kMaxSaturation - FSaturation) * (r.height() - 1) / kMaxSaturation);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A black 3-pixel circle under a white 1.5-pixel one keeps the ring visible on both light and
    // dark colours.
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(ring, kRingRadius, kRingRadius);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(ring, kRingRadius, kRingRadius);
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void THueSaturationField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void THueSaturationField::mouseMoveEvent(QMouseEvent* event) {
    // During a move, button() is none, so the held buttons() decide.
    if (event->buttons() & Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void THueSaturationField::keyPressEvent(QKeyEvent* event) {
    const int big = kPageFactor;
    switch (event->key()) {
    // Left and Right wrap round through choose; Up and Down stop at the ends.
    case Qt::Key_Left: choose(FHue - kHueStep, FSaturation); break;
    case Qt::Key_Right: choose(FHue + kHueStep, FSaturation); break;
    case Qt::Key_Up: choose(FHue, FSaturation + kSaturationStep); break;
    case Qt::Key_Down: choose(FHue, FSaturation - kSaturationStep); break;
    case Qt::Key_PageUp: choose(FHue + kHueStep * big, FSaturation); break;
    case Qt::Key_PageDown: choose(FHue - kHueStep * big, FSaturation); break;
    case Qt::Key_Home: choose(FHue, kMaxSaturation); break;
    case Qt::Key_End: choose(FHue, 0); break;
    // Keys not handled here go to the base class and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
