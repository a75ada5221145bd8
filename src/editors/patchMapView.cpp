#include "patchMapView.h"

#include "configModel.h"
#include "designedText.h"
#include "patchMapAccessible.h"
#include "themeColours.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

using namespace zelconfig;

namespace {
constexpr int kLabelWidth = 30;
constexpr int kLaneHeight = 17;
constexpr int kRowGap = 6;
// The narrowest cell of the wide rows: a little wider than a cell on the phone (about 20 px), so
// the bars' labels read no worse.
constexpr int kWideCellMinWidth = 26;
static_assert(zel::kChannelsPerUniverse % TPatchMapView::kWideChannelsPerRow == 0);

int rowCount(int width) { return zel::kChannelsPerUniverse / TPatchMapView::ChannelsPerRow(width); }
} // namespace

int TPatchMapView::ChannelsPerRow(int width) {
    return width >= kLabelWidth + kWideChannelsPerRow * kWideCellMinWidth ? kWideChannelsPerRow : kChannelsPerRow;
}

TPatchMapView::TPatchMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("patchMap"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Before the first map can be asked for its interface.
    static const bool readable = (QAccessible::installFactory(PatchMapAccessibleFactory), true);
    Q_UNUSED(readable);
}

void TPatchMapView::SetPatch(QList<TPatchedFixture> fixtures, int universe) {
    FFixtures.clear();
    FLane.clear();
    FUniverse = universe;
    FUsers = QList<int>(zel::kChannelsPerUniverse + 1, 0);
    for (const TPatchedFixture& f : fixtures) {
        if (f.universe != universe)
            continue;
        // A fixture that shares a channel with one already drawn goes on the lower lane.
        int lane = 0;
        for (qsizetype i = 0; i < FFixtures.size(); ++i)
            if (FLane[i] == 0 && Overlap(FFixtures[i], f))
                lane = 1;
        FFixtures.append(f);
        FLane.append(lane);
        for (int c = f.first; c <= f.end(); ++c)
            ++FUsers[c];
    }
    updateGeometry();
    update();
}

int TPatchMapView::OverlapCount() const {
    return int(std::count_if(FUsers.begin(), FUsers.end(), [](int n) { return n > 1; }));
}

QString TPatchMapView::ChannelText(int channel) const {
    QStringList users;
    for (const TPatchedFixture& f : FFixtures)
        if (channel >= f.first && channel <= f.end())
            users << barLabel(f);
    QString text = FLang(zelr::Text("Universo %1, canal %2")).arg(FUniverse).arg(channel) + QStringLiteral(": ");
    if (users.isEmpty())
        return text + FLang(zelr::Text("livre"));
    text += users.join(QStringLiteral(", "));
    if (users.size() > 1)
        text += QStringLiteral(" (") + FLang(zelr::Text("compartilhado")) + QLatin1Char(')');
    return text;
}

int TPatchMapView::rowHeight() const { return 2 * kLaneHeight + kRowGap; }

QSize TPatchMapView::sizeHint() const { return {340, heightForWidth(340)}; }

int TPatchMapView::heightForWidth(int width) const { return rowCount(width) * rowHeight(); }

QRectF TPatchMapView::cellRect(int channel, qreal width) const {
    const int perRow = ChannelsPerRow(int(width));
    const qreal cell = (width - kLabelWidth) / perRow;
    const int row = (channel - 1) / perRow, column = (channel - 1) % perRow;
    return {kLabelWidth + column * cell, qreal(row * rowHeight()), cell, qreal(2 * kLaneHeight)};
}

QList<QRectF> TPatchMapView::barPieces(qsizetype fixture, qreal width) const {
    QList<QRectF> pieces;
    const TPatchedFixture& f = FFixtures[fixture];
    const int perRow = ChannelsPerRow(int(width));
    for (int start = f.first; start <= f.end();) {
        const int rowEnd = ((start - 1) / perRow + 1) * perRow;
        const int stop = std::min(rowEnd, f.end());
        const QRectF a = cellRect(start, width), b = cellRect(stop, width);
        pieces << QRectF(a.left() + 1, a.top() + FLane[fixture] * kLaneHeight + 1, b.right() - a.left() - 2,
                         kLaneHeight - 2);
        start = stop + 1;
    }
    return pieces;
}

QString TPatchMapView::barLabel(const TPatchedFixture& fixture) {
    return QStringLiteral("%1 %2").arg(zelconfig::EntryNumber(fixture.slot)).arg(fixture.name);
}

QString TPatchMapView::ToolTipAt(const QPoint& point) const {
    // Bars drawn later lie over earlier ones: the one on top is the one seen.
    for (qsizetype i = FFixtures.size() - 1; i >= 0; --i)
        for (const QRectF& bar : barPieces(i, width()))
            if (bar.contains(point))
                return barLabel(FFixtures[i]);
    return {};
}

// A bar's label may be shortened to the bar: the tool tip over it is the whole label.
bool TPatchMapView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const QString tip = ToolTipAt(help->pos()); !tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, this);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void TPatchMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    using zel::ui::Colour, zel::ui::Tone;
    static const QList<QColor> bars = zel::ui::BarColours();
    // The grid: a row label (its first channel) and one outlined cell per channel, the outline dark
    // enough that a free channel is seen on the page.
    for (int row = 0; row < rowCount(width()); ++row) {
        const int first = row * ChannelsPerRow(width()) + 1;
        const QRectF label(0, row * rowHeight(), kLabelWidth - 4, 2 * kLaneHeight);
        p.setPen(Colour(Tone::QuietInk));
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(first));
    }
    for (int c = 1; c <= zel::kChannelsPerUniverse; ++c) {
        const QRectF cell = cellRect(c, w).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(Colour(Tone::ControlLine), 1));
        p.setBrush(FUsers.value(c) > 1 ? Colour(Tone::DangerFill) : Colour(Tone::Card));
        p.drawRect(cell);
    }
    // The bars, one piece per row they cross, with the fixture's number (as the check names it) and name.
    // A label that a later bar would cover is left out: only half of it could be read.
    QList<QList<QRectF>> pieces;
    for (qsizetype i = 0; i < FFixtures.size(); ++i)
        pieces << barPieces(i, w);
    const auto coveredLater = [&](qsizetype fixture, const QRectF& label) {
        for (qsizetype later = fixture + 1; later < pieces.size(); ++later)
            for (const QRectF& piece : pieces[later])
                if (piece.intersects(label))
                    return true;
        return false;
    };
    const QFontMetrics metrics(small);
    for (qsizetype i = 0; i < FFixtures.size(); ++i) {
        const TPatchedFixture& f = FFixtures[i];
        const QColor colour = bars[f.slot % bars.size()];
        for (const QRectF& bar : pieces[i]) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(bar, 3, 3);
            const QString label = metrics.elidedText(barLabel(f), Qt::ElideRight, int(bar.width()) - 5);
            const QRectF labelArea = bar.adjusted(3, 0, -2, 0);
            if (coveredLater(i, QRectF(labelArea.topLeft(), QSizeF(metrics.horizontalAdvance(label), bar.height()))))
                continue;
            p.setPen(Colour(Tone::OnAccent));
            p.drawText(labelArea, Qt::AlignLeft | Qt::AlignVCenter, label);
        }
    }
    // Shared channels: a red frame over the cells, above the bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Colour(Tone::Danger), 2));
    for (int c = 1; c <= zel::kChannelsPerUniverse; ++c)
        if (FUsers.value(c) > 1)
            p.drawRect(cellRect(c, w).adjusted(1, 1, -1, -1));
}
