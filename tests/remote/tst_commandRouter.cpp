/*
 * Drives TRCCommandRouterRemote with hand-built unit packets and checks where each field lands:
 * mode, pen-drive state, base version and remote-edit identity on the router, clock, executor slot
 * and network settings on the TOrvantaZELData store. init builds a fresh fixture for every test
 * with the clock frozen at kStart, so LastPacketReceived can be compared exactly after advanceMs;
 * cleanup drops it and restores system time. Each Take method hands out an event once and then
 * reports none, and the store's change mark is set only when the clock bytes or the executor slot
 * move.
 */
#include "classOrvantaZELData.h"
#include "classRCCommandRouterRemote.h"
#include "rcUnitPackets.h"
#include "tst_remote.h"
#include "zelClock.h"

#include <QTest>

#include <memory>

using namespace zel::rc;

namespace {

// Frozen start; LastPacketReceived is checked as kStart plus the milliseconds a test advances.
const QDateTime kStart(QDate(2024, 5, 17), QTime(10, 0));

// store is declared before router, so it is constructed by the time router receives its address;
// swapping the two members would hand router a pointer to an unbuilt store.
struct RouterFixture {
    TOrvantaZELData store;
    TRCCommandRouterRemote router{&store};

    void receive(const TRCDataObject& packet) { router.ProcessUnitCommand(packet); }
    // A default packet with only the command code set, for codes whose payload does not matter.
    void receiveCode(Byte code) {
        TRCDataObject packet;
        packet.a->Command = code;
        receive(packet);
    }
};

// Recreated by init for every test and data row and reset in cleanup, so no router state carries
// over.
std::unique_ptr<RouterFixture> fixture;

// A status in which every value differs from every other, so a byte read from the wrong place shows.
TRCUnitStatus distinctStatus() {
    TRCUnitStatus s;
    s.ZELMode = 1;
    s.ZELPDStatus = kPenDriveValid;
    s.ZELBaseVersion = 200;
    s.StatusMinute = 59;
    s.StatusHour = 23;
    s.StatusWeekday = 6;
    s.StatusDay = 31;
    s.StatusMonth = 12;
    s.StatusYear = 24;
    s.ExecutorSlot = 111;
    s.Gateway = {192, 168, 0, 1};
    s.Mask = {255, 255, 254, 0};
    s.IP = {192, 168, 0, 77};
    s.DHCPEnabled = 1;
    s.ZELRemoteEdit = {9, 8, 7, 6};
    s.ZELRemoteEditProxy = kRemoteEditViaRelay;
    return s;
}

TRCDataObject statusPacket(const TRCUnitStatus& status) {
    TRCDataObject packet;
    WriteStatus(*packet.a, status);
    return packet;
}

// The last byte is fill + 1, so a copy that stops one short or is shifted by a byte shows in the
// checks.
TRCDataObject makePagePacket(int page, Byte fill) {
    TRCDataObject packet;
    std::array<Byte, kDataSize> bytes{};
    bytes.fill(fill);
    bytes[127] = Byte(fill + 1);
    WritePageAnswer(*packet.a, page, bytes);
    return packet;
}

} // namespace

void TestCommandRouter::init() {
    zel::clock::freezeAt(kStart);
    fixture = std::make_unique<RouterFixture>();
}

void TestCommandRouter::cleanup() {
    fixture.reset();
    zel::clock::useSystemTime();
}

void TestCommandRouter::startsEmpty() {
    TRCCommandRouterRemote& router = fixture->router;
    // -1 stands for no login answer pending.
    QCOMPARE(router.TakeLoginAnswer(), -1);
    QVERIFY(!router.TakeNewStatus());
    QVERIFY(!router.TakePageReceived());
    QVERIFY(!router.TakeSendAnswer());
    QVERIFY(!router.SendStatus());
    QCOMPARE(router.ZELMode, 0);
    QCOMPARE(router.DataPageReceived, 0);
    // Never heard from: older than any offline limit.
    QVERIFY(router.LastPacketReceived.secsTo(zel::clock::now()) > 30);
}

void TestCommandRouter::loginAnswers_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("1 too many remotes") << int(unitcmd::kLoginTooManyRemotes);
    QTest::newRow("2 refused") << int(unitcmd::kLoginRefused);
    QTest::newRow("3 view only") << int(unitcmd::kLoginViewOnly);
    QTest::newRow("4 can edit") << int(unitcmd::kLoginCanEdit);
}

