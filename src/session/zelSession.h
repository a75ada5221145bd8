#pragma once
// One session with a unit, below the screens: logging in, reading the unit's status, downloading
// its image page by page and uploading changed pages, each answer taken as it comes. The window's
// state machine and zelctl both drive it, so each rule of the exchange lives here once: what a
// login answer means, when the store holds the unit's current image (and only then may pages be
// sent), when the image must be fetched again, the page order of an upload and when it counts as
// done, the marker check of a download and how often it is repeated, and how long each wait lasts:
// a wait that runs out is one more answer of a step, which the window and zelctl only show.
//
// Qt Core and Network only. The facade and the store belong to the caller.

#include "exchangeWait.h"
#include "unitHistory.h"
#include "unitImageSync.h"
#include "zelImage.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TOrvantaZELData;
class TRC;

namespace zel::history {
class THistoryRecorder;
}

namespace zel::session {

// A download whose begin and end markers differ is read again this many times; past that the unit's
// image is taken as incomplete (an interrupted transfer), not as one being changed while read.
constexpr int kMaxMarkerRestarts = 3;
// Nothing at all from the unit for longer than this: it is gone.
constexpr int kOfflineAfterSeconds = 30;

// How long each wait lasts without a sign of progress, on the program's clock (zel::clock).
constexpr int kLoginTimeoutMs = 10'000;         // the unit's answer to the password
constexpr int kStatusTimeoutMs = 10'000;        // a status asked for with RequestStatus
constexpr int kRelayTimeoutMs = 10'000;         // the relay, for a driver with no user to wait for it
constexpr int kDownloadPageTimeoutMs = 100'000; // the next page of a download
constexpr int kUploadAnswerTimeoutMs = 20'000;  // the unit's answer to a page sent, or to the claim of edit mode

enum class TLoginAnswer {
    None,
    CanEdit,
    ViewOnly,
    WrongPassword,
    TooManyRemotes,
    TimedOut, // no answer but TooManyRemotes within kLoginTimeoutMs of the login's start
};

// What the unit's latest status means for a connected session, in the order the checks run.
enum class TStatusVerdict {
    NoNews,       // no status arrived since the last look
    NoAnswer,     // no status within kStatusTimeoutMs of RequestStatus (never without it)
    Offline,      // nothing at all arrived for too long
    NoUsbDrive,   // the unit has no valid USB drive
    Incompatible, // the image in the store has a format this program does not know
    OtherEditor,  // another remote has the unit in edit mode
    NeedDownload, // the store does not hold the unit's image, and the unit is free to be read
    Current,      // a fresh status, nothing to fetch
};

struct TDownloadStep {
    enum Kind {
        Waiting,
        Page,       // one more page is in; the next is asked for
        WrongPage,  // the unit sent another page than the one asked for
        Restarted,  // the markers differed: reading again from page 0
        Done,       // the image is in the store (and stored as the unit's last data, unless fileError)
        Incomplete, // the markers kept differing: what was read is in the store, but not as the unit's image
        TimedOut,   // no page for kDownloadPageTimeoutMs
    } kind = Waiting;
    int page = 0;      // the page just received
    QString fileError; // Done: storing the image as the unit's last data failed
    // Done: the history could not take the image (told once; the history's own text).
    QString historyError;
};

struct TUploadStep {
    enum Kind {
        Waiting,
        Reading,     // a page the change touches was read back from the unit (it was not vouched for)
        Page,        // a page was acknowledged; the next one went out
        Refused,     // the unit refused a page, sent another page than asked, or did not show the counter sent
        OtherEditor, // the unit's status names another remote as its editor: nothing was sent
        Stale,       // the unit's counter moved since its image was taken: nothing was sent
        Confirming,  // page 1023 was acknowledged; the unit's next status must show the counter sent
        Done,        // the unit holds the store's image (stored as its last data, unless fileError)
        TimedOut,    // no answer for kUploadAnswerTimeoutMs
    } kind = Waiting;
    int counter = 0;   // pages read back and acknowledged so far, this answer's included
    int count = 0;     // pages the upload reads back and sends, the two marker pages included
    QString fileError; // Done: storing the image as the unit's last data failed
    // Done: the history could not take the image (told once; the history's own text).
    QString historyError;
};

enum class TRepair { Ready, NoLastData, FileError };

// Runs a file action of the store: the file error's text in the program's language, or empty when it
// went well.
QString StoreTo(const std::function<void()>& fileAction);

} // namespace zel::session

class TZelSession : public QObject {
    Q_OBJECT
public:
    TZelSession(TOrvantaZELData& data, TRC& rc, QObject* parent = nullptr);

    TRC& RC() const { return FRC; }
    TOrvantaZELData& Data() const { return FData; }
    // Every image this session learns (a download done, an upload the unit confirmed) goes into the
    // history, if one is given; it must outlive the session.
    void SetHistory(zel::history::THistoryRecorder* history) { FHistory = history; }

    // --- Login ---
    // Drops answers left over from earlier requests, so a late answer is never taken for this one.
    void ForgetUnreadAnswers();
    void StartLocalLogin(const QString& ip, const QString& password);
    void StartCloudLogin(const QString& zelId, const QString& password);
    // The connection in use was refused outright: nothing listens there.
    bool ConnectionRefused() const;
    // The unit's answer to the password, read once; TimedOut once none came in time.
    zel::session::TLoginAnswer ReadLoginAnswer();
    // The ZEL ID the unit gave in its greeting (local connections).
    QString LocalUnitId() const;
    // After an accepted login: whatever the store kept from before is dropped, and only the unit's
    // stored last data may stand for its image (with the unit's counter). A file error's text, or
    // empty.
    QString TakeLastData();

