#pragma once
// Text that wraps to its width: between words where it can, inside a word where it must, so a
// name of wide letters without a blank never runs off the right edge. TWrappedLabel shows a
// sentence so; TNameEdit (nameEdit.h) edits a name so.

#include <QLabel>
#include <QTextLayout>

namespace zel::ui {

// Lays text out in lines of at most width, each line placed by the alignment's horizontal part;
// answers the height of the lines.
qreal LayOutWrapped(QTextLayout& layout, qreal width, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace zel::ui

// A label whose whole text is always shown, on as many lines as its width needs.
class TWrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int marginsHeight() const;
};
