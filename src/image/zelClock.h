#pragma once
// The program's one source of wall-clock time. Everything that compares times (status age,
// silence time-outs, the simulator's pacing) asks here, so tests can move time instead of sleeping.

#include <QDateTime>

namespace zel::clock {

QDateTime now();
qint64 nowMs(); // milliseconds since the epoch

// Test seam: freeze the clock at a given time, move it, and return to the system clock.
void freezeAt(const QDateTime& time);
void advanceMs(qint64 ms);
void useSystemTime();

} // namespace zel::clock
