/*
 * Paints a clickable row for one scene part: a rounded frame, a numbered badge, a bar of colour
 * stripes, then the summary text shortened to the space left. SetSummary stores the summary and
 * sets the text, tooltip and accessible name; SetCurrent switches the chosen look; both ask for a
 * repaint. The part index is zero-based and shown plus one.
 */
#include "partSummaryRow.h"

#include "phoneStyle.h"
#include "themeColours.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Sizes in pixels: the row's fixed height, the badge's diameter, the stripe bar's height, one
// stripe's width and the gap between pieces.
constexpr int kHeight = 40;
constexpr int kBadge = 22;
constexpr int kSwatch = 14;
constexpr int kStripe = 10;
constexpr int kPadding = 8;
} // namespace

TPartSummaryRow::TPartSummaryRow(int part, QWidget* parent) : QAbstractButton(parent), FPart(part) {
    // The name counts from one: part 0 becomes pnPartSummary1.
    setObjectName(QStringLiteral("pnPartSummary%1").arg(part + 1));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TPartSummaryRow::SetSummary(const zel::TPartSummary& summary) {
    FSummary = summary;
    setText(summary.text);
    setToolTip(summary.text);
    // For example, part 2 with text "red" reads "3: red".
    setAccessibleName(QString::number(FPart + 1) + QStringLiteral(": ") + summary.text);
    update();
}

void TPartSummaryRow::SetCurrent(bool current) {
    FCurrent = current;
    update();
}

QSize TPartSummaryRow::sizeHint() const { return {200, kHeight}; }
// At its narrowest the row is three badges wide; its height stays fixed.
QSize TPartSummaryRow::minimumSizeHint() const { return {kBadge * 3, kHeight}; }

void TPartSummaryRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    using zel::ui::Colour, zel::ui::Tone;
    const QColor accent = Colour(Tone::Accent);
    // The half-pixel inset puts a one-pixel pen on whole pixels inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The frame takes the accent when chosen or focused, and is thicker (1.5) only when chosen.
    p.setPen(QPen(FCurrent || hasFocus() ? accent : pal.color(QPalette::Mid), FCurrent ? 1.5 : 1));
    p.setBrush(FCurrent ? Colour(Tone::Selection) : pal.color(QPalette::Base));
    p.drawRoundedRect(frame, 8, 8);
    if (hasFocus())
        zel::ui::PaintFocusRing(p, rect());

    const int middle = height() / 2;
    // Centred vertically: at height 40, middle is 20 and the badge spans 9 to 31.
    const QRectF badge(kPadding, middle - kBadge / 2.0, kBadge, kBadge);
    p.setPen(Qt::NoPen);
    p.setBrush(FCurrent ? accent : Colour(Tone::QuietInk));
    p.drawEllipse(badge);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    p.setFont(bold);
    p.setPen(Colour(Tone::OnAccent));
    p.drawText(badge, Qt::AlignCenter, QString::number(FPart + 1));

    // The colours as one bar of stripes in playing order: eight of them still leave room for words.
    int x = int(badge.right()) + kPadding;
    if (!FSummary.colors.isEmpty()) {
        // One stripe per colour: three colours give a bar 29 px wide, one pixel less so its
        // outline stays within the stripes.
        const QRectF bar(x + 0.5, middle - kSwatch / 2.0 + 0.5, kStripe * FSummary.colors.size() - 1, kSwatch - 1);
        QPainterPath outline;
        outline.addRoundedRect(bar, 3, 3);
        p.save();
        // Clipping to the rounded outline gives the square stripes round corners; restore drops
        // the clip before the outline is drawn.
        p.setClipPath(outline);
        for (int i = 0; i < FSummary.colors.size(); ++i)
            p.fillRect(QRectF(bar.left() + i * kStripe, bar.top(), kStripe, bar.height()), FSummary.colors[i]);
        p.restore();
        p.setPen(QPen(pal.color(QPalette::Mid), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        x = int(bar.right()) + kPadding;
    }

    p.setFont(font());
    p.setPen(pal.color(QPalette::Text));
    // The text fills what is left after the badge and any bar, minus the padding, and is cut with
    // "…" to fit.
    const QRect textRect(x, 0, width() - x - kPadding, height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(FSummary.text, Qt::ElideRight, textRect.width()));
}
