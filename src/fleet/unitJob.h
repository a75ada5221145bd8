#pragma once
// One unit's work among many, asynchronous on the thread's event loop (the program's rule: no
// blocking, no threads): the unit's password, a connection (through the relay when it has no LAN
// address), the login, the status, then one action, and a result in the words and codes zelctl
// uses. A job never throws and never waits: each answer of the session moves it on, and a failure
// ends it with its reason while the jobs beside it go on (see TUnitFleet).
//
// Qt Core and Network only, below the screens.

#include "exchangeWait.h"
#include "knownUnits.h"
#include "passwordDigest.h"
#include "unitFailure.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QSettings;
class TOrvantaZELData;
class TRC;
class TZelSession;

namespace zel::history {
class THistoryRecorder;
}

namespace zel::fleet {

enum class TAction {
    Status,  // connect, log in, read the status: nothing else
    Backup,  // the unit's whole image into the history (and a backup file when a folder is given)
    SetTime, // the unit's clock to this computer's (or to TJobOrder::time)
    Off,     // the output switched off
    Play,    // a scene, by slot or name
};

struct TJobOrder {
    TAction action = TAction::Status;
    QString backupFolder;           // Backup: also write <folder>/<ZEL ID>.backup; empty: the history only
    bool keepUnitPasswords = false; // Backup: the file keeps the unit's password digests
    QString scene;                  // Play: a slot number or a scene's name
    QDateTime time;                 // SetTime: invalid for this computer's clock at the moment it is sent
};

// What the job learnt of the unit, filled as far as it got.
struct TUnitReport {
    bool online = false; // logged in and a status arrived
    QString zelId;
    bool canEdit = false;
    int changeCounter = -1;
    int runningScene = -1; // the executor's scene number; -1 off or unknown
    QString runningSceneName;
    qint64 clockOffsetSeconds = 0; // the unit's clock ahead of this computer's
    bool otherEditor = false;
    bool usbDrive = true;
    // The unit's change counter differs from its newest version in the history; empty when the
    // history has no version of it.
    std::optional<bool> changedSinceHistory;
    QString backupFile; // Backup: the file written
};

struct TJobResult {
    TExit code = TExit::Ok;
    QString message;   // why it failed; empty when it went through
    QStringList notes; // what went wrong on the side without stopping the work (a file not kept)
    TUnitReport report;
    bool Ok() const { return code == TExit::Ok; }
};

// What every job of a run shares; each pointer must outlive the jobs.
struct TJobContext {
    QString dataPath; // the data folder (its path ends with a separator)
    QSettings* settings = nullptr;
    TDefaultPasswords defaults;
    history::THistoryRecorder* history = nullptr; // every image learnt goes in; may be null
    TPasswordLookup passwords;
};

class TUnitJob : public QObject {
    Q_OBJECT
public:
    enum class TStage { Waiting, Password, Connecting, LoggingIn, Status, Working, Done };
    Q_ENUM(TStage)

    TUnitJob(TKnownUnit unit, TJobOrder order, const TJobContext& context, QObject* parent = nullptr);
    ~TUnitJob() override;

    const TKnownUnit& Unit() const { return FUnit; }
    TStage Stage() const { return FStage; }
    // Meaningful once finished() came.
    const TJobResult& Result() const { return FResult; }

    void Start();
    // Ends the work at once (the connection closes); finished() comes with the link lost.
    void Cancel();

signals:
    void stageChanged(zel::fleet::TUnitJob::TStage stage);
    // The connection is closed by now.
    void finished();

private:
    enum class TStep { None, Relay, Login, Status, Download, Confirm };

    void setStage(TStage stage);
    void passwordFound(std::optional<QString> password);
    void connectToUnit();
    // Runs whenever the session handled a packet, and now and then (waits run out between packets).
    void poll();
    void relayStep();
    void loginStep();
    void statusStep();
    void downloadStep();
    void confirmStep();
    void startAction();
    void imageReady();
    void sendAndConfirm(const std::function<bool()>& send, std::function<bool()> confirmed, TFailure failure);
    bool linkUp() const;
    void takeStatus();
    void fail(const TFailure& failure);
    void succeed();
    void finish();

    TKnownUnit FUnit;
    TJobOrder FOrder;
    TJobContext FContext;
    TUnitAddress FAddress;
    TStage FStage = TStage::Waiting;
    TStep FStep = TStep::None;
    TJobResult FResult;
    QString FPassword;
    std::unique_ptr<TOrvantaZELData> FData;
    std::unique_ptr<TRC> FRC;
    std::unique_ptr<TZelSession> FSession;
    QTimer FPoll;
    session::TExchangeWait FRelayWait;
    bool FLoggedIn = false;
    bool FFinishing = false;
    std::function<bool()> FConfirmed;
    TFailure FNotConfirmed;
    // The vault may answer after the job is gone.
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};

} // namespace zel::fleet
