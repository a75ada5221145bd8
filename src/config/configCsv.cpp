/*
 * Builds CSV exports of the report sheets. Each sheet function takes its rows from the report
 * model (PatchRows, SceneSheets, ScheduleRows, DeviceRows) and puts a translated header row in
 * front. It then passes the whole table to CsvText, which escapes each cell through CsvCell, joins
 * cells with commas and rows with CRLF, and starts the output with a UTF-8 byte-order mark.
 * SheetCsv picks the export for a sheet kind. Slot indexes are shown through EntryNumber, the
 * number the user sees, and never raw.
 */
#include "configCsv.h"

#include "configModel.h"
#include "configReport.h"
#include "designedText.h"

using namespace zel;

namespace zelconfig {

namespace {

QString number(int value) { return QString::number(value); }

// Converts slots to their shown entry numbers and joins them with ", ", so an empty list gives an
// empty cell. Such a cell contains commas, so CsvCell quotes it.
QString entryNumbers(const QList<int>& slotList) {
    QStringList numbers;
    for (int slot : slotList)
        numbers << number(EntryNumber(slot));
    return numbers.join(QStringLiteral(", "));
}

// Writes each swatch as "name (levels)" and joins them with "; ". The semicolons make CsvCell
// quote the cell.
QString colorsText(const QList<TColorSwatch>& colors) {
    QStringList cells;
    for (const TColorSwatch& c : colors)
        cells << QStringLiteral("%1 (%2)").arg(c.name, LevelsText(c));
    return cells.join(QStringLiteral("; "));
}

} // namespace

// The formula guard runs before quoting, so the apostrophe ends up inside the quotes. For example,
// =A1,B becomes '=A1,B, and the comma then makes the cell "'=A1,B". A leading minus counts as a
// formula start too, so a cell text of -5 is written as '-5.
QString CsvCell(const QString& text) {
    QString cell = text;
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    // A cell is quoted when it contains a quote, comma, semicolon, CR or LF, or when it starts or
    // ends with a space. Inner quotes are doubled, so a"b is written as "a""b".
    if (cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char(';')) ||
        cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r')) || cell.startsWith(QLatin1Char(' ')) ||
        cell.endsWith(QLatin1Char(' ')))
        cell = QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return cell;
}

QByteArray CsvText(const QList<QStringList>& rows) {
    // These are the three bytes of the UTF-8 byte-order mark. They come once, before the header
    // row.
    QByteArray out("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& text : row)
            cells << CsvCell(text);
        // Every row ends with CRLF, the last one included.
        out += cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    return out;
}

QByteArray PatchCsv(const ZELDATA& image) {
    QList<QStringList> rows{{zelr::Tr("Universo"), zelr::Tr("Primeiro canal"), zelr::Tr("Último canal"),
                             zelr::Tr("Luminária"), zelr::Tr("Nome"), zelr::Tr("Tipo"), zelr::Tr("Canais do tipo"),
                             zelr::Tr("Grupos"), zelr::Tr("Sobrepõe-se a")}};
    // A fixture with no patch gets empty universe and channel cells, not zeros. A negative type
    // gets an empty type cell.
    for (const TPatchRow& r : PatchRows(image))
        rows << QStringList{r.patched ? number(r.universe) : QString(),
                            r.patched ? number(r.first) : QString(),
                            r.patched ? number(r.last) : QString(),
                            number(EntryNumber(r.slot)),
                            r.name,
                            r.type < 0 ? QString() : number(EntryNumber(r.type)),
                            r.letters,
                            r.groups.join(QStringLiteral(", ")),
                            entryNumbers(r.overlaps)};
    return CsvText(rows);
}

QByteArray ScenesCsv(const ZELDATA& image) {
    QList<QStringList> rows{{zelr::Tr("Cena"), zelr::Tr("Nome"), zelr::Tr("Fade entre os passos"), zelr::Tr("Passo"),
                             zelr::Tr("Tempo do passo"), zelr::Tr("Parte"), zelr::Tr("Efeito"), zelr::Tr("Grupos"),
                             zelr::Tr("Cores"), zelr::Tr("Fade entre as cores"), zelr::Tr("Tempo de cada cor")}};
    // Produces one row per part, and the scene and step columns repeat on each row. A scene with
    // no steps, or a step with no parts, gives no row at all.
    for (const TSceneSheet& scene : SceneSheets(image))
        for (const TSceneStepRow& step : scene.steps)
            for (const TScenePartRow& part : step.parts)
                rows << QStringList{number(EntryNumber(scene.slot)),
                                    scene.name,
                                    number(scene.stepFade),
                                    number(EntryNumber(step.step)),
                                    number(step.time),
                                    number(EntryNumber(part.part)),
                                    part.effect,
                                    part.groups,
                                    colorsText(part.colors),
                                    number(part.fadeTime),
                                    number(part.colorTime)};
    return CsvText(rows);
}

QByteArray ScheduleCsv(const ZELDATA& image) {
    QList<QStringList> rows{{zelr::Tr("Prioridade"), zelr::Tr("Nome"), zelr::Tr("Quando"), zelr::Tr("O que faz")}};
    for (const TScheduleRow& r : ScheduleRows(image))
        rows << QStringList{number(EntryNumber(r.slot)), r.name, r.when, r.what};
    return CsvText(rows);
}

QByteArray DeviceCsv(const ZELDATA& image) {
    QList<QStringList> rows{{zelr::Tr("Ajuste"), zelr::Tr("Valor")}};
    for (const TDeviceRow& r : DeviceRows(image))
        rows << QStringList{r.setting, r.value};
    return CsvText(rows);
}

QByteArray SheetCsv(const ZELDATA& image, TReportSheet sheet) {
    switch (sheet) {
    case TReportSheet::Patch: return PatchCsv(image);
    case TReportSheet::Scenes: return ScenesCsv(image);
    case TReportSheet::Schedule: return ScheduleCsv(image);
    case TReportSheet::Device: return DeviceCsv(image);
    }
    // Reached only for a value outside the four named sheets; it gives an empty file.
    return {};
}

} // namespace zelconfig
