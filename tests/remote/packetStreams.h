#pragma once
// Packets and streams for the protocol tests.

#include "classRCPacketCutter.h"

#include <QByteArray>
#include <QList>

namespace zelrtest {

// A framed packet whose inner bytes all derive from seed, so two packets with different seeds
// differ everywhere but in the frame.
inline QByteArray makePacket(zel::rc::Byte code, int seed) {
    TRCDataObject packet;
    zel::rc::Byte* bytes = packet.bytes();
    for (int i = 3; i < zel::rc::kPacketSize - 1; ++i)
        bytes[i] = static_cast<zel::rc::Byte>(seed * 31 + i * 7);
    packet.a->Command = code;
    return packet.toByteArray();
}

// Feeds the blocks in order and returns every packet handed on, as bytes.
inline QList<QByteArray> cutBlocks(TRCPacketCutter& cutter, const QList<QByteArray>& blocks) {
    QList<QByteArray> packets;
    for (const QByteArray& block : blocks)
        cutter.Feed(block, [&](TRCDataObject& packet) { packets.append(packet.toByteArray()); });
    return packets;
}

inline QList<QByteArray> cutStream(const QByteArray& stream, int capacity = zel::rc::kRingBufferCapacity) {
    TRCPacketCutter cutter(capacity);
    return cutBlocks(cutter, {stream});
}

} // namespace zelrtest
