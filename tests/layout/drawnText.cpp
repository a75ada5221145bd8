/*
 * Catches the text a widget or a delegate paints by painting it onto a device whose engine keeps
 * only text runs and drops every other drawing. TextCatchingDevice owns a TextCatcher; the painter
 * calls drawTextItem on it, which stores each run with its rectangle mapped into the device's
 * coordinates. The two public functions differ only in what paints: the widget itself, or the
 * view's delegate given the view's own item option.
 */
#include "drawnText.h"

#include <QAbstractItemView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTextItem>
#include <QWidget>

namespace zelrtest {

namespace {

// Keeps the text runs and their place; every other drawing is let go.
class TextCatcher : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating missing ones, so text reaches
    // drawTextItem directly.
    TextCatcher() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    Type type() const override { return QPaintEngine::User; }

    // The rectangle spans ascent above the baseline to descent below it: at (10,20) with ascent
    // 12, descent 3 and width 40 it is (10,8) sized 40x15, then mapped by the painter's device
    // transform.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF run(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.append({item.text(), toDevice.mapRect(run)});
    }

    // Runs are kept in the order they are drawn.
    QList<DrawnText> texts;
};

class TextCatchingDevice : public QPaintDevice {
public:
    explicit TextCatchingDevice(QSize size) : FSize(size) {}
    // paintEngine() is const, which is why the engine is mutable.
    QPaintEngine* paintEngine() const override { return &FEngine; }
    TextCatcher& catcher() { return FEngine; }

protected:
    // A fixed 96 dpi and a pixel ratio of 1 measure fonts as on a plain screen, so rectangles are
    // in logical pixels. Millimetres follow from those 96 dpi: 960 px gives 254 mm.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return FSize.width();
        case PdmHeight: return FSize.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmWidthMM: return FSize.width() * 254 / 960;
        case PdmHeightMM: return FSize.height() * 254 / 960;
        default: return 0;
        }
    }

private:
    QSize FSize;
    mutable TextCatcher FEngine;
};

// The view's own option for a row (a protected call, reached through a pointer to the member).
struct ViewOption : QAbstractItemView {
    // Taking the protected member through this derived class is allowed, and the pointer obtained
    // calls it on any QAbstractItemView.
    static void init(const QAbstractItemView* view, QStyleOptionViewItem* option) {
        (view->*(&ViewOption::initViewItemOption))(option);
    }
};

} // namespace

QList<DrawnText> TextsDrawnBy(QWidget* widget) {
    TextCatchingDevice device(widget->size());
    // Empty flags leave out children and the window background, so only the widget's own painting
    // is caught.
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags()); // itself only
    return device.catcher().texts;
}

QList<DrawnText> TextsDrawnFor(const QAbstractItemView* view, const QModelIndex& index) {
    // visualRect is in viewport coordinates, so the device takes the viewport's size.
    TextCatchingDevice device(view->viewport()->size());
    QStyleOptionViewItem option;
    ViewOption::init(view, &option);
    option.rect = view->visualRect(index);
    QPainter painter(&device);
    view->itemDelegateForIndex(index)->paint(&painter, option, index);
    painter.end();
    return device.catcher().texts;
}

} // namespace zelrtest
