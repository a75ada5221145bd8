// The DMX channel test against a stand-in unit: the channel each slider of each page sets, what
// paging, "Reset" and leaving the screen send, and the levels the screen shows again.

#include "classOrvantaZELData.h"
#include "editSession.h"
#include "fixedText.h"
#include "frameEditTestDMX.h"
#include "keyboardNavigation.h"
#include "phoneStyle.h"
#include "tst_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

using namespace zelrtest;
namespace appcmd = zel::rc::appcmd;

namespace {

std::unique_ptr<UnitSession> shared;

// Everything sent before has reached the unit when this returns true. The screen itself sends the
// usual marker (the test start), so another command that nothing here sends takes its place.
bool syncWithUnit() {
    const auto markers = shared->commandCount(appcmd::kStartEditScene);
    shared->window->RC().StartEditScene();
    return QTest::qWaitFor([&] { return shared->commandCount(appcmd::kStartEditScene) > markers; }, 5000);
}

// The channels and levels the unit was sent, in order.
QList<QPair<int, int>> levelsSent() {
    QList<QPair<int, int>> sent;
    for (const TZelSimCommand& c : shared->unit->CommandsWithCode(appcmd::kSendDMXTest))
        sent << qMakePair(zel::Byte(c.data[0]) | (zel::Byte(c.data[1]) << 8), int(zel::Byte(c.data[2])));
    return sent;
}
qsizetype testStarts() { return shared->commandCount(appcmd::kStartDMXTest); }

QSpinBox* boxOf(const char* name) { return childOf<QSpinBox>(shared->window->FrameEdit(), name); }
QSlider* slider(int row) {
    return shared->window->FrameEdit()->findChild<QSlider*>(QStringLiteral("f%1").arg(row + 1));
}
QString channelLabel(int row) {
    return shared->window->FrameEdit()->findChild<QLabel*>(QStringLiteral("lbC%1").arg(row + 1))->text();
}
QString levelLabel(int row) {
    return shared->window->FrameEdit()->findChild<QLabel*>(QStringLiteral("lbV%1").arg(row + 1))->text();
}
void showPage(int universe, int page) {
    boxOf("edUniverse")->setValue(universe);
    boxOf("edPage")->setValue(page);
}
// Every row of the page shown is at level 0, on the slider and in its label.
bool pageAtZero() {
    for (int row = 0; row < TfraEditTestDMX::kRowCount; ++row)
        if (slider(row)->value() != 0 || levelLabel(row) != QStringLiteral("0"))
            return false;
    return true;
}

// Patches fixture slot 20, of a type with the letters given, at address, and shows it on the
// fixture page of the test.
void showFixture(int address, const QString& letters) {
    TfrmMain& w = *shared->window;
    zel::ZELDATA& d = w.Data().Data;
    d.ZELFixtureTypes[3].ChannelCount = zel::Byte(letters.size());
    zel::WriteFixedText(letters, d.ZELFixtureTypes[3].Channels);
    zel::ZELFIXTURE& fixture = d.ZELFixtures[20];
    zel::WriteFixedText(QStringLiteral("Par frente"), fixture.Name);
    fixture.FixtureType = 3;
    zel::setFixtureAddress(fixture, address);
    w.SetAppEditState(aesTestDMX);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btByFixture"), Qt::LeftButton);
    auto* fixtures = childOf<QComboBox>(w.FrameEdit(), "cbFixture");
    fixtures->setCurrentIndex(fixtures->findData(20));
}
QSlider* fixtureSlider(int offset) {
    return shared->window->FrameEdit()->findChild<QSlider*>(QStringLiteral("slChannel%1").arg(offset + 1));
}
// Faders one under the other: a row's height and a little air, whatever the window's height.
constexpr int kMostFaderPitch = 48;
constexpr int kLeastFadersOnPhone = 8;

QString fixtureLabel(const char* prefix, int offset) {
    return shared->window->FrameEdit()->findChild<QLabel*>(QStringLiteral("%1%2").arg(prefix).arg(offset + 1))->text();
}

} // namespace

void TestDMXTest::initTestCase() {
    shared = std::make_unique<UnitSession>(QStringLiteral("127.0.0.151"));
    QVERIFY(shared->enterEdit());
}

void TestDMXTest::cleanupTestCase() { shared.reset(); }

