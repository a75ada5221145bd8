/*
 * Lays report blocks out on pages and paints them onto a Qt paged device or into PDF bytes.
 * TLayout walks the blocks in order, keeping a running vertical position FY inside the page body.
 * It records every text, fill, frame and line as a TDraw on the current page and starts a new page
 * whenever the next piece would pass the body's bottom. PaintReport opens a painter only after the
 * whole layout exists, so each foot can print "page N of M". ReportPdf runs this on a QPdfWriter
 * writing to memory.
 */
#include "reportPages.h"

#include "designedText.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <array>

namespace zelreports {

namespace {

// At 300 dots per inch device units are dots: the 15 mm margin comes to about 177 dots on each
// side.
constexpr int kPdfResolution = 300;
constexpr qreal kMarginMm = 15;
constexpr qreal kPaddingMm = 0.8;
constexpr qreal kBodyPoints = 8.5;

// These values index FFonts and FMetrics, and kFontKinds counts them.
enum TFontKind { kBody, kBold, kSmall, kHeading, kTitle, kFontKinds };

// One thing drawn on a page, in device units. The pages are laid out first and painted after, so
// that each foot can say how many pages there are.
struct TDraw {
    enum class Kind { Text, Fill, Frame, Line } kind;
    QRectF rect;
    QString text;
    TFontKind font = kBody;
    QColor color;
    int flags = 0;
};

class TLayout {
public:
    TLayout(QPaintDevice& device, const QRectF& body) : FDevice(device), FBody(body) {
        // Point size and bold flag for each font kind, in the enum's order: body 8.5, bold 8.5,
        // small 7.5, heading 11, title 14.5.
        const std::array<std::pair<qreal, bool>, kFontKinds> sizes{{{kBodyPoints, false},
                                                                    {kBodyPoints, true},
                                                                    {kBodyPoints - 1, false},
                                                                    {kBodyPoints + 2.5, true},
                                                                    {kBodyPoints + 6, true}}};
        for (int k = 0; k < kFontKinds; ++k) {
            FFonts[k].setPointSizeF(sizes[k].first);
            FFonts[k].setBold(sizes[k].second);
            // Metrics are taken against the paint device, so heights come out in its units, the
            // same as the body rectangle.
            FMetrics.emplace_back(FFonts[k], &FDevice);
        }
        FPadding = kPaddingMm * device.logicalDpiY() / 25.4;
        NewPage();
    }

    const QFont& Font(TFontKind kind) const { return FFonts[kind]; }
    const QFontMetricsF& Metrics(TFontKind kind) const { return FMetrics[size_t(kind)]; }
    QList<QList<TDraw>>& Pages() { return FPages; }

    void Add(const TReportBlock& block) {
        switch (block.kind) {
        case TReportBlock::Kind::Title:
            // A title that asks for a new page breaks only if something already sits on the
            // current page, so a fresh page is not followed by a blank one.
            if (block.newPage && FY > FBody.top())
                NewPage();
            Words(block.text, kTitle, Metrics(kTitle).height() * 0.5);
            break;
        case TReportBlock::Kind::Heading:
            // A heading never stands alone at the foot of a page.
            if (FY + Metrics(kHeading).height() + 8 * Metrics(kBody).height() > FBody.bottom())
                NewPage();
            FY += Metrics(kHeading).height() * 0.5;
            Words(block.text, kHeading, Metrics(kBody).height() * 0.3);
            break;
        case TReportBlock::Kind::Paragraph: Words(block.text, kBody, Metrics(kBody).height() * 0.5); break;
        case TReportBlock::Kind::Table: Table(block.table); break;
        }
    }

private:
    void NewPage() {
        FPages.append(QList<TDraw>());
        FY = FBody.top();
    }
    void Draw(TDraw draw) { FPages.last().append(std::move(draw)); }

    qreal TextHeight(const QString& text, TFontKind font, qreal width) const {
        const QFontMetricsF& m = Metrics(font);
        if (text.isEmpty())
            return m.height();
        // Most cells fit on one line: the wrapping layout is needed only for the others.
        if (!text.contains(QLatin1Char('\n')) && m.horizontalAdvance(text) <= width)
            return m.height();
        // The very tall rectangle lets word wrapping measure any height; only the width limits the
        // lines.
        return m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }

    void Words(const QString& text, TFontKind font, qreal after) {
        const qreal height = TextHeight(text, font, FBody.width());
        // A block of text is never split: if it does not fit below FY it moves whole to a new
        // page.
        if (FY + height > FBody.bottom())
            NewPage();
        Draw({TDraw::Kind::Text, QRectF(FBody.left(), FY, FBody.width(), height), text, font, Qt::black,
              Qt::TextWordWrap});
        FY += height + after;
    }

