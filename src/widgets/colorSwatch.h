#pragma once
// A large rounded patch of one colour, as the screen shows a mix of the unit's eight levels, with
// its RGB code written on it in a colour that stays readable on any patch. As wide as a phone page
// it is a band; given more width it grows taller too, up to twice its height.

#include <QColor>
#include <QWidget>

class TColorSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor = Qt::black;
};
