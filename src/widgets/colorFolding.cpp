#include "colorFolding.h"

#include "classOrvantaZELData.h"

#include <QPainter>

namespace zel {

namespace {

constexpr int kSwatchSize = 256;

// Moves x toward 255 by the level a.
int blend(int x, int a) { return x < 255 ? x + (a * (255 - x)) / 255 : x; }

} // namespace

QColor FoldColor(const ZELCOLOR& c) {
    int r = 0, g = 0, b = 0;
    if (c.White != 0)
        r = g = b = c.White;
    if (c.Ambar != 0) {
        if (c.White == 0) {
            r = c.Ambar;
            g = c.Ambar / 2;
        } else {
            r = blend(r, c.Ambar);
            g = blend(g, c.Ambar / 2);
        }
    }
    if (c.UV != 0) {
        r = blend(r, c.UV / 2);
        g = blend(g, c.UV);
    }
    if (c.Cyan != 0) {
        g = blend(g, c.Cyan);
        b = blend(b, c.Cyan);
    }
    if (c.Lime != 0) {
        r = blend(r, c.Lime / 4);
        g = blend(g, c.Lime);
    }
    return QColor(blend(r, c.Red), blend(g, c.Green), blend(b, c.Blue));
}

QColor GetRGBColor(const TOrvantaZELData& store, int colorId) {
    if (colorId < 0 || colorId >= kColorCount)
        return Qt::black;
    return FoldColor(store.Data.ZELColors[colorId]);
}

QImage CreateColorBitmapForScene(const TOrvantaZELData& store, int sceneId) {
    QList<QColor> quadrants;
    const ZELSCENE& scene = store.Data.ZELScenes[sceneId];
    for (int s = 0; s < std::min<int>(scene.StepCount, kStepCount) && quadrants.size() < 4; ++s) {
        const ZELSCENESTEP& step = scene.Steps[s];
        for (int p = 0; p < std::min<int>(step.PartCount, kPartCount) && quadrants.size() < 4; ++p) {
            for (Byte colorId : step.Parts[p].Colors) {
                if (colorId == kNoColor || quadrants.size() == 4)
                    break;
                quadrants << GetRGBColor(store, colorId);
            }
        }
    }
    if (quadrants.isEmpty())
        quadrants << QColor(Qt::black);
    while (quadrants.size() < 4)
        quadrants << quadrants.first();

    QImage image(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = kSwatchSize / 2;
    painter.fillRect(0, 0, half, half, quadrants[0]);
    painter.fillRect(half, 0, half, half, quadrants[1]);
    painter.fillRect(0, half, half, half, quadrants[2]);
    painter.fillRect(half, half, half, half, quadrants[3]);
    return image;
}

QImage CreateColorBitmap(const TOrvantaZELData& store, int colorId) {
    QImage image(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    image.fill(GetRGBColor(store, colorId));
    return image;
}

} // namespace zel