    // --- Status ---
    // Asks the unit for its status, which CheckStatus then waits for (NoAnswer once it is late).
    // False when it could not be sent.
    bool RequestStatus();
    zel::session::TStatusVerdict CheckStatus();
    // The unit's last status said it is in edit mode (for anyone).
    bool UnitInEditMode() const;
    // The store holds the connected unit's current image, so it may be edited and sent.
    bool StoreHoldsUnitImage() const { return FImageSync.StoreHoldsUnitImage(); }
    const TUnitImageSync& ImageSync() const { return FImageSync; }

    // --- Download: pages 0 to 1023, one request at a time, into the store's staging buffer ---
    void StartDownload();
    // Takes the answer that arrived, if any, and asks for the next page.
    zel::session::TDownloadStep DownloadStep();
    int PageRequested() const { return FLastPageRequested; }

    // --- Upload: page 0, the pages of a range, page 1023 ---
    // Pages go only once the unit's status names this connection as its editor: when the last status
    // did not, edit mode is asked for first and the upload waits for the status that grants it. An
    // edit then reads back the pages of its range that this connection has not seen on the unit and
    // puts the user's changes onto what the unit holds, so that nothing another remote changed is
    // sent back over it; a replacement (ReplacingUnitImage) sends the store as it is. Of the range
    // only the pages the unit is known to hold differently go (see zel::session::UploadPages).
    // Page 0 goes first with the counter the store's image carries, page 1023 last. False when
    // nothing is under way: the store does not hold the unit's image, or nothing could be written.
    bool StartUpload(zel::PageRange range);
    zel::session::TUploadStep UploadStep();
    // Pages read back and acknowledged so far, of UploadPageCount().
    int UploadCounter() const { return FUploadProgress; }
    // Pages the upload under way reads back and sends, page 0 and page 1023 included.
    int UploadPageCount() const { return int(FReadBack.size() + FUploadPages.size()); }

    // --- Repair of an image an interrupted transfer left incomplete ---
    // The stored last data becomes the store's image, under a counter above the unit's, so that
    // every other remote fetches it; the store may then be sent whole.
    zel::session::TRepair PrepareResendLastData(QString& fileError);
    // The next upload replaces the unit's whole image with the store's (a restore, a repair, a
    // version of the history put back) instead of editing it; with KeepUnits the unit's own two
    // password digests go in place of the store's. origin is how the history records it.
    void ReplacingUnitImage(zel::TRestorePasswords passwords = zel::TRestorePasswords::FromImage,
                            zel::history::TOrigin origin = zel::history::TOrigin::Restored);
    // The session's copy of what the unit holds, every page seen in this connection; null otherwise.
    const zel::ZELDATA* VouchedUnitImage() const;
    // This connection is the unit's editor, as its latest status says.
    bool IsUnitEditor() const;

signals:
    // A packet of the unit was just handled: a step may have something to take.
    void unitPacketProcessed();

private:
    enum class TUploadPhase { Idle, Claiming, Reading, Sending, Confirming };

    bool SendStorePage(int page);
    bool beginReading();
    bool beginSending();
    zel::session::TUploadStep phaseStep();
    zel::session::TUploadStep ClaimStep();
    zel::session::TUploadStep ReadStep();
    zel::session::TUploadStep SendStep();
    zel::session::TUploadStep ConfirmUploadStep();
    zel::session::TUploadStep UploadStepOf(zel::session::TUploadStep::Kind kind) const;
    // The store's image is what the unit holds now (FImageSync is told the counter by the caller).
    void RememberUnitImage();
    // Puts a page read back from the unit into the copy, and the user's changes onto it in the store.
    void TakeReadBackPage(int page, const zel::Byte* unitPage);
    // Hands the store's image, which the unit now holds, to the history: its failure's text, told once.
    QString recordUnitImage(zel::history::TOrigin origin);

    TOrvantaZELData& FData;
    TRC& FRC;
    TUnitImageSync FImageSync;
    // What the unit holds, as last known; FImageSync says which pages of it are vouched for.
    std::unique_ptr<zel::ZELDATA> FUnitImage = std::make_unique<zel::ZELDATA>();
    zel::session::TExchangeWait FLoginWait;
    zel::session::TExchangeWait FStatusWait;
    zel::session::TExchangeWait FTransferWait; // the download's or the upload's
    int FLastPageRequested = 0;
    int FMarkerRestarts = 0;
    bool FDownloadDisturbed = false; // another remote edited while pages were read
    // The next upload replaces the unit's image (set by ReplacingUnitImage, taken by StartUpload).
    std::optional<zel::TRestorePasswords> FReplaceNext;
    std::optional<zel::TRestorePasswords> FReplacing;
    zel::history::TOrigin FReplaceOrigin = zel::history::TOrigin::Restored;
    zel::history::TOrigin FUploadOrigin = zel::history::TOrigin::Sent;
    zel::history::THistoryRecorder* FHistory = nullptr;
    // Where the unit was reached, for the history.
    QString FUnitAddress;
    QString FUnitCloudId;
    TUploadPhase FUploadPhase = TUploadPhase::Idle;
    zel::PageRange FRange{0, 0};
    QList<int> FReadBack;        // pages to read back before sending, in order
    QList<int> FUploadPages;     // pages to send, in order
    int FReadDone = 0;           // pages of FReadBack read so far
    int FUploadAcknowledged = 0; // also the index in FUploadPages of the page awaiting its answer
    int FUploadProgress = 0;
};
