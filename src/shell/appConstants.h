#pragma once
// Time-outs and periods of the state machine, in ticks of the tick timer.

namespace zel::app {

constexpr int kTickIntervalMs = 100;        // normal tick
constexpr int kFastTickIntervalMs = 10;     // while pages are moved
constexpr int kLoginTimeoutTicks = 100;     // about 10 s
constexpr int kStatusRequestEveryTicks = 70; // about 7 s
constexpr int kDownloadTimeoutTicks = 10000; // about 100 s without a page
constexpr int kUploadTimeoutTicks = 2000;    // about 20 s without an acknowledgement
constexpr int kOfflineAfterSeconds = 30;     // no packet of any kind for longer: unit offline
// A download whose begin and end markers differ is read again this many times; past that the unit's
// image is taken as incomplete (an interrupted transfer), not as one being changed while read.
constexpr int kMaxMarkerRestarts = 3;

} // namespace zel::app
