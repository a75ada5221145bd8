/*
 * Draws a 100-degree accent arc over a full track circle and turns it 12 degrees every 30 ms, only
 * while the widget is shown, since showing starts the timer and hiding stops it.
 */
#include "busyIndicator.h"

#include "themeColours.h"

#include <QPainter>
#include <QTimer>

TBusyIndicator::TBusyIndicator(QWidget* parent) : QWidget(parent), FTimer(new QTimer(this)) {
    setFixedSize(sizeHint());
    FTimer->setInterval(30);
    connect(FTimer, &QTimer::timeout, this, [this] {
        FAngle = (FAngle + 12) % 360;
        update();
    });
}

void TBusyIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
    p.setPen(QPen(zel::ui::Colour(zel::ui::Tone::Track), 5));
    p.drawEllipse(r);
    p.setPen(QPen(zel::ui::Colour(zel::ui::Tone::Accent), 5, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree; negating FAngle makes the arc turn clockwise.
    p.drawArc(r, -FAngle * 16, 100 * 16);
}

void TBusyIndicator::showEvent(QShowEvent*) { FTimer->start(); }

void TBusyIndicator::hideEvent(QHideEvent*) { FTimer->stop(); }
