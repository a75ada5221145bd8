#include "colorFolding.h"

#include "classOrvantaZELData.h"

#include <QPainter>

namespace zel {

namespace {

constexpr int kSwatchSize = 256;

// Moves x toward 255 by the level a.
int blend(int x, int a) { return x < 255 ? x + (a * (255 - x)) / 255 : x; }

} // namespace

QColor FoldLevels(const ComponentLevels& levels) {
    const int white = levels[ccWhite], amber = levels[ccAmber], uv = levels[ccUV], cyan = levels[ccCyan],
              lime = levels[ccLime];
    int r = 0, g = 0, b = 0;
    if (white != 0)
        r = g = b = white;
    if (amber != 0) {
        if (white == 0) {
            r = amber;
            g = amber / 2;
        } else {
            r = blend(r, amber);
            g = blend(g, amber / 2);
        }
    }
    if (uv != 0) {
        r = blend(r, uv / 2);
        g = blend(g, uv);
    }
    if (cyan != 0) {
        g = blend(g, cyan);
        b = blend(b, cyan);
    }
    if (lime != 0) {
        r = blend(r, lime / 4);
        g = blend(g, lime);
    }
    return QColor(blend(r, levels[ccRed]), blend(g, levels[ccGreen]), blend(b, levels[ccBlue]));
}

QColor FoldColor(const ZELCOLOR& c) { return FoldLevels(ComponentsOf(c)); }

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
