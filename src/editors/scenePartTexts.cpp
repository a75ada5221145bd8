#include "scenePartTexts.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "fixedText.h"
#include "frMain.h"

#include <QStringList>

namespace zel {

namespace {

QString groupsText(const TfrmMain& main, const ZELDATA& d, const ZELSCENEPART& part) {
    const int bits = part.GroupsLow | (part.GroupsHigh << 8);
    if (bits == (1 << kGroupCount) - 1)
        return main.GetLang(zelr::Text("Todos os grupos"));
    QStringList names;
    for (int g = 0; g < kGroupCount; ++g) {
        if (!(bits & (1 << g)))
            continue;
        const QString name = ReadFixedText(d.ZELGroupNames[g]);
        names << (name.isEmpty() ? main.GetLang(zelr::Text("Grupo")) + QLatin1Char(' ') + QString::number(g + 1)
                                 : name);
    }
    return names.isEmpty() ? main.GetLang(zelr::Text("Nenhum grupo")) : names.join(QStringLiteral(", "));
}

} // namespace

int PartColorCount(const ZELDATA& d, const ZELSCENEPART& part) {
    int count = 0;
    while (count < kPartColorCount && ColorSlotInUse(d, part.Colors[count]))
        ++count;
    return count;
}

TPartSummary SummarizePart(const TfrmMain& main, const ZELSCENEPART& part) {
    const ZELDATA& d = main.Data().Data;
    TPartSummary summary;
    QStringList colorNames;
    for (int i = 0; i < PartColorCount(d, part); ++i) {
        summary.colors << main.GetRGBColor(part.Colors[i]);
        colorNames << ReadFixedText(d.ZELColors[part.Colors[i]].Name);
    }
    const QString colors =
        colorNames.isEmpty() ? main.GetLang(zelr::Text("Nenhuma cor")) : colorNames.join(QStringLiteral(", "));
    const QString effect = std::size_t(part.Effect) < kEffectCaptions.size()
                               ? main.GetLang(QString::fromUtf8(kEffectCaptions[part.Effect]))
                               : QString::number(part.Effect);
    const QString dot = QStringLiteral(" · ");
    summary.text = groupsText(main, d, part) + dot + colors + dot + effect;
    return summary;
}

} // namespace zel
