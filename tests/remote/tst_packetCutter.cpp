/*
 * Tests TRCPacketCutter, which gathers fed bytes in a ring buffer and hands on each frame that
 * starts with 'L','u' and has 'E' at offset 150. The helpers cutStream and cutBlocks from
 * packetStreams.h feed a stream whole or block by block and return the packets handed on.
 * mixedStream builds a seeded stream of makePacket packets with junk before each one. split cuts
 * the same bytes at any offsets. The tests require every split, buffer size and amount of junk to
 * yield exactly the packets put in, in order.
 */
#include "tst_remote.h"

#include "packetStreams.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// Packets with junk around and between them, the junk full of frame bytes that almost line up.
struct MixedStream {
    QByteArray bytes;
    QList<QByteArray> packets;
};

// A fixed seed gives the same stream each run. Each packet is preceded by 0 to 39 junk bytes.
// About one junk byte in three is drawn from frameish and the rest are any byte. Every junk offset
// is recorded for the pass below.
MixedStream mixedStream(int packetCount, quint32 seed) {
    QRandomGenerator random(seed);
    MixedStream stream;
    const QByteArray frameish("LuELLuuEE");
    QList<int> junkPositions;
    for (int i = 0; i < packetCount; ++i) {
        const int junk = random.bounded(0, 40);
        for (int j = 0; j < junk; ++j) {
            junkPositions.append(int(stream.bytes.size()));
            stream.bytes.append(random.bounded(3) == 0 ? frameish.at(random.bounded(int(frameish.size())))
                                                       : char(random.bounded(256)));
        }
        const QByteArray packet = makePacket(Byte(random.bounded(256)), i);
        stream.bytes.append(packet);
        stream.packets.append(packet);
    }
    // Without a checksum, junk that happens to line up with an "E" inside the next packet would
    // be a packet of its own and swallow the real one; break such frames so the expected packets
    // are exactly the ones put in.
    for (int at : junkPositions) {
        // A packet always follows junk, so at + 1 is inside the stream. The size check keeps the
        // read of the end byte inside too. Only junk offsets are rewritten, never packet bytes.
        if (stream.bytes.at(at) == 'L' && stream.bytes.at(at + 1) == 'u' && at + 150 < stream.bytes.size() &&
            stream.bytes.at(at + 150) == 'E')
            stream.bytes[at] = 'x';
    }
    return stream;
}

// Turns ascending offsets into consecutive blocks: cuts {3, 7} on a 10-byte stream give bytes 0–2,
// 3–6 and 7–9. The last block is always added, so no cuts gives the whole stream as one block.
QList<QByteArray> split(const QByteArray& stream, const QList<int>& cuts) {
    QList<QByteArray> blocks;
    int from = 0;
    for (int cut : cuts) {
        blocks.append(stream.mid(from, cut - from));
        from = cut;
    }
    blocks.append(stream.mid(from));
    return blocks;
}

} // namespace

void TestPacketCutter::cutsStream_data() {
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<QByteArray>>("packets");
    const QByteArray p1 = makePacket(5, 1);
    const QByteArray p2 = makePacket(6, 2);
    const QByteArray p3 = makePacket(8, 3);
    // p1 with its end byte broken, so its start bytes lead to no frame.
    QByteArray noEnd = p1;
    noEnd[150] = 'X';

    QTest::newRow("one packet") << p1 << QList{p1};
    QTest::newRow("several in one block, in order") << p1 + p2 + p3 << QList{p1, p2, p3};
    // The junk begins like a frame but is not one, so the cutter must move past it to p1.
    QTest::newRow("junk before is skipped") << QByteArray("xyzLu\0E", 7) + p1 << QList{p1};
    QTest::newRow("junk between") << p1 + QByteArray("LLu") + p2 << QList{p1, p2};
    QTest::newRow("start bytes without end byte") << noEnd + p2 << QList{p2};
    // One byte short of the end byte, so nothing is handed on.
    QTest::newRow("only 150 bytes") << p1.left(150) << QList<QByteArray>{};
    // The 100 bytes of p2 are kept for later bytes to complete, as the next test shows.
    QTest::newRow("trailing part kept back") << p1 + p2.left(100) << QList{p1};
    QTest::newRow("nothing but junk") << QByteArray(1000, 'L') << QList<QByteArray>{};
}

void TestPacketCutter::cutsStream() {
    QFETCH(QByteArray, stream);
    QFETCH(QList<QByteArray>, packets);
    QCOMPARE(cutStream(stream), packets);
}

