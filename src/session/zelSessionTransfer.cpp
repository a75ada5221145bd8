// Moving the unit's image: the download page by page with its marker check, and the upload of the
// changed pages of a range between the two marker pages, each page only after the unit
// acknowledged the one before, done only once the unit's status shows the counter that was sent.

#include "zelSession.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "uploadPlan.h"

#include <cstddef>
#include <cstring>
#include <functional>

using namespace zel;
using namespace zel::session;

namespace {

QString storeTo(const std::function<void()>& save) {
    try {
        save();
        return {};
    } catch (const TFileError& e) {
        return QString::fromStdString(e.what());
    }
}

} // namespace

// --- Download ------------------------------------------------------------------------------------

void TZelSession::StartDownload() {
    FLastPageRequested = 0;
    FMarkerRestarts = 0;
    ForgetUnreadAnswers();
    FRC.RequestPage(0);
}

TDownloadStep TZelSession::DownloadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (!router.GetDataReceived())
        return {};
    if (router.DataPageReceived != FLastPageRequested)
        return {TDownloadStep::WrongPage, router.DataPageReceived, {}};
    const int page = FLastPageRequested;
    std::memcpy(FData.TempData.data() + pageOffset(page), router.DataReceived.data(), kPageSize);
    if (page < kLastPage) {
        ++FLastPageRequested;
        FRC.RequestPage(FLastPageRequested);
        return {TDownloadStep::Page, page, {}};
    }
    if (FData.TempData[0] == FData.TempData[offsetof(ZELDATA, ZELEnd)]) {
        const QString error = storeTo([this] { FData.SaveTempAndLoad(); });
        RememberUnitImage();
        FImageSync.ImageFromUnit(FData.Data.ZELBegin.BaseVersion);
        return {TDownloadStep::Done, page, error};
    }
    if (++FMarkerRestarts <= kMaxMarkerRestarts) {
        // The image may have changed while it was read: read it again from the start.
        FLastPageRequested = 0;
        FRC.RequestPage(0);
        return {TDownloadStep::Restarted, page, {}};
    }
    // Markers that keep differing are a transfer cut half-way, not a change under way. What was
    // read can be shown, but is never stored as the unit's last data: that file can repair the unit.
    std::memcpy(&FData.Data, FData.TempData.data(), sizeof FData.Data);
    FImageSync.UnitImageIncomplete();
    return {TDownloadStep::Incomplete, page, {}};
}

// --- Upload --------------------------------------------------------------------------------------

void TZelSession::RememberUnitImage() { *FUnitImage = FData.Data; }

bool TZelSession::SendStorePage(int page) {
    auto& toSend = FRC.RCCommandRouterRemote().DataToSend;
    std::memcpy(toSend.data(), FData.Bytes() + pageOffset(page), kPageSize);
    return FRC.SendPage(page);
}

bool TZelSession::StartUpload(int startPage, int pageCount) {
    // Pages built on anything but the unit's current image would overwrite it with stale data.
    if (!FImageSync.StoreHoldsUnitImage())
        return false;
    FUploadPages =
        UploadPages(FData.Data, FImageSync.UnitImageKnown() ? FUnitImage.get() : nullptr, startPage, pageCount);
    FUploadAcknowledged = 0;
    FConfirmingUpload = false;
    ForgetUnreadAnswers();
    return SendStorePage(FUploadPages.first());
}

TUploadStep TZelSession::UploadStepOf(TUploadStep::Kind kind) const {
    return {kind, FUploadAcknowledged, UploadPageCount(), {}};
}

TUploadStep TZelSession::UploadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (router.GetLateRefusal())
        return UploadStepOf(TUploadStep::Refused);
    if (FConfirmingUpload)
        return ConfirmUploadStep();
    // No page awaits an answer: no upload is under way.
    if (FUploadAcknowledged >= UploadPageCount())
        return UploadStepOf(TUploadStep::Waiting);
    if (!router.GetReceivedSendStatus())
        return UploadStepOf(TUploadStep::Waiting);
    if (!router.SendStatus())
        return UploadStepOf(TUploadStep::Refused);
    ++FUploadAcknowledged;
    if (FUploadAcknowledged == UploadPageCount()) {
        // Code 8 names no page: the upload is done once the unit's next status shows the counter
        // that went out with page 0. A status read before now says nothing about the end.
        FConfirmingUpload = true;
        router.GetIsStatusValid();
        FRC.HelloAndGetStatus();
        return UploadStepOf(TUploadStep::Confirming);
    }
    SendStorePage(FUploadPages.at(FUploadAcknowledged));
    return UploadStepOf(TUploadStep::Page);
}

TUploadStep TZelSession::ConfirmUploadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    // The true answer to page 1023 may come after an answer that was taken for it.
    if (router.GetReceivedSendStatus() && !router.SendStatus())
        return UploadStepOf(TUploadStep::Refused);
    if (!router.GetIsStatusValid())
        return UploadStepOf(TUploadStep::Waiting);
    const int sent = FData.Data.ZELBegin.BaseVersion;
    if (router.ZELBaseVersion != sent)
        return UploadStepOf(TUploadStep::Refused);
    FConfirmingUpload = false;
    // The next upload compares against what the unit holds now.
    RememberUnitImage();
    FImageSync.ImageFromUnit(sent);
    FImageSync.UnitCounterSeen(router.ZELBaseVersion);
    TUploadStep done = UploadStepOf(TUploadStep::Done);
    done.fileError = storeTo([this] { FData.SaveData(); });
    return done;
}
