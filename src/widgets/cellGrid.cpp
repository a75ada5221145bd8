#include "cellGrid.h"

#include "cellGridAccessible.h"
#include "themeColours.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kGap = 3;          // between cells
constexpr int kLabelPadding = 2; // between a cell's edge and its label
constexpr int kLabelPixels = 11;
constexpr int kMinCellSide = 24;
constexpr int kPreferredCellSide = 44;

} // namespace

TCellGrid::TCellGrid(int columns, int rows, QWidget* parent)
    : QWidget(parent), FColumns(columns), FRows(rows), FCells(std::size_t(columns) * std::size_t(rows)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Before the first grid can be asked for its interface.
    static const bool readable = (QAccessible::installFactory(CellGridAccessibleFactory), true);
    Q_UNUSED(readable);
}

void TCellGrid::SetColumns(int columns) {
    if (columns < 1 || columns == FColumns)
        return;
    FColumns = columns;
    FCells.assign(std::size_t(FColumns) * std::size_t(FRows), Cell{});
    updateGeometry();
    update();
}

QSize TCellGrid::sizeHint() const {
    return {FColumns * (kPreferredCellSide + kGap) - kGap, FRows * (kPreferredCellSide + kGap) - kGap};
}

QSize TCellGrid::minimumSizeHint() const {
    return {FColumns * (kMinCellSide + kGap) - kGap, FRows * (kMinCellSide + kGap) - kGap};
}

// Cell edges are spread over the whole widget, so the cells differ by at most one pixel.
QRect TCellGrid::CellRect(int k) const {
    const int column = k % FColumns;
    const int row = k / FColumns;
    const int left = column * (width() + kGap) / FColumns;
    const int right = (column + 1) * (width() + kGap) / FColumns - kGap;
    const int top = row * (height() + kGap) / FRows;
    const int bottom = (row + 1) * (height() + kGap) / FRows - kGap;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TCellGrid::SetText(int k, const QString& text) {
    Cell& cell = FCells[k];
    if (cell.text == text)
        return;
    cell.text = text;
    layOutLabel(cell);
    update(CellRect(k));
}

void TCellGrid::SetFill(int k, const QColor& fill, const QColor& textColor) {
    Cell& cell = FCells[k];
    if (cell.fill == fill && cell.textColor == textColor)
        return;
    cell.fill = fill;
    cell.textColor = textColor;
    update(CellRect(k));
}

void TCellGrid::Clear() {
    for (Cell& cell : FCells)
        cell = Cell{};
    update();
}

QFont TCellGrid::labelFont() const {
    // The application's style sheet sets every widget's font; the labels keep a size of their own.
    QFont font = this->font();
    font.setPixelSize(kLabelPixels);
    return font;
}

// Wraps the label at word boundaries (inside a word when it must) onto the lines that fit the
// cell, and ends the last of them in an ellipsis when text is left over.
void TCellGrid::layOutLabel(Cell& cell) const {
    cell.lines.clear();
    if (cell.text.isEmpty() || FCells.empty())
        return;
    const QRect area = CellRect(0).adjusted(kLabelPadding, kLabelPadding, -kLabelPadding, -kLabelPadding);
    if (area.width() <= 0)
        return;
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const int maxLines = std::max(1, area.height() / metrics.lineSpacing());

    QTextLayout layout(cell.text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        if (cell.lines.size() == maxLines - 1) {
            cell.lines << metrics.elidedText(cell.text.mid(line.textStart()).trimmed(), Qt::ElideRight, area.width());
            break;
        }
        cell.lines << cell.text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
}

void TCellGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (Cell& cell : FCells)
        layOutLabel(cell);
}

void TCellGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    for (int k = 0; k < CellCount(); ++k) {
        const QRect rect = CellRect(k);
        if (!event->region().intersects(rect))
            continue;
        const Cell& cell = FCells[k];
        if (cell.fill.alpha() != 0)
            painter.fillRect(rect, cell.fill);
        // An outline shows each cell on the page whatever its fill, white or black light alike.
        painter.setPen(zel::ui::Colour(zel::ui::Tone::ControlLine));
        painter.drawRect(rect.adjusted(0, 0, -1, -1)); // a one-pixel pen draws a QRect one pixel wider
        if (cell.lines.isEmpty())
            continue;
        painter.setPen(cell.textColor);
        const int textHeight = int(cell.lines.size()) * metrics.lineSpacing();
        QRect line(rect.left(), rect.top() + (rect.height() - textHeight) / 2, rect.width(), metrics.lineSpacing());
        for (const QString& text : cell.lines) {
            painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, text);
            line.translate(0, metrics.lineSpacing());
        }
    }
}

int TCellGrid::CellAt(const QPoint& point) const {
    for (int k = 0; k < CellCount(); ++k)
        if (CellRect(k).contains(point))
            return k;
    return -1;
}

bool TCellGrid::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int k = CellAt(help->pos());
    if (k < 0 || FCells[k].text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), FCells[k].text, this, CellRect(k));
    }
    return true;
}
