#pragma once
// What a part of a scene paints, in words and swatches: the names of its groups and colours and
// its effect, for the scenes editor to show without opening the part's sub-screens.

#include "designedText.h"
#include "zelImage.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class TLanguage;
class TOrvantaZELData;

namespace zel {

// The effect captions (designed texts) in the order of the effect numbers.
inline constexpr std::array<const char*, 6> kEffectCaptions = {
    zelr::Mark("Cor fixa"),         zelr::Mark("Cores alternadas"), zelr::Mark("Cores alternadas com fade"),
    zelr::Mark("Degrade esquerda"), zelr::Mark("Degrade direita"),  zelr::Mark("Pontos aleatórios")};

// Whether a colour number names a colour of the table in use.
inline bool ColorSlotInUse(const ZELDATA& d, int colorId) {
    return colorId >= 0 && colorId < kColorCount && isUsed(d.ZELColors[colorId]);
}

struct TPartSummary {
    QList<QColor> colors; // the swatch of each colour of the list, in playing order
    QString text;         // "groups · colours · effect", translated
};
TPartSummary SummarizePart(const TLanguage& lang, const TOrvantaZELData& store, const ZELSCENEPART& part);

} // namespace zel
