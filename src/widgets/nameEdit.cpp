/*
 * Shows a line edit's text wrapped over several lines when one line of its text room cannot hold
 * it, and otherwise leaves painting and mouse handling to QLineEdit. textRoom gives the text
 * rectangle for a width, lineCount, layOut and paintEvent wrap the display text to that
 * rectangle's width, and positionAt maps points back to cursor positions through the same layout.
 * FLines keeps the last line count so updateGeometry runs only when it changes, making the parent
 * layout ask heightForWidth again. FAnchor holds where the last plain left press landed, so
 * Shift+press and drags select from there.
 */
#include "nameEdit.h"

#include "wrappedText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {
// QLineEdit's own space between its contents rectangle and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
} // namespace

TNameEdit::TNameEdit(QWidget* parent) : QLineEdit(parent) {
    // Without this flag, layouts would not ask heightForWidth and the field would keep one line's
    // height.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The geometry is updated only when the line count changes; a repaint is needed on every
        // edit.
        if (const int lines = lineCount(width()); lines != FLines) {
            FLines = lines;
            updateGeometry();
        }
        update();
    });
    // While wrapped, paintEvent draws the cursor and selection itself, so any move of either needs
    // a repaint.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { update(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
}

QRect TNameEdit::textRoom(int width) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The style rectangle is built for the width asked, not the current one, so heightForWidth can
    // measure widths the field does not have yet.
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.adjusted(margins.left() + kHorizontalMargin, margins.top() + kVerticalMargin,
                             -margins.right() - kHorizontalMargin, -margins.bottom() - kVerticalMargin);
}

int TNameEdit::lineCount(int width) const {
    // Empty text counts as one line, so the height never drops below a single line.
    if (displayText().isEmpty())
        return 1;
    QTextLayout layout(displayText(), font());
    zel::ui::LayOutWrapped(layout, textRoom(width).width());
    return std::max(1, layout.lineCount());
}

bool TNameEdit::Wraps() const { return lineCount(width()) > 1; }

int TNameEdit::heightForWidth(int width) const {
    const int oneLine = QLineEdit::sizeHint().height();
    // For example, three lines give the one-line height plus two line spacings.
    return oneLine + (lineCount(width) - 1) * fontMetrics().lineSpacing();
}

// The field keeps QLineEdit's fixed height policy; the height it asks for is that of its lines.
QSize TNameEdit::sizeHint() const { return {QLineEdit::sizeHint().width(), heightForWidth(width())}; }

void TNameEdit::layOut(QTextLayout& layout) const {
    layout.setText(displayText());
    layout.setFont(font());
    zel::ui::LayOutWrapped(layout, textRoom(width()).width());
}

void TNameEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    if (const int lines = lineCount(width()); lines != FLines) {
        FLines = lines;
        updateGeometry();
    }
}

void TNameEdit::paintEvent(QPaintEvent* event) {
    if (!Wraps()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect room = textRoom(width());
    QTextLayout layout;
    layOut(layout);
    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        QTextLayout::FormatRange chosen;
        chosen.start = selectionStart();
        chosen.length = int(selectedText().size());
        chosen.format.setBackground(palette().brush(QPalette::Highlight));
        chosen.format.setForeground(palette().brush(QPalette::HighlightedText));
        selection << chosen;
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // The clip is the text room widened by QLineEdit's margins, the area its own text sits in.
    painter.setClipRect(room.adjusted(-kHorizontalMargin, -kVerticalMargin, kHorizontalMargin, kVerticalMargin));
    // The layout is drawn from the room's corner, the same corner positionAt subtracts from a
    // point.
    layout.draw(&painter, room.topLeft(), selection);
    if (hasFocus() && !isReadOnly())
        layout.drawCursor(&painter, room.topLeft(), cursorPosition(), 1);
}

int TNameEdit::positionAt(const QPoint& point) const {
    QTextLayout layout;
    layOut(layout);
    const QPointF at = point - textRoom(width()).topLeft();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // A point above the first line's bottom lands in the first line; a point below every line
        // lands in the last.
        if (at.y() < line.rect().bottom() || i == layout.lineCount() - 1)
            return line.xToCursor(at.x());
    }
    // This is reached only when the layout has no lines.
    return int(displayText().size());
}

void TNameEdit::mousePressEvent(QMouseEvent* event) {
    if (!Wraps() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int position = positionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        // A negative length selects backwards from the anchor.
        setSelection(FAnchor, position - FAnchor);
        return;
    }
    // A plain press moves the anchor and cursor together, which clears any selection.
    FAnchor = position;
    setCursorPosition(position);
}

void TNameEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!Wraps() || !(event->buttons() & Qt::LeftButton)) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    setSelection(FAnchor, positionAt(event->position().toPoint()) - FAnchor);
}

void TNameEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Wraps()) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // A name is picked up whole.
    selectAll();
}
