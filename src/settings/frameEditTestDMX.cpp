#include "frameEditTestDMX.h"

#include "buttonKind.h"
#include "classRC.h"
#include "designedText.h"
#include "dmxFixtureTest.h"
#include "editHost.h"
#include "pageStack.h"
#include "verticalScrollArea.h"
#include "zelSession.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kMaxLevel = 255;
constexpr int kNumberWidth = 36;
// The narrowest a fader of the bank stands in: its number and level fit, and a finger or a mouse
// finds it.
constexpr int kBankFaderWidth = 52;
constexpr int kBankWidth = TfraEditTestDMX::kRowCount * kBankFaderWidth;
// Shorter than this an upright fader is too coarse (255 levels): the page scrolls instead.
constexpr int kBankFaderMinHeight = 160;

QSpinBox* newBox(const QString& name, int first, int last) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(first, last);
    return box;
}

QLabel* newNumber(const QString& name, Qt::Alignment alignment) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFixedWidth(kNumberWidth);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A box's value held to its range.
int heldValue(const QSpinBox* box) { return std::clamp(box->value(), box->minimum(), box->maximum()); }
} // namespace

TfraEditTestDMX::TfraEditTestDMX(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditTestDMX"), zelr::Text("Testar saídas DMX")) {
    // Two ways to the same channels: sixteen raw channels of a universe, or the channels of one
    // fixture by their letters.
    auto* modes = new QHBoxLayout;
    modes->setSpacing(0);
    btByChannel = NewButton(QStringLiteral("btByChannel"), zelr::Text("Por canal"));
    auto* byFixture = NewButton(QStringLiteral("btByFixture"), zelr::Text("Por luminária"));
    auto* modeGroup = new QButtonGroup(this);
    for (QPushButton* mode : {btByChannel, byFixture}) {
        mode->setCheckable(true);
        mode->setProperty("role", "segment");
        modeGroup->addButton(mode);
        modes->addWidget(mode, 1);
    }
    btByChannel->setChecked(true);
    Body()->addLayout(modes);

    pgModes = new TPageStack;
    pgModes->setObjectName(QStringLiteral("pgModes"));
    pgModes->addWidget(newChannelPage());
    FFixtureTest = new TDmxFixtureTest(
        host, [this](int channel, zel::Byte level) { return setLevel(channel, level); },
        [this](int channel) { return channels[channel]; });
    pgModes->addWidget(FFixtureTest);
    Body()->addWidget(pgModes, 1);

    connect(btByChannel, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            showMode(pgModes->widget(0));
    });
    connect(byFixture, &QPushButton::toggled, this, [this](bool on) {
        if (on)
            showMode(FFixtureTest);
    });
}

QWidget* TfraEditTestDMX::newChannelPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnChannelTest"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QGridLayout;
    choice->addWidget(NewLabel(QStringLiteral("Label3"), zelr::Text("Universo DMX"), "caption"), 0, 0);
    choice->addWidget(NewLabel(QStringLiteral("Label1"), zelr::Text("Página"), "caption"), 0, 1);
    edUniverse = newBox(QStringLiteral("edUniverse"), 0, zel::kUniverseCount - 1);
    edPage = newBox(QStringLiteral("edPage"), 1, kPageCount);
    auto* btReset = NewButton(QStringLiteral("btReset"), zelr::Text("Reset"));
    zel::ui::MarkButton(btReset, zel::ui::ButtonKind::Destructive);
    choice->addWidget(edUniverse, 1, 0);
    choice->addWidget(edPage, 1, 1);
    choice->addWidget(btReset, 1, 2);
    column->addLayout(choice);

    auto* columns = new QHBoxLayout;
    lbChannelCaption = NewLabel(QStringLiteral("Label5"), zelr::Text("Canal"), "caption");
    lbLevelCaption = NewLabel(QStringLiteral("Label6"), zelr::Text("Valor"), "caption");
    columns->addWidget(lbChannelCaption);
    columns->addStretch(1);
    columns->addWidget(lbLevelCaption);
    column->addLayout(columns);

    FFaders = new QWidget;
    for (int row = 0; row < kRowCount; ++row) {
        const int number = row + 1;
        lc[row] = newNumber(QStringLiteral("lbC%1").arg(number), Qt::AlignLeft);
        f[row] = new QSlider(Qt::Horizontal);
        f[row]->setObjectName(QStringLiteral("f%1").arg(number));
        f[row]->setRange(0, kMaxLevel);
        lv[row] = newNumber(QStringLiteral("lbV%1").arg(number), Qt::AlignRight);
        connect(f[row], &QSlider::valueChanged, this, [this, row] { F16Change(row); });
    }
    FBank = true; // so that the first layout is made
    layOutFaders(false);
    column->addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbChannels"), FFaders), 1);
    page->installEventFilter(this);

    connect(edUniverse, &QSpinBox::valueChanged, this, &TfraEditTestDMX::edUniverseChangeTracking);
    connect(edPage, &QSpinBox::valueChanged, this, &TfraEditTestDMX::edUniverseChangeTracking);
    connect(btReset, &QPushButton::clicked, this, &TfraEditTestDMX::btResetClick);
    return page;
}

