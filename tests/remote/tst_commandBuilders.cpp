/*
 * Checks the zel::rc packet builders byte by byte. Each builder row runs on a packet pre-filled
 * with one byte and is compared with the same fill in which only the offsets in its Changes map
 * are replaced, so a stray write or a missed field fails. The other tests show which fields a
 * builder leaves stale, that the password travels as its digest, that SendPage refuses a wrong
 * length without touching the packet, and that identity fields taken from a greeting or relay
 * challenge survive later builders.
 */
#include "tst_remote.h"

#include "passwordDigest.h"
#include "rcCommandBuilders.h"
#include "rcUnitPackets.h"

#include <QMap>
#include <QTest>

#include <functional>

using namespace zel::rc;

namespace {

using Builder = std::function<void(TLRCObj&)>;
using Changes = QMap<int, int>; // packet offset -> value expected after the builder ran

// Offsets into the whole packet: the command byte, the page byte, three parameter bytes from
// kParameter and the data area from kData; the relay handshake answer reuses kPage through
// kParameter + 2.
constexpr int kCommand = 2;
constexpr int kPage = 18;
constexpr int kParameter = 19;
constexpr int kData = 22;

// insert replaces any entry already in more at kCommand, so the code given here always wins.
Changes command(int code, Changes more = {}) {
    more.insert(kCommand, code);
    return more;
}

// Builders without arguments also write 0 to the first parameter byte, so that byte is part of
// their expected changes.
Changes plain(int code) { return command(code, {{kParameter, 0}}); }

Changes dataBytes(const QByteArray& bytes, int at = 0) {
    Changes changes;
    for (int i = 0; i < bytes.size(); ++i)
        changes.insert(kData + at + i, Byte(bytes.at(i)));
    return changes;
}

// Entries of b replace those of a at the same offset, since QMap::insert of a whole map overwrites
// common keys.
Changes merged(Changes a, const Changes& b) {
    a.insert(b);
    return a;
}

// Bytes count up from start and wrap through Byte, so each byte's position within the page can be
// told apart.
std::array<Byte, kDataSize> countingPage(int start) {
    std::array<Byte, kDataSize> page{};
    for (int i = 0; i < kDataSize; ++i)
        page[i] = Byte(start + i);
    return page;
}

QByteArray asBytes(const std::array<Byte, kDataSize>& page) {
    return QByteArray(reinterpret_cast<const char*>(page.data()), kDataSize);
}

} // namespace

// Registers the std::function type so addColumn and QFETCH can carry builders as test data.
Q_DECLARE_METATYPE(Builder)

