#pragma once
// zelctl's connection to one unit, on the session core the window uses: log in (locally or through
// the relay), read the status, make sure the store holds the unit's current image (downloading it
// when it does not), upload a whole image, send a command and see it confirmed. Each failure ends
// the program with its exit code.

#include "unitFailure.h"
#include "zelImage.h"
#include "zelSession.h"
#include "zelctlFailure.h"

#include <QString>

#include <functional>
#include <memory>

class QSettings;
class TOrvantaZELData;
class TRC;

namespace zelctl {

class TZelctl;

using zel::fleet::TUnitAddress; // --host or --cloud

class TUnitLink {
public:
    TUnitLink(TZelctl& ctl, TUnitAddress address);
    ~TUnitLink();

    // Logs in and waits for the unit's first status.
    void Connect();
    bool CanEdit() const { return FCanEdit; }
    TOrvantaZELData& Data() const { return *FData; }
    TRC& RC() const;
    TZelSession& Session() const { return *FSession; }

    // Asks for a status and waits for it.
    void RefreshStatus();
    // The unit's image as it is now, read in this connection (a stored copy may carry the unit's
    // change counter and still be another image).
    const zel::ZELDATA& CurrentImage();
    // The same before a restore, which may also replace an image an interrupted transfer left
    // incomplete, or one in a format this program refuses (then what could be read is answered).
    const zel::ZELDATA& ImageBeforeRestore();
    // Replaces the unit's whole configuration with image, under the next change counter; the unit
    // keeps its own passwords unless passwords says otherwise.
    void Restore(const zel::ZELDATA& image, zel::TRestorePasswords passwords,
                 zel::history::TOrigin origin = zel::history::TOrigin::Restored);
    // Sends a command and waits until a status shows what it should have changed.
    void SendAndConfirm(const std::function<bool()>& send, const std::function<bool()>& confirmed,
                        const TFailure& notConfirmed);

    // The unit's last status (after Connect or RefreshStatus).
    bool StatusUsbDrive() const;
    bool StatusEditMode() const;
    bool StatusOtherEditor() const { return FOtherEditor; }
    int StatusChangeCounter() const;

private:
    void Login();
    void TakeUnitId(const QString& zelId);
    void WaitForStatus();
    void TakeVerdict(zel::session::TStatusVerdict verdict);
    // False when the unit's image stays incomplete however often it is read.
    bool Download();
    void Upload(zel::PageRange pages);
    void FailIfUnusable();
    bool LinkUp() const;
    // Runs the event loop until done() holds (checked whenever a packet was handled, and now and
    // then) or the connection drops. The waits' time-outs are the session's: done() sees them.
    void Await(const std::function<bool()>& done);

    TZelctl& FCtl;
    TUnitAddress FAddress;
    std::unique_ptr<TOrvantaZELData> FData;
    std::unique_ptr<TRC> FRC;
    std::unique_ptr<TZelSession> FSession;
    bool FLoggedIn = false;
    bool FCanEdit = false;
    bool FOtherEditor = false;
    bool FNoUsbDrive = false;
    const zel::ZELDATA* FRestoreBase = nullptr; // what ImageBeforeRestore found, once it looked
};

// A backup file's bytes of image: the default passwords of zelr.ini in place of the unit's, unless
// --keep-passwords.
QByteArray BackupBytes(const TZelctl& ctl, const zel::ZELDATA& image);
// Shows what putting image (named source) on the unit changes, asks unless --yes, and sends it
// through the restore path; the history records it with origin.
void ReplaceUnitImage(TZelctl& ctl, const QString& source, const zel::ZELDATA& image, zel::history::TOrigin origin);

} // namespace zelctl