void TestDMXTest::init() {
    shared->window->SetAppEditState(aesMenu1);
    QVERIFY(syncWithUnit());
    shared->unit->ClearRecords();
}

void TestDMXTest::sliderSetsItsChannel_data() {
    QTest::addColumn<int>("universe");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("channel"); // as sent to the unit
    QTest::addColumn<QString>("label");
    QTest::newRow("first channel") << 0 << 1 << 0 << 0 << "1";
    QTest::newRow("last channel") << 7 << 32 << 15 << 4095 << "512";
    QTest::newRow("universe 2, page 3, row 5") << 2 << 3 << 5 << 1061 << "38";
}

void TestDMXTest::sliderSetsItsChannel() {
    QFETCH(int, universe);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(int, channel);
    QFETCH(QString, label);
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesTestDMX);
    showPage(universe, page);
    slider(row)->setValue(255);
    QCOMPARE(channelLabel(row), label);
    QCOMPARE(levelLabel(row), QString("255"));
    QVERIFY(syncWithUnit());
    QCOMPARE(testStarts(), qsizetype(1));
    // Choosing the page sent nothing; the slider sent its one level.
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{channel, 255}}));
}

void TestDMXTest::pagingBackShowsLevelsWithoutSending() {
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesTestDMX);
    slider(3)->setValue(120);
    QTest::keyClick(slider(3), Qt::Key_Right); // one step of the keyboard is one more level
    QCOMPARE(levelLabel(3), QString("121"));

    showPage(0, 2);
    QCOMPARE(channelLabel(3), QString("20"));
    QVERIFY(pageAtZero());
    showPage(1, 2);
    showPage(1, 1);
    QVERIFY(pageAtZero());
    showPage(0, 1);
    QCOMPARE(channelLabel(3), QString("4"));
    QCOMPARE(slider(3)->value(), 121);
    QCOMPARE(levelLabel(3), QString("121"));
    QVERIFY(syncWithUnit());
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{3, 120}, {3, 121}}));
}

void TestDMXTest::resetStartsAgainAtZero() {
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesTestDMX);
    slider(0)->setValue(10);
    showPage(5, 7);
    slider(15)->setValue(200);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btReset"), Qt::LeftButton);
    // The page stays; its levels and every other page's are 0 again.
    QCOMPARE(boxOf("edUniverse")->value(), 5);
    QCOMPARE(boxOf("edPage")->value(), 7);
    QVERIFY(pageAtZero());
    showPage(0, 1);
    QVERIFY(pageAtZero());
    QVERIFY(syncWithUnit());
    QCOMPARE(testStarts(), qsizetype(2));
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{0, 10}, {5 * 512 + 6 * 16 + 15, 200}}));
}

void TestDMXTest::everyEntryStartsFresh() {
    TfrmMain& w = *shared->window;
    clickRow(listOf(w), listOf(w)->ItemWithTag(QStringLiteral("test")));
    QCOMPARE(w.AppEditState(), aesTestDMX);
    QCOMPARE(titleOf(w), QString::fromUtf8("Testar saídas DMX"));
    showPage(3, 4);
    slider(2)->setValue(50);
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu1);
    QVERIFY(syncWithUnit());
    // Leaving sends nothing of its own.
    QCOMPARE(testStarts(), qsizetype(1));
    QCOMPARE(levelsSent().size(), 1);

    clickRow(listOf(w), listOf(w)->ItemWithTag(QStringLiteral("test")));
    QCOMPARE(boxOf("edUniverse")->value(), 0);
    QCOMPARE(boxOf("edPage")->value(), 1);
    for (int row = 0; row < TfraEditTestDMX::kRowCount; ++row)
        QCOMPARE(channelLabel(row), QString::number(row + 1));
    QVERIFY(pageAtZero());
    showPage(3, 4);
    QVERIFY(pageAtZero());
    QVERIFY(syncWithUnit());
    QCOMPARE(testStarts(), qsizetype(2));
    QCOMPARE(levelsSent().size(), 1);
}

