/*
 * Serves system time unless a test has frozen it; advancing from live time freezes the clock at
 * system time plus the step.
 */
#include "zelClock.h"

#include <optional>

namespace zel::clock {

namespace {
std::optional<QDateTime> frozen;
}

QDateTime now() { return frozen ? *frozen : QDateTime::currentDateTime(); }

qint64 nowMs() { return now().toMSecsSinceEpoch(); }

void freezeAt(const QDateTime& time) { frozen = time; }

void advanceMs(qint64 ms) { frozen = now().addMSecs(ms); }

void useSystemTime() { frozen.reset(); }

} // namespace zel::clock
