#pragma once
// A grid of equal cells, each a fill colour with a short label on it, painted by one widget. A cell
// that changes repaints only its own rectangle, so refreshing every cell many times a second stays
// cheap. Labels too long for a cell wrap onto the lines that fit and end in an ellipsis; the tool
// tip over a cell is its whole label.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class TCellGrid : public QWidget {
    Q_OBJECT
public:
    // Cell k sits in row k / columns, column k % columns. Every cell starts transparent and empty.
    TCellGrid(int columns, int rows, QWidget* parent = nullptr);

    int CellCount() const { return int(FCells.size()); }
    int Columns() const { return FColumns; }
    // Another count of columns, as many rows as before; every cell starts again transparent and empty.
    void SetColumns(int columns);

    void SetText(int k, const QString& text);
    // What a screen reader says for the cell, when the label alone does not tell what it is.
    void SetSpokenText(int k, const QString& text) { FCells[k].spoken = text; }
    QString SpokenText(int k) const { return FCells[k].spoken.isEmpty() ? FCells[k].text : FCells[k].spoken; }
    // A fill with alpha 0 leaves the cell transparent.
    void SetFill(int k, const QColor& fill, const QColor& textColor);
    // Every cell transparent and without a label.
    void Clear();

    QString Text(int k) const { return FCells[k].text; }
    QColor Fill(int k) const { return FCells[k].fill; }
    QColor TextColor(int k) const { return FCells[k].textColor; }
    // The lines the label is drawn in, after wrapping and eliding to the cell.
    QStringList ShownLines(int k) const { return FCells[k].lines; }
    QRect CellRect(int k) const;
    // The cell under point, or -1 between cells and outside.
    int CellAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Over a cell, the tool tip is the cell's whole label, which the cell may show shortened.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Cell {
        QColor fill = Qt::transparent;
        QColor textColor = Qt::white;
        QString text;
        QString spoken;
        QStringList lines;
    };

    QFont labelFont() const;
    void layOutLabel(Cell& cell) const;

    int FColumns;
    int FRows;
    std::vector<Cell> FCells;
};
