#pragma once
// The one rule of recording: whoever learns a unit's image (the session's download and confirmed
// upload) hands it here. The history file is opened on first use; a file that is refused, or a
// version that cannot be written, is told once (the caller shows the text) and never stops the
// transfer: the program works on without history. After each version added the keeping rule of
// the settings is applied.

#include "unitHistory.h"

#include <memory>
#include <optional>

namespace zel::history {

class THistoryRecorder {
public:
    THistoryRecorder(QString fileName, TKeepRule rule);
    ~THistoryRecorder();

    // Adds the image as the unit's newest version (nothing when it is that already). The text of a
    // failure the first time one happens, else empty.
    QString Record(const TUnitIdentity& unit, const ZELDATA& image, TOrigin origin);
    // The version the last Record added or found as the unit's newest.
    std::optional<qint64> LastRecorded() const { return FLastRecorded; }
    // The store, opened on first use (it may be refused: see THistoryStore::IsOpen).
    THistoryStore& Store();

private:
    QString FFileName;
    TKeepRule FRule;
    std::unique_ptr<THistoryStore> FStore;
    std::optional<qint64> FLastRecorded;
    bool FFailureTold = false;
};

} // namespace zel::history
