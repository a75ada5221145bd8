#pragma once
// The report sheets as CSV files for a spreadsheet: RFC 4180 (fields in double quotes where they
// need them, CRLF line ends), UTF-8 with a byte-order mark so that spreadsheets do not take it for
// another code page. Names come from whoever edited the unit: a cell that a spreadsheet would take
// for a formula (one starting with = + - @, a tab or a carriage return) is written with a leading
// apostrophe, so opening the file never runs anything.

#include "configReport.h"
#include "zelImage.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zelconfig {

// The sheet's CSV file.
QByteArray SheetCsv(const zel::ZELDATA& image, TReportSheet sheet);
// One row per fixture in use, in the patch sheet's order.
QByteArray PatchCsv(const zel::ZELDATA& image);
// One row per part of each step of each scene.
QByteArray ScenesCsv(const zel::ZELDATA& image);
// One row per scheduler, in priority order.
QByteArray ScheduleCsv(const zel::ZELDATA& image);
// One row per setting.
QByteArray DeviceCsv(const zel::ZELDATA& image);

// The rows as CSV, the first one being the header.
QByteArray CsvText(const QList<QStringList>& rows);
// One cell as written: guarded against formulas, quoted where it needs it.
QString CsvCell(const QString& text);

} // namespace zelconfig
