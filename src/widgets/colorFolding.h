#pragma once
// How an eight-level colour of the image is shown on screen, and the four-quadrant swatch of a scene.

#include <QColor>
#include <QImage>

class TOrvantaZELData;

namespace zel {

struct ZELCOLOR;

// Folds the eight levels (white, amber, UV, cyan, lime, then red, green, blue) into one RGB colour.
QColor FoldColor(const ZELCOLOR& color);
// The colour of slot colorId; black for a number outside the colour table.
QColor GetRGBColor(const TOrvantaZELData& store, int colorId);

// 256 x 256 swatch: the first four colours met in the scene (steps, parts, colour lists in order,
// repeats included) in the four quadrants; padded with the first; black when it names none.
QImage CreateColorBitmapForScene(const TOrvantaZELData& store, int sceneId);
// 256 x 256 square of one colour slot.
QImage CreateColorBitmap(const TOrvantaZELData& store, int colorId);

} // namespace zel