void TestPacketCutter::packetSplitOverBlocksIsCutOnceComplete() {
    const QByteArray packet = makePacket(6, 9);
    TRCPacketCutter cutter;
    // After 1 + 99 bytes no frame is complete, and all 100 bytes are held.
    QCOMPARE(cutBlocks(cutter, {packet.left(1), packet.mid(1, 99)}), QList<QByteArray>{});
    QCOMPARE(cutter.Buffer().GetBufferSize(), 100);
    QCOMPARE(cutBlocks(cutter, {packet.mid(100, 50)}), QList<QByteArray>{});
    // The last byte completes the frame, which is handed on, and the buffer empties.
    QCOMPARE(cutBlocks(cutter, {packet.mid(150)}), QList{packet});
    QCOMPARE(cutter.Buffer().GetBufferSize(), 0);
}

void TestPacketCutter::oversizedBlockIsTakenInRounds() {
    // 30 packets with junk: well over the 3020 bytes of room, in a single block.
    const MixedStream stream = mixedStream(30, 7);
    // The block must not fit into the buffer in one go, or the rounds would not be tested.
    QVERIFY(stream.bytes.size() > kRingBufferCapacity);
    TRCPacketCutter cutter;
    int handed = 0;
    int mostStored = 0;
    // QList::value gives an empty array past the end, so an extra packet fails the comparison
    // instead of reading out of range.
    cutter.Feed(stream.bytes, [&](TRCDataObject& packet) {
        QCOMPARE(packet.toByteArray(), stream.packets.value(handed));
        ++handed;
        mostStored = std::max(mostStored, cutter.Buffer().GetBufferSize());
    });
    QCOMPARE(handed, stream.packets.size());
    QVERIFY(mostStored <= kRingBufferCapacity);
    QCOMPARE(cutter.Buffer().GetBufferSize(), 0);
}

// 5000 'u' and 4000 'E' each overfill the 3020-byte buffer with bytes that cannot start a frame.
// Both packets must still come out, so a full buffer of junk has to be emptied rather than block
// the stream.
void TestPacketCutter::garbageFilledBufferDrainsItself() {
    const QByteArray packet = makePacket(4, 1);
    TRCPacketCutter cutter;
    QCOMPARE(cutBlocks(cutter, {QByteArray(5000, 'u'), packet, QByteArray(4000, 'E'), packet}),
             (QList{packet, packet}));
    QVERIFY(cutter.Buffer().GetBufferSize() < kPacketSize);
}

void TestPacketCutter::anySplitYieldsTheSamePackets() {
    const MixedStream stream = mixedStream(40, 2024);
    QCOMPARE(cutStream(stream.bytes), stream.packets);

    // Every single cut point, one byte at a time, and many random splits; also with a buffer
    // that holds just over one packet, which forces rounds on every large block.
    const int size = int(stream.bytes.size());
    // Every two-block split, each with a fresh default cutter.
    for (int cut = 1; cut < size; cut += 1) {
        TRCPacketCutter cutter;
        QCOMPARE(cutBlocks(cutter, split(stream.bytes, {cut})), stream.packets);
    }
    QList<int> everyByte;
    for (int i = 1; i < size; ++i)
        everyByte.append(i);
    TRCPacketCutter byteByByte;
    QCOMPARE(cutBlocks(byteByByte, split(stream.bytes, everyByte)), stream.packets);

    QRandomGenerator random(99);
    for (int trial = 0; trial < 200; ++trial) {
        QList<int> cuts;
        // Cut points start within the first 399 bytes and then step 1 to 599 bytes apart.
        for (int at = random.bounded(1, 400); at < size; at += random.bounded(1, 600))
            cuts.append(at);
        // Odd trials use the full 3020-byte room, even trials kPacketSize + 1.
        TRCPacketCutter cutter(trial % 2 ? kRingBufferCapacity : kPacketSize + 1);
        QCOMPARE(cutBlocks(cutter, split(stream.bytes, cuts)), stream.packets);
    }
}

void TestPacketCutter::clearForgetsPartialPacket() {
    const QByteArray packet = makePacket(3, 4);
    TRCPacketCutter cutter;
    cutBlocks(cutter, {packet.left(60)});
    // Clear empties the buffer, so the whole packet fed next is cut on its own.
    cutter.Clear();
    QCOMPARE(cutter.Buffer().GetBufferSize(), 0);
    QCOMPARE(cutBlocks(cutter, {packet}), QList{packet});
}
