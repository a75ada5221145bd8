/*
 * Builds a DMX test page for one fixture at a time. A combo lists the store's used fixture slots,
 * and choosing one rebuilds a grid with one row per channel letter of the fixture's type: the
 * letter, the channel number, a 0–255 slider and the level as text. Levels are sent and remembered
 * only through the two callbacks given to the constructor, so the page keeps no levels of its own
 * and ShowLevels reads them back. FCanSend tells slider moves made by the user, which are sent,
 * from moves made while showing remembered levels, which are not. The constructor leaves the combo
 * empty, so Refill must run before any fixture appears.
 */
#include "dmxFixtureTest.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editListTexts.h"
#include "elidedComboBox.h"
#include "fixedText.h"
#include "nameField.h"
#include "uLanguage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

using namespace zel;

namespace {
// Minimum widths of the letter column and of the two number columns, so the rows line up whatever
// their text.
constexpr int kLetterWidth = 22;
constexpr int kNumberWidth = 36;

// Vertical centring is always added to the alignment asked for. The "role" property is set only
// when a role is given, so level labels carry none.
QLabel* newLabel(const QString& name, const QString& text, int width, Qt::Alignment alignment,
                 const char* role = nullptr) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setMinimumWidth(width);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (role)
        label->setProperty("role", role);
    return label;
}
} // namespace

