#pragma once
// Periods of the state machine, in ticks of the tick timer. The exchange with the unit, its
// time-outs included, is the session core's.

namespace zel::app {

constexpr int kTickIntervalMs = 100;         // normal tick
constexpr int kFastTickIntervalMs = 10;      // while pages are moved
constexpr int kStatusRequestEveryTicks = 70; // about 7 s
// After a new network address: the unit is looked for there (a discovery probe and a login) from
// about 2 s on, when it has gone down for its restart, every 2 s, and for about 90 s in all.
constexpr int kUnitReturnFirstTryTicks = 20;
constexpr int kUnitReturnTryEveryTicks = 20;
constexpr int kUnitReturnTimeoutTicks = 900;

} // namespace zel::app
