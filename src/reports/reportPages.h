#pragma once
// The report on pages: A4 or Letter, the unit's heading at the head of each page and "Página 2 de 9"
// at its foot, written as a PDF or painted on a device the caller gives (a printer).

#include "reportDocument.h"

#include <QByteArray>
#include <QPageSize>

#include <functional>

class QPagedPaintDevice;

namespace zelreports {

enum class TPaper { A4, Letter };
QPageSize::PageSizeId PageSizeOf(TPaper paper);

// Told after each page is painted, with the count of pages: a long report can show its progress.
using TPageProgress = std::function<void(int page, int pages)>;

// Paints the report on a device already set up with its page size (a QPdfWriter, a QPrinter).
// Answers the count of pages.
int PaintReport(QPagedPaintDevice& device, const zel::ZELDATA& image, const TReportHeading& heading,
                const QList<TReportSheet>& sheets, const TPageProgress& progress = {});

// The whole PDF file.
QByteArray ReportPdf(const zel::ZELDATA& image, const TReportHeading& heading, const QList<TReportSheet>& sheets,
                     TPaper paper, const TPageProgress& progress = {});

} // namespace zelreports