    qreal SwatchSize() const { return Metrics(kSmall).height() * 0.8; }

    qreal CellHeight(const TReportCell& cell, qreal width) const {
        const qreal inner = width - 2 * FPadding;
        // A cell holding only swatches reserves no line for its empty text; any other cell, even
        // an empty one, reserves one line.
        qreal height = cell.text.isEmpty() && !cell.swatches.isEmpty()
                           ? 0
                           : TextHeight(cell.text, cell.strong ? kBold : kBody, inner);
        for (const TSwatchLine& s : cell.swatches)
            height += TextHeight(s.text, kSmall, inner - SwatchSize() - FPadding);
        return height + 2 * FPadding;
    }

    void DrawCell(const TReportCell& cell, const QRectF& rect) {
        const QRectF inner = rect.adjusted(FPadding, FPadding, -FPadding, -FPadding);
        qreal y = inner.top();
        // Follows CellHeight step for step, so the drawn content fills the height Row measured; an
        // empty text still moves y down one line.
        if (!(cell.text.isEmpty() && !cell.swatches.isEmpty())) {
            const TFontKind font = cell.strong ? kBold : kBody;
            const qreal h = TextHeight(cell.text, font, inner.width());
            if (!cell.text.isEmpty())
                Draw({TDraw::Kind::Text, QRectF(inner.left(), y, inner.width(), h), cell.text, font, Qt::black,
                      Qt::TextWordWrap});
            y += h;
        }
        const qreal box = SwatchSize();
        for (const TSwatchLine& s : cell.swatches) {
            const qreal textLeft = inner.left() + box + FPadding;
            const qreal h = TextHeight(s.text, kSmall, inner.right() - textLeft);
            // The square is centred vertically on the first small-font line of its text.
            const QRectF square(inner.left(), y + (Metrics(kSmall).height() - box) / 2, box, box);
            // Filled with the colour and framed, so that white stays visible on white paper.
            Draw({TDraw::Kind::Fill, square, {}, kBody, QColor(s.rgb.red, s.rgb.green, s.rgb.blue)});
            Draw({TDraw::Kind::Frame, square, {}, kBody, QColor(96, 96, 96)});
            Draw({TDraw::Kind::Text, QRectF(textLeft, y, inner.right() - textLeft, h), s.text, kSmall, Qt::black,
                  Qt::TextWordWrap});
            y += h;
        }
    }

    void Row(const QList<TReportCell>& cells, const QList<qreal>& widths, TFontKind font, const QColor& ground) {
        QList<qreal> x{FBody.left()};
        qreal height = 0;
        for (int c = 0; c < cells.size(); ++c) {
            // Column edges come from the width shares: with a 1000-dot body and shares 0.5 and 0.5
            // the edges are at left, left+500 and left+1000. A missing share counts as 0.
            x << x.last() + widths.value(c) * FBody.width();
            TReportCell cell = cells[c];
            // A header row passes kBold, which makes every cell bold, so heights are measured in
            // the font the cells are drawn with.
            if (font == kBold)
                cell.strong = true;
            height = std::max(height, CellHeight(cell, x[c + 1] - x[c]));
        }
        // The tinted ground is filled before the cells so the text lands on top of it; an invalid
        // QColor means no ground.
        if (ground.isValid())
            Draw({TDraw::Kind::Fill, QRectF(FBody.left(), FY, FBody.width(), height), {}, kBody, ground});
        for (int c = 0; c < cells.size(); ++c) {
            TReportCell cell = cells[c];
            cell.strong = cell.strong || font == kBold;
            DrawCell(cell, QRectF(x[c], FY, x[c + 1] - x[c], height));
        }
        Draw({TDraw::Kind::Frame, QRectF(FBody.left(), FY, FBody.width(), height), {}, kBody, QColor(128, 128, 128)});
        for (int c = 1; c < cells.size(); ++c)
            Draw({TDraw::Kind::Line, QRectF(x[c], FY, 0, height), {}, kBody, QColor(128, 128, 128)});
        FY += height;
    }

    // Measures without drawing, to decide page breaks before a row is placed. Header cells are
    // already marked strong, so the result matches what Row draws for them.
    qreal RowHeight(const QList<TReportCell>& cells, const QList<qreal>& widths) const {
        qreal height = 0;
        for (int c = 0; c < cells.size(); ++c)
            height = std::max(height, CellHeight(cells[c], widths.value(c) * FBody.width()));
        return height;
    }

