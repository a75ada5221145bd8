#pragma once
// The DMX test by fixture: choose a patched fixture and get one slider per channel of its type,
// labelled by the type's letter (R, G, B, W, ...) and the channel's number, plus "all at full" and
// "all off" for the whole fixture. Each level goes to the unit as the channel test sends it; the
// test screen that owns this page sends it and remembers it, so both pages show the same levels.

#include "zelImage.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class TEditHost;

class TDmxFixtureTest : public QWidget {
    Q_OBJECT
public:
    // Sends one level to a channel (numbered from 0, as the unit takes them) and remembers it;
    // false when it could not be sent.
    using TSendLevel = std::function<bool(int channel, zel::Byte level)>;
    // The level last set on a channel.
    using TLevelOf = std::function<zel::Byte(int channel)>;

    TDmxFixtureTest(TEditHost& host, TSendLevel send, TLevelOf levelOf);

    // The fixtures of the image again; the chosen one stays chosen while it is still patched.
    void Refill();
    // The sliders go to the remembered levels, without sending anything.
    void ShowLevels();
    // The fixture slot shown, or -1 when there is none.
    int Fixture() const;
    void SetFixture(int slot);
    void btAllFullClick() { setAll(kFull); }
    void btAllOffClick() { setAll(0); }

    // The channel (from 0) of the fixture's channel at offset, or -1 when it lies outside the
    // 4096 channels of the output.
    static int ChannelOf(const zel::ZELFIXTURE& fixture, int offset);

private:
    static constexpr zel::Byte kFull = 255;
    struct Row {
        int channel;
        QSlider* slider;
        QLabel* level;
    };
    QString Lang(const QString& text) const;
    void buildRows();
    void sliderMoved(const Row& row);
    void setAll(zel::Byte level);

    TEditHost& FHost;
    TSendLevel FSend;
    TLevelOf FLevelOf;
    // False while the sliders are moved to the remembered levels.
    bool FCanSend = true;
    std::vector<Row> FRows;

    QComboBox* cbFixture;
    QLabel* lbFixtureAddress;
    QLabel* lbFixtureHint;
    QWidget* FRowsBox;
    QPushButton *btAllFull, *btAllOff;
};
