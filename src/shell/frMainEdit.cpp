// Edit navigation: which editor frame fills the edit page, what the unit is told on entering it,
// and the send-back of the pages an editor changed.

#include "actionNote.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "designedText.h"
#include "frMain.h"
#include "frameEdit.h"
#include "frameEditListBase.h"
#include "historyRecorder.h"
#include "keyboardNavigation.h"
#include "messageService.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

bool TfrmMain::EditingOnline() const { return FData->BackupFile().isEmpty(); }

// What the unit must know when a screen opens. Nothing goes out while a backup file is edited.
void TfrmMain::sendUnitCommandOnEntry(TAppEditState value) {
    if (!EditingOnline())
        return;
    switch (value) {
    case aesMenu1:
    case aesListFixtureTypes:
    case aesListFixtures:
    case aesListGroups:
    case aesListColors:
    case aesListScenes:
    case aesListScheduler: FRC->StartEdit(); break;
    case aesItemColors: FRC->StartEditColor(); break;
    case aesItemScenes: FRC->StartEditScene(); break;
    default: break;
    }
}

bool TfrmMain::SetAppEditState(TAppEditState value) {
    if (value == FAppEditState)
        return true;
    if (value == aesNone) {
        // The page is hidden in the states that choose aesNone; the last frame simply stays on it.
        FAppEditState = aesNone;
        return true;
    }
    TfraEdit* frame = FScreens.ForState(value);
    if (!frame)
        return false;
    pnUndo->Dismiss();
    // Stored first: the table list shows whichever table the edit state names.
    FAppEditState = value;
    sendUnitCommandOnEntry(value);
    frame->Entered();
    // Before the frame becomes FFrameEdit: a screen may tell by the one before where it comes from.
    frame->TakeUnchangedState();
    FFrameEdit = frame;
    arrangeEditPage();
    if (tbMain->currentWidget() == tbEdit)
        focusEditedScreen();
    return true;
}

void TfrmMain::focusEditedScreen() {
    TfraEdit* frame = FFrameEdit;
    zel::ui::FocusInto(frame);
    // Screens beside it stay visible once left: only the one still edited keeps the focus.
    zel::ui::KeepFocusInside(frame, [this, frame] { return FFrameEdit == frame; });
    orderEditColumnsForTab();
}

void TfrmMain::LeaveEditingThen(std::function<void()> go) {
    if (FAppEditState == aesNone || FAppEditState == aesSendData)
        return;
    TfraEdit* shown = FFrameEdit;
    if (!shown || qobject_cast<TfraEditListBase*>(shown)) {
        go();
        return;
    }
    shown->LeaveThen([this, go = std::move(go)] { LeaveEditingThen(go); });
}

void TfrmMain::whenSendEnds(std::function<void()> onSent) {
    if (FAppState != asSendData)
        return;
    // The upload ends in the edit states when the unit took every page, anywhere else when it
    // failed.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &TfrmMain::appStateChanged, this,
                          [this, connection, onSent = std::move(onSent)](TAppState state) {
                              if (state == asSendData)
                                  return;
                              disconnect(*connection);
                              if (state == asConnectedEditHere)
                                  onSent();
                          });
}

void TfrmMain::OnceSent(std::function<void()> then) {
    // Once the edit state the send goes on to is shown as well.
    whenSendEnds([this, then = std::move(then)] { QTimer::singleShot(0, this, then); });
}

TSendOutcome TfrmMain::SendEdit(TAppEditState next, const std::function<std::optional<TEditPages>()>& edit) {
    const auto before = std::make_unique<zel::ZELDATA>(FData->Data);
    const std::optional<TEditPages> send = edit();
    if (!send)
        return TSendOutcome::Unchanged;
    // Every other remote must fetch the changed image: its counter moves on, unless the edit
    // already moved it (a restore takes the next one after the unit's).
    if (FData->Data.ZELBegin.BaseVersion == before->ZELBegin.BaseVersion)
        FData->IncreaseBaseVersion();
    if (sendBack(*send, next))
        return TSendOutcome::Sending;
    // The image must not claim what neither the unit nor the file got.
    FData->Data = *before;
    return TSendOutcome::NotSent;
}

bool TfrmMain::sendBack(const TEditPages& send, TAppEditState next) {
    if (!EditingOnline()) {
        // A backup file takes the whole image at once; a write that fails leaves the editor open,
        // so the user can try again or cancel.
        if (!RunFileAction([this] { FData->SaveData(); }))
            return false;
        SetAppState(asEditBackup);
        SetAppEditState(next);
        return true;
    }
    // Pages built on anything but the unit's current image would overwrite it with stale data.
    if (!StoreHoldsUnitImage()) {
        Messages().ShowMessage(
            GetLang(zelr::Text("Os dados deste Orvanta ZEL mudaram ou ainda não foram buscados; nada foi enviado.")));
        return false;
    }
    // Page 0 carries the new change counter; the upload loop of the tick sends the rest (of the
    // range, the pages that changed), each page after the unit took the one before.
    if (send.replacing)
        FSession->ReplacingUnitImage(*send.replacing, send.origin);
    FRecordedBeforeSend = FHistory->LastRecorded();
    if (!FSession->StartUpload(send.pages))
        return false;
    FAfterSend = next;
    SetAppState(asSendData);
    FAppEditState = aesSendData;
    showUploadProgress(0, FSession->UploadPageCount());
    return true;
}

void TfrmMain::EndEditing() { SetAppState(EditingOnline() ? asConnectedEndEdit : asShowBackupList); }

void TfrmMain::TakeNewAdminPasswordOnceSent(const QString& password) {
    whenSendEnds([this, password] { TakeNewAdminPassword(password); });
}

bool TfrmMain::mayCloseEditPage() {
    if (FCloseDecided || tbMain->currentWidget() != tbEdit || !FFrameEdit || !FFrameEdit->HasUnsavedChanges())
        return true;
    FFrameEdit->LeaveAsking(
        [this] {
            FCloseDecided = true;
            close();
        },
        [this] { closeOnceSaved(); });
    return false;
}

void TfrmMain::closeOnceSaved() {
    if (FAppState != asSendData) {
        // Saved into the backup file at once, or not at all (then the editor is still open).
        if (!FFrameEdit || !FFrameEdit->HasUnsavedChanges())
            QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // The pages are on their way: close once the unit has them all, not if the upload fails.
    OnceSent([this] { close(); });
}
