// Moving the unit's image, as the session core takes each answer: the download's progress and its
// end, the upload's progress and its end, and the repair of an image that an interrupted transfer
// left incomplete.

#include "appConstants.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "designedText.h"
#include "editListTexts.h"
#include "frMain.h"
#include "frMainTexts.h"
#include "messageService.h"
#include "zelSession.h"

#include <QFile>
#include <QLabel>

using namespace zel;
using namespace zel::app;
using namespace zel::app::text;
using namespace zel::session;

namespace {

// Each message below is passed to startAgainWith, which ends the transfer and starts over, when
// the download or upload step of that name arrives.
const QString kMsgWrongPage = zelr::Text("Erro ao sincronizar com o Orvanta ZEL, tente novamente.");
const QString kMsgChangeRefused = zelr::Text("O Orvanta ZEL recusou a alteração.");
const QString kMsgOtherEditorNothingSent =
    zelr::Text("Outro controle remoto está editando este Orvanta ZEL; nada foi enviado.");
const QString kMsgUnitChangedNothingSent =
    zelr::Text("Os dados deste Orvanta ZEL mudaram enquanto a alteração era preparada; nada foi enviado.");
const QString kMsgIncompleteImage =
    zelr::Text("A configuração deste Orvanta ZEL está incompleta: uma transferência anterior foi interrompida.");
const QString kAskResendLastData =
    zelr::Text("Enviar novamente ao Orvanta ZEL os últimos dados dele guardados neste aplicativo?");
const QString kAskRestoreBackup = zelr::Text("Escolher um backup para restaurar no Orvanta ZEL?");
const QString kMsgNoLastData = zelr::Text("Os últimos dados deste Orvanta ZEL não estão mais neste aplicativo.");

} // namespace

// --- Download ------------------------------------------------------------------------------------

void TfrmMain::downloadStep() {
    // Waiting means the session has nothing new yet; only a step that moved the download on
    // changes the screen.
    const TDownloadStep step = FSession->DownloadStep();
    if (step.kind == TDownloadStep::Waiting)
        return;
    // A download a screen asked for goes on with that screen only when it is done.
    std::function<void()> then;
    // Page and Restarted keep the download going. Any other step ends it and takes FAfterDownload,
    // leaving it null. So a failed download also drops the callback, and only Done runs it.
    if (step.kind != TDownloadStep::Page && step.kind != TDownloadStep::Restarted)
        then = std::exchange(FAfterDownload, nullptr);
    // Failure takes the window back with its message; the callback taken above is dropped with it.
    if (step.kind == TDownloadStep::WrongPage || step.kind == TDownloadStep::TimedOut) {
        startAgainWith(step.kind == TDownloadStep::WrongPage ? kMsgWrongPage : kMsgNoAnswer);
        return;
    }
    // The text counts pages read, and the bar is one ahead. For example, step.page 3 shows
    // "(3/kPageCount)" with the bar at 4, so the last page fills the bar.
    setWaitProgress(QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitDownload)).arg(step.page).arg(kPageCount),
                    step.page + 1, kPageCount);
    // Transfer notes come first. Then the screen that asked for the data gets it, or, when none
    // asked, the scene list is shown.
    if (step.kind == TDownloadStep::Done) {
        showTransferNotes(step.fileError, step.historyError);
        if (then) {
            // The edit state is set before the callback runs, so the callback finds the window
            // already on the edit page.
            SetAppState(asConnectedEditHere);
            then();
            return;
        }
        SetAppState(asConnectedShowList);
    } else if (step.kind == TDownloadStep::Incomplete) {
        // An image the transfer left incomplete is shown as read, and the repair offer follows.
        unitImageIncomplete();
    }
}

// What was read is shown; an administrator is offered to repair the unit.
void TfrmMain::ReadUnitImageThen(std::function<void()> then) {
    // The callback waits here until downloadStep sees a step that ends the download; only Done
    // calls it.
    FAfterDownload = std::move(then);
    SetAppState(asNeedNewData);
}

