#pragma once
// A field of every hue (left to right) and saturation (full at the top, grey at the bottom), with
// a ring on the one chosen. Mouse or arrow keys choose; Page Up / Page Down and Home / End take
// larger steps. The brightness is not its business: it draws every colour at full brightness.

#include <QImage>
#include <QWidget>

class THueSaturationField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHueCount = 360;
    static constexpr int kMaxSaturation = 255;

    explicit THueSaturationField(QWidget* parent = nullptr);

    int Hue() const { return FHue; }
    int Saturation() const { return FSaturation; }
    // Moves the ring without telling: the caller knows already.
    void SetHueSaturation(int hue, int saturation);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose another point.
    void chosen(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect field() const;
    void choose(int hue, int saturation);
    void chooseAt(QPoint at);

    int FHue = 0;
    int FSaturation = 0;
    QImage FPicture; // the colours at the field's size, drawn again only when it changes
};
