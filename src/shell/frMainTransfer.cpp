// Moving the unit's image: the download page by page, the upload of the pages an editor changed
// with its confirmation, and the repair of an image that an interrupted transfer left incomplete.

#include "frMain.h"
#include "frMainTexts.h"

#include "appConstants.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "messageService.h"

#include <QFile>
#include <QLabel>

#include <cstring>

using namespace zel;
using namespace zel::app;
using namespace zel::app::text;

namespace {

const QString kMsgWrongPage = QStringLiteral("Erro ao sincronizar com o Orvanta ZEL, tente novamente.");
const QString kMsgChangeRefused = QStringLiteral("O Orvanta ZEL recusou a alteração.");
const QString kMsgIncompleteImage = QStringLiteral(
    "A configuração deste Orvanta ZEL está incompleta: uma transferência anterior foi interrompida.");
const QString kAskResendLastData =
    QStringLiteral("Enviar novamente ao Orvanta ZEL os últimos dados dele guardados neste aplicativo?");
const QString kAskRestoreBackup = QStringLiteral("Escolher um backup para restaurar no Orvanta ZEL?");
const QString kMsgNoLastData = QStringLiteral("Os últimos dados deste Orvanta ZEL não estão mais neste aplicativo.");

} // namespace

// --- Download ------------------------------------------------------------------------------------

void TfrmMain::downloadStep() {
    auto& router = FRC->RCCommandRouterRemote();
    if (!router.GetDataReceived())
        return;
    FAppStateTimer = 0;
    if (router.DataPageReceived != FLastPageRequested) {
        startAgainWith(kMsgWrongPage);
        return;
    }
    setWaitProgress(QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitDownload)).arg(FLastPageRequested).arg(kPageCount),
                    FLastPageRequested + 1, kPageCount);
    std::memcpy(FData->TempData.data() + pageOffset(FLastPageRequested), router.DataReceived.data(), kPageSize);
    if (FLastPageRequested < kLastPage) {
        ++FLastPageRequested;
        FRC->RequestPage(FLastPageRequested);
        return;
    }
    if (FData->TempData[0] == FData->TempData[offsetof(ZELDATA, ZELEnd)]) {
        RunFileAction([this] { FData->SaveTempAndLoad(); });
        FImageSync.ImageFromUnit(FData->Data.ZELBegin.BaseVersion);
        SetAppState(asConnectedShowList);
    } else if (++FMarkerRestarts <= kMaxMarkerRestarts) {
        // The image may have changed while it was read: read it again from the start.
        FLastPageRequested = 0;
        FRC->RequestPage(0);
    } else {
        unitImageIncomplete();
    }
}

// Markers that keep differing are a transfer cut half-way, not a change under way. What was read
// is shown, but never stored as the unit's last data: that file is what can repair the unit.
void TfrmMain::unitImageIncomplete() {
    std::memcpy(&FData->Data, FData->TempData.data(), sizeof FData->Data);
    FImageSync.UnitImageIncomplete();
    SetAppState(asConnectedShowList);
    const QString what = GetLang(kMsgIncompleteImage);
    if (!FCanEdit) {
        Messages().ShowMessage(what);
        return;
    }
    if (QFile::exists(FData->LastDataFileName()))
        Messages().Confirm(what + QStringLiteral("\n\n") + GetLang(kAskResendLastData), [this] { resendLastData(); });
    else
        Messages().Confirm(what + QStringLiteral("\n\n") + GetLang(kAskRestoreBackup), [this] { openRestore(); });
}

void TfrmMain::resendLastData() {
    if (FAppState != asConnectedShowList)
        return;
    if (!RunFileAction([this] { FData->LoadLastData(); }))
        return;
    if (!QFile::exists(FData->LastDataFileName())) {
        Messages().ShowMessage(GetLang(kMsgNoLastData));
        return;
    }
    // Above the counter the interrupted transfer left, so every other remote fetches the repair.
    FData->Data.ZELBegin.BaseVersion = static_cast<Byte>(FImageSync.UnitCounter().value_or(0));
    FData->IncreaseBaseVersion();
    FImageSync.ReplacingUnitImage();
    if (!FRC->StartEdit())
        return;
    SendDataStartPage = 1;
    SendDataPageCount = kPageCount;
    FNextAppEditStateAfterSendTempData = aesMenu1;
    sendBack();
}

void TfrmMain::openRestore() {
    if (FAppState != asConnectedShowList)
        return;
    FImageSync.ReplacingUnitImage();
    SetAppState(asConnectedEditHere);
    SetAppEditState(aesRestore);
}

// --- Upload --------------------------------------------------------------------------------------

void TfrmMain::uploadStep() {
    auto& router = FRC->RCCommandRouterRemote();
    if (router.GetLateRefusal()) {
        startAgainWith(kMsgChangeRefused);
        return;
    }
    if (FConfirmingUpload) {
        confirmUploadStep();
        return;
    }
    if (!router.GetReceivedSendStatus())
        return;
    setWaitProgress(
        QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitUpload)).arg(SendDataPageCounter).arg(SendDataPageCount),
        SendDataPageCounter, SendDataPageCount);
    FAppStateTimer = 0;
    if (!router.SendStatus()) {
        startAgainWith(kMsgChangeRefused);
        return;
    }
    if (FLastPageSent == 0) {
        SendDataPageCounter = 0;
        FLastPageSent = SendDataStartPage;
    } else if (FLastPageSent == kLastPage) {
        // Code 8 names no page: the upload is done once the unit's next status shows the counter
        // that went out with page 0. A status read before now says nothing about the end.
        SendDataPageCounter = SendDataPageCount;
        FConfirmingUpload = true;
        router.GetIsStatusValid();
        FRC->HelloAndGetStatus();
        return;
    } else {
        ++FLastPageSent;
        ++SendDataPageCounter;
        if (SendDataStartPage + SendDataPageCount < FLastPageSent)
            FLastPageSent = kLastPage;
    }
    CopyPageToSend(FLastPageSent);
    FRC->SendPage(FLastPageSent);
}

void TfrmMain::confirmUploadStep() {
    auto& router = FRC->RCCommandRouterRemote();
    // The true answer to page 1023 may come after an answer that was taken for it.
    if (router.GetReceivedSendStatus() && !router.SendStatus()) {
        startAgainWith(kMsgChangeRefused);
        return;
    }
    if (!router.GetIsStatusValid())
        return;
    const int sent = FData->Data.ZELBegin.BaseVersion;
    if (router.ZELBaseVersion != sent) {
        startAgainWith(kMsgChangeRefused);
        return;
    }
    FImageSync.ImageFromUnit(sent);
    FImageSync.UnitCounterSeen(router.ZELBaseVersion);
    RunFileAction([this] { FData->SaveData(); });
    SetAppState(asConnectedEditHere);
    SetAppEditState(FNextAppEditStateAfterSendTempData);
}

void TfrmMain::CopyPageToSend(int page) {
    auto& toSend = FRC->RCCommandRouterRemote().DataToSend;
    for (int i = 0; i < kPageSize; ++i)
        toSend[i] = FData->GetByte(pageOffset(page) + i);
}
