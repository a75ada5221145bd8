#pragma once
// Sets single DMX output channels of the connected unit by hand, sixteen channels of one universe
// at a time, or the channels of one patched fixture by their letters, to check fixtures and
// cabling. Every slider movement goes to the unit at once; the screen remembers the last level of
// all 4096 channels, so paging back (or switching between the two ways) shows them again.
//
// The sixteen faders lie one under the other; given the width of a console's fader bank, they
// stand side by side, upright, as on a lighting desk: the whole page of channels at a glance, each
// fader as long as the screen's height allows. Tab and the arrow keys work the same in both.

#include "frameEditSettings.h"

#include <array>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class TDmxFixtureTest;

class TfraEditTestDMX : public TfraEditSettings {
    Q_OBJECT
public:
    static constexpr int kRowCount = 16;
    static constexpr int kPageCount = zel::kChannelsPerUniverse / kRowCount;
    static constexpr int kChannelCount = zel::kUniverseCount * zel::kChannelsPerUniverse;

    explicit TfraEditTestDMX(TEditHost& host);

    void Entered() override { StartTest(); }
    // The raw channels, universe 0, page 1, every level 0, and the unit in test mode.
    void StartTest();

    // Shared by the sixteen sliders.
    void F16Change(int row);
    // Shared by the universe and the page boxes.
    void edUniverseChangeTracking();
    void btResetClick();

    // The channel a row of a page of a universe sets, as the unit numbers them (from 0).
    static int ChannelIndex(int universe, int page, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* newChannelPage();
    // One fader a row, or the bank of upright faders side by side.
    void layOutFaders(bool bank);
    // Shows the page of raw channels or the page of one fixture.
    void showMode(QWidget* page);
    // Sends a level to a channel and remembers it; false when it could not be sent. While a
    // backup file is open nothing is sent, and the level is only remembered.
    bool setLevel(int channel, zel::Byte level);
    // Puts the unit into test mode; false when that could not be sent.
    bool startOnUnit();
    void ClearChannels();
    void RefreshChannels();

    bool FCanSend = false;
    zel::Byte FUniverse = 0;
    zel::Byte FPage = 1;
    std::array<zel::Byte, kChannelCount> channels{};

    bool FBank = false;
    QWidget* FFaders;
    QLabel *lbChannelCaption, *lbLevelCaption;
    QSpinBox* edUniverse;
    QSpinBox* edPage;
    std::array<QLabel*, kRowCount> lc{};
    std::array<QSlider*, kRowCount> f{};
    std::array<QLabel*, kRowCount> lv{};
    QPushButton* btByChannel;
    QStackedWidget* pgModes;
    TDmxFixtureTest* FFixtureTest;
};
