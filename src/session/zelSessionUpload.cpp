// Sending the store's image to the unit: first making sure this connection is the unit's editor,
// then reading back the pages of an edit that this connection has not seen on the unit (and putting
// the user's changes onto them), then the pages that differ between the two marker pages, each
// only after the unit acknowledged the one before; done only once the unit's status shows the
// counter that was sent.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "uploadPlan.h"
#include "zelSession.h"

#include <cstring>

using namespace zel;
using namespace zel::session;

void TZelSession::RememberUnitImage() { *FUnitImage = FData.Data; }

bool TZelSession::SendStorePage(int page) {
    auto& toSend = FRC.RCCommandRouterRemote().DataToSend;
    std::memcpy(toSend.data(), FData.Bytes() + pageOffset(page), kPageSize);
    return FRC.SendPage(page);
}

TUploadStep TZelSession::UploadStepOf(TUploadStep::Kind kind) const {
    return {kind, FUploadProgress, UploadPageCount(), {}, {}};
}

bool TZelSession::StartUpload(PageRange range) {
    // Taken whatever comes next: a replacement that does not start must not turn a later edit into one.
    FReplacing = std::exchange(FReplaceNext, std::nullopt);
    FUploadOrigin = FReplacing ? FReplaceOrigin : history::TOrigin::Sent;
    FReplaceOrigin = history::TOrigin::Restored;
    // Pages built on anything but the unit's current image would overwrite it with stale data.
    if (!FImageSync.StoreHoldsUnitImage())
        return false;
    FRange = range;
    FReadBack.clear();
    FUploadPages.clear();
    FReadDone = 0;
    FUploadAcknowledged = 0;
    FUploadProgress = 0;
    // An edit changes only what the user changed: every page of it not seen on the unit is read
    // first. A replacement sends the store as it is, but for the passwords the unit keeps.
    if (!FReplacing) {
        for (const int page : RangePages(range))
            if (!FImageSync.PageVouched(page))
                FReadBack << page;
    } else if (*FReplacing == TRestorePasswords::KeepUnits && !FImageSync.PageVouched(kPasswordPage)) {
        FReadBack << kPasswordPage;
    }
    ForgetUnreadAnswers();
    FTransferWait.Start(kUploadAnswerTimeoutMs);
    if (IsUnitEditor())
        return beginReading();
    // Whoever holds edit mode is the one remote whose pages the unit takes: pages go only once the
    // unit said it is this connection.
    FUploadPhase = TUploadPhase::Claiming;
    return FRC.StartEdit() && FRC.HelloAndGetStatus();
}

bool TZelSession::beginReading() {
    if (FReadBack.isEmpty())
        return beginSending();
    FUploadPhase = TUploadPhase::Reading;
    return FRC.RequestPage(FReadBack.first());
}

bool TZelSession::beginSending() {
    if (FReplacing == TRestorePasswords::KeepUnits)
        copyPasswords(*FUnitImage, FData.Data);
    FUploadPages = UploadPages(FData.Data, *FUnitImage, FImageSync.VouchedPages(), FRange);
    FImageSync.UploadStarted(FData.Data.ZELBegin.BaseVersion);
    FUploadPhase = TUploadPhase::Sending;
    return SendStorePage(FUploadPages.first());
}

TUploadStep TZelSession::UploadStep() {
    const TUploadStep step = phaseStep();
    switch (step.kind) {
    case TUploadStep::Waiting:
        if (!FTransferWait.RanOut())
            return step;
        FTransferWait.Stop();
        FUploadPhase = TUploadPhase::Idle;
        return UploadStepOf(TUploadStep::TimedOut);
    case TUploadStep::Reading:
    case TUploadStep::Page:
    case TUploadStep::Confirming: FTransferWait.Moved(); return step;
    case TUploadStep::Refused:
    case TUploadStep::OtherEditor:
    case TUploadStep::Stale:
    case TUploadStep::Done:
    case TUploadStep::TimedOut: FTransferWait.Stop(); return step;
    }
    return step;
}

TUploadStep TZelSession::phaseStep() {
    switch (FUploadPhase) {
    case TUploadPhase::Idle: return UploadStepOf(TUploadStep::Waiting);
    case TUploadPhase::Claiming: return ClaimStep();
    case TUploadPhase::Reading: return ReadStep();
    case TUploadPhase::Sending: return SendStep();
    case TUploadPhase::Confirming: return ConfirmUploadStep();
    }
    return UploadStepOf(TUploadStep::Waiting);
}