void TestCommandBuilders::eachCommandWritesOnlyItsFields_data() {
    QTest::addColumn<Builder>("build");
    QTest::addColumn<Changes>("changes");

    QTest::newRow("1 HelloAndGetStatus") << Builder(WriteHelloAndGetStatus) << plain(1);
    QTest::newRow("2 SendPassword") << Builder([](TLRCObj& p) { WriteSendPassword(p, "abc"); })
                                    << command(2, dataBytes("900150983cd24fb0d6963f7d28e17f72"));
    // The data start with the DHCP flag byte, 0xFF for on and 0x00 for off, followed by the
    // address, mask and gateway octets in argument order, e.g. 192 as 0xC0.
    QTest::newRow("3 SendNet, DHCP on")
        << Builder([](TLRCObj& p) { WriteSendNet(p, true, {192, 168, 1, 50}, {255, 255, 255, 0}, {192, 168, 1, 1}); })
        << command(3, dataBytes(QByteArray("\xFF\xC0\xA8\x01\x32\xFF\xFF\xFF\x00\xC0\xA8\x01\x01", 13)));
    QTest::newRow("3 SendNet, DHCP off")
        << Builder([](TLRCObj& p) { WriteSendNet(p, false, {10, 0, 0, 9}, {255, 0, 0, 0}, {10, 0, 0, 1}); })
        << command(3, dataBytes(QByteArray("\x00\x0A\x00\x00\x09\xFF\x00\x00\x00\x0A\x00\x00\x01", 13)));
    // Each argument becomes one data byte in the order given: 31 is 0x1F, 12 is 0x0C and 24 is
    // 0x18.
    QTest::newRow("4 SendDateTime") << Builder([](TLRCObj& p) { WriteSendDateTime(p, 5, 4, 3, 7, 31, 12, 24); })
                                    << command(4, dataBytes(QByteArray("\x05\x04\x03\x07\x1F\x0C\x18", 7)));
    QTest::newRow("5 StartEdit") << Builder(WriteStartEdit) << plain(5);
    QTest::newRow("6 StartEditColor") << Builder(WriteStartEditColor) << plain(6);
    QTest::newRow("7 StartEditScene") << Builder(WriteStartEditScene) << plain(7);
    QTest::newRow("8 EndEdit") << Builder(WriteEndEdit) << plain(8);
    // Page 513 is 2 × 256 + 1, so the low byte 1 lands at kParameter + 1 and the high byte 2 at
    // kParameter + 2; kParameter itself is not in the changes and keeps the fill.
    QTest::newRow("10 SendPage 513") << Builder([](TLRCObj& p) { QVERIFY(WriteSendPage(p, 513, countingPage(0))); })
                                     << command(10, merged({{kParameter + 1, 1}, {kParameter + 2, 2}},
                                                           dataBytes(asBytes(countingPage(0)))));
    QTest::newRow("11 SetEditColor") << Builder([](TLRCObj& p) { WriteSetEditColor(p, 1, 2, 3, 4, 5, 6, 7, 8); })
                                     << command(11, dataBytes(QByteArray("\1\2\3\4\5\6\7\x08", 8)));
    QTest::newRow("12 SetEditScene") << Builder([](TLRCObj& p) {
        TRCDataObject parts;
        const auto page = countingPage(100);
        std::copy(page.begin(), page.end(), parts.a->Data);
        WriteSetEditScene(p, *parts.a);
    }) << command(12, dataBytes(asBytes(countingPage(100))));
    QTest::newRow("14 ChangeScene") << Builder([](TLRCObj& p) { WriteChangeScene(p, 17); })
                                    << command(14, {{kData, 17}});
    QTest::newRow("14 ChangeScene, output off") << Builder([](TLRCObj& p) { WriteChangeScene(p, kSceneOutputOff); })
                                                << command(14, {{kData, 255}});
    // 1023 is 3 × 256 + 255: low byte 255 first, high byte 3 second, and nothing in the data area.
    QTest::newRow("15 RequestPage 1023") << Builder([](TLRCObj& p) { WriteRequestPage(p, 1023); })
                                         << command(15, {{kParameter + 1, 255}, {kParameter + 2, 3}});
    QTest::newRow("16 SendNewID") << Builder([](TLRCObj& p) { WriteSendNewID(p, 'b', 'c', 'd', 'e', 'f'); })
                                  << command(16, dataBytes("bcdef"));
    QTest::newRow("17 SendReset") << Builder(WriteSendReset) << plain(17);
    QTest::newRow("18 SendLanguage") << Builder([](TLRCObj& p) { WriteSendLanguage(p, kLanguageEnglish); })
                                     << command(18, {{kData, 1}});
    QTest::newRow("19 StartDMXTest") << Builder(WriteStartDMXTest) << plain(19);
    // 513 goes in as low byte 1 then high byte 2, and 77 (0x4D) follows in the third data byte.
    QTest::newRow("20 SendDMXTest 513") << Builder([](TLRCObj& p) { WriteSendDMXTest(p, 513, 77); })
                                        << command(20, dataBytes(QByteArray("\x01\x02\x4D", 3)));
    // The four answer bytes fill the page byte and the three parameter bytes in order, not the
    // data area.
    QTest::newRow("100 relay handshake answer")
        << Builder([](TLRCObj& p) { WriteRelayHandshakeAnswer(p, {9, 8, 7, 6}); })
        << command(100, {{kPage, 9}, {kParameter, 8}, {kParameter + 1, 7}, {kParameter + 2, 6}});
    QTest::newRow("190 relay keep-alive answer") << Builder(WriteRelayKeepAliveAnswer) << plain(190);
}

void TestCommandBuilders::eachCommandWritesOnlyItsFields() {
    QFETCH(Builder, build);
    QFETCH(Changes, changes);
    // Two different fills: a byte the builder should write but does not shows up in one of them.
    for (const char fill : {'\x5A', '\xA5'}) {
        // Every offset absent from changes must still hold the fill after the builder runs.
        TRCDataObject packet(QByteArray(kPacketSize, fill));
        build(*packet.a);
        QByteArray expected(kPacketSize, fill);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            expected[it.key()] = char(it.value());
        QCOMPARE(packet.toByteArray(), expected);
    }
}

