#pragma once
// One session with a unit, below the screens: logging in, reading the unit's status, downloading
// its image page by page and uploading changed pages, each answer taken as it comes. The window's
// state machine and zelctl both drive it, so each rule of the exchange lives here once: what a
// login answer means, when the store must be refreshed, the page order of an upload, the marker
// check of a download. Time-outs stay with the driver (ticks for the window, wall time for
// zelctl); the offline test uses the program's clock.
//
// Qt Core and Network only. The facade and the store belong to the caller.

#include <QObject>
#include <QString>

class TOrvantaZELData;
class TRC;

namespace zel::session {

enum class TLoginAnswer { None, CanEdit, ViewOnly, WrongPassword, TooManyRemotes };

// What the unit's latest status means for a connected session, in the order the checks run.
enum class TStatusVerdict {
    NoNews,       // no status arrived since the last look
    Offline,      // nothing at all arrived for too long
    NoUsbDrive,   // the unit has no valid USB drive
    Incompatible, // the image in the store has a format this program does not know
    OtherEditor,  // another remote has the unit in edit mode
    NeedDownload, // the unit's change counter differs from the store's
    Current,      // a fresh status, nothing to do
};

struct TDownloadStep {
    enum Kind { Waiting, Page, WrongPage, Restarted, Done } kind = Waiting;
    int page = 0;        // the page just received (Page, Done)
    QString fileError;   // Done: the image is in the store, but storing it as the unit's last data failed
};

struct TUploadStep {
    enum Kind { Waiting, Page, Refused, Done } kind = Waiting;
    int counter = 0;     // pages of the range acknowledged before this answer
    int count = 0;       // pages of the range
    QString fileError;   // Done: the unit took it all, but storing it as its last data failed
};

// The unit reports its status at least this often while a session asks for it; beyond this many
// seconds of silence it is taken as gone.
constexpr int kOfflineAfterSeconds = 30;

} // namespace zel::session

class TZelSession : public QObject {
    Q_OBJECT
public:
    TZelSession(TOrvantaZELData& data, TRC& rc, QObject* parent = nullptr);

    TRC& RC() const { return FRC; }
    TOrvantaZELData& Data() const { return FData; }

    // --- Login ---
    // Drops answers left over from earlier requests, so a late answer is never taken for this one.
    void ForgetUnreadAnswers();
    void StartLocalLogin(const QString& ip, const QString& password);
    void StartCloudLogin(const QString& zelId, const QString& password);
    // The unit's answer to the password, read once.
    zel::session::TLoginAnswer ReadLoginAnswer();
    // The ZEL ID the unit gave in its greeting (local connections).
    QString LocalUnitId() const;

    // --- Status ---
    zel::session::TStatusVerdict CheckStatus();

    // --- Download: pages 0 to 1023, one request at a time, into the store's staging buffer ---
    void StartDownload();
    // Takes the answer that arrived, if any, and asks for the next page.
    zel::session::TDownloadStep DownloadStep();
    int PageRequested() const { return FLastPageRequested; }

    // --- Upload: page 0, the range startPage .. startPage + pageCount, page 1023 ---
    // Page 0 goes out now, with the counter the store's image carries.
    void StartUpload(int startPage, int pageCount);
    zel::session::TUploadStep UploadStep();

signals:
    // A packet of the unit was just handled: a step may have something to take.
    void unitPacketProcessed();

private:
    void SendStorePage(int page);

    TOrvantaZELData& FData;
    TRC& FRC;
    int FLastPageRequested = 0;
    int FLastPageSent = 0;
    int FUploadStart = 0;
    int FUploadCount = 0;
    int FUploadCounter = 0;
};
