/*
 * Turns a configuration image into the flat list of report blocks that the page layout consumes.
 * Each requested sheet gets a title, then headings, paragraphs and tables built from the
 * configuration model's row helpers. Patch rows form one table per group of consecutive rows
 * sharing a universe, scenes get one table each with colour swatches in a cell, and the schedule
 * and device settings get one table each. Every table keeps its marked list the same length as its
 * rows, one flag per row.
 */
#include "reportDocument.h"

#include "configModel.h"
#include "designedText.h"
#include "fixedText.h"

using namespace zel;
using namespace zelconfig;

namespace zelreports {

namespace {

QString number(int value) { return QString::number(value); }

// Initialisers follow TReportBlock's field order (kind, text, table, newPage); only a title can
// ask for a new page.
TReportBlock title(const QString& text, bool newPage) { return {TReportBlock::Kind::Title, text, {}, newPage}; }
TReportBlock heading(const QString& text) { return {TReportBlock::Kind::Heading, text, {}, false}; }
TReportBlock paragraph(const QString& text) { return {TReportBlock::Kind::Paragraph, text, {}, false}; }
TReportBlock table(TReportTable t) { return {TReportBlock::Kind::Table, {}, std::move(t), false}; }

QList<TReportCell> cells(const QStringList& texts) {
    QList<TReportCell> row;
    for (const QString& t : texts)
        row << TReportCell{t, {}, false};
    return row;
}

QString entryNumbers(const QList<int>& slotList) {
    QStringList numbers;
    for (int slot : slotList)
        numbers << number(EntryNumber(slot));
    return numbers.join(QStringLiteral(", "));
}

void patchSheet(const ZELDATA& image, QList<TReportBlock>& out) {
    const QList<TPatchRow> rows = PatchRows(image);
    // Six column headers with width shares summing to 1; a copy is appended for each universe
    // group that appears.
    const TReportTable empty{{zelr::Tr("Canais"), zelr::Tr("Luminária"), zelr::Tr("Tipo"), zelr::Tr("Canais do tipo"),
                              zelr::Tr("Grupos"), zelr::Tr("Observação")},
                             {0.14, 0.2, 0.06, 0.14, 0.26, 0.2},
                             {},
                             {}};
    // -2 matches no group, so the first row always opens a heading and table. A new heading starts
    // whenever a row's group differs from the previous row's, so a universe whose rows are not
    // consecutive would appear under two headings. All unpatched rows share group -1.
    int universe = -2;
    for (const TPatchRow& r : rows) {
        const int group = r.patched ? r.universe : -1;
        if (group != universe) {
            universe = group;
            out << heading(r.patched ? zelr::Tr("Universo %1").arg(r.universe) : zelr::Tr("Sem endereço DMX"));
            out << table(empty);
        }
        QStringList notes;
        if (!r.overlaps.isEmpty())
            notes << zelr::Tr("sobrepõe-se a %1").arg(entryNumbers(r.overlaps));
        // A patched fixture whose last channel lies past kChannelsPerUniverse runs beyond its
        // universe and gets a note naming that limit.
        if (r.patched && r.last > kChannelsPerUniverse)
            notes << zelr::Tr("passa do canal %1").arg(kChannelsPerUniverse);
        if (!r.patched)
            notes << (r.type < 0 ? zelr::Tr("sem tipo de luminária") : zelr::Tr("sem endereço DMX"));
        QList<TReportCell> row = cells({ChannelRangeText(r), NumberedName(r.slot, r.name),
                                        r.type < 0 ? QString() : number(EntryNumber(r.type)), r.letters,
                                        r.groups.join(QStringLiteral(", ")), notes.join(QLatin1Char('\n'))});
        row.last().strong = !r.overlaps.isEmpty();
        // Rows go into the most recently appended block, which the group check above has just made
        // this group's table.
        TReportTable& t = out.last().table;
        t.rows << row;
        // Overlapping fixtures stand out on paper as on the patch map.
        t.marked << !r.overlaps.isEmpty();
    }
    if (rows.isEmpty())
        out << paragraph(zelr::Tr("Nenhuma luminária."));
}

TReportCell colorsCell(const QList<TColorSwatch>& colors) {
    // With no colours the cell says so in text. Otherwise the text stays empty and each colour
    // becomes a swatch line of its name and levels.
    TReportCell cell{colors.isEmpty() ? zelr::Tr("Nenhuma cor") : QString(), {}, false};
    for (const TColorSwatch& c : colors)
        cell.swatches << TSwatchLine{c.rgb, QStringLiteral("%1: %2").arg(c.name, LevelsText(c))};
    return cell;
}

void sceneSheet(const ZELDATA& image, QList<TReportBlock>& out) {
    const QList<TSceneSheet> scenes = SceneSheets(image);
    for (const TSceneSheet& scene : scenes) {
        out << heading(EntryLabel(TConfigTable::Scenes, scene.slot, scene.name));
        out << paragraph(zelr::Tr("Fade entre os passos: %1").arg(scene.stepFade));
        TReportTable t{{zelr::Tr("Passo"), zelr::Tr("Parte"), zelr::Tr("Efeito"), zelr::Tr("Grupos"), zelr::Tr("Cores"),
                        zelr::Tr("Fade entre as cores"), zelr::Tr("Tempo de cada cor")},
                       {0.1, 0.06, 0.14, 0.2, 0.3, 0.1, 0.1},
                       {},
                       {}};
        // There is one table row per part. The step number and time are written only on part 0, so
        // each step reads as a block.
        for (const TSceneStepRow& step : scene.steps) {
            const QString stepText = zelr::Tr("%1 (tempo %2)").arg(EntryNumber(step.step)).arg(step.time);
            for (const TScenePartRow& part : step.parts) {
                QList<TReportCell> row = cells(
                    {part.part == 0 ? stepText : QString(), number(EntryNumber(part.part)), part.effect, part.groups});
                // The colours cell goes fifth, between groups and the two timing columns, matching
                // the header order.
                row << colorsCell(part.colors);
                row << cells({number(part.fadeTime), number(part.colorTime)});
                t.rows << row;
                t.marked << false;
            }
        }
        out << table(std::move(t));
    }
    if (scenes.isEmpty())
        out << paragraph(zelr::Tr("Nenhuma cena."));
}

void scheduleSheet(const ZELDATA& image, QList<TReportBlock>& out) {
    const QList<TScheduleRow> rows = ScheduleRows(image);
    if (rows.isEmpty()) {
        out << paragraph(zelr::Tr("Nenhum agendamento."));
        return;
    }
    out << paragraph(zelr::Tr("Na ordem de prioridade: quando dois disparam ao mesmo tempo, vale o primeiro."));
    TReportTable t{{zelr::Tr("Prioridade"), zelr::Tr("Nome"), zelr::Tr("Quando"), zelr::Tr("O que faz")},
                   {0.1, 0.25, 0.4, 0.25},
                   {},
                   {}};
    for (const TScheduleRow& r : rows) {
        t.rows << cells({number(EntryNumber(r.slot)), r.name, r.when, r.what});
        t.marked << false;
    }
    out << table(std::move(t));
}

void deviceSheet(const ZELDATA& image, QList<TReportBlock>& out) {
    TReportTable t{{zelr::Tr("Ajuste"), zelr::Tr("Valor")}, {0.5, 0.5}, {}, {}};
    for (const TDeviceRow& r : DeviceRows(image)) {
        t.rows << cells({r.setting, r.value});
        t.marked << false;
    }
    out << table(std::move(t));
}

} // namespace

// The name and change counter are read from the image; the ID and the time text are passed through
// as given.
TReportHeading HeadingOf(const ZELDATA& image, const QString& zelId, const QString& made) {
    return {ReadFixedText(image.ZELConfigs.Name), zelId, ChangeCounter(image), made};
}

// An empty name, ID or time is left out, but the change counter always appears; the parts are
// joined with a middle dot.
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

// The first sheet's title does not ask for a new page, so a report never opens with a blank page;
// each later title does.
QList<TReportBlock> ReportBlocks(const ZELDATA& image, const QList<TReportSheet>& sheets) {
    QList<TReportBlock> blocks;
    bool first = true;
    for (TReportSheet sheet : sheets) {
        blocks << title(ReportSheetTitle(sheet), !first);
        first = false;
        switch (sheet) {
        case TReportSheet::Patch: patchSheet(image, blocks); break;
        case TReportSheet::Scenes: sceneSheet(image, blocks); break;
        case TReportSheet::Schedule: scheduleSheet(image, blocks); break;
        case TReportSheet::Device: deviceSheet(image, blocks); break;
        }
    }
    return blocks;
}

} // namespace zelreports
