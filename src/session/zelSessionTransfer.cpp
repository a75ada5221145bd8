// Downloading the unit's image page by page, with its marker check.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "uploadPlan.h"
#include "zelSession.h"

#include <cstddef>
#include <cstring>
#include <utility>

using namespace zel;
using namespace zel::session;

// --- Download ------------------------------------------------------------------------------------

void TZelSession::StartDownload() {
    FLastPageRequested = 0;
    FMarkerRestarts = 0;
    FDownloadDisturbed = false;
    ForgetUnreadAnswers();
    FTransferWait.Start(kDownloadPageTimeoutMs);
    FRC.RequestPage(0);
}

TDownloadStep TZelSession::DownloadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    // Another remote writing while the pages are read can leave equal markers around a mix of old
    // and new pages (its page 0 read before its last page was): such a read is started again.
    if (router.TakeNewStatus()) {
        FImageSync.UnitCounterSeen(router.ZELBaseVersion);
        if (FRC.AnotherRemoteIsEditing())
            FDownloadDisturbed = true;
    }
    if (!router.TakePageReceived()) {
        if (!FTransferWait.RanOut())
            return {};
        FTransferWait.Stop();
        return {TDownloadStep::TimedOut, FLastPageRequested, {}, {}};
    }
    FTransferWait.Moved();
    if (router.DataPageReceived != FLastPageRequested) {
        FTransferWait.Stop();
        return {TDownloadStep::WrongPage, router.DataPageReceived, {}, {}};
    }
    const int page = FLastPageRequested;
    std::memcpy(FData.TempData.data() + pageOffset(page), router.DataReceived.data(), kPageSize);
    if (page < kLastPage) {
        ++FLastPageRequested;
        FRC.RequestPage(FLastPageRequested);
        return {TDownloadStep::Page, page, {}, {}};
    }
    const bool markersAgree = FData.TempData[0] == FData.TempData[offsetof(ZELDATA, ZELEnd)];
    const bool counterKept = FImageSync.UnitCounter().value_or(FData.TempData[0]) == FData.TempData[0];
    if (markersAgree && counterKept && !std::exchange(FDownloadDisturbed, false)) {
        FTransferWait.Stop();
        const QString error = StoreTo([this] { FData.SaveTempAndLoad(); });
        RememberUnitImage();
        FImageSync.ImageFromUnit(FData.Data.ZELBegin.BaseVersion);
        return {TDownloadStep::Done, page, error, recordUnitImage(history::TOrigin::Downloaded)};
    }
    if (++FMarkerRestarts <= kMaxMarkerRestarts) {
        // The image may have changed while it was read: read it again from the start.
        FLastPageRequested = 0;
        FDownloadDisturbed = false;
        FRC.RequestPage(0);
        return {TDownloadStep::Restarted, page, {}, {}};
    }
    // Markers that keep differing are a transfer cut half-way, not a change under way. What was
    // read can be shown, but is never stored as the unit's last data: that file can repair the unit.
    FTransferWait.Stop();
    std::memcpy(&FData.Data, FData.TempData.data(), sizeof FData.Data);
    FImageSync.UnitImageIncomplete();
    return {TDownloadStep::Incomplete, page, {}, {}};
}
