/*
 * Tests TRCRingBuffer. Bytes are put at WriteIndex and pulled from ReadIndex, and both indices
 * wrap to 0 at Capacity. GetBufferSize counts the stored bytes, FreeBytes the room left, and
 * GetByte reads a stored byte by its offset from the oldest without removing it. Pulling from an
 * empty buffer or reading outside the stored bytes gives 0, and a put into a full buffer drops the
 * new byte.
 */
#include "tst_remote.h"

#include "classRCRingBuffer.h"

#include <QTest>

using zel::rc::Byte;

void TestRingBuffer::firstByteGoesIntoSlotOne() {
    TRCRingBuffer buffer(10);
    QCOMPARE(buffer.FreeBytes(), 10);
    QCOMPARE(buffer.WriteIndex(), 0);
    // The indices point at the next slot to use, so one put moves WriteIndex from 0 to 1.
    buffer.PutByte(42);
    QCOMPARE(buffer.WriteIndex(), 1);
    QCOMPARE(buffer.FreeBytes(), 9);
    QCOMPARE(buffer.GetBufferSize(), 1);
    QCOMPARE(buffer.GetByte(0), Byte(42));
    QCOMPARE(buffer.PullByte(), Byte(42));
    QCOMPARE(buffer.ReadIndex(), 1);
    QCOMPARE(buffer.FreeBytes(), 10);
}

void TestRingBuffer::emptyBufferPullsZero() {
    TRCRingBuffer buffer(4);
    buffer.PutByte(9);
    buffer.PullByte();
    // The second pull finds nothing: it returns 0 and leaves ReadIndex at 1.
    QCOMPARE(buffer.PullByte(), Byte(0));
    QCOMPARE(buffer.ReadIndex(), 1);
    QCOMPARE(buffer.FreeBytes(), 4);
}

void TestRingBuffer::getByteOutsideStoredBytesIsZero_data() {
    QTest::addColumn<int>("pos");
    QTest::newRow("just past the stored bytes") << 3;
    QTest::newRow("far past") << 7;
    QTest::newRow("negative") << -1;
}

void TestRingBuffer::getByteOutsideStoredBytesIsZero() {
    QFETCH(int, pos);
    // Slots past the stored bytes still hold pulled bytes: none of them may be seen.
    TRCRingBuffer buffer(8);
    for (Byte b = 1; b <= 6; ++b)
        buffer.PutByte(b);
    for (int i = 0; i < 3; ++i)
        buffer.PullByte();
    QCOMPARE(buffer.GetBufferSize(), 3);
    QCOMPARE(buffer.GetByte(2), Byte(6));
    // Slots 0–5 hold 1–6 and ReadIndex is 3. Offsets 7 and -1 would both wrap to slot 2, which
    // still holds the pulled 3, so only a range check gives the expected 0.
    QCOMPARE(buffer.GetByte(pos), Byte(0));
    QCOMPARE(buffer.GetBufferSize(), 3);
}

void TestRingBuffer::fullBufferDropsBytes() {
    TRCRingBuffer buffer(3);
    // Bytes 4 and 5 find no room and are lost; the first three come out in order.
    for (Byte b = 1; b <= 5; ++b)
        buffer.PutByte(b);
    QCOMPARE(buffer.FreeBytes(), 0);
    QCOMPARE(buffer.GetBufferSize(), 3);
    QCOMPARE(buffer.PullByte(), Byte(1));
    QCOMPARE(buffer.PullByte(), Byte(2));
    QCOMPARE(buffer.PullByte(), Byte(3));
    QCOMPARE(buffer.PullByte(), Byte(0));
}

void TestRingBuffer::indicesWrapAtCapacity() {
    TRCRingBuffer buffer(zel::rc::kRingBufferCapacity);
    QCOMPARE(buffer.Capacity(), 3020);
    for (int i = 1; i < 3020; ++i)
        buffer.PutByte(Byte(i));
    QCOMPARE(buffer.WriteIndex(), 3019);
    // The 3020th put fills the last slot and WriteIndex wraps to 0, equal to ReadIndex.
    // GetBufferSize must still report 3020, a full buffer, not an empty one.
    buffer.PutByte(0xEE); // the 3020th byte
    QCOMPARE(buffer.WriteIndex(), 0);
    QCOMPARE(buffer.GetBufferSize(), 3020);
    QCOMPARE(buffer.FreeBytes(), 0);
    QCOMPARE(buffer.GetByte(3019), Byte(0xEE));
    for (int i = 1; i < 3020; ++i)
        buffer.PullByte();
    QCOMPARE(buffer.ReadIndex(), 3019);
    QCOMPARE(buffer.PullByte(), Byte(0xEE));
    QCOMPARE(buffer.ReadIndex(), 0);
    QCOMPARE(buffer.GetBufferSize(), 0);
}

void TestRingBuffer::keepsOrderAcrossWrap() {
    TRCRingBuffer buffer(5);
    Byte next = 0;
    Byte expected = 0;
    // Seven rounds of four bytes through five slots carry both indices past the end several times;
    // GetByte(3) checks reading by offset across the wrap.
    for (int round = 0; round < 7; ++round) {
        for (int i = 0; i < 4; ++i)
            buffer.PutByte(next++);
        QCOMPARE(buffer.GetByte(3), Byte(expected + 3));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(buffer.PullByte(), expected++);
    }
}
