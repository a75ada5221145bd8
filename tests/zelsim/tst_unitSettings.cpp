/*
 * Checks the unit's settings commands: setting date and time; changing network, id and reset; and
 * recording commands and log lines. For each test, init freezes the clock and starts a fresh unit,
 * and cleanup stops it and restores system time. Net, id and reset close every connection and
 * leave the unit restarting. CompleteRestart then brings it back with the new id or address.
 */
#include "passwordDigest.h"
#include "simFixtures.h"
#include "tst_zelsim.h"
#include "zelClock.h"

#include <QTest>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// Separate from the unit of the same name in the other test file, since each sits in its own
// anonymous namespace.
std::unique_ptr<TZelSimUnit> unit;

std::array<Byte, 4> octets(Byte a, Byte b, Byte c, Byte d) { return {a, b, c, d}; }

} // namespace

void TestZelSimUnitSettings::init() {
    zel::clock::freezeAt(QDateTime(QDate(2024, 5, 17), QTime(14, 30, 15)));
    unit = std::make_unique<TZelSimUnit>(unitConfig());
    QVERIFY2(unit->Start(), qPrintable(unit->ErrorString()));
}

void TestZelSimUnitSettings::cleanup() {
    unit.reset();
    zel::clock::useSystemTime();
}

// The arguments run seconds, minute, hour, weekday, day, month and two-digit year, as the status
// checks below show.
void TestZelSimUnitSettings::dateTimeSetsTheClock() {
    auto remote = loggedInRemote();
    QVERIFY(remote);
    // Wednesday 25 December 2030, 09:07:05.
    WriteSendDateTime(*remote->out.a, 5, 7, 9, 3, 25, 12, 30);
    remote->send();
    TRCUnitStatus s = statusOf(remote->next());
    QCOMPARE(s.StatusMinute, Byte(7));
    QCOMPARE(s.StatusHour, Byte(9));
    QCOMPARE(s.StatusWeekday, Byte(3));
    QCOMPARE(s.StatusDay, Byte(25));
    QCOMPARE(s.StatusMonth, Byte(12));
    QCOMPARE(s.StatusYear, Byte(30));

    // The unit's clock runs on from there.
    zel::clock::advanceMs(55 * 1000);
    unit->PublishStatusIfChanged();
    QCOMPARE(statusOf(remote->next()).StatusMinute, Byte(8));

    // Month 13 is no date: the clock stays.
    WriteSendDateTime(*remote->out.a, 0, 0, 0, 1, 1, 13, 30);
    remote->send();
    s = statusOf(askStatus(*remote));
    QCOMPARE(s.StatusMonth, Byte(12));
    QCOMPARE(s.StatusMinute, Byte(8));
}

void TestZelSimUnitSettings::settingsRestartTheUnit_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("SendNet") << int(appcmd::kSendNet);
    QTest::newRow("SendNewID") << int(appcmd::kSendNewID);
    QTest::newRow("SendReset") << int(appcmd::kSendReset);
}

