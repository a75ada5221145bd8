#pragma once
// The report sheets as one rich-text document: a table per universe for the patch, a table per
// scene with a swatch for each colour, the schedule in priority order and the device settings.
// Every name in it comes from the unit, so every one is escaped: a name never becomes markup.

#include "configReport.h"
#include "zelImage.h"

#include <QList>
#include <QString>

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

// The body of the report: the sheets in the order given, each beginning on a new page.
QString ReportHtml(const zel::ZELDATA& image, const QList<TReportSheet>& sheets);

// The page heading's two lines: "ZEL Palco · ZEL ID a123456789 · alteração 17" and "13/12/2026 21:30".
QString HeadingLine(const TReportHeading& heading);

} // namespace zelreports