// The bank follows the page's own width, which no scroll bar changes.
bool TfraEditTestDMX::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched->objectName() == QLatin1String("pnChannelTest"))
        layOutFaders(static_cast<QWidget*>(watched)->width() >= kBankWidth);
    return TfraEditSettings::eventFilter(watched, event);
}

// A fresh grid each time: nothing of the other arrangement (stretches, spans) is left in it.
void TfraEditTestDMX::layOutFaders(bool bank) {
    if (bank == FBank)
        return;
    FBank = bank;
    delete FFaders->layout();
    auto* grid = new QGridLayout(FFaders);
    grid->setContentsMargins(0, 0, 4, 0);
    grid->setVerticalSpacing(10);
    // The bank's numbers and levels stand under one another, so the column captions go.
    lbChannelCaption->setVisible(!bank);
    lbLevelCaption->setVisible(!bank);
    for (int row = 0; row < kRowCount; ++row) {
        f[row]->setOrientation(bank ? Qt::Vertical : Qt::Horizontal);
        f[row]->setMinimumHeight(bank ? kBankFaderMinHeight : 0);
        lc[row]->setAlignment((bank ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        lv[row]->setAlignment((bank ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        if (bank) {
            grid->addWidget(lc[row], 0, row, Qt::AlignHCenter);
            grid->addWidget(f[row], 1, row, Qt::AlignHCenter);
            grid->addWidget(lv[row], 2, row, Qt::AlignHCenter);
            grid->setColumnStretch(row, 1);
        } else {
            grid->addWidget(lc[row], row, 0);
            grid->addWidget(f[row], row, 1);
            grid->addWidget(lv[row], row, 2);
        }
    }
    // Room to spare goes into the upright faders' length; one under the other, it stays below them
    // rather than between them.
    grid->setRowStretch(bank ? 1 : kRowCount, 1);
}

void TfraEditTestDMX::showMode(QWidget* page) {
    pgModes->setCurrentWidget(page);
    // Each page shows what the other one set meanwhile.
    if (page == FFixtureTest)
        FFixtureTest->ShowLevels();
    else
        RefreshChannels();
}

int TfraEditTestDMX::ChannelIndex(int universe, int page, int row) {
    return universe * zel::kChannelsPerUniverse + (page - 1) * kRowCount + row;
}

void TfraEditTestDMX::StartTest() {
    btByChannel->setChecked(true);
    {
        // The reset below shows the page once.
        const QSignalBlocker universeQuiet(edUniverse);
        const QSignalBlocker pageQuiet(edPage);
        edUniverse->setValue(0);
        edPage->setValue(1);
    }
    // Every visit starts from zero, even when the unit could not be told.
    startOnUnit();
    ClearChannels();
    RefreshChannels();
    // The fixtures may have been changed since the last visit.
    FFixtureTest->Refill();
}

// Nothing goes to a unit while a backup file is open.
bool TfraEditTestDMX::startOnUnit() { return !Host().EditingOnline() || Host().Session().RC().StartDMXTest(); }

void TfraEditTestDMX::btResetClick() {
    // A unit that was not told to start over keeps its levels, and so does the screen.
    if (!startOnUnit())
        return;
    ClearChannels();
    RefreshChannels();
    FFixtureTest->ShowLevels();
}

void TfraEditTestDMX::ClearChannels() { channels.fill(0); }

void TfraEditTestDMX::edUniverseChangeTracking() { RefreshChannels(); }

void TfraEditTestDMX::RefreshChannels() {
    FUniverse = zel::Byte(heldValue(edUniverse));
    FPage = zel::Byte(heldValue(edPage));
    // Moving the sliders to the remembered levels must not send them again.
    FCanSend = false;
    for (int row = 0; row < kRowCount; ++row) {
        const zel::Byte level = channels[ChannelIndex(FUniverse, FPage, row)];
        lc[row]->setText(QString::number((FPage - 1) * kRowCount + row + 1));
        lv[row]->setText(QString::number(level));
        f[row]->setValue(level);
    }
    FCanSend = true;
}

void TfraEditTestDMX::F16Change(int row) {
    if (row < 0 || row >= kRowCount)
        return;
    const int index = ChannelIndex(FUniverse, FPage, row);
    const auto level = zel::Byte(f[row]->value());
    // A level the unit did not get is neither remembered nor shown: the slider goes back to the
    // level the channel still has.
    if (FCanSend && !setLevel(index, level)) {
        RefreshChannels();
        return;
    }
    channels[index] = level;
    lv[row]->setText(QString::number(level));
}

bool TfraEditTestDMX::setLevel(int channel, zel::Byte level) {
    if (Host().EditingOnline() && !Host().Session().RC().SendDMXTest(std::uint16_t(channel), level))
        return false;
    channels[channel] = level;
    return true;
}