TUploadStep TZelSession::ClaimStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (!router.TakeNewStatus())
        return UploadStepOf(TUploadStep::Waiting);
    FImageSync.UnitCounterSeen(router.ZELBaseVersion);
    // A status the unit sent before it took the request for edit mode: the answer is still to come.
    if (!UnitInEditMode())
        return UploadStepOf(TUploadStep::Waiting);
    FUploadPhase = TUploadPhase::Idle;
    if (FRC.AnotherRemoteIsEditing())
        return UploadStepOf(TUploadStep::OtherEditor);
    if (!FImageSync.StoreHoldsUnitImage())
        return UploadStepOf(TUploadStep::Stale);
    if (!beginReading())
        return UploadStepOf(TUploadStep::Refused);
    return UploadStepOf(FUploadPhase == TUploadPhase::Reading ? TUploadStep::Reading : TUploadStep::Page);
}

void TZelSession::TakeReadBackPage(int page, const Byte* unitPage) {
    Byte* store = FData.Bytes() + pageOffset(page);
    Byte* copy = reinterpret_cast<Byte*>(FUnitImage.get()) + pageOffset(page);
    if (std::memcmp(copy, unitPage, kPageSize) != 0)
        FImageSync.StaleCopyFound();
    // A byte the user changed keeps the user's value; every other byte takes what the unit holds.
    if (!FReplacing) {
        for (int i = 0; i < kPageSize; ++i)
            if (store[i] == copy[i])
                store[i] = unitPage[i];
    }
    std::memcpy(copy, unitPage, kPageSize);
    FImageSync.PagesSeen(TPageSet().set(std::size_t(page)));
}

TUploadStep TZelSession::ReadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (router.TakeLateRefusal())
        return UploadStepOf(TUploadStep::Refused);
    if (!router.TakePageReceived())
        return UploadStepOf(TUploadStep::Waiting);
    const int page = FReadBack.at(FReadDone);
    if (router.DataPageReceived != page) {
        FUploadPhase = TUploadPhase::Idle;
        return UploadStepOf(TUploadStep::Refused);
    }
    TakeReadBackPage(page, router.DataReceived.data());
    ++FReadDone;
    ++FUploadProgress;
    if (FReadDone < FReadBack.size()) {
        FRC.RequestPage(FReadBack.at(FReadDone));
        return UploadStepOf(TUploadStep::Reading);
    }
    if (!beginSending())
        FUploadPhase = TUploadPhase::Idle;
    return UploadStepOf(TUploadStep::Reading);
}

TUploadStep TZelSession::SendStep() {
    auto& router = FRC.RCCommandRouterRemote();
    if (router.TakeLateRefusal())
        return UploadStepOf(TUploadStep::Refused);
    if (!router.TakeSendAnswer())
        return UploadStepOf(TUploadStep::Waiting);
    if (!router.SendStatus()) {
        FUploadPhase = TUploadPhase::Idle;
        return UploadStepOf(TUploadStep::Refused);
    }
    ++FUploadAcknowledged;
    ++FUploadProgress;
    if (FUploadAcknowledged == FUploadPages.size()) {
        // Code 8 names no page: the upload is done once the unit's next status shows the counter
        // that went out with page 0. A status read before now says nothing about the end.
        FUploadPhase = TUploadPhase::Confirming;
        router.TakeNewStatus();
        FRC.HelloAndGetStatus();
        return UploadStepOf(TUploadStep::Confirming);
    }
    SendStorePage(FUploadPages.at(FUploadAcknowledged));
    return UploadStepOf(TUploadStep::Page);
}

TUploadStep TZelSession::ConfirmUploadStep() {
    auto& router = FRC.RCCommandRouterRemote();
    // The true answer to page 1023 may come after an answer that was taken for it.
    if ((router.TakeSendAnswer() && !router.SendStatus()) || router.TakeLateRefusal()) {
        FUploadPhase = TUploadPhase::Idle;
        return UploadStepOf(TUploadStep::Refused);
    }
    if (!router.TakeNewStatus())
        return UploadStepOf(TUploadStep::Waiting);
    FUploadPhase = TUploadPhase::Idle;
    const int sent = FData.Data.ZELBegin.BaseVersion;
    if (router.ZELBaseVersion != sent)
        return UploadStepOf(TUploadStep::Refused);
    // The next upload compares against what the unit holds now: the pages sent are the store's.
    TPageSet sentPages;
    for (const int page : FUploadPages) {
        std::memcpy(reinterpret_cast<Byte*>(FUnitImage.get()) + pageOffset(page), FData.Bytes() + pageOffset(page),
                    kPageSize);
        sentPages.set(std::size_t(page));
    }
    FImageSync.UploadConfirmed(sent, sentPages);
    TUploadStep done = UploadStepOf(TUploadStep::Done);
    done.fileError = StoreTo([this] { FData.SaveData(); });
    done.historyError = recordUnitImage(FUploadOrigin);
    return done;
}