void TfrmMain::unitImageIncomplete() {
    // The list is shown first, so the question appears over what was read.
    SetAppState(asConnectedShowList);
    const QString what = GetLang(kMsgIncompleteImage);
    // A user who may not edit only reads the message. The repair offer depends on whether this app
    // still has the unit's last data file.
    if (!FCanEdit) {
        Messages().ShowMessage(what);
        return;
    }
    if (QFile::exists(FData->LastDataFileName()))
        Messages().Confirm(what + QStringLiteral("\n\n") + GetLang(kAskResendLastData), zel::editors::UnitText(*FData),
                           [this] { resendLastData(); });
    else
        Messages().Confirm(what + QStringLiteral("\n\n") + GetLang(kAskRestoreBackup), zel::editors::UnitText(*FData),
                           [this] { openRestore(); });
}

void TfrmMain::resendLastData() {
    // The question is answered later; a window that has left the list by then ignores the answer.
    if (FAppState != asConnectedShowList)
        return;
    QString fileError;
    // Only FileError comes with a text in fileError. Every case but Ready ends here.
    switch (FSession->PrepareResendLastData(fileError)) {
    case TRepair::FileError: Messages().ShowMessage(fileError); return;
    case TRepair::NoLastData: Messages().ShowMessage(GetLang(kMsgNoLastData)); return;
    case TRepair::Ready: break;
    }
    // When StartEdit fails, nothing is sent and the list stays.
    if (!FRC->StartEdit())
        return;
    // The session takes the store for the unit's whole image (see PrepareResendLastData).
    sendBack(TEditPages{zel::kWholeImagePages}, aesMenu1);
}

void TfrmMain::openRestore() {
    // As in resendLastData, a late answer after leaving the list does nothing.
    if (FAppState != asConnectedShowList)
        return;
    // The session is told before the edit state is entered that the whole image is to be replaced.
    FSession->ReplacingUnitImage();
    SetAppState(asConnectedEditHere);
    SetAppEditState(aesRestore);
}

// --- Upload --------------------------------------------------------------------------------------

void TfrmMain::uploadStep() {
    const TUploadStep step = FSession->UploadStep();
    // Every failure starts over with its own message, so nothing half-sent is left on screen as
    // saved.
    switch (step.kind) {
    case TUploadStep::Waiting: return;
    case TUploadStep::Refused: startAgainWith(kMsgChangeRefused); return;
    case TUploadStep::OtherEditor: startAgainWith(kMsgOtherEditorNothingSent); return;
    case TUploadStep::Stale: startAgainWith(kMsgUnitChangedNothingSent); return;
    case TUploadStep::TimedOut: startAgainWith(kMsgNoAnswer); return;
    case TUploadStep::Reading:
    case TUploadStep::Page:
    // Reading, Page and Confirming all show the same counter/count progress.
    case TUploadStep::Confirming: showUploadProgress(step.counter, step.count); return;
    // After the notes, the window returns to the screen chosen before the send (FAfterSend). Then
    // offerUndo decides whether the bar appears.
    case TUploadStep::Done:
        showTransferNotes(step.fileError, step.historyError);
        SetAppState(asConnectedEditHere);
        SetAppEditState(FAfterSend);
        offerUndo();
        return;
    }
}

// What went wrong beside a transfer that went well: the unit's last data or the history not written.
void TfrmMain::showTransferNotes(const QString& fileError, const QString& historyError) {
    // Only non-empty notes are joined. When both are set, one message holds them with a blank line
    // between; when neither is set, no message is shown.
    QStringList notes;
    for (const QString& note : {fileError, historyError})
        if (!note.isEmpty())
            notes.append(note);
    if (!notes.isEmpty())
        Messages().ShowMessage(notes.join(QStringLiteral("\n\n")));
}

// Unlike the download, the bar equals the count. For example, 2 pages acknowledged of 5 shows
// "(2/5)" with the bar at 2 of 5.
void TfrmMain::showUploadProgress(int acknowledged, int pages) {
    setWaitProgress(QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitUpload)).arg(acknowledged).arg(pages), acknowledged,
                    pages);
}
