#include "scenePartTexts.h"

#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "designedText.h"
#include "fixedText.h"
#include "uLanguage.h"

#include <QStringList>

namespace zel {

namespace {

QString groupsText(const TLanguage& lang, const ZELDATA& d, const ZELSCENEPART& part) {
    const int bits = part.GroupsLow | (part.GroupsHigh << 8);
    if (bits == (1 << kGroupCount) - 1)
        return lang.GetLang(zelr::Text("Todos os grupos"));
    QStringList names;
    for (int g = 0; g < kGroupCount; ++g) {
        if (!(bits & (1 << g)))
            continue;
        const QString name = ReadFixedText(d.ZELGroupNames[g]);
        names << (name.isEmpty() ? lang.GetLang(zelr::Text("Grupo")) + QLatin1Char(' ') + QString::number(g + 1)
                                 : name);
    }
    return names.isEmpty() ? lang.GetLang(zelr::Text("Nenhum grupo")) : names.join(QStringLiteral(", "));
}

} // namespace

int PartColorCount(const ZELDATA& d, const ZELSCENEPART& part) {
    int count = 0;
    while (count < kPartColorCount && ColorSlotInUse(d, part.Colors[count]))
        ++count;
    return count;
}

TPartSummary SummarizePart(const TLanguage& lang, const TOrvantaZELData& store, const ZELSCENEPART& part) {
    const ZELDATA& d = store.Data;
    TPartSummary summary;
    QStringList colorNames;
    for (int i = 0; i < PartColorCount(d, part); ++i) {
        summary.colors << GetRGBColor(store, part.Colors[i]);
        colorNames << ReadFixedText(d.ZELColors[part.Colors[i]].Name);
    }
    const QString colors =
        colorNames.isEmpty() ? lang.GetLang(zelr::Text("Nenhuma cor")) : colorNames.join(QStringLiteral(", "));
    const QString effect = std::size_t(part.Effect) < kEffectCaptions.size()
                               ? lang.GetLang(QString::fromUtf8(kEffectCaptions[part.Effect]))
                               : QString::number(part.Effect);
    const QString dot = QStringLiteral(" · ");
    summary.text = groupsText(lang, d, part) + dot + colors + dot + effect;
    return summary;
}

} // namespace zel