// Builders write only their own fields, so the final ChangeScene still carries page 700 from
// RequestPage and data bytes 1 onward from the earlier SendPage; only the command and Data[0]
// change.
void TestCommandBuilders::commandAfterPageRequestKeepsStaleFields() {
    TRCDataObject send;
    QVERIFY(WriteSendPage(*send.a, 4, countingPage(10)));
    WriteRequestPage(*send.a, 700);
    WriteChangeScene(*send.a, 3);

    QCOMPARE(send.a->Command, appcmd::kChangeScene);
    QCOMPARE(PageNumber(*send.a), 700);
    QCOMPARE(send.a->Data[0], Byte(3));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(send.a->Data + 1), kDataSize - 1),
             asBytes(countingPage(10)).mid(1));
    QVERIFY(HasPacketFrame(*send.a));
}

void TestCommandBuilders::passwordDigestInData() {
    TRCDataObject send;
    // A non-ASCII password shows the builder's digest equals PasswordDigest for the same QString,
    // and it is written lowercase at the start of the data area.
    const QByteArray digest = WriteSendPassword(*send.a, QString::fromUtf8("ação"));
    QCOMPARE(digest, zel::PasswordDigest(QString::fromUtf8("ação")));
    QCOMPARE(digest.size(), kPasswordDigestSize);
    QCOMPARE(digest, digest.toLower());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(send.a->Data), kPasswordDigestSize), digest);
}

void TestCommandBuilders::sendPageNeedsExactly128Bytes() {
    TRCDataObject filled(QByteArray(kPacketSize, '\x33'));
    const QByteArray before = filled.toByteArray();
    // Sizes 0, 127 and 129 are all refused, and each packet, pre-filled with 0x33, stays byte for
    // byte as before.
    for (const int size : {0, 127, 129}) {
        TRCDataObject send(before);
        std::vector<Byte> wrong(static_cast<std::size_t>(size), 1);
        QVERIFY(!WriteSendPage(*send.a, 3, wrong));
        QCOMPARE(send.toByteArray(), before);
    }
}

void TestCommandBuilders::greetingGivesIdentityToEveryLaterPacket() {
    TRCDataObject greeting;
    // The ten ID characters and the remote identity come from the greeting; the three builders
    // called afterwards must leave both untouched.
    WriteUnitGreeting(*greeting.a, 77, {'a', 'b', 'c', 'd', 'e', '1', '2', '3', '4', '5'}, {9, 8, 7, 6});
    TRCDataObject send;
    AdoptGreeting(*send.a, *greeting.a);
    WriteSendPassword(*send.a, "pw");
    WriteRequestPage(*send.a, 12);
    WriteSendDMXTest(*send.a, 1, 2);
    QCOMPARE(MyIdText(*send.a), QByteArray("abcde12345"));
    QVERIFY(SameRemoteId(*send.a, *greeting.a));
}

void TestCommandBuilders::relayAnswerKeepsUnitId() {
    TRCDataObject send;
    SetUnitId(*send.a, {'a', '0', '0', '0', '0', '0', '0', '0', '0', '7'});
    TRCDataObject challenge;
    WriteRelayChallenge(*challenge.a, 0, {1, 2, 3, 4}, {10, 20, 30, 40});
    QCOMPARE(HandshakeBytes(*challenge.a), (std::array<Byte, 4>{10, 20, 30, 40}));
    // Only the remote identity is taken from the challenge; the unit ID set by SetUnitId stays,
    // and the answer overwrites the challenge's four bytes with its own.
    AdoptRemoteId(*send.a, *challenge.a);
    WriteRelayHandshakeAnswer(*send.a, {11, 21, 31, 41});
    QCOMPARE(MyIdText(*send.a), QByteArray("a000000007"));
    QCOMPARE(RemoteIdOf(*send.a), (std::array<Byte, 4>{1, 2, 3, 4}));
    QCOMPARE(HandshakeBytes(*send.a), (std::array<Byte, 4>{11, 21, 31, 41}));
}
