#pragma once
// Whether the store holds the image the connected unit has now. Pages are built from the store, so
// nothing may be edited or sent to a unit unless it does: pages of an empty or stale image would
// overwrite the unit's own. The store counts as the unit's image when, in this connection, it was
// downloaded (or sent whole and confirmed), or it is the stored last data of the unit with
// agreeing markers and the change counter the unit reports; and only as long as the unit keeps
// reporting that counter.
//
// The session also keeps a copy of what the unit holds, taken at those same moments; an upload
// then sends only the pages that differ from it. That copy is the unit's image only while it came
// from the unit (the last data, a download, a confirmed upload), never when the store is sent
// whole to replace an image that could not be read.

#include <optional>

class TUnitImageSync {
public:
    // A new login: nothing is known about the unit yet.
    void ConnectionStarted() { *this = TUnitImageSync(); }
    // The store was loaded with the unit's stored last data (found: a whole image was there).
    void LastDataLoaded(bool found, int beginCounter, int endCounter);
    // The store holds what the unit holds under this counter: downloaded, or uploaded and confirmed.
    void ImageFromUnit(int counter);
    // The unit's status reported this change counter.
    void UnitCounterSeen(int counter);
    // The unit's image under this counter could not be read whole (its markers differ): no
    // download is started again for it until its counter changes.
    void UnitImageIncomplete();
    // The user chose to replace the unit's whole image (a repair): the store may be sent, whole.
    void ReplacingUnitImage();

    bool StoreHoldsUnitImage() const;
    // The session's copy of the unit's image is what the unit holds now.
    bool UnitImageKnown() const;
    // The unit's image should be downloaded: the store does not hold it and it can be read.
    bool DownloadNeeded() const;
    std::optional<int> UnitCounter() const { return FUnitCounter; }

private:
    std::optional<int> FUnitCounter;       // from the latest status of this connection
    std::optional<int> FStoreCounter;      // the unit's counter for which the store holds its image
    std::optional<int> FCopyCounter;       // the unit's counter for which the session's copy is its image
    std::optional<int> FLastDataCounter;   // counter of the stored last data, until a status is seen
    std::optional<int> FIncompleteCounter; // counter of an image whose markers differed
};
