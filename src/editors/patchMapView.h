#pragma once
// The 512 channels of one DMX universe as rows of cells, each fixture a labelled bar over the
// channels it takes; channels that two fixtures share are marked in red. Rows hold 16 channels;
// a map wide enough for 32 cells wider than the phone's takes 32 a row, half as many rows, so a
// whole universe is seen at once on a desk.

#include "configPatch.h"

#include <QWidget>

#include <functional>

class TPatchMapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kChannelsPerRow = 16;
    static constexpr int kWideChannelsPerRow = 2 * kChannelsPerRow;
    // The channels a row holds in a map of this width.
    static int ChannelsPerRow(int width);

    explicit TPatchMapView(QWidget* parent = nullptr);

    // The fixtures of the image, of which the universe's ones are shown.
    void SetPatch(QList<zelconfig::TPatchedFixture> fixtures, int universe);
    // Channels of the universe shown that more than one fixture takes.
    int OverlapCount() const;
    // The whole label of the fixture's bar under point (its slot and name), or empty.
    QString ToolTipAt(const QPoint& point) const;
    // The words a screen reader says for the channels, in the program's language.
    void SetLanguage(std::function<QString(const QString&)> lang) { FLang = std::move(lang); }
    // A channel (1 to 512) as a screen reader says it: the universe, the channel and who takes it.
    QString ChannelText(int channel) const;
    // Where the channel's cell lies in the widget.
    QRect ChannelRect(int channel) const { return cellRect(channel, width()).toAlignedRect(); }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int rowHeight() const;
    QRectF cellRect(int channel, qreal width) const;
    // The bar of a fixture, one piece per row of channels it crosses.
    QList<QRectF> barPieces(qsizetype fixture, qreal width) const;
    static QString barLabel(const zelconfig::TPatchedFixture& fixture);

    QList<zelconfig::TPatchedFixture> FFixtures; // this universe's only
    QList<int> FLane;                            // 0 or 1: a fixture over another goes below it
    QList<int> FUsers;                           // per channel 1..512 (index 0 unused)
    int FUniverse = 0;
    std::function<QString(const QString&)> FLang = [](const QString& text) { return text; };
};
