// report: the paperwork of a configuration as a PDF file or a CSV file.

#include "classOrvantaZELData.h"
#include "configCsv.h"
#include "designedText.h"
#include "reportPages.h"
#include "zelctlApp.h"
#include "zelctlFiles.h"
#include "zelctlUnit.h"

#include <QDateTime>

using namespace zelconfig;
using zelreports::TPaper;

namespace zelctl {

namespace {

enum class TFormat { Pdf, Csv };

// Empty or "all" gives every sheet in kReportSheets order. Otherwise the comma-separated keys are
// matched after trimming, and an unknown key fails as usage. Repeats are kept once, in the order
// first named, so "scenes, patch,scenes" gives scenes then patch.
QList<TReportSheet> chosenSheets(const QString& option) {
    if (option.isEmpty() || option == QLatin1String("all"))
        return QList<TReportSheet>(std::begin(kReportSheets), std::end(kReportSheets));
    QList<TReportSheet> sheets;
    for (const QString& key : option.split(QLatin1Char(','))) {
        const auto found = std::find_if(std::begin(kReportSheets), std::end(kReportSheets),
                                        [&](TReportSheet s) { return ReportSheetKey(s) == key.trimmed(); });
        if (found == std::end(kReportSheets))
            Fail(TExit::Usage, zelr::Tr("--sheet: \"%1\" não é uma folha (patch, scenes, schedule, device ou all)")
                                   .arg(key.trimmed()));
        if (!sheets.contains(*found))
            sheets << *found;
    }
    return sheets;
}

// Without --format, the output name decides case-insensitively: "out.CSV" gives CSV, and any other
// name gives PDF.
TFormat chosenFormat(const QString& option, const QString& out) {
    if (option.isEmpty())
        return out.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? TFormat::Csv : TFormat::Pdf;
    if (option == QLatin1String("pdf"))
        return TFormat::Pdf;
    if (option == QLatin1String("csv"))
        return TFormat::Csv;
    Fail(TExit::Usage, zelr::Tr("--format recebe pdf ou csv"));
}

TPaper chosenPaper(const QString& option) {
    if (option.isEmpty() || option == QLatin1String("a4"))
        return TPaper::A4;
    if (option == QLatin1String("letter"))
        return TPaper::Letter;
    Fail(TExit::Usage, zelr::Tr("--paper recebe a4 ou letter"));
}

} // namespace

TExit RunReport(TZelctl& ctl, const QStringList& args) {
    // args[0] names the source read below, and args[1] the file written.
    const QString& out = args[1];
    const TFormat format = chosenFormat(ctl.ReportOption("format"), out);
    const QString sheetOption = ctl.ReportOption("sheet");
    // A CSV file holds one table; without --sheet it is the patch, the sheet a spreadsheet is made for.
    const QList<TReportSheet> sheets =
        chosenSheets(sheetOption.isEmpty() && format == TFormat::Csv ? QStringLiteral("patch") : sheetOption);
    // An explicit --sheet naming several keys, or "all", still fails here for CSV. All options are
    // checked before the source is read, so a bad option fails without touching the unit or file.
    if (format == TFormat::Csv && sheets.size() != 1)
        Fail(TExit::Usage, zelr::Tr("um arquivo CSV guarda uma folha só: escolha uma com --sheet"));
    const TPaper paper = chosenPaper(ctl.ReportOption("paper"));

    const auto image = ctl.ReadSource(args[0]);
    if (format == TFormat::Csv) {
        WriteFileAtomically(out, SheetCsv(*image, sheets.first()));
        return TExit::Ok;
    }
    // Only the unit source has a ZEL ID for the heading; any file source gets an empty one.
    const QString zelId = args[0] == QLatin1String(kUnitSource) ? ctl.Unit().Data().ZelID() : QString();
    // The heading carries the local time the report was made, to the minute.
    const QString made = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QByteArray pdf = zelreports::ReportPdf(*image, zelreports::HeadingOf(*image, zelId, made), sheets, paper);
    // An empty PDF counts as failure, and then nothing is written to out.
    if (pdf.isEmpty())
        Fail(TExit::FileError, zelr::Tr("%1: o PDF não pôde ser montado").arg(out));
    WriteFileAtomically(out, pdf);
    return TExit::Ok;
}

} // namespace zelctl
