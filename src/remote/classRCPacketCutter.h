#pragma once
// Cuts one connection's received byte stream into whole packets. Bytes go in as the connection
// delivers them, in blocks of any size; every packet found is handed on, in order, before the
// next one is looked for. There is no length field and no checksum: a packet is recognised by
// "L", "u" at its start and "E" 150 places later, and bytes that do not line up are skipped one at
// a time. Used by both clients and by the stand-in unit and relay, typically in readyRead:
//
//     FLastDataReceived = zel::clock::now();
//     FCutter.Feed(FTCPClient->readAll(), [this](TRCDataObject& packet) { handlePacket(packet); });
//
// The handler may send, close the connection or Clear() the cutter, but must not destroy it.

#include "classRCRingBuffer.h"
#include "classRCTypes.h"

#include <QByteArray>

#include <functional>

class TRCPacketCutter {
public:
    // The holder belongs to the cutter and is released when the handler returns; copy it to keep it.
    using PacketHandler = std::function<void(TRCDataObject& packet)>;

    // A buffer smaller than one packet could never yield one and would never drain, so the
    // capacity is at least one packet.
    explicit TRCPacketCutter(int capacity = zel::rc::kRingBufferCapacity);

    // Takes the whole block, in several rounds when it is larger than the free room: fill the
    // buffer, cut what can be cut, fill again. No byte of the block is lost.
    void Feed(const zel::rc::Byte* block, qsizetype size, const PacketHandler& onPacket);
    void Feed(const QByteArray& block, const PacketHandler& onPacket);

    // Forgets every stored byte (a new connection starts a new stream).
    void Clear();

    const TRCRingBuffer& Buffer() const { return FBuffer; }

private:
    void cutPackets(const PacketHandler& onPacket);

    TRCRingBuffer FBuffer;
};