void TestDMXTest::fixtureSliderSetsAddressPlusOffset_data() {
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("channel"); // as sent to the unit; -1: beyond the output, no slider
    QTest::addColumn<QString>("shown");
    QTest::newRow("first channel, R") << 1 << 0 << 0 << "1";
    QTest::newRow("universe 1, channel 510, third letter") << 512 + 510 << 2 << 1023 << "512";
    QTest::newRow("last channel of universe 7") << 4094 << 2 << 4095 << "512";
    QTest::newRow("beyond the last channel") << 4094 << 3 << -1 << QString::fromUtf8("—");
}

void TestDMXTest::fixtureSliderSetsAddressPlusOffset() {
    QFETCH(int, address);
    QFETCH(int, offset);
    QFETCH(int, channel);
    QFETCH(QString, shown);
    TfrmMain& w = *shared->window;
    showFixture(address, QStringLiteral("RGBWD"));
    QStringList letters;
    for (int i = 0; i < 5; ++i)
        letters << fixtureLabel("lbLetter", i);
    QCOMPARE(letters, QStringList({"R", "G", "B", "W", "D"}));
    QCOMPARE(fixtureLabel("lbChannel", offset), shown);
    QVERIFY(!fixtureSlider(5));
    if (channel < 0) {
        QVERIFY(!fixtureSlider(offset)->isEnabled());
        return;
    }
    fixtureSlider(offset)->setValue(200);
    QCOMPARE(fixtureLabel("lbLevel", offset), QString("200"));
    QVERIFY(syncWithUnit());
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{channel, 200}}));
    const QByteArray byFixture = shared->unit->CommandsWithCode(appcmd::kSendDMXTest).last().data;

    // The raw channel page shows the level, and sends the very same command for that channel.
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btByChannel"), Qt::LeftButton);
    const int universe = channel / 512, page = channel % 512 / 16 + 1, row = channel % 16;
    showPage(universe, page);
    QCOMPARE(slider(row)->value(), 200);
    slider(row)->setValue(0);
    slider(row)->setValue(200);
    QVERIFY(syncWithUnit());
    QCOMPARE(shared->unit->CommandsWithCode(appcmd::kSendDMXTest).last().data, byFixture);
}

void TestDMXTest::wholeFixtureFullAndOff() {
    TfrmMain& w = *shared->window;
    showFixture(4, QStringLiteral("RGB"));
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAllFull"), Qt::LeftButton);
    for (int offset = 0; offset < 3; ++offset) {
        QCOMPARE(fixtureSlider(offset)->value(), 255);
        QCOMPARE(fixtureLabel("lbLevel", offset), QString("255"));
    }
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAllOff"), Qt::LeftButton);
    QCOMPARE(fixtureSlider(1)->value(), 0);
    QVERIFY(syncWithUnit());
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{3, 255}, {4, 255}, {5, 255}, {3, 0}, {4, 0}, {5, 0}}));
    // Only the fixture's own channels changed.
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btByChannel"), Qt::LeftButton);
    QVERIFY(pageAtZero());
}

void TestDMXTest::fadersStayTogetherBesideALongFixture_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("allOnScreen");
    QTest::newRow("phone") << QSize(zel::ui::kWindowWidth, zel::ui::kWindowHeight) << false;
    QTest::newRow("desktop") << QSize(1280, 800) << true;
}

// The fixture page of the test grows with the first fixture's channels; the channel page beside it
// keeps its sixteen faders one under the other, as many on screen as the window holds.
void TestDMXTest::fadersStayTogetherBesideALongFixture() {
    QFETCH(QSize, size);
    QFETCH(bool, allOnScreen);
    TfrmMain& w = *shared->window;
    const zel::ZELDATA before = w.Data().Data;
    const QSize sizeBefore = w.size();
    zel::ZELDATA& d = w.Data().Data;
    zel::WriteFixedText(QString(40, QLatin1Char('R')), d.ZELFixtureTypes[4].Channels);
    d.ZELFixtureTypes[4].ChannelCount = 40;
    zel::WriteFixedText(QStringLiteral("Ribalta"), d.ZELFixtures[0].Name);
    d.ZELFixtures[0].FixtureType = 4;
    w.resize(size);

    clickRow(listOf(w), listOf(w)->ItemWithTag(QStringLiteral("test")));
    QCOMPARE(w.AppEditState(), aesTestDMX);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btByFixture"), Qt::LeftButton);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btByChannel"), Qt::LeftButton);
    QApplication::processEvents();

    const QWidget* viewport = childOf<QScrollArea>(w.FrameEdit(), "sbChannels")->viewport();
    int onScreen = 0;
    for (int row = 0; row < TfraEditTestDMX::kRowCount; ++row) {
        const QRect fader(slider(row)->mapTo(viewport, QPoint()), slider(row)->size());
        onScreen += viewport->rect().contains(fader) ? 1 : 0;
        if (row > 0) {
            const int pitch = slider(row)->y() - slider(row - 1)->y();
            QVERIFY2(pitch <= kMostFaderPitch, qPrintable(QStringLiteral("faders %1 px apart").arg(pitch)));
        }
    }
    QVERIFY2(allOnScreen ? onScreen == TfraEditTestDMX::kRowCount : onScreen >= kLeastFadersOnPhone,
             qPrintable(QStringLiteral("%1 faders on screen").arg(onScreen)));

    w.Data().Data = before;
    w.resize(sizeBefore);
}

