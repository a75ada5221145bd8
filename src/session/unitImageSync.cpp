#include "unitImageSync.h"

void TUnitImageSync::LastDataLoaded(bool found, int beginCounter, int endCounter) {
    FLastDataCounter.reset();
    // Stands for the unit's image for showing and editing, but no page of it is vouched for.
    forgetPages();
    if (found && beginCounter == endCounter)
        FLastDataCounter = beginCounter;
}

void TUnitImageSync::ImageFromUnit(int counter) {
    FStoreCounter = counter;
    FLastDataCounter.reset();
    FVouched.set();
    FStaleCopyFound = false;
}

void TUnitImageSync::PagesSeen(const TPages& pages) { FVouched |= pages; }

void TUnitImageSync::UploadConfirmed(int counter, const TPages& sent) {
    FUploadCounter.reset();
    FUnitCounter = counter;
    FStoreCounter = counter;
    FVouched |= sent;
}

void TUnitImageSync::UnitCounterSeen(int counter) {
    // The unit already shows the counter of our own upload: nothing of the copy changed but what
    // the upload sends, which is vouched for once the unit confirms it.
    if (FUploadCounter == counter && FUnitCounter != counter) {
        FUnitCounter = counter;
        FStoreCounter = counter;
        return;
    }
    const bool changed = FUnitCounter && *FUnitCounter != counter;
    FUnitCounter = counter;
    if (!FStoreCounter && FLastDataCounter == counter)
        FStoreCounter = counter;
    FLastDataCounter.reset();
    // Someone else changed the unit: what the store holds is no longer its image, and even if the
    // counter comes back to this value, no page seen before is vouched for.
    if (changed)
        forgetPages();
    if (FStoreCounter && *FStoreCounter != counter)
        FStoreCounter.reset();
    if (FIncompleteCounter && *FIncompleteCounter != counter)
        FIncompleteCounter.reset();
}

void TUnitImageSync::UnitImageIncomplete() { FIncompleteCounter = FUnitCounter; }

void TUnitImageSync::ReplacingUnitImage() { FStoreCounter = FUnitCounter; }

bool TUnitImageSync::StoreHoldsUnitImage() const { return FStoreCounter && FStoreCounter == FUnitCounter; }

bool TUnitImageSync::DownloadNeeded() const {
    const bool storeStale = !StoreHoldsUnitImage() || (FStaleCopyFound && !WholeImageVouched());
    return FUnitCounter && storeStale && FIncompleteCounter != FUnitCounter;
}

void TUnitImageSync::forgetPages() {
    FVouched.reset();
    FStaleCopyFound = false;
}