TDmxFixtureTest::TDmxFixtureTest(TEditHost& host, TSendLevel send, TLevelOf levelOf)
    : FHost(host), FSend(std::move(send)), FLevelOf(std::move(levelOf)) {
    setObjectName(QStringLiteral("pnFixtureTest"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* caption = new QLabel(Lang(zelr::Text("Luminária")));
    caption->setObjectName(QStringLiteral("lbFixture"));
    caption->setProperty("role", "caption");
    column->addWidget(caption);
    cbFixture = new TElidedComboBox;
    cbFixture->setObjectName(QStringLiteral("cbFixture"));
    cbFixture->setAccessibleName(caption->text());

    column->addWidget(cbFixture);
    lbFixtureAddress = new QLabel;
    lbFixtureAddress->setObjectName(QStringLiteral("lbFixtureAddress"));
    lbFixtureAddress->setProperty("role", "hint");
    column->addWidget(lbFixtureAddress);
    lbFixtureHint = new QLabel;
    lbFixtureHint->setObjectName(QStringLiteral("lbFixtureHint"));
    lbFixtureHint->setProperty("role", "hint");
    lbFixtureHint->setWordWrap(true);
    column->addWidget(lbFixtureHint);

    auto* buttons = new QHBoxLayout;
    btAllFull = new QPushButton(Lang(zelr::Text("Tudo no máximo")));
    btAllFull->setObjectName(QStringLiteral("btAllFull"));
    btAllOff = new QPushButton(Lang(zelr::Text("Tudo apagado")));
    btAllOff->setObjectName(QStringLiteral("btAllOff"));
    buttons->addWidget(btAllFull, 1);
    buttons->addWidget(btAllOff, 1);
    column->addLayout(buttons);

    FRowsBox = new QWidget;
    FRowsBox->setObjectName(QStringLiteral("pnFixtureChannels"));
    auto* grid = new QGridLayout(FRowsBox);
    grid->setContentsMargins(0, 4, 4, 0);
    grid->setVerticalSpacing(10);
    column->addWidget(FRowsBox);
    column->addStretch(1);

    // Changing the fixture rebuilds the rows. Refill blocks this signal while it refills, then
    // rebuilds once itself.
    connect(cbFixture, &QComboBox::currentIndexChanged, this, &TDmxFixtureTest::buildRows);
    connect(btAllFull, &QPushButton::clicked, this, &TDmxFixtureTest::btAllFullClick);
    connect(btAllOff, &QPushButton::clicked, this, &TDmxFixtureTest::btAllOffClick);
}

QString TDmxFixtureTest::Lang(const QString& text) const { return FHost.Language().GetLang(text); }

int TDmxFixtureTest::ChannelOf(const ZELFIXTURE& fixture, int offset) {
    // The address counts channels from 1; the unit's test numbers them from 0.
    const int channel = fixtureAddress(fixture) - 1 + offset;
    // An offset past the output gives -1, and that row later shows "—" with a disabled slider.
    // Example: address 10 at offset 2 gives 10 - 1 + 2 = 11.
    return channel >= 0 && channel < kUniverseCount * kChannelsPerUniverse ? channel : -1;
}

int TDmxFixtureTest::Fixture() const { return cbFixture->currentIndex() < 0 ? -1 : cbFixture->currentData().toInt(); }

void TDmxFixtureTest::SetFixture(int slot) { cbFixture->setCurrentIndex(cbFixture->findData(slot)); }

void TDmxFixtureTest::Refill() {
    // Read before clearing, since clear() leaves no current item and Fixture() would then give -1.
    const int chosen = Fixture();
    {
        // Blocked so that clearing and adding items do not rebuild the rows once per change;
        // buildRows runs once below.
        const QSignalBlocker quiet(cbFixture);
        cbFixture->clear();
        const ZELDATA& d = FHost.Data().Data;
        for (int slot = 0; slot < kFixtureCount; ++slot) {
            const ZELFIXTURE& fixture = d.ZELFixtures[slot];
            if (!isUsed(fixture))
                continue;
            cbFixture->addItem(ReadFixedText(fixture.Name), slot);
            cbFixture->setItemData(cbFixture->count() - 1, editors::FixtureDetail(fixture), Qt::ToolTipRole);
        }
        // A slot that is no longer used gives findData -1, so the first fixture is chosen. With no
        // used slot the combo has no item, Fixture() gives -1 and buildRows shows the no-fixture
        // hint.
        cbFixture->setCurrentIndex(std::max(0, cbFixture->findData(chosen)));
    }
    buildRows();
}

void TDmxFixtureTest::buildRows() {
    auto* grid = static_cast<QGridLayout*>(FRowsBox->layout());
    // Every widget of the old rows is deleted along with its layout item before FRows is emptied,
    // which also ends the old sliders' connections.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    FRows.clear();

    const int slot = Fixture();
    const ZELDATA& d = FHost.Data().Data;
    const ZELFIXTURE* fixture = slot >= 0 ? &d.ZELFixtures[slot] : nullptr;
    // A type index at or past kFixtureTypeCount is treated as no type. That leaves letters empty
    // and shows the no-channels hint.
    const ZELFIXTURETYPE* type =
        fixture && fixture->FixtureType < kFixtureTypeCount ? &d.ZELFixtureTypes[fixture->FixtureType] : nullptr;
    // ChannelCount caps the letters: a type with six letters written and a count of four gets four
    // rows, and a shorter text gives fewer rows than the count.
    const QString letters = type ? ReadFixedText(type->Channels).left(type->ChannelCount) : QString();
    if (!fixture)
        lbFixtureHint->setText(Lang(zelr::Text("Nenhuma luminária cadastrada.")));
    else if (letters.isEmpty())
        lbFixtureHint->setText(Lang(zelr::Text("O tipo desta luminária não tem canais.")));
    lbFixtureHint->setVisible(!fixture || letters.isEmpty());
    lbFixtureAddress->setVisible(!letters.isEmpty());
    if (!letters.isEmpty()) {
        // Where the fixture sits: its first channel and how many it takes.
        const DmxChannel first = decodeAddress(fixtureAddress(*fixture));
        lbFixtureAddress->setText(Lang(zelr::Text("Universo")) + QLatin1Char(' ') + QString::number(first.universe) +
                                  QStringLiteral(" · ") + Lang(zelr::Text("canal")) + QLatin1Char(' ') +
                                  QString::number(first.channel) + QStringLiteral(" · ") +
                                  QString::number(letters.size()) + QLatin1Char(' ') + Lang(zelr::Text("canal(is)")));
    }
    btAllFull->setEnabled(!letters.isEmpty());
    btAllOff->setEnabled(!letters.isEmpty());

    for (int offset = 0; offset < letters.size(); ++offset) {
        const int channel = ChannelOf(*fixture, offset);
        const QString number = QString::number(offset + 1);
        // Turned back into a 1-based address for display; for channel -1 the result is never
        // shown.
        const DmxChannel at = decodeAddress(channel + 1);
        auto* letter = newLabel(QStringLiteral("lbLetter%1").arg(number), letters.mid(offset, 1), kLetterWidth,
                                Qt::AlignLeft, "section");
        auto* place = newLabel(QStringLiteral("lbChannel%1").arg(number),
                               channel < 0 ? QStringLiteral("—") : QString::number(at.channel), kNumberWidth,
                               Qt::AlignLeft, "hint");
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("slChannel%1").arg(number));
        slider->setRange(0, kFull);
        slider->setEnabled(channel >= 0);
        auto* level = newLabel(QStringLiteral("lbLevel%1").arg(number), QString(), kNumberWidth, Qt::AlignRight);
        if (channel >= 0) {
            const QString where = Lang(zelr::Text("Universo")) + QLatin1Char(' ') + QString::number(at.universe) +
                                  QStringLiteral(", ") + Lang(zelr::Text("canal")) + QLatin1Char(' ') +
                                  QString::number(at.channel);
            place->setToolTip(where);
            slider->setAccessibleName(letters.mid(offset, 1) + QStringLiteral(", ") + where);
        }
        grid->addWidget(letter, offset, 0);
        grid->addWidget(place, offset, 1);
        grid->addWidget(slider, offset, 2);
        grid->addWidget(level, offset, 3);
        FRows.push_back({channel, slider, level});
        // The Row is copied into the lambda, because a reference into FRows would dangle once a
        // later push_back grows the vector.
        connect(slider, &QSlider::valueChanged, this, [this, row = FRows.back()] { sliderMoved(row); });
    }
    // The new sliders start at the remembered levels, and nothing is sent.
    ShowLevels();
}

void TDmxFixtureTest::ShowLevels() {
    // setValue below emits valueChanged, and sliderMoved returns early while this is false, so
    // showing levels sends nothing.
    FCanSend = false;
    for (const Row& row : FRows) {
        // Rows outside the output have no level and show 0.
        const Byte level = row.channel >= 0 ? FLevelOf(row.channel) : 0;
        row.slider->setValue(level);
        row.level->setText(QString::number(level));
    }
    FCanSend = true;
}

void TDmxFixtureTest::sliderMoved(const Row& row) {
    if (!FCanSend || row.channel < 0)
        return;
    // A level the unit did not get is not shown: the slider goes back to what the channel has.
    if (!FSend(row.channel, Byte(row.slider->value()))) {
        ShowLevels();
        return;
    }
    row.level->setText(QString::number(row.slider->value()));
}

void TDmxFixtureTest::setAll(Byte level) {
    for (const Row& row : FRows)
        if (row.channel >= 0 && !FSend(row.channel, level))
            break; // a send that fails ends the whole action
    // Channels sent before a failing one keep the new level and the rest keep their old one;
    // ShowLevels then shows exactly that.
    ShowLevels();
}
