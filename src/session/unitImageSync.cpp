#include "unitImageSync.h"

void TUnitImageSync::LastDataLoaded(bool found, int beginCounter, int endCounter) {
    FLastDataCounter.reset();
    if (found && beginCounter == endCounter)
        FLastDataCounter = beginCounter;
}

void TUnitImageSync::ImageFromUnit(int counter) {
    FStoreCounter = counter;
    FCopyCounter = counter;
    FLastDataCounter.reset();
}

void TUnitImageSync::UnitCounterSeen(int counter) {
    FUnitCounter = counter;
    if (!FStoreCounter && FLastDataCounter == counter) {
        FStoreCounter = counter;
        FCopyCounter = counter;
    }
    FLastDataCounter.reset();
    // Someone else changed the unit: what the store holds is no longer its image.
    if (FStoreCounter && *FStoreCounter != counter)
        FStoreCounter.reset();
    if (FCopyCounter && *FCopyCounter != counter)
        FCopyCounter.reset();
    if (FIncompleteCounter && *FIncompleteCounter != counter)
        FIncompleteCounter.reset();
}

void TUnitImageSync::UnitImageIncomplete() { FIncompleteCounter = FUnitCounter; }

void TUnitImageSync::ReplacingUnitImage() {
    FStoreCounter = FUnitCounter;
    // What the unit holds is unknown: every page goes.
    FCopyCounter.reset();
    FIncompleteCounter.reset();
}

bool TUnitImageSync::StoreHoldsUnitImage() const { return FStoreCounter && FStoreCounter == FUnitCounter; }

bool TUnitImageSync::UnitImageKnown() const { return StoreHoldsUnitImage() && FCopyCounter == FUnitCounter; }

bool TUnitImageSync::DownloadNeeded() const {
    return FUnitCounter && !StoreHoldsUnitImage() && FIncompleteCounter != FUnitCounter;
}
