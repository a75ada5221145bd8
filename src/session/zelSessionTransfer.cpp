// Moving the unit's image: the download page by page with its marker check, and the upload of a
// page range between the two marker pages, each page only after the unit acknowledged the one
// before.

#include "zelSession.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"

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
    if (FData.TempData[0] == FData.TempData[offsetof(ZELDATA, ZELEnd)])
        return {TDownloadStep::Done, page, storeTo([this] { FData.SaveTempAndLoad(); })};
    // The image changed while it was read: read it again from the start.
    FLastPageRequested = 0;
    FRC.RequestPage(0);
    return {TDownloadStep::Restarted, page, {}};
}

// --- Upload --------------------------------------------------------------------------------------

void TZelSession::SendStorePage(int page) {
    auto& toSend = FRC.RCCommandRouterRemote().DataToSend;
    std::memcpy(toSend.data(), FData.Bytes() + pageOffset(page), kPageSize);
    FRC.SendPage(page);
}

void TZelSession::StartUpload(int startPage, int pageCount) {
    FUploadStart = startPage;
    FUploadCount = pageCount;
    FUploadCounter = 0;
    FLastPageSent = 0;
    SendStorePage(0);
}

TUploadStep TZelSession::UploadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (!router.GetReceivedSendStatus())
        return {TUploadStep::Waiting, FUploadCounter, FUploadCount, {}};
    const int counterBefore = FUploadCounter;
    if (!router.SendStatus())
        return {TUploadStep::Refused, counterBefore, FUploadCount, {}};
    if (FLastPageSent == 0) {
        FUploadCounter = 0;
        FLastPageSent = FUploadStart;
    } else if (FLastPageSent == kLastPage) {
        FUploadCounter = FUploadCount;
        return {TUploadStep::Done, counterBefore, FUploadCount, storeTo([this] { FData.SaveData(); })};
    } else {
        ++FLastPageSent;
        ++FUploadCounter;
        // A range that reaches the last page by itself ends there.
        if (FUploadStart + FUploadCount < FLastPageSent)
            FLastPageSent = kLastPage;
    }
    SendStorePage(FLastPageSent);
    return {TUploadStep::Page, counterBefore, FUploadCount, {}};
}
