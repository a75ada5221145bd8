#include "reportPages.h"

#include "designedText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace zelreports {

namespace {

constexpr int kPdfResolution = 300;
constexpr qreal kMarginMm = 15;
constexpr qreal kBodyPoints = 9;

// The room between the body and the heading or the foot, in lines of the small text.
constexpr qreal kBandLines = 2.2;

} // namespace

QPageSize::PageSizeId PageSizeOf(TPaper paper) { return paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4; }

int PaintReport(QPagedPaintDevice& device, const zel::ZELDATA& image, const TReportHeading& heading,
                const QList<TReportSheet>& sheets, const TPageProgress& progress) {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QRectF page = QRectF(0, 0, device.width(), device.height());
    const qreal dotsPerMm = device.logicalDpiX() / 25.4;
    const QRectF paper =
        page.adjusted(kMarginMm * dotsPerMm, kMarginMm * dotsPerMm, -kMarginMm * dotsPerMm, -kMarginMm * dotsPerMm);

    QFont small;
    small.setPointSizeF(kBodyPoints - 1);
    const QFontMetricsF smallMetrics(small, &device);
    const qreal band = smallMetrics.height() * kBandLines;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    QFont body;
    body.setPointSizeF(kBodyPoints);
    document.setDefaultFont(body);
    document.setDocumentMargin(0);
    document.setHtml(ReportHtml(image, sheets));
    const QSizeF bodySize(paper.width(), paper.height() - 2 * band);
    document.setPageSize(bodySize);
    const int pages = document.pageCount();

    const QString head = HeadingLine(heading);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF headRect(paper.left(), paper.top(), paper.width(), smallMetrics.height());
        painter.drawText(headRect, Qt::AlignLeft | Qt::AlignVCenter,
                         smallMetrics.elidedText(head, Qt::ElideRight, headRect.width()));
        painter.drawLine(QPointF(paper.left(), paper.top() + band * 0.7),
                         QPointF(paper.right(), paper.top() + band * 0.7));
        const QRectF footRect(paper.left(), paper.bottom() - smallMetrics.height(), paper.width(),
                              smallMetrics.height());
        painter.drawText(footRect, Qt::AlignRight | Qt::AlignVCenter,
                         zelr::Tr("Página %1 de %2").arg(p + 1).arg(pages));

        painter.save();
        const QRectF bodyRect(paper.left(), paper.top() + band, bodySize.width(), bodySize.height());
        painter.translate(bodyRect.left(), bodyRect.top() - p * bodySize.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * bodySize.height(), bodySize.width(), bodySize.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (progress)
            progress(p + 1, pages);
    }
    painter.end();
    return pages;
}

QByteArray ReportPdf(const zel::ZELDATA& image, const TReportHeading& heading, const QList<TReportSheet>& sheets,
                     TPaper paper, const TPageProgress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(PageSizeOf(paper)));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(HeadingLine(heading));
        writer.setCreator(QStringLiteral("zelr"));
        PaintReport(writer, image, heading, sheets, progress);
    }
    return buffer.data();
}

} // namespace zelreports
