#include "classRCRingBuffer.h"

#include <algorithm>

using zel::rc::Byte;

// A buffer needs at least one slot; asking for fewer gets one, so no index ever divides by zero.
TRCRingBuffer::TRCRingBuffer(int Capacity)
    : FCapacity(std::max(Capacity, 1)), FFree(FCapacity), FBuffer(static_cast<std::size_t>(FCapacity), 0) {}

void TRCRingBuffer::PutByte(Byte b) {
    if (FFree <= 0)
        return;
    FWriteIndex = next(FWriteIndex);
    FBuffer[static_cast<std::size_t>(FWriteIndex)] = b;
    --FFree;
}

Byte TRCRingBuffer::PullByte() {
    if (GetBufferSize() == 0)
        return 0;
    FReadIndex = next(FReadIndex);
    ++FFree;
    return FBuffer[static_cast<std::size_t>(FReadIndex)];
}

Byte TRCRingBuffer::GetByte(int pos) const {
    // Positions 0 .. stored count - 1 hold stored bytes; anything else would read a slot that is
    // free (stale bytes of an earlier packet), so it reads as 0.
    if (pos < 0 || pos >= GetBufferSize())
        return 0;
    return FBuffer[static_cast<std::size_t>((FReadIndex + pos + 1) % FCapacity)];
}
