#pragma once
// A one-line field for a name that shows the whole name at any width: while the name fits it is a
// plain QLineEdit; wider than its room it wraps onto more lines (between words where it can,
// inside one where it must) and asks its layout for their height. Typing, the cursor, selection
// by mouse and keys, validators and signals stay those of QLineEdit.

#include <QLineEdit>
#include <QTextLayout>

class TNameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNameEdit(QWidget* parent = nullptr);

    // Whether the name takes more than one line now.
    bool Wraps() const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the text goes inside a field of the given width.
    QRect textRoom(int width) const;
    int lineCount(int width) const;
    // The text laid out in the room of the field as it is now, relative to the room's corner.
    void layOut(QTextLayout& layout) const;
    int positionAt(const QPoint& point) const;

    int FLines = 1;
    int FAnchor = 0;
};
