#include "reportDocument.h"

#include "configModel.h"
#include "designedText.h"
#include "fixedText.h"

#include <QStringList>

using namespace zel;
using namespace zelconfig;

namespace zelreports {

namespace {

// Everything from the image passes through here on its way into the markup.
QString esc(const QString& text) { return text.toHtmlEscaped(); }

QString number(int value) { return QString::number(value); }

// A table with a header row; the cells of the rows are markup already.
class TTable {
public:
    explicit TTable(const QStringList& header) {
        FHtml = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                               "style=\"border-collapse: collapse; border-color: #808080;\"><thead><tr>");
        for (const QString& h : header)
            FHtml += QStringLiteral("<th align=\"left\" bgcolor=\"#e8e8e8\">%1</th>").arg(esc(h));
        FHtml += QStringLiteral("</tr></thead>");
    }
    void Row(const QStringList& cells, const QString& background = {}) {
        FHtml += background.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr bgcolor=\"%1\">").arg(background);
        for (const QString& c : cells)
            FHtml += QStringLiteral("<td valign=\"top\">%1</td>").arg(c);
        FHtml += QStringLiteral("</tr>");
    }
    QString Html() const { return FHtml + QStringLiteral("</table>"); }

private:
    QString FHtml;
};

QString heading(int level, const QString& text, bool newPage = false) {
    return QStringLiteral("<h%1%2>%3</h%1>")
        .arg(level)
        .arg(newPage ? QStringLiteral(" style=\"page-break-before: always;\"") : QString())
        .arg(esc(text));
}

QString entryNumbers(const QList<int>& slotList) {
    QStringList numbers;
    for (int slot : slotList)
        numbers << number(EntryNumber(slot));
    return numbers.join(QStringLiteral(", "));
}

