#pragma once
// How eight colour levels are shown on screen (a colour of the image, or a fixture lit by the scene
// processor), and the four-quadrant swatch of a scene.

#include "fixtureComponents.h"

#include <QColor>
#include <QImage>

class TOrvantaZELData;

namespace zel {

struct ZELCOLOR;

// Folds eight levels, given in component order (red, green, blue, white, amber, UV, cyan, lime),
// into one RGB colour: white first, then amber, UV, cyan and lime, then red, green and blue.
QColor FoldLevels(const ComponentLevels& levels);
// The same for a colour record of the image.
QColor FoldColor(const ZELCOLOR& color);
// The colour of slot colorId; black for a number outside the colour table.
QColor GetRGBColor(const TOrvantaZELData& store, int colorId);

// 256 x 256 swatch: the first four colours met in the scene (steps, parts, colour lists in order,
// repeats included) in the four quadrants; padded with the first; black when it names none.
QImage CreateColorBitmapForScene(const TOrvantaZELData& store, int sceneId);
// 256 x 256 square of one colour slot.
QImage CreateColorBitmap(const TOrvantaZELData& store, int colorId);

} // namespace zel