void TestCommandRouter::loginAnswers() {
    QFETCH(int, code);
    fixture->receiveCode(Byte(code));
    // Taking the answer consumes it, so the second call returns -1, and a login code raises no
    // status event.
    QCOMPARE(fixture->router.TakeLoginAnswer(), code);
    QCOMPARE(fixture->router.TakeLoginAnswer(), -1);
    QVERIFY(!fixture->router.TakeNewStatus());
}

// Two answers before any take are not queued; only the later one is kept.
void TestCommandRouter::lastLoginAnswerWins() {
    fixture->receiveCode(unitcmd::kLoginRefused);
    fixture->receiveCode(unitcmd::kLoginCanEdit);
    QCOMPARE(fixture->router.TakeLoginAnswer(), int(unitcmd::kLoginCanEdit));
    QCOMPARE(fixture->router.TakeLoginAnswer(), -1);
}

void TestCommandRouter::statusFieldByField() {
    // Advancing 1.5 s first pins the receive time to kStart + 1500 ms rather than just any current
    // time.
    zel::clock::advanceMs(1500);
    fixture->receive(statusPacket(distinctStatus()));
    const TRCCommandRouterRemote& router = fixture->router;
    const TOrvantaZELData& store = fixture->store;

    QCOMPARE(router.ZELMode, 1);
    QCOMPARE(router.ZELPDStatus, int(kPenDriveValid));
    QCOMPARE(router.ZELBaseVersion, 200);
    QCOMPARE(store.StatusMinute(), Byte(59));
    QCOMPARE(store.StatusHour(), Byte(23));
    QCOMPARE(store.StatusWeekday(), Byte(6));
    QCOMPARE(store.StatusDay(), Byte(31));
    QCOMPARE(store.StatusMonth(), Byte(12));
    QCOMPARE(store.StatusYear(), Byte(24));
    QCOMPARE(store.ExecutorSlot(), Byte(111));
    QCOMPARE(store.Gateway, (TOrvantaZELData::Octets{192, 168, 0, 1}));
    QCOMPARE(store.Mask, (TOrvantaZELData::Octets{255, 255, 254, 0}));
    QCOMPARE(store.IP, (TOrvantaZELData::Octets{192, 168, 0, 77}));
    QVERIFY(store.DHCPEnabled);
    QCOMPARE(router.ZELRemoteEdit, (std::array<Byte, 4>{9, 8, 7, 6}));
    QCOMPARE(router.ZELRemoteEditProxy, kRemoteEditViaRelay);
    QVERIFY(store.StatusDataChanged());
    QCOMPARE(router.LastPacketReceived, kStart.addMSecs(1500));

    // The new-status event is handed out once, and a status packet raises no login answer.
    QVERIFY(fixture->router.TakeNewStatus());
    QVERIFY(!fixture->router.TakeNewStatus());
    QCOMPARE(fixture->router.TakeLoginAnswer(), -1);
}

void TestCommandRouter::dhcpFromAnyNonZeroByte_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("dhcp");
    QTest::newRow("0 off") << 0 << false;
    QTest::newRow("1 on") << 1 << true;
    QTest::newRow("255 on") << 255 << true;
}

void TestCommandRouter::dhcpFromAnyNonZeroByte() {
    QFETCH(int, byte);
    QFETCH(bool, dhcp);
    // Preset to the opposite of the expected value, so the check fails unless the status packet
    // writes the flag; the 255 row shows any non-zero byte counts as on.
    fixture->store.DHCPEnabled = !dhcp;
    TRCDataObject packet = statusPacket({});
    packet.a->Data[statusdata::kDHCP] = Byte(byte);
    fixture->receive(packet);
    QCOMPARE(fixture->store.DHCPEnabled, dhcp);
}

void TestCommandRouter::unchangedStatusLeavesChangeMarkUntouched() {
    const TRCUnitStatus status = distinctStatus();
    fixture->receive(statusPacket(status));
    // Clears the mark so only the second packet could set it again.
    fixture->store.SetStatusDataChanged(false);

    // Same clock and scene; everything else the store does not track for changes may move.
    TRCUnitStatus again = status;
    again.ZELMode = 0;
    again.IP = {10, 0, 0, 1};
    fixture->receive(statusPacket(again));
    QVERIFY(!fixture->store.StatusDataChanged());
    // IP is still stored even though a changed IP does not set the mark.
    QCOMPARE(fixture->store.IP, (TOrvantaZELData::Octets{10, 0, 0, 1}));

    // Nor does the router clear a mark that the tick has not consumed yet.
    fixture->store.SetStatusDataChanged(true);
    fixture->receive(statusPacket(again));
    QVERIFY(fixture->store.StatusDataChanged());
}

