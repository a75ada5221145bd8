// Edit navigation: which editor frame fills the edit page, what the unit is told on entering it,
// and the send-back of the pages an editor changed.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "designedText.h"
#include "frMain.h"
#include "frameEditBackup.h"
#include "frameEditCheck.h"
#include "frameEditDateTime.h"
#include "frameEditGroups.h"
#include "frameEditGroupsFixtures.h"
#include "frameEditID.h"
#include "frameEditItemColor.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditItemFixtures.h"
#include "frameEditItemScenes.h"
#include "frameEditItemScenesColors.h"
#include "frameEditItemScenesGroups.h"
#include "frameEditItemScheduler.h"
#include "frameEditItemSchedulerOrder.h"
#include "frameEditLanguage.h"
#include "frameEditList.h"
#include "frameEditMenu1.h"
#include "frameEditMenu2.h"
#include "frameEditNet.h"
#include "frameEditPassword.h"
#include "frameEditPatchMap.h"
#include "frameEditReset.h"
#include "frameEditRestore.h"
#include "frameEditRestoreChanges.h"
#include "frameEditTestDMX.h"
#include "frameEditUDMX.h"
#include "frameSimulator.h"
#include "keyboardNavigation.h"
#include "messageService.h"

#include <QLayout>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

bool TfrmMain::EditingOnline() const { return FData->BackupFile().isEmpty(); }

template <class TFrame>
TFrame* TfrmMain::onFirstUse(TFrame*& frame) {
    if (!frame)
        frame = new TFrame(*this);
    return frame;
}

// The frame of each edit state. A state whose screen is not part of the program yet answers
// nullptr, and choosing it changes nothing.
TfraEdit* TfrmMain::editFrameFor(TAppEditState value) {
    switch (value) {
    case aesMenu1: return onFirstUse(fraEditMenu1);
    case aesMenu2: return onFirstUse(fraEditMenu2);
    case aesListFixtureTypes:
    case aesListFixtures:
    case aesListColors:
    case aesListScenes:
    case aesListScheduler: return onFirstUse(fraEditList);
    case aesItemFixtureTypes: return onFirstUse(fraEditItemFixtureTypes);
    case aesItemColors: return onFirstUse(fraEditItemColor);
    case aesItemFixtures: return onFirstUse(fraEditItemFixtures);
    case aesItemScheduler: return onFirstUse(fraEditItemScheduler);
    case aesItemSchedulerOrder: return onFirstUse(fraEditItemSchedulerOrder);
    case aesItemScenes: return onFirstUse(fraEditItemScenes);
    case aesItemScenesColors: return onFirstUse(fraEditItemScenesColors);
    case aesRestoreChanges:
        onFirstUse(fraEditRestore); // whose question and reading of the backup it shares
        return onFirstUse(fraEditRestoreChanges);
    case aesItemScenesGroups: return onFirstUse(fraEditItemScenesGroups);
    case aesDateTime: return onFirstUse(fraEditDateTime);
    case aesNet: return onFirstUse(fraEditNet);
    case aesUDMX: return onFirstUse(fraEditUDMX);
    case aesPassword: return onFirstUse(fraEditPassword);
    case aesID: return onFirstUse(fraEditID);
    case aesRestart: return onFirstUse(fraEditReset);
    case aesLanguage: return onFirstUse(fraEditLanguage);
    case aesBackup: return onFirstUse(fraEditBackup);
    case aesRestore: return onFirstUse(fraEditRestore);
    case aesTestDMX: return onFirstUse(fraEditTestDMX);
    case aesListGroups: return onFirstUse(fraEditGroups);
    case aesItemGroups: return onFirstUse(fraEditGroupsFixtures);
    case aesSimulateStep:
    case aesSimulateScene: return onFirstUse(fraSimulator);
    case aesCheckConfig: return onFirstUse(fraEditCheck);
    case aesPatchMap: return onFirstUse(fraEditPatchMap);
    default: return nullptr;
    }
}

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

void TfrmMain::SetAppEditState(TAppEditState value) {
    if (value == FAppEditState)
        return;
    if (value == aesSendData) {
        sendBack();
        return;
    }
    if (value == aesNone) {
        // The page is hidden in the states that choose aesNone; the last frame simply stays on it.
        FAppEditState = aesNone;
        return;
    }
    TfraEdit* frame = editFrameFor(value);
    if (!frame)
        return;
    QLayout* page = tbEdit->layout();
    if (FFrameEdit) {
        page->removeWidget(FFrameEdit);
        FFrameEdit->hide();
    }
    // Stored first: the table list shows whichever table the edit state names.
    FAppEditState = value;
    sendUnitCommandOnEntry(value);
    frame->Entered();
    // Before the frame becomes FFrameEdit: a screen may tell by the one before where it comes from.
    frame->TakeUnchangedState();
    FFrameEdit = frame;
    page->addWidget(frame);
    frame->show();
    if (tbMain->currentWidget() == tbEdit) {
        zel::ui::FocusInto(frame);
        zel::ui::KeepFocusInside(frame);
    }
}

void TfrmMain::sendBack() {
    if (!EditingOnline()) {
        // A backup file takes the whole image at once; a write that fails leaves the editor open,
        // so the user can try again or cancel.
        if (!RunFileAction([this] { FData->SaveData(); }))
            return;
        SetAppState(asEditBackup);
        SetAppEditState(FNextAppEditStateAfterSendTempData);
        return;
    }
    // Pages built on anything but the unit's current image would overwrite it with stale data.
    if (!StoreHoldsUnitImage()) {
        Messages().ShowMessage(
            GetLang(zelr::Text("Os dados deste Orvanta ZEL mudaram ou ainda não foram buscados; nada foi enviado.")));
        return;
    }
    // Page 0 carries the new change counter; the upload loop of the tick sends the rest (of the
    // range, the pages that changed), each page after the unit took the one before.
    SendDataPageCounter = 0;
    if (!FSession->StartUpload(SendDataStartPage, SendDataPageCount))
        return;
    SetAppState(asSendData);
    FAppEditState = aesSendData;
    showUploadProgress(0, FSession->UploadPageCount());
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
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &TfrmMain::appStateChanged, this, [this, connection](TAppState state) {
        if (state == asSendData)
            return;
        disconnect(*connection);
        if (state == asConnectedEditHere)
            QTimer::singleShot(0, this, &QWidget::close);
    });
}
