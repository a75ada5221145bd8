/*
 * Tests the fixed-size packet holder TRCDataObject. A new holder serializes to kPacketSize bytes,
 * with 'L','u' at the start, 'E' at offset 150 and zeros between. A copy or an assignment gets its
 * own storage. The page number is stored little-endian in bytes 20 and 21.
 */
#include "tst_remote.h"

#include "classRCTypes.h"

#include <QTest>

using namespace zel::rc;

void TestPacket::newHolderHasFrameAndZeros() {
    const TRCDataObject packet;
    const QByteArray bytes = packet.toByteArray();
    QCOMPARE(bytes.size(), kPacketSize);
    QCOMPARE(bytes.at(0), 'L');
    QCOMPARE(bytes.at(1), 'u');
    QCOMPARE(bytes.at(150), 'E');
    QCOMPARE(bytes.mid(2, 148), QByteArray(148, '\0'));
    QVERIFY(HasPacketFrame(*packet.a));
}

void TestPacket::holderCopiesAreDeep() {
    TRCDataObject original;
    original.a->Data[5] = 42;
    TRCDataObject copy(original);
    original.a->Data[5] = 7;
    QCOMPARE(copy.a->Data[5], Byte(42));
    copy = original;
    QCOMPARE(copy.a->Data[5], Byte(7));
    QVERIFY(copy.a != original.a);
}

void TestPacket::pageNumberIsLittleEndian_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("255") << 255 << 255 << 0;
    QTest::newRow("256") << 256 << 0 << 1;
    // 513 = 2 × 256 + 1, so the low byte is 1 and the high byte is 2.
    QTest::newRow("513") << 513 << 1 << 2;
    QTest::newRow("last page 1023") << 1023 << 255 << 3;
}

void TestPacket::pageNumberIsLittleEndian() {
    QFETCH(int, page);
    QFETCH(int, low);
    QFETCH(int, high);
    TRCDataObject packet;
    SetPageNumber(*packet.a, page);
    QCOMPARE(int(packet.bytes()[20]), low);
    QCOMPARE(int(packet.bytes()[21]), high);
    QCOMPARE(PageNumber(*packet.a), page);
}
