/*
 * Feeds received blocks into a ring buffer and cuts fixed-size packets from it by checking the
 * start and end marker bytes, sliding one byte at a time when they do not line up.
 */
#include "classRCPacketCutter.h"

#include <algorithm>

using namespace zel::rc;

TRCPacketCutter::TRCPacketCutter(int capacity) : FBuffer(std::max(capacity, kPacketSize)) {}

void TRCPacketCutter::Feed(const QByteArray& block, const PacketHandler& onPacket) {
    Feed(reinterpret_cast<const Byte*>(block.constData()), block.size(), onPacket);
}

void TRCPacketCutter::Feed(const Byte* block, qsizetype size, const PacketHandler& onPacket) {
    qsizetype taken = 0;
    // Cutting always leaves fewer than one packet's worth of bytes stored, so each round finds room.
    while (taken < size) {
        while (taken < size && FBuffer.FreeBytes() > 0)
            FBuffer.PutByte(block[taken++]);
        cutPackets(onPacket);
    }
}

void TRCPacketCutter::cutPackets(const PacketHandler& onPacket) {
    // Leaves fewer than kPacketSize bytes, so Feed always finds room again.
    while (FBuffer.GetBufferSize() >= kPacketSize) {
        if (FBuffer.GetByte(0) != kStart1Identifier || FBuffer.GetByte(1) != kStart2Identifier ||
            FBuffer.GetByte(kPacketSize - 1) != kEndIdentifier) {
            // Example: one stray byte before a packet is dropped here, and the next round finds
            // the markers aligned.
            FBuffer.PullByte();
            continue;
        }
        TRCDataObject packet;
        Byte* bytes = packet.bytes();
        for (int i = 0; i < kPacketSize; ++i)
            bytes[i] = FBuffer.PullByte();
        if (onPacket)
            onPacket(packet);
    }
}

// A fresh buffer of the same capacity, with no stored bytes.
void TRCPacketCutter::Clear() { FBuffer = TRCRingBuffer(FBuffer.Capacity()); }
