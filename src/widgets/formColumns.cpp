#include "formColumns.h"

#include <QWidget>

#include <algorithm>

using zel::ui::kFormColumnGap;
using zel::ui::kFormTwoColumnWidth;

namespace {

bool isShown(const QLayoutItem* item) { return !item->isEmpty(); }

// The height a vertical box gives an item at this width when it has the room: its height for the
// width (at the width the item may take) or else its preferred height. The least height is what
// the item needs at any width.
int itemHeight(const QLayoutItem* item, int width, TFormColumns::Measure measure) {
    if (measure == TFormColumns::Measure::Least)
        return item->minimumSize().height();
    if (!item->hasHeightForWidth())
        return item->sizeHint().height();
    return item->heightForWidth(std::clamp(width, item->minimumSize().width(), item->maximumSize().width()));
}

} // namespace

TFormColumns::TFormColumns(QWidget* parent) : QLayout(parent) {}

TFormColumns::~TFormColumns() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFormColumns::AddBlock(QWidget* widget, Span span) {
    addChildWidget(widget);
    appendBlock(new QWidgetItem(widget), span);
}

void TFormColumns::AddBlock(QLayout* layout, Span span) {
    addChildLayout(layout);
    appendBlock(layout, span);
}

void TFormColumns::AddToBlock(QWidget* widget, Span span) {
    addChildWidget(widget);
    appendToBlock(new QWidgetItem(widget), span);
}

void TFormColumns::AddToBlock(QLayout* layout, Span span) {
    addChildLayout(layout);
    appendToBlock(layout, span);
}

void TFormColumns::appendBlock(QLayoutItem* item, Span span) {
    FBlocks.append(Block{{item}, span});
    invalidate();
}

void TFormColumns::appendToBlock(QLayoutItem* item, Span span) {
    if (FBlocks.isEmpty()) {
        appendBlock(item, span);
        return;
    }
    Block& block = FBlocks.last();
    block.items.append(item);
    if (span == Span::Whole)
        block.span = Span::Whole;
    invalidate();
}

void TFormColumns::addItem(QLayoutItem* item) { appendBlock(item, Span::Column); }

QLayoutItem* TFormColumns::itemAt(int index) const {
    if (index < 0)
        return nullptr;
    for (const Block& block : FBlocks) {
        if (index < block.items.size())
            return block.items.at(index);
        index -= int(block.items.size());
    }
    return nullptr;
}

QLayoutItem* TFormColumns::takeAt(int index) {
    if (index < 0)
        return nullptr;
    for (auto block = FBlocks.begin(); block != FBlocks.end(); ++block) {
        if (index < block->items.size()) {
            QLayoutItem* item = block->items.takeAt(index);
            if (block->items.isEmpty())
                FBlocks.erase(block);
            invalidate();
            return item;
        }
        index -= int(block->items.size());
    }
    return nullptr;
}

int TFormColumns::count() const {
    int n = 0;
    for (const Block& block : FBlocks)
        n += int(block.items.size());
    return n;
}

int TFormColumns::gap() const { return std::max(0, spacing()); }

int TFormColumns::ColumnCount(int width) const {
    const QMargins margins = contentsMargins();
    return width - margins.left() - margins.right() >= kFormTwoColumnWidth ? 2 : 1;
}

QSize TFormColumns::columnSize(QSize (QLayoutItem::*size)() const) const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const Block& block : FBlocks)
        for (const QLayoutItem* item : block.items)
            if (isShown(item)) {
                const QSize s = (item->*size)();
                width = std::max(width, s.width());
                height += s.height();
                ++shown;
            }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(),
            height + std::max(0, shown - 1) * gap() + margins.top() + margins.bottom()};
}

QSize TFormColumns::sizeHint() const { return columnSize(&QLayoutItem::sizeHint); }

// Two columns are never forced: the least width is one column's. The least height must stay below
// the height for every width, or a scroll area would take it over the height for its width: the
// blocks paired in rows, at their least heights, are lower than any arrangement of them.
QSize TFormColumns::minimumSize() const {
    const int width = columnSize(&QLayoutItem::minimumSize).width();
    return {width, arrange(QRect(0, 0, width, 0), false, Measure::Least)};
}

Qt::Orientations TFormColumns::expandingDirections() const { return Qt::Horizontal; }

int TFormColumns::heightForWidth(int width) const {
    if (width != FCachedWidth) {
        FCachedHeight = arrange(QRect(0, 0, width, 0), false, Measure::Natural);
        FCachedWidth = width;
    }
    return FCachedHeight;
}

void TFormColumns::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true, Measure::Natural);
}

void TFormColumns::invalidate() {
    FCachedWidth = -1;
    QLayout::invalidate();
}

int TFormColumns::stackBlock(const Block& block, int left, int top, int width, bool place, Measure measure) const {
    int y = top;
    bool first = true;
    for (QLayoutItem* item : block.items) {
        if (!isShown(item))
            continue;
        if (!first)
            y += gap();
        first = false;
        const int height = itemHeight(item, width, measure);
        if (place)
            item->setGeometry(QRect(left, y, width, height));
        y += height;
    }
    return y - top;
}

int TFormColumns::arrange(const QRect& rect, bool place, Measure measure) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const bool twoColumns = measure == Measure::Least || ColumnCount(rect.width()) == 2;
    const int leftWidth = (area.width() - kFormColumnGap) / 2;
    const int rightWidth = area.width() - kFormColumnGap - leftWidth;
    const int rightX = area.left() + leftWidth + kFormColumnGap;

    int y = area.top();
    bool placedAny = false;
    // A row holds one block across the form, or one or two blocks side by side.
    const auto placeRow = [&](const Block* left, const Block* right) {
        if (!twoColumns || left->span == Span::Whole) {
            y += stackBlock(*left, area.left(), y, area.width(), place, measure) + gap();
            placedAny = true;
            return;
        }
        const int leftHeight = stackBlock(*left, area.left(), y, leftWidth, false, measure);
        const int rightHeight = right ? stackBlock(*right, rightX, y, rightWidth, false, measure) : 0;
        const int rowHeight = std::max(leftHeight, rightHeight);
        // A lone control (a button, a check box) stands at the foot of its row, level with the
        // field under the caption beside it; a captioned block starts at the row's top.
        const auto topOf = [&](const Block& block, int height) {
            const auto shown = std::count_if(block.items.cbegin(), block.items.cend(), isShown);
            return shown == 1 ? y + rowHeight - height : y;
        };
        if (place) {
            stackBlock(*left, area.left(), topOf(*left, leftHeight), leftWidth, true, measure);
            if (right)
                stackBlock(*right, rightX, topOf(*right, rightHeight), rightWidth, true, measure);
        }
        y += rowHeight + gap();
        placedAny = true;
    };

    const Block* waiting = nullptr; // the left block of a row whose right is not known yet
    for (const Block& block : FBlocks) {
        if (std::none_of(block.items.cbegin(), block.items.cend(), isShown))
            continue;
        if (!twoColumns || block.span == Span::Whole) {
            if (waiting)
                placeRow(waiting, nullptr);
            waiting = nullptr;
            placeRow(&block, nullptr);
        } else if (!waiting) {
            waiting = &block;
        } else {
            placeRow(waiting, &block);
            waiting = nullptr;
        }
    }
    if (waiting)
        placeRow(waiting, nullptr);
    const int used = placedAny ? y - gap() - area.top() : 0;
    return used + margins.top() + margins.bottom();
}
