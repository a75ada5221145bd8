#include "patchMapView.h"

#include "designedText.h"
#include "patchMapAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

using namespace zelconfig;

namespace {
constexpr int kLabelWidth = 30;
constexpr int kLaneHeight = 17;
constexpr int kRowGap = 6;
constexpr int kRows = zel::kChannelsPerUniverse / TPatchMapView::kChannelsPerRow;
const QColor kOverlap(211, 47, 47);
const QColor kBars[] = {QColor(25, 118, 210), QColor(0, 137, 123), QColor(123, 31, 162),
                        QColor(245, 124, 0),  QColor(56, 142, 60), QColor(194, 24, 91)};
} // namespace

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

QString TPatchMapView::barLabel(const TPatchedFixture& fixture) {
    return QStringLiteral("%1 %2").arg(fixture.slot).arg(fixture.name);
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

int TPatchMapView::heightForWidth(int) const { return kRows * rowHeight(); }

QRectF TPatchMapView::cellRect(int channel, qreal width) const {
    const qreal cell = (width - kLabelWidth) / kChannelsPerRow;
    const int row = (channel - 1) / kChannelsPerRow, column = (channel - 1) % kChannelsPerRow;
    return {kLabelWidth + column * cell, qreal(row * rowHeight()), cell, qreal(2 * kLaneHeight)};
}

void TPatchMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    // The grid: a row label (its first channel) and one pale cell per channel.
    for (int row = 0; row < kRows; ++row) {
        const int first = row * kChannelsPerRow + 1;
        const QRectF label(0, row * rowHeight(), kLabelWidth - 4, 2 * kLaneHeight);
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(first));
    }
    for (int c = 1; c <= zel::kChannelsPerUniverse; ++c) {
        const QRectF cell = cellRect(c, w).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(FUsers.value(c) > 1 ? kOverlap.lighter(170) : palette().color(QPalette::AlternateBase));
        p.drawRect(cell);
    }
    // The bars, one piece per row they cross, with the fixture's slot and name.
    for (qsizetype i = 0; i < FFixtures.size(); ++i) {
        const TPatchedFixture& f = FFixtures[i];
        const QColor colour = kBars[f.slot % std::size(kBars)];
        for (int start = f.first; start <= f.end();) {
            const int rowEnd = ((start - 1) / kChannelsPerRow + 1) * kChannelsPerRow;
            const int stop = std::min(rowEnd, f.end());
            const QRectF a = cellRect(start, w), b = cellRect(stop, w);
            const QRectF bar(a.left() + 1, a.top() + FLane[i] * kLaneHeight + 1, b.right() - a.left() - 2,
                             kLaneHeight - 2);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(bar, 3, 3);
            p.setPen(Qt::white);
            const QString label = barLabel(f);
            p.drawText(bar.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(small).elidedText(label, Qt::ElideRight, int(bar.width()) - 5));
            start = stop + 1;
        }
    }
    // Shared channels: a red frame over the cells, above the bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOverlap, 2));
    for (int c = 1; c <= zel::kChannelsPerUniverse; ++c)
        if (FUsers.value(c) > 1)
            p.drawRect(cellRect(c, w).adjusted(1, 1, -1, -1));
}
