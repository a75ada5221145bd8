#pragma once
// A fixed-size circular byte buffer that collects one connection's received stream until whole
// packets can be cut from it. It never grows: a byte put into a full buffer is dropped.

#include "rcProtocol.h"

#include <vector>

class TRCRingBuffer {
public:
    explicit TRCRingBuffer(int Capacity);

    void PutByte(zel::rc::Byte b);
    zel::rc::Byte PullByte(); // 0 when nothing is stored
    // The stored byte pos places after the next unread one, without removing it; 0 when there is
    // no stored byte at that place.
    zel::rc::Byte GetByte(int pos) const;
    int GetBufferSize() const { return FCapacity - FFree; }

    int FreeBytes() const { return FFree; }
    int Capacity() const { return FCapacity; }
    int ReadIndex() const { return FReadIndex; }   // slot of the byte pulled last
    int WriteIndex() const { return FWriteIndex; } // slot of the byte put last

private:
    int next(int index) const { return index + 1 == FCapacity ? 0 : index + 1; }

    int FCapacity;
    int FReadIndex = 0;
    int FWriteIndex = 0;
    int FFree;
    std::vector<zel::rc::Byte> FBuffer;
};
