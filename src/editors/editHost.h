#pragma once
// What a screen of the edit page may ask of the program around it. Screens are given this, never
// the main window: the store they edit, the unit, the messages, the language, the way to another
// screen, and the send-back of what they changed.

#include "appStates.h"
#include "screenCatalogue.h"
#include "unitHistory.h"
#include "zelImage.h"

#include <functional>
#include <optional>

class QString;
class TBackupList;
class TFileDialogs;
class TLanguage;
class TMessageService;
class TOrvantaZELData;
class TOrvantaZELProcessScene;
class TZelSession;
class TfraEdit;
namespace zel::net {
struct TUnitNet;
}
namespace zel::history {
class THistoryRecorder;
}

// What an edit sends: the pages it touched, or the whole image that takes the unit's place (a
// restore), with whose passwords, and how the history records a replacement.
struct TEditPages {
    zel::PageRange pages;
    std::optional<zel::TRestorePasswords> replacing = std::nullopt;
    zel::history::TOrigin origin = zel::history::TOrigin::Restored;
};

enum class TSendOutcome {
    Sending,   // under way to the unit, or written into the backup file that is open
    Unchanged, // the edit changed nothing: nothing is sent and the counter stays
    NotSent,   // the send could not start (the user was told why); the store is as it was
};

class TEditHost {
public:
    virtual ~TEditHost() = default;

    // --- What the screens work on ---
    virtual TOrvantaZELData& Data() const = 0; // the store: the image the screens edit
    virtual TZelSession& Session() const = 0;  // the connected unit
    virtual TMessageService& Messages() const = 0;
    virtual TOrvantaZELProcessScene& ProcessScene() const = 0;
    virtual const TLanguage& Language() const = 0;
    // No backup file is open, so edits belong to the connected unit and go to it.
    virtual bool EditingOnline() const = 0;
    // A list of the data folder's backups that asks, tells and picks files for this program.
    virtual TBackupList* NewBackupList(const QString& objectName) = 0;
    // The platform's file dialogs (answered by the tests).
    virtual TFileDialogs& FileDialogs() const = 0;
    // Every image of each unit this program has learnt (the store may have been refused).
    virtual zel::history::THistoryRecorder& History() const = 0;

    // --- Where the user is ---
    virtual TAppState AppState() const = 0;
    virtual TAppEditState AppEditState() const = 0;
    // The screen on the edit page now, or nullptr before the first one.
    virtual TfraEdit* FrameEdit() const = 0;
    // Shows the screen of state; false when the move did not happen.
    virtual bool SetAppEditState(TAppEditState state) = 0;
    // Runs go once the screen shown is a menu or a table list: the screens open above it are left
    // first, each through its own back button and asking what that asks. Beside a wide window's
    // menus and list an editor stays open, so a choice made there comes through here; nothing runs
    // when the user keeps editing.
    virtual void LeaveEditingThen(std::function<void()> go) = 0;
    // Runs then once the send under way has reached the unit (or the backup file) and the edit
    // page is back; never when the send fails.
    virtual void OnceSent(std::function<void()> then) = 0;
    // The screen of a type, made on first use and kept for the run.
    virtual TScreenCatalogue& Screens() = 0;
    template <class TScreen>
    TScreen& Screen() {
        return Screens().Get<TScreen>();
    }

    // --- Sending and leaving ---
    // Runs edit, which writes one change into the store and answers what to send (nothing when it
    // changed nothing). The change counter goes up unless the edit already moved it on; then the
    // pages go to the unit (or the store into the backup file that is open), and next is shown
    // once they are there. When the send does not start, the store is put back as it was before
    // this call, counter and all, so it never claims what neither the unit nor the file got.
    virtual TSendOutcome SendEdit(TAppEditState next, const std::function<std::optional<TEditPages>()>& edit) = 0;
    // Runs a file operation of the store; a failure is told to the user (naming the file) and
    // answered with false.
    virtual bool RunFileAction(const std::function<void()>& action) = 0;
    // Reads the unit's whole image (the wait page shows the progress), then comes back to the edit
    // page and runs then; on a failure the usual message, and then is dropped.
    virtual void ReadUnitImageThen(std::function<void()> then) = 0;
    // Leaves the edit page: the unit's edit mode ends, or the backup list comes back.
    virtual void EndEditing() = 0;
    // The session is over (the unit restarts): back to the login page.
    virtual void StartAgain() = 0;
    // The unit was sent these network settings and restarts: the program finds it again where
    // this session can reach it, or says how.
    virtual void FollowUnitAfterNetChange(const zel::net::TUnitNet& net) = 0;
    // The send under way gives the unit this administrator password: once the unit has taken it,
    // every later login of this session uses it (a send that fails changes nothing).
    virtual void TakeNewAdminPasswordOnceSent(const QString& password) = 0;
};
