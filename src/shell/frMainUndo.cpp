// "Desfazer" after a save: the unit took an editor's or a settings page's change, the history has
// the new version, and for a few seconds a bar offers to put the version before it back, the way
// the history screen restores a version (the question with what changes, then only the pages that
// differ).

#include "actionNote.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "frMain.h"
#include "frameEdit.h"
#include "frameEditHistoryVersion.h"
#include "historyRecorder.h"

namespace {
const QString kSaved = zelr::Text("Alteração salva no Orvanta ZEL.");
const QString kUndo = zelr::Text("Desfazer");
// Long enough to read the sentence and reach the button; the next screen takes it away sooner.
constexpr int kUndoSeconds = 8;
} // namespace

void TfrmMain::offerUndo() {
    using namespace zel::history;
    const std::optional<qint64> recorded = FHistory->LastRecorded();
    // Only a save that added a version of its own: a restore or a repair is not an edit to take
    // back, and a history that could not take the save has nothing before it to offer.
    if (!recorded || recorded == FRecordedBeforeSend)
        return;
    const THistoryStore& store = FHistory->Store();
    const std::optional<TVersionEntry> version = store.Version(*recorded);
    const std::optional<qint64> before = store.VersionBefore(*recorded);
    if (!version || version->origin != TOrigin::Sent || !before)
        return;
    const qint64 back = *before;
    pnUndo->Show(
        GetLang(kSaved), GetLang(kUndo), [this, back] { undoTo(back); }, kUndoSeconds);
}

void TfrmMain::undoTo(qint64 version) {
    if (FAppState != asConnectedEditHere || !FFrameEdit)
        return;
    FFrameEdit->LeaveAsking([this, version] {
        if (!SetAppEditState(aesHistoryVersion))
            return;
        auto& screen = FScreens.Get<TfraEditHistoryVersion>();
        screen.ShowVersion(version);
        screen.AskRestore();
    });
}
