#pragma once
// One wait of the exchange with a unit, on the program's clock (zel::clock), so that a test moves
// time instead of sleeping: it runs out once nothing moved for its length.

#include <QtGlobal>

namespace zel::session {

class TExchangeWait {
public:
    void Start(qint64 lengthMs);
    // A sign of progress: the wait begins again.
    void Moved();
    void Stop() { FRunning = false; }
    bool Running() const { return FRunning; }
    // Running, and nothing moved for longer than its length.
    bool RanOut() const;

private:
    qint64 FLengthMs = 0;
    qint64 FSinceMs = 0;
    bool FRunning = false;
};

} // namespace zel::session
