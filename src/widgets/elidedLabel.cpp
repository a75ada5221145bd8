#include "elidedLabel.h"

#include <QPainter>
#include <QStyle>

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    // The layout check knows a label so marked shortens its text on purpose.
    setProperty("elided", true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
}

namespace {
constexpr int kSmallestFontPercent = 85;
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    // A text a little too long takes a slightly smaller font before it loses letters.
    QFont smaller = font();
    for (int percent = 95; percent >= kSmallestFontPercent; percent -= 5) {
        if (QFontMetrics(painter.font()).horizontalAdvance(text()) <= room.width())
            break;
        if (font().pixelSize() > 0)
            smaller.setPixelSize(font().pixelSize() * percent / 100);
        else
            smaller.setPointSizeF(font().pointSizeF() * percent / 100);
        painter.setFont(smaller);
    }
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