    void Table(const TReportTable& table) {
        QList<TReportCell> header;
        for (const QString& h : table.header)
            header << TReportCell{h, {}, true};
        const qreal headerHeight = RowHeight(header, table.widths);
        bool headed = false;
        for (int r = 0; r < table.rows.size(); ++r) {
            const qreal height = RowHeight(table.rows[r], table.widths);
            // The header comes again at the head of every page the table runs on.
            if (FY + (headed ? 0 : headerHeight) + height > FBody.bottom()) {
                NewPage();
                headed = false;
            }
            if (!headed) {
                Row(header, table.widths, kBold, QColor(232, 232, 232));
                headed = true;
            }
            Row(table.rows[r], table.widths, kBody, table.marked.value(r) ? QColor(255, 224, 192) : QColor());
        }
        FY += Metrics(kBody).height() * 0.5;
    }

    QPaintDevice& FDevice;
    QRectF FBody;
    std::array<QFont, kFontKinds> FFonts;
    std::vector<QFontMetricsF> FMetrics;
    qreal FPadding = 0;
    QList<QList<TDraw>> FPages;
    qreal FY = 0;
};

// Replays one page's recorded draws in order. Frames clear the brush so the rectangle stays
// hollow, and a Line uses only the left edge of its zero-width rectangle.
void paint(QPainter& painter, const TLayout& layout, const QList<TDraw>& draws) {
    for (const TDraw& d : draws) {
        switch (d.kind) {
        case TDraw::Kind::Text:
            painter.setFont(layout.Font(d.font));
            painter.setPen(d.color);
            painter.drawText(d.rect, d.flags, d.text);
            break;
        case TDraw::Kind::Fill: painter.fillRect(d.rect, d.color); break;
        case TDraw::Kind::Frame:
            painter.setPen(d.color);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(d.rect);
            break;
        case TDraw::Kind::Line:
            painter.setPen(d.color);
            painter.drawLine(d.rect.topLeft(), d.rect.bottomLeft());
            break;
        }
    }
}

} // namespace

QPageSize::PageSizeId PageSizeOf(TPaper paper) { return paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4; }

int PaintReport(QPagedPaintDevice& device, const zel::ZELDATA& image, const TReportHeading& heading,
                const QList<TReportSheet>& sheets, const TPageProgress& progress) {
    const qreal dotsPerMm = device.logicalDpiY() / 25.4;
    const QRectF paper =
        QRectF(0, 0, device.width(), device.height())
            .adjusted(kMarginMm * dotsPerMm, kMarginMm * dotsPerMm, -kMarginMm * dotsPerMm, -kMarginMm * dotsPerMm);
    QFont small;
    small.setPointSizeF(kBodyPoints - 1);
    const QFontMetricsF smallMetrics(small, &device);
    // The head and foot bands each take 2.2 small-font lines off the body; the rule under the head
    // sits at 0.7 of the band.
    const qreal band = smallMetrics.height() * 2.2;

    // The layout body is the paper minus both bands, and every page break is judged against it.
    TLayout layout(device, paper.adjusted(0, band, 0, -band));
    for (const TReportBlock& block : ReportBlocks(image, sheets))
        layout.Add(block);
    const QList<QList<TDraw>>& pages = layout.Pages();

    QPainter painter;
    // If the painter cannot start on the device nothing is drawn and 0 is returned, which
    // ReportPdf takes as failure.
    if (!painter.begin(&device))
        return 0;
    const QString head = HeadingLine(heading);
    for (int p = 0; p < pages.size(); ++p) {
        // The device opens its first page by itself, so newPage is called only between pages.
        if (p > 0)
            device.newPage();
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF headRect(paper.left(), paper.top(), paper.width(), smallMetrics.height());
        painter.drawText(headRect, Qt::AlignLeft | Qt::AlignVCenter,
                         smallMetrics.elidedText(head, Qt::ElideRight, headRect.width()));
        const qreal rule = paper.top() + band * 0.7;
        painter.drawLine(QPointF(paper.left(), rule), QPointF(paper.right(), rule));
        const QRectF footRect(paper.left(), paper.bottom() - smallMetrics.height(), paper.width(),
                              smallMetrics.height());
        painter.drawText(footRect, Qt::AlignRight | Qt::AlignVCenter,
                         zelr::Tr("Página %1 de %2").arg(p + 1).arg(pages.size()));
        paint(painter, layout, pages[p]);
        // When set, progress is called after each painted page with the page number counted from 1
        // and the total.
        if (progress)
            progress(p + 1, int(pages.size()));
    }
    painter.end();
    return int(pages.size());
}

QByteArray ReportPdf(const zel::ZELDATA& image, const TReportHeading& heading, const QList<TReportSheet>& sheets,
                     TPaper paper, const TPageProgress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageSize(QPageSize(PageSizeOf(paper)));
        // The page margins are zero because PaintReport applies its own 15 mm margin inside the
        // full page.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(HeadingLine(heading));
        writer.setCreator(QStringLiteral("zelr"));
        if (PaintReport(writer, image, heading, sheets, progress) == 0)
            return {};
    }
    return buffer.data();
}

} // namespace zelreports