QString patchSheet(const ZELDATA& image) {
    const QList<TPatchRow> rows = PatchRows(image);
    QString html;
    const QStringList header{zelr::Tr("Canais"),         zelr::Tr("Luminária"), zelr::Tr("Tipo"),
                             zelr::Tr("Canais do tipo"), zelr::Tr("Grupos"),    zelr::Tr("Observação")};
    const auto rowCells = [](const TPatchRow& r) {
        QStringList notes;
        if (!r.overlaps.isEmpty())
            notes << QStringLiteral("<b>%1</b>").arg(esc(zelr::Tr("sobrepõe-se a %1").arg(entryNumbers(r.overlaps))));
        if (!r.patched)
            notes << esc(r.type < 0 ? zelr::Tr("sem tipo de luminária") : zelr::Tr("sem endereço DMX"));
        return QStringList{esc(ChannelRangeText(r)),
                           esc(NumberedName(r.slot, r.name)),
                           r.type < 0 ? QString() : number(EntryNumber(r.type)),
                           QStringLiteral("<tt>%1</tt>").arg(esc(r.letters)),
                           esc(r.groups.join(QStringLiteral(", "))),
                           notes.join(QStringLiteral("<br>"))};
    };
    int universe = -2;
    std::optional<TTable> table;
    const auto flush = [&] {
        if (table)
            html += table->Html();
        table.reset();
    };
    for (const TPatchRow& r : rows) {
        const int group = r.patched ? r.universe : -1;
        if (group != universe) {
            flush();
            universe = group;
            html += heading(2, r.patched ? zelr::Tr("Universo %1").arg(r.universe) : zelr::Tr("Sem endereço DMX"));
            table.emplace(header);
        }
        // Overlapping fixtures stand out on paper as on the patch map.
        table->Row(rowCells(r), r.overlaps.isEmpty() ? QString() : QStringLiteral("#ffe0c0"));
    }
    flush();
    if (rows.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(esc(zelr::Tr("Nenhuma luminária.")));
    return html;
}

QString swatches(const QList<TColorSwatch>& colors) {
    if (colors.isEmpty())
        return esc(zelr::Tr("Nenhuma cor"));
    QString html = QStringLiteral("<table border=\"0\" cellspacing=\"1\" cellpadding=\"0\">");
    for (const TColorSwatch& c : colors) {
        const QString rgb = QStringLiteral("#%1%2%3")
                                .arg(c.rgb.red, 2, 16, QLatin1Char('0'))
                                .arg(c.rgb.green, 2, 16, QLatin1Char('0'))
                                .arg(c.rgb.blue, 2, 16, QLatin1Char('0'));
        // The swatch is a cell filled with the colour and framed, so that white stays visible.
        html += QStringLiteral("<tr><td bgcolor=\"%1\" style=\"border: 1px solid #606060;\">&nbsp;&nbsp;"
                               "&nbsp;</td><td>&nbsp;%2 <small>%3</small></td></tr>")
                    .arg(rgb, esc(c.name), esc(LevelsText(c)));
    }
    return html + QStringLiteral("</table>");
}

QString sceneSheet(const ZELDATA& image) {
    QString html;
    const QList<TSceneSheet> scenes = SceneSheets(image);
    for (const TSceneSheet& scene : scenes) {
        html += heading(3, EntryLabel(TConfigTable::Scenes, scene.slot, scene.name));
        html += QStringLiteral("<p>%1</p>").arg(esc(zelr::Tr("Fade entre os passos: %1").arg(scene.stepFade)));
        TTable table({zelr::Tr("Passo"), zelr::Tr("Parte"), zelr::Tr("Efeito"), zelr::Tr("Grupos"), zelr::Tr("Cores"),
                      zelr::Tr("Fade entre as cores"), zelr::Tr("Tempo de cada cor")});
        for (const TSceneStepRow& step : scene.steps) {
            const QString stepText = esc(zelr::Tr("%1 (tempo %2)").arg(EntryNumber(step.step)).arg(step.time));
            for (const TScenePartRow& part : step.parts)
                table.Row({part.part == 0 ? stepText : QString(), number(EntryNumber(part.part)), esc(part.effect),
                           esc(part.groups), swatches(part.colors), number(part.fadeTime), number(part.colorTime)});
        }
        html += table.Html();
    }
    if (scenes.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(esc(zelr::Tr("Nenhuma cena.")));
    return html;
}

QString scheduleSheet(const ZELDATA& image) {
    const QList<TScheduleRow> rows = ScheduleRows(image);
    if (rows.isEmpty())
        return QStringLiteral("<p>%1</p>").arg(esc(zelr::Tr("Nenhum agendamento.")));
    QString html =
        QStringLiteral("<p>%1</p>")
            .arg(esc(zelr::Tr("Na ordem de prioridade: quando dois disparam ao mesmo tempo, vale o primeiro.")));
    TTable table({zelr::Tr("Prioridade"), zelr::Tr("Nome"), zelr::Tr("Quando"), zelr::Tr("O que faz")});
    for (const TScheduleRow& r : rows)
        table.Row({number(EntryNumber(r.slot)), esc(r.name), esc(r.when), esc(r.what)});
    return html + table.Html();
}

QString deviceSheet(const ZELDATA& image) {
    TTable table({zelr::Tr("Ajuste"), zelr::Tr("Valor")});
    for (const TDeviceRow& r : DeviceRows(image))
        table.Row({esc(r.setting), esc(r.value)});
    return table.Html();
}

} // namespace

TReportHeading HeadingOf(const ZELDATA& image, const QString& zelId, const QString& made) {
    return {ReadFixedText(image.ZELConfigs.Name), zelId, ChangeCounter(image), made};
}

QString HeadingLine(const TReportHeading& heading) {
    QStringList parts;
    if (!heading.deviceName.isEmpty())
        parts << heading.deviceName;
    if (!heading.zelId.isEmpty())
        parts << QStringLiteral("ZEL ID %1").arg(heading.zelId);
    parts << zelr::Tr("alteração %1").arg(heading.changeCounter);
    if (!heading.made.isEmpty())
        parts << heading.made;
    return parts.join(QStringLiteral(" · "));
}

QString ReportHtml(const ZELDATA& image, const QList<TReportSheet>& sheets) {
    QString html = QStringLiteral("<html><body>");
    bool first = true;
    for (TReportSheet sheet : sheets) {
        html += heading(1, ReportSheetTitle(sheet), !first);
        first = false;
        switch (sheet) {
        case TReportSheet::Patch: html += patchSheet(image); break;
        case TReportSheet::Scenes: html += sceneSheet(image); break;
        case TReportSheet::Schedule: html += scheduleSheet(image); break;
        case TReportSheet::Device: html += deviceSheet(image); break;
        }
    }
    return html + QStringLiteral("</body></html>");
}

} // namespace zelreports
