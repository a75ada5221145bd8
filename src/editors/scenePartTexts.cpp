/*
 * Builds a scene part's summary by walking the colours the part plays, collecting each colour's
 * swatch and name, then joining the groups text, the colour names and the effect caption with
 * middle dots.
 */
#include "scenePartTexts.h"

#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "configReport.h"
#include "designedText.h"
#include "fixedText.h"
#include "uLanguage.h"

#include <QStringList>

namespace zel {

TPartSummary SummarizePart(const TLanguage& lang, const TOrvantaZELData& store, const ZELSCENEPART& part) {
    const ZELDATA& d = store.Data;
    TPartSummary summary;
    QStringList colorNames;
    // Only the first PlayedPartColors entries are read, so the swatches and names stay in step;
    // when there are none, the translated "Nenhuma cor" stands in the text.
    for (int i = 0; i < zelconfig::PlayedPartColors(d, part); ++i) {
        summary.colors << GetRGBColor(store, part.Colors[i]);
        colorNames << ReadFixedText(d.ZELColors[part.Colors[i]].Name);
    }
    const QString colors =
        colorNames.isEmpty() ? lang.GetLang(zelr::Text("Nenhuma cor")) : colorNames.join(QStringLiteral(", "));
    // An effect number past the caption table, for example 7 against six captions, shows as the
    // bare number instead of reading outside the array.
    const QString effect = std::size_t(part.Effect) < kEffectCaptions.size()
                               ? lang.GetLang(QString::fromUtf8(kEffectCaptions[part.Effect]))
                               : QString::number(part.Effect);
    const QString dot = QStringLiteral(" · ");
    // The groups in the words the reports use; they pass through the program's door, which is the
    // window's language.
    summary.text = zelconfig::PartGroupsText(d, part) + dot + colors + dot + effect;
    return summary;
}

} // namespace zel
