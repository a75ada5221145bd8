#pragma once
// A form's fields as blocks in reading order (a caption with its field, or a whole group such as a
// check box with its note). On a phone-wide page the blocks stand in one column, placed exactly as
// a plain vertical box places them; when the form's own width gives two columns of a comfortable
// field width, the blocks fill two columns row by row, so each row reads left to right and Tab,
// which follows the order the blocks were added in, walks the form as it is read. Row by row
// keeps fields that belong together (hour and minute, universe and channel, red and green) side by
// side and lines up the captions of a row, where filling one column first would split such pairs
// between the top of one column and the foot of the other.
//
// The arrangement follows the width the layout is given, never the window's mode, so the same form
// serves the phone page and a wide pane, and a resize moves between the two without touching what
// the fields hold. A block that would be squeezed in a column (a colour swatch, a table of parts)
// spans both columns; blocks on either side of it fill their own rows. In a row, a captioned block
// starts at the row's top and a lone control (a button, a check box) stands at its foot, level with
// the field beside it.

#include <QLayout>
#include <QList>

namespace zel::ui {
// The narrowest column a field still reads comfortably in, and the gap between the two columns.
constexpr int kFormColumnMinWidth = 300;
constexpr int kFormColumnGap = 24;
// From this width inside its margins a form lays its blocks in two columns. A phone page (at
// most 640 px) with its margins stays below it.
constexpr int kFormTwoColumnWidth = 2 * kFormColumnMinWidth + kFormColumnGap;
} // namespace zel::ui

class TFormColumns : public QLayout {
public:
    // Whether a block keeps to its column or spans the form's whole width.
    enum class Span { Column, Whole };
    // The heights measured: those the items take at a width, or the least they take at any.
    enum class Measure { Natural, Least };

    explicit TFormColumns(QWidget* parent = nullptr);
    ~TFormColumns() override;

    // Starts a new block with this widget or layout.
    void AddBlock(QWidget* widget, Span span = Span::Column);
    void AddBlock(QLayout* layout, Span span = Span::Column);
    // Puts this widget or layout below the last block's content (a field below its caption); a
    // whole-width part makes its block span the form.
    void AddToBlock(QWidget* widget, Span span = Span::Column);
    void AddToBlock(QLayout* layout, Span span = Span::Column);

    // How many columns the layout uses at this width of its own (margins included).
    int ColumnCount(int width) const;

    // QLayout: a widget added the plain way (addWidget) is a block of its own.
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    struct Block {
        QList<QLayoutItem*> items;
        Span span = Span::Column;
    };

    void appendBlock(QLayoutItem* item, Span span);
    void appendToBlock(QLayoutItem* item, Span span);
    int gap() const;
    // Places the blocks in rect (when place) and answers the height they take, margins included.
    int arrange(const QRect& rect, bool place, Measure measure) const;
    // The height of a block at this width, stacking its shown items (when place, from top down).
    int stackBlock(const Block& block, int left, int top, int width, bool place, Measure measure) const;
    // The column sizes summed down one column, as a vertical box sums them.
    QSize columnSize(QSize (QLayoutItem::*size)() const) const;

    QList<Block> FBlocks;
    mutable int FCachedWidth = -1;
    mutable int FCachedHeight = -1;
};