// Any of the three commands closes both the sender's and the bystander's connection. The unit then
// refuses new connections until CompleteRestart, after which RestartCount is 1.
void TestZelSimUnitSettings::settingsRestartTheUnit() {
    QFETCH(int, code);
    auto remote = loggedInRemote();
    auto bystander = loggedInRemote(kExecPassword);
    QVERIFY(remote && bystander);
    switch (code) {
    case appcmd::kSendNet:
        // DHCP is enabled here, so DHCPEnabled must be non-zero after the restart.
        WriteSendNet(*remote->out.a, true, {192, 168, 1, 50}, {255, 255, 255, 0}, {192, 168, 1, 1});
        break;
    case appcmd::kSendNewID: WriteSendNewID(*remote->out.a, 'x', 'y', 'z', '0', '9'); break;
    default: WriteSendReset(*remote->out.a); break;
    }
    remote->send();
    QVERIFY(remote->waitClosed());
    QVERIFY(bystander->waitClosed());
    QVERIFY(unit->IsRestarting());
    SimRemote meanwhile;
    QVERIFY(!meanwhile.connectTo(kUnitAddress, kLocalPort));

    unit->CompleteRestart();
    QVERIFY(unit->IsRunning());
    QCOMPARE(unit->RestartCount(), 1);
    SimRemote after;
    QVERIFY(after.connectTo(kUnitAddress, kLocalPort));
    const auto greeting = after.next();
    QVERIFY(greeting);
    // SendNewID replaces the last five characters of the id with the five sent, so the id ending
    // 56789 ends in xyz09. The other two commands keep it.
    const QByteArray expectedId = code == appcmd::kSendNewID ? QByteArray("a1234xyz09") : QByteArray("a123456789");
    QCOMPARE(MyIdText(*greeting->a), expectedId);
    QCOMPARE(unit->ZelID(), QString::fromLatin1(expectedId));
    // The greeting was read with next() rather than through login(), so it is adopted into after's
    // outgoing packet by hand before the password goes out.
    zel::rc::AdoptGreeting(*after.out.a, *greeting->a);
    QCOMPARE(after.sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
    const TRCUnitStatus s = statusOf(askStatus(after));
    if (code == appcmd::kSendNet) {
        QCOMPARE(s.IP, octets(192, 168, 1, 50));
        QCOMPARE(s.Mask, octets(255, 255, 255, 0));
        QCOMPARE(s.Gateway, octets(192, 168, 1, 1));
        QVERIFY(s.DHCPEnabled != 0);
    } else {
        QCOMPARE(s.IP, octets(127, 0, 50, 1));
    }
}

void TestZelSimUnitSettings::fixedAddressMovesTheUnit_data() {
    QTest::addColumn<QString>("sentTo");
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("another loopback address") << "127.0.50.2" << true;
    QTest::newRow("an address on a real network") << "192.168.1.50" << false;
}

// Sends a fixed address with DHCP off, an 8-bit mask, and a gateway ending .0.0.1 on the target's
// first octet. toIPv4Address gives a host-order integer, so v >> 24 is the first octet and Byte(v)
// the last.
void TestZelSimUnitSettings::fixedAddressMovesTheUnit() {
    QFETCH(QString, sentTo);
    QFETCH(bool, comesBack);
    const QHostAddress target(sentTo);
    auto remote = loggedInRemote();
    QVERIFY(remote);
    const quint32 v = target.toIPv4Address();
    WriteSendNet(*remote->out.a, false, {Byte(v >> 24), Byte(v >> 16), Byte(v >> 8), Byte(v)}, {255, 0, 0, 0},
                 {Byte(v >> 24), 0, 0, 1});
    remote->send();
    QVERIFY(remote->waitClosed());
    unit->CompleteRestart();

    // Nothing is left at the old address; the new one answers only when the unit moved there.
    SimRemote atOld;
    QVERIFY(!atOld.connectTo(kUnitAddress, kLocalPort));
    // A loopback target lets the unit come back at its new address. A target on a real network
    // leaves it not running after the restart.
    QCOMPARE(unit->IsRunning(), comesBack);
    if (!comesBack)
        return;
    QCOMPARE(unit->Config().address, target);
    QCOMPARE(unit->RestartCount(), 1);
    auto after = loggedInRemote(kAdminPassword, target);
    QVERIFY(after);
    QCOMPARE(statusOf(askStatus(*after)).IP, octets(127, 0, 50, 2));
}

// The log sink is set before any remote connects, so the login line is caught too. Three commands
// go out without waiting for replies, so QTRY_COMPARE waits until all three are recorded.
void TestZelSimUnitSettings::recordedCommandsAndLog() {
    LogLines log;
    unit->Log().SetSink(log.sink());
    auto remote = loggedInRemote();
    QVERIFY(remote);
    WriteSendLanguage(*remote->out.a, kLanguageEnglish);
    remote->send();
    WriteStartDMXTest(*remote->out.a);
    remote->send();
    WriteSendDMXTest(*remote->out.a, 300, 200);
    remote->send();
    QTRY_COMPARE(unit->Commands().size(), 3);

    QCOMPARE(unit->Language(), kLanguageEnglish);
    const TZelSimCommand dmx = unit->CommandsWithCode(appcmd::kSendDMXTest).first();
    // Channel 300 is 0x012C, stored low byte first as 2C 01, followed by level 200 as C8.
    QCOMPARE(dmx.data.left(3), QByteArray("\x2C\x01\xC8", 3));
    QCOMPARE(dmx.remoteId, remote->remoteId());
    // The command came over a direct connection, not through a relay.
    QVERIFY(!dmx.viaRelay);

    QVERIFY(log.contains(QStringLiteral("-> ")));
    QVERIFY(log.contains(QStringLiteral("LoginCanEdit")));
    QVERIFY(log.contains(QStringLiteral("SendLanguage language=1")));
    QVERIFY(log.contains(QStringLiteral("StartDMXTest")));
    QVERIFY(log.contains(QStringLiteral("SendDMXTest channel=300 level=200")));
    // The digest is all it takes to log in: it never reaches the log.
    QVERIFY(!log.contains(QString::fromLatin1(zel::PasswordDigest(kAdminPassword))));
}