void TestCommandRouter::changedClockMarksStatusChanged_data() {
    QTest::addColumn<int>("offset");
    QTest::newRow("minute") << statusdata::kMinute;
    QTest::newRow("hour") << statusdata::kHour;
    QTest::newRow("weekday") << statusdata::kWeekday;
    QTest::newRow("day") << statusdata::kDay;
    QTest::newRow("month") << statusdata::kMonth;
    QTest::newRow("year") << statusdata::kYear;
    QTest::newRow("running scene") << statusdata::kExecutorSlot;
}

void TestCommandRouter::changedClockMarksStatusChanged() {
    QFETCH(int, offset);
    TRCDataObject packet = statusPacket(distinctStatus());
    fixture->receive(packet);
    fixture->store.SetStatusDataChanged(false);
    // Each row bumps one tracked byte by one, e.g. minute 59 becomes 60, while the rest of the
    // packet stays identical to the first.
    packet.a->Data[offset] = Byte(packet.a->Data[offset] + 1);
    fixture->receive(packet);
    QVERIFY(fixture->store.StatusDataChanged());
}

void TestCommandRouter::pagePacket() {
    // Page 513 with fill 0x40, so the first data byte reads 0x40 and the last 0x41.
    fixture->receive(makePagePacket(513, 0x40));
    TRCCommandRouterRemote& router = fixture->router;
    QVERIFY(router.TakePageReceived());
    QVERIFY(!router.TakePageReceived());
    QCOMPARE(router.DataPageReceived, 513);
    QCOMPARE(router.DataReceived[0], Byte(0x40));
    QCOMPARE(router.DataReceived[127], Byte(0x41));
    QVERIFY(!router.TakeNewStatus());
}

void TestCommandRouter::secondPageOverwritesFirst() {
    fixture->receive(makePagePacket(1, 0x10));
    // Two pages before any take: the second replaces the first's number and data, and only one
    // received event is reported.
    fixture->receive(makePagePacket(1023, 0x20));
    TRCCommandRouterRemote& router = fixture->router;
    QVERIFY(router.TakePageReceived());
    QCOMPARE(router.DataPageReceived, 1023);
    QCOMPARE(router.DataReceived[0], Byte(0x20));
    QVERIFY(!router.TakePageReceived());
}

void TestCommandRouter::pageAnswers() {
    TRCCommandRouterRemote& router = fixture->router;
    // A stored answer sets both the one-shot answer event and SendStatus; SendStatus is a lasting
    // state that reading does not consume.
    fixture->receiveCode(unitcmd::kPageStored);
    QVERIFY(router.TakeSendAnswer());
    QVERIFY(router.SendStatus());
    QVERIFY(!router.TakeSendAnswer());

    // A refusal also gives an answer event but clears SendStatus, and a status packet in between
    // does not bring it back.
    fixture->receiveCode(unitcmd::kPageNotStored);
    QVERIFY(router.TakeSendAnswer());
    QVERIFY(!router.TakeSendAnswer());
    QVERIFY(!router.SendStatus());
    fixture->receiveCode(unitcmd::kStatus);
    QVERIFY(!router.SendStatus()); // stays until the next code 8

    fixture->receiveCode(unitcmd::kPageStored);
    QVERIFY(router.SendStatus());
}

void TestCommandRouter::otherCodesOnlyRefreshLastStatusReceived_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("10") << 10;
    QTest::newRow("100") << 100;
    QTest::newRow("190") << 190;
    QTest::newRow("200") << 200;
}

void TestCommandRouter::otherCodesOnlyRefreshLastStatusReceived() {
    QFETCH(int, code);
    // A packet full of plausible payload must still change nothing but the time.
    TRCDataObject packet = statusPacket(distinctStatus());
    SetPageNumber(*packet.a, 9);
    packet.a->Command = Byte(code);
    // A minute passes so the check ties LastPacketReceived to this packet and not to an earlier
    // time.
    zel::clock::advanceMs(60'000);
    fixture->receive(packet);

    TRCCommandRouterRemote& router = fixture->router;
    QCOMPARE(router.LastPacketReceived, kStart.addMSecs(60'000));
    QCOMPARE(router.TakeLoginAnswer(), -1);
    QVERIFY(!router.TakeNewStatus());
    QVERIFY(!router.TakePageReceived());
    QVERIFY(!router.TakeSendAnswer());
    QCOMPARE(router.ZELMode, 0);
    QCOMPARE(router.DataPageReceived, 0);
    QCOMPARE(fixture->store.StatusHour(), Byte(0));
    QVERIFY(!fixture->store.StatusDataChanged());
    QVERIFY(!fixture->store.DHCPEnabled);
}
