/*
 * Lays out text one line at a time with QTextLayout, breaking between words or inside a word.
 * TWrappedLabel uses that one routine both to measure its height for a given width and to paint,
 * so the measured lines and the drawn lines break in the same places. Its size hints allow at
 * least four wide letters per line.
 */
#include "wrappedText.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace zel::ui {

qreal LayOutWrapped(QTextLayout& layout, qreal width, Qt::Alignment alignment) {
    QTextOption option;
    option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width below one is raised to one, so zero or negative room still yields lines.
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace zel::ui

namespace {
// Narrower than this a label would show a letter or two per line.
constexpr int kLeastLetters = 4;
} // namespace

TWrappedLabel::TWrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // Marked as wrapping: QLabel asks its layout for height by width, and so does the layout check.
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

int TWrappedLabel::marginsHeight() const {
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

int TWrappedLabel::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    QTextLayout layout(text(), font());
    // Room is the width minus the side margins and twice margin(); for example, width 200 with
    // margins of 4 and 4 and a margin of 2 gives 188.
    const qreal room = width - m.left() - m.right() - 2 * margin();
    return int(std::ceil(zel::ui::LayOutWrapped(layout, room))) + marginsHeight();
}

QSize TWrappedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    // Four widths of W plus the side contents margins, with the height of one line.
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('W')) * kLeastLetters + m.left() + m.right();
    return {width, fontMetrics().height() + marginsHeight()};
}

QSize TWrappedLabel::sizeHint() const {
    const int width = std::max(QLabel::sizeHint().width(), minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

void TWrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(text(), font());
    zel::ui::LayOutWrapped(layout, room.width(), alignment());
    // The label paints its own text, so it picks the active or disabled colour of its foreground
    // role itself.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
