#include "busyIndicator.h"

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
    p.setPen(QPen(QColor(0xdd, 0xe4, 0xee), 5));
    p.drawEllipse(r);
    p.setPen(QPen(QColor(0x1e, 0x6a, 0xd8), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, -FAngle * 16, 100 * 16);
}

void TBusyIndicator::showEvent(QShowEvent*) { FTimer->start(); }

void TBusyIndicator::hideEvent(QHideEvent*) { FTimer->stop(); }
