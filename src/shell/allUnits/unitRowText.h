#pragma once
// What a row of the units' overview says about one unit, in the program's language: how it is
// reached, its state, running scene, clock and history, from the last report of its job.

#include "unitJob.h"

#include <QString>

#include <functional>

namespace zel::units {

using TLang = std::function<QString(const QString&)>;

// The LAN address, else the relay with the ZEL ID ("Nimbora").
QString ReachText(const fleet::TKnownUnit& unit, const TLang& lang);
// The unit's clock against this computer's: "em dia" within a minute, else "+2 min", "-1 h 05 min",
// "+3 dias".
QString ClockText(qint64 offsetSeconds, const TLang& lang);
// One word for the row's state after a job: online, offline, or why it could not be reached.
QString StateText(const fleet::TJobResult& result, const TLang& lang);
// Why the row's job failed, in the words of its row (empty when it went through).
QString WhyText(const fleet::TJobResult& result, const TLang& lang);
// The running scene, the clock and the history of an online unit (empty parts when offline).
struct TFacts {
    QString scene, clock, history;
};
TFacts FactsText(const fleet::TJobResult& result, const TLang& lang);
// The unit needs a password from the user: none is stored, or the stored one was refused.
bool NeedsPassword(const fleet::TJobResult& result);

} // namespace zel::units