void TestDMXTest::fadersStandAsABankWhenWide_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bank");
    QTest::newRow("phone") << zel::ui::kWindowWidth << false;
    QTest::newRow("widest phone page") << zel::ui::kMaxContentWidth << false;
    QTest::newRow("desk") << 1280 << true;
}

// Given a wide page (as a wide window gives it), the sixteen faders stand upright side by side in
// channel order, all in view, each at least as long as the bank allows; one under the other
// otherwise. Tab still goes from channel to channel in order, the arrows set the level and it
// goes to the unit; narrowed again, the faders lie one under the other once more.
void TestDMXTest::fadersStandAsABankWhenWide() {
    QFETCH(int, width);
    QFETCH(bool, bank);
    TfrmMain& w = *shared->window;
    const QSize sizeBefore = w.size();
    w.resize(width, 800);
    w.SetAppEditState(aesTestDMX);
    QApplication::processEvents();

    const QWidget* viewport = childOf<QScrollArea>(w.FrameEdit(), "sbChannels")->viewport();
    for (int row = 0; row < TfraEditTestDMX::kRowCount; ++row) {
        QSlider* fader = slider(row);
        QCOMPARE(fader->orientation(), bank ? Qt::Vertical : Qt::Horizontal);
        if (row == 0)
            continue;
        const QRect before(slider(row - 1)->mapTo(viewport, QPoint()), slider(row - 1)->size());
        const QRect here(fader->mapTo(viewport, QPoint()), fader->size());
        if (bank) {
            QCOMPARE(here.top(), before.top());
            QVERIFY(here.left() > before.right());
            QVERIFY(viewport->rect().contains(here));
            QVERIFY(here.height() >= 160);
        } else {
            QVERIFY(here.top() > before.bottom());
        }
        // Each fader's number and level stay with it.
        const auto* number = childOf<QLabel>(w.FrameEdit(), qPrintable(QStringLiteral("lbC%1").arg(row + 1)));
        const auto* level = childOf<QLabel>(w.FrameEdit(), qPrintable(QStringLiteral("lbV%1").arg(row + 1)));
        const QRect numberAt(number->mapTo(viewport, QPoint()), number->size());
        const QRect levelAt(level->mapTo(viewport, QPoint()), level->size());
        if (bank) {
            QVERIFY(numberAt.bottom() <= here.top() && levelAt.top() >= here.bottom());
            QVERIFY(numberAt.center().x() - here.center().x() <= 1 && levelAt.center().x() - here.center().x() <= 1);
        } else {
            QVERIFY(numberAt.right() <= here.left() && levelAt.left() >= here.right());
        }
    }

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    zel::ui::FocusInto(w.FrameEdit());
    slider(0)->setFocus();
    for (int row = 1; row < 4; ++row) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), slider(row));
    }
    QTest::keyClick(slider(3), Qt::Key_Right);
    QTest::keyClick(slider(3), Qt::Key_Up);
    QCOMPARE(levelLabel(3), QString("2"));
    QVERIFY(syncWithUnit());
    QCOMPARE(levelsSent(), (QList<QPair<int, int>>{{3, 1}, {3, 2}}));

    w.resize(sizeBefore);
    QApplication::processEvents();
    QCOMPARE(slider(0)->orientation(), Qt::Horizontal);
    QVERIFY(slider(1)->y() > slider(0)->y());
}
