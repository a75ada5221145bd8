#pragma once
// The report sheets as a flow of headings, paragraphs and tables, ready to be laid on pages: a table
// per universe for the patch, one per scene with a swatch for each colour, the schedule in priority
// order and the device settings. Every text is plain: a name is drawn as typed, never read as markup.

#include "configReport.h"
#include "fixtureComponents.h"
#include "zelImage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelreports {

using zelconfig::TReportSheet;

// What the head of every page says about the unit.
struct TReportHeading {
    QString deviceName;
    QString zelId; // empty when the source does not say (a file of another unit)
    int changeCounter = 0;
    QString made; // when the report was made, as the reader's language writes it
};

// The heading of an image: its name and change counter; the ZEL ID and the moment are the caller's.
TReportHeading HeadingOf(const zel::ZELDATA& image, const QString& zelId, const QString& made);
// "Palco · ZEL ID a123456789 · alteração 17 · 13/12/2026 21:30".
QString HeadingLine(const TReportHeading& heading);

// A colour on paper: a filled square, then its name and levels.
struct TSwatchLine {
    zel::TRgb rgb;
    QString text;
};

struct TReportCell {
    QString text;
    QList<TSwatchLine> swatches; // below the text
    bool strong = false;         // drawn in bold: what the reader must not miss (an overlap)
};

struct TReportTable {
    QStringList header;
    QList<qreal> widths; // share of the line each column takes, summing to 1
    QList<QList<TReportCell>> rows;
    QList<bool> marked; // rows drawn on a tinted ground (overlapping fixtures)
};

struct TReportBlock {
    enum class Kind { Title, Heading, Paragraph, Table } kind;
    QString text;
    TReportTable table;
    bool newPage = false;
};

// The sheets in the order given, each beginning on a new page.
QList<TReportBlock> ReportBlocks(const zel::ZELDATA& image, const QList<TReportSheet>& sheets);

} // namespace zelreports
