/*
 * Holds one lazily opened THistoryStore for the file, adds each image through it, and prunes by
 * the keeping rule after each newly added version. Only the first failure text is returned, so a
 * caller that shows it never repeats it.
 */
#include "historyRecorder.h"

namespace zel::history {

THistoryRecorder::THistoryRecorder(QString fileName, TKeepRule rule) : FFileName(std::move(fileName)), FRule(rule) {}

THistoryRecorder::~THistoryRecorder() = default;

THistoryStore& THistoryRecorder::Store() {
    if (!FStore)
        FStore = std::make_unique<THistoryStore>(FFileName);
    return *FStore;
}

QString THistoryRecorder::Record(const TUnitIdentity& unit, const ZELDATA& image, TOrigin origin) {
    THistoryStore& store = Store();
    const TAddResult added = store.AddVersion(unit, image, origin);
    QString failure = added.error;
    // A SameAsNewest answer also sets the id, to the existing newest version.
    if (added.kind != TAddResult::Failed)
        FLastRecorded = added.id;
    // A negative Prune result means it failed, and the reason is read from LastError.
    if (added.kind == TAddResult::Added && store.Prune(FRule) < 0)
        failure = store.LastError();
    if (failure.isEmpty() || FFailureTold)
        return {};
    FFailureTold = true;
    return failure;
}

} // namespace zel::history
