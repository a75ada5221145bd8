#pragma once
// Time-outs and periods of the state machine, in ticks of the tick timer. The rules of the exchange
// itself (how long a silent unit counts as there, how often a download is read again) are the
// session core's.

namespace zel::app {

constexpr int kTickIntervalMs = 100;         // normal tick
constexpr int kFastTickIntervalMs = 10;      // while pages are moved
constexpr int kLoginTimeoutTicks = 100;      // about 10 s
constexpr int kStatusRequestEveryTicks = 70; // about 7 s
constexpr int kDownloadTimeoutTicks = 10000; // about 100 s without a page
constexpr int kUploadTimeoutTicks = 2000;    // about 20 s without an acknowledgement
// After a new network address: the unit is looked for there (a discovery probe and a login) from
// about 2 s on, when it has gone down for its restart, every 2 s, and for about 90 s in all.
constexpr int kUnitReturnFirstTryTicks = 20;
constexpr int kUnitReturnTryEveryTicks = 20;
constexpr int kUnitReturnTimeoutTicks = 900;

} // namespace zel::app
