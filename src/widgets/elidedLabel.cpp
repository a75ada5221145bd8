#include "elidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int kSmallestFontPercent = 85;
}

TElidedLabel::TElidedLabel(QWidget* parent, Qt::TextElideMode mode) : QLabel(parent), FMode(mode) {
    // The layout check knows a label so marked shortens its text on purpose.
    setProperty("elided", true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TElidedLabel::SetFullText(const QString& text) {
    setText(text);
    setToolTip(text);
}

QSize TElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("W…")), QLabel::minimumSizeHint().height()};
}

QSize TElidedLabel::sizeHint() const { return {minimumSizeHint().width(), QLabel::sizeHint().height()}; }

// A text a little too long takes a slightly smaller font before it loses letters.
QFont TElidedLabel::ShownFont() const {
    const int room = contentsRect().width();
    QFont smaller = font();
    for (int percent = 100; percent >= kSmallestFontPercent; percent -= 5) {
        if (font().pixelSize() > 0)
            smaller.setPixelSize(font().pixelSize() * percent / 100);
        else
            smaller.setPointSizeF(font().pointSizeF() * percent / 100);
        if (QFontMetrics(smaller).horizontalAdvance(text()) <= room)
            break;
    }
    return smaller;
}

QString TElidedLabel::ShownText() const {
    return QFontMetrics(ShownFont()).elidedText(text(), FMode, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    // Screens set the text through QLabel (a header's title, for one), which tells no one: the
    // tool tip catches up before the text can be seen, let alone hovered.
    if (toolTip() != text())
        setToolTip(text());
    QPainter painter(this);
    painter.setFont(ShownFont());
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), ShownText(),
                          foregroundRole());
}
