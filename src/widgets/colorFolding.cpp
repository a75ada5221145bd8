/*
 * Turns colour records of the store into on-screen RGB and paints 256-pixel swatches from them.
 * FoldColor splits a record into component levels and FoldLevels folds them through FoldedRgb.
 * GetRGBColor checks the slot number before reading the colour table, and both bitmap builders go
 * through it, so a slot outside the table paints black.
 */
#include "colorFolding.h"

#include "classOrvantaZELData.h"

#include <QPainter>

namespace zel {

namespace {

constexpr int kSwatchSize = 256;

} // namespace

QColor FoldLevels(const ComponentLevels& levels) {
    const TRgb rgb = FoldedRgb(levels);
    return QColor(rgb.red, rgb.green, rgb.blue);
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
    // Walks steps, then parts, then each part's colour list, ending a list at kNoColor and every
    // loop once four colours are found; stored counts are capped at the array sizes.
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
    // Pads with the first colour: two colours A and B found give quadrants A, B, A, A.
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
