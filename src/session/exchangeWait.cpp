/*
 * Keeps a wait's length and its last sign of progress on the program's clock; a stopped wait never
 * runs out, however long ago it moved.
 */
#include "exchangeWait.h"

#include "zelClock.h"

namespace zel::session {

void TExchangeWait::Start(qint64 lengthMs) {
    FLengthMs = lengthMs;
    FRunning = true;
    Moved();
}

void TExchangeWait::Moved() { FSinceMs = clock::nowMs(); }

bool TExchangeWait::RanOut() const { return FRunning && clock::nowMs() - FSinceMs > FLengthMs; }

} // namespace zel::session
