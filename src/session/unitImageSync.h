#pragma once
// Whether the store holds the image the connected unit has now, and which of its pages this
// connection has seen on the unit. Pages are built from the store, so nothing may be edited or sent
// to a unit unless the store stands for its image: pages of an empty or stale image would overwrite
// the unit's own. The store stands for the unit's image when, in this connection, it was downloaded
// (or sent and confirmed), or it is the stored last data of the unit with agreeing markers and the
// change counter the unit reports; and only as long as the unit keeps reporting that counter.
//
// The change counter is one byte and wraps, and a unit can come back with another image under the
// same counter (a factory reset, a replaced unit): a stored last data file may carry the unit's
// counter and still not be its image. So the session also keeps a copy of what the unit holds, and
// a page of that copy is vouched for only when this connection saw it on the unit (downloaded,
// read back or sent and confirmed) and every status since kept its counter. An upload leaves out a
// page only when the copy vouches that the unit already holds it; an edit reads back the pages it
// changes that are not vouched for, a backup reads the whole unit.

#include "zelImage.h"

#include <bitset>
#include <optional>

class TUnitImageSync {
public:
    using TPages = std::bitset<zel::kPageCount>;

    // A new login: nothing is known about the unit yet.
    void ConnectionStarted() { *this = TUnitImageSync(); }
    // The store was loaded with the unit's stored last data (found: a whole image was there).
    void LastDataLoaded(bool found, int beginCounter, int endCounter);
    // The store holds what the unit holds under this counter, every page: downloaded.
    void ImageFromUnit(int counter);
    // These pages were read back from the unit in this connection, under the counter it reports.
    void PagesSeen(const TPages& pages);
    // An upload under way will make the unit report this counter: its statuses are ours.
    void UploadStarted(int counter) { FUploadCounter = counter; }
    // The unit confirmed an upload under this counter; it holds the sent pages as the store has them.
    void UploadConfirmed(int counter, const TPages& sent);
    // A page read back from the unit differed from the copy: whatever else came from that copy may be
    // stale too, so the image is fetched again once the unit is free to be read.
    void StaleCopyFound() { FStaleCopyFound = true; }
    // The unit's status reported this change counter.
    void UnitCounterSeen(int counter);
    // The unit's image under this counter could not be read whole (its markers differ): no
    // download is started again for it until its counter changes.
    void UnitImageIncomplete();
    // The user chose to replace the unit's whole image (a restore, a repair): the store may be sent.
    void ReplacingUnitImage();

    bool StoreHoldsUnitImage() const;
    // The unit holds this page as the session's copy has it, as seen in this connection.
    bool PageVouched(int page) const { return FVouched.test(std::size_t(page)); }
    const TPages& VouchedPages() const { return FVouched; }
    bool WholeImageVouched() const { return FVouched.all(); }
    // The unit's image should be downloaded: the store does not hold it, or a stale page was found,
    // and it can be read.
    bool DownloadNeeded() const;
    // The unit's image under its current counter was found incomplete: reading it again is no use.
    bool UnitImageUnreadable() const { return FIncompleteCounter && FIncompleteCounter == FUnitCounter; }
    std::optional<int> UnitCounter() const { return FUnitCounter; }

private:
    void forgetPages();

    std::optional<int> FUnitCounter;       // from the latest status of this connection
    std::optional<int> FStoreCounter;      // the unit's counter for which the store holds its image
    std::optional<int> FLastDataCounter;   // counter of the stored last data, until a status is seen
    std::optional<int> FIncompleteCounter; // counter of an image whose markers differed
    std::optional<int> FUploadCounter;     // counter of the upload under way
    TPages FVouched;                       // pages of the copy seen on the unit under FUnitCounter
    bool FStaleCopyFound = false;
};
