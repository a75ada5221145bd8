/*
 * Drives one unit through a step machine on the event loop. Start looks up the password, then
 * connectToUnit builds the TOrvantaZELData, TRC and TZelSession. poll, fired every 20 ms and on
 * each processed packet, dispatches on FStep through the relay, login, status, download and
 * confirm steps. startAction picks the work for the order's action. Every path ends in fail or
 * succeed, which fill FResult once and queue the teardown that emits finished.
 */
#include "unitJob.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "designedText.h"
#include "fileWriting.h"
#include "historyRecorder.h"
#include "remoteSettings.h"
#include "unitCommands.h"
#include "zelSession.h"

#include <QDir>

using namespace zel::session;

namespace zel::fleet {

namespace {

// How often a job looks again without a packet: the session's time-outs run out between packets.
constexpr int kPollMs = 20;
// A secret store that does not answer (no desktop session, a prompt nobody sees) must not hold the
// run up for long.
constexpr int kPasswordWaitMs = 5000;

} // namespace

TUnitJob::TUnitJob(TKnownUnit unit, TJobOrder order, const TJobContext& context, QObject* parent)
    : QObject(parent), FUnit(std::move(unit)), FOrder(std::move(order)), FContext(context), FAddress(FUnit.Reach()) {
    FResult.report.zelId = FUnit.zelId;
    FPoll.setInterval(kPollMs);
    connect(&FPoll, &QTimer::timeout, this, &TUnitJob::poll);
}

TUnitJob::~TUnitJob() {
    // The facade's sockets go before the store they write into.
    FSession.reset();
    FRC.reset();
}

void TUnitJob::setStage(TStage stage) {
    if (FStage == stage)
        return;
    FStage = stage;
    emit stageChanged(stage);
}

void TUnitJob::Start() {
    if (FStage != TStage::Waiting)
        return;
    setStage(TStage::Password);
    // Without a lookup there is no password, so the job fails with NoPassword.
    if (!FContext.passwords) {
        passwordFound(std::nullopt);
        return;
    }
    std::weak_ptr<int> alive = FAlive;
    // The timer is always armed. Whichever of it and the vault answers first while the stage is
    // still Password decides; the other finds the stage moved on.
    QTimer::singleShot(kPasswordWaitMs, this, [this] { passwordFound(std::nullopt); });
    // The weak pointer expires with the job's FAlive, which tells the callback whether the job
    // still exists when the vault answers.
    FContext.passwords(FUnit, [this, alive](std::optional<QString> password) {
        if (alive.expired() || FStage != TStage::Password)
            return;
        // The vault may answer inside Fetch: the job goes on from the event loop either way.
        QMetaObject::invokeMethod(
            this, [this, password = std::move(password)] { passwordFound(password); }, Qt::QueuedConnection);
    });
}

void TUnitJob::Cancel() {
    // A job that is already ending keeps its first outcome.
    if (FStage == TStage::Done || FFinishing)
        return;
    fail(failures::LinkLost());
}

void TUnitJob::passwordFound(std::optional<QString> password) {
    if (FStage != TStage::Password)
        return;
    if (!password) {
        fail(failures::NoPassword());
        return;
    }
    FPassword = *password;
    connectToUnit();
}

void TUnitJob::connectToUnit() {
    setStage(TStage::Connecting);
    TRemoteSettings settings =
        FContext.settings ? TRemoteSettings::fromSettings(*FContext.settings) : TRemoteSettings();
    // A LAN job has no use for the relay: no connection attempts leave this machine.
    settings.relayOnStart = false;
    // Built in this order because the TRC takes the data, and the session takes both, by
    // reference.
    FData = std::make_unique<TOrvantaZELData>(FContext.dataPath, FContext.defaults);
    FRC = std::make_unique<TRC>(*FData, settings);
    FSession = std::make_unique<TZelSession>(*FData, *FRC);
    FSession->SetHistory(FContext.history);
    connect(FSession.get(), &TZelSession::unitPacketProcessed, this, &TUnitJob::poll);
    FPoll.start();
    // On the LAN path the relay is closed and login starts at once. The relay path opens the
    // proxy, and relayStep waits for it to come online.
    if (!FAddress.host.isEmpty()) {
        FRC->RCProxyClientRemote().Close();
        setStage(TStage::LoggingIn);
        FStep = TStep::Login;
        FSession->StartLocalLogin(FAddress.host, FPassword);
        return;
    }
    FRC->RCProxyClientRemote().Open();
    FRelayWait.Start(kRelayTimeoutMs);
    FStep = TStep::Relay;
    poll();
}

bool TUnitJob::linkUp() const {
    if (!FAddress.host.isEmpty())
        return FRC->RCLocalClientRemote().IsConnected();
    return FRC->RCProxyClientRemote().Online();
}

void TUnitJob::poll() {
    if (FFinishing || !FSession)
        return;
    // Once logged in, a dropped link fails the job whatever its step. Before login, only the steps
    // themselves detect failure.
    if (FLoggedIn && !linkUp()) {
        fail(failures::LinkLost());
        return;
    }
    switch (FStep) {
    case TStep::None: break;
    case TStep::Relay: relayStep(); break;
    case TStep::Login: loginStep(); break;
    case TStep::Status: statusStep(); break;
    case TStep::Download: downloadStep(); break;
    case TStep::Confirm: confirmStep(); break;
    }
}

void TUnitJob::relayStep() {
    auto& relay = FRC->RCProxyClientRemote();
    if (!relay.Online()) {
        // The step waits until the relay is online and fails only after kRelayTimeoutMs. The
        // settings are read again just for the host and port in the message.
        if (FRelayWait.RanOut()) {
            const TRemoteSettings settings =
                FContext.settings ? TRemoteSettings::fromSettings(*FContext.settings) : TRemoteSettings();
            fail(failures::RelayUnreachable(settings.relayHost, settings.relayPort));
        }
        return;
    }
    FRelayWait.Stop();
    try {
        // SetZelID may raise TFileError, which is turned into a FileError result instead of
        // escaping into the event loop.
        FData->SetZelID(FAddress.zelId);
    } catch (const TFileError& e) {
        fail({TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst)});
        return;
    }
    setStage(TStage::LoggingIn);
    FStep = TStep::Login;
    FSession->StartCloudLogin(FAddress.zelId, FPassword);
}

void TUnitJob::loginStep() {
    // A refused connection is detected only on the LAN path, and it fails before any login answer
    // arrives.
    if (!FAddress.host.isEmpty() && FSession->ConnectionRefused()) {
        fail(failures::NothingListens(FAddress.host));
        return;
    }
    const TLoginAnswer answer = FSession->ReadLoginAnswer();
    if (answer == TLoginAnswer::None)
        return;
    if (const std::optional<TFailure> failure = failures::OfLoginAnswer(answer, FAddress)) {
        fail(*failure);
        return;
    }
    FResult.report.canEdit = answer == TLoginAnswer::CanEdit;
    FLoggedIn = true;
    try {
        // A LAN unit's ZEL ID is known only now, from its login; a relay unit's ID was set in
        // relayStep.
        if (!FAddress.host.isEmpty())
            FData->SetZelID(FSession->LocalUnitId());
    } catch (const TFileError& e) {
        fail({TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst)});
        return;
    }
    FResult.report.zelId = FData->ZelID();
    // A non-empty text from TakeLastData is a file error and ends the job.
    if (const QString fileError = FSession->TakeLastData(); !fileError.isEmpty()) {
        fail({TExit::FileError, fileError});
        return;
    }
    setStage(TStage::Status);
    if (!FSession->RequestStatus()) {
        fail(failures::LinkLost());
        return;
    }
    FStep = TStep::Status;
}

void TUnitJob::statusStep() {
    const TStatusVerdict verdict = FSession->CheckStatus();
    if (verdict == TStatusVerdict::NoNews)
        return;
    if (const std::optional<TFailure> failure = failures::OfStatusVerdict(verdict)) {
        fail(*failure);
        return;
    }
    // Only the NoUsbDrive verdict clears usbDrive. This flag and otherEditor feed PlanImageRead in
    // startAction.
    FResult.report.usbDrive = verdict != TStatusVerdict::NoUsbDrive;
    FResult.report.otherEditor = verdict == TStatusVerdict::OtherEditor;
    takeStatus();
    startAction();
}

// What the status tells of the unit: its counter against the history's newest version, its scene,
// its clock.
void TUnitJob::takeStatus() {
    TUnitReport& report = FResult.report;
    report.online = true;
    report.changeCounter = FRC->RCCommandRouterRemote().ZELBaseVersion;
    report.runningScene = FData->ExecutorSlot() == kSceneOff ? -1 : FData->ExecutorSlot();
    // The stored copy answers for the scene's name when it carries the unit's counter.
    if (FSession->StoreHoldsUnitImage())
        report.runningSceneName = RunningSceneName(FData->Data, FData->ExecutorSlot());
    report.clockOffsetSeconds = ClockOffsetSeconds(*FData);
    // The comparison ignores case. A unit added by its address has an empty zelId, so it never
    // counts as the same unit, and its history is looked up by the ID it just reported.
    const bool sameUnit = FUnit.zelId.compare(report.zelId, Qt::CaseInsensitive) == 0;
    int last = sameUnit ? FUnit.lastChangeCounter.value_or(-1) : -1;
    if (!sameUnit && FContext.history) {
        // A unit added by its address: its history is known only now that it gave its ID.
        const QList<history::TVersionEntry> versions = FContext.history->Store().Versions(report.zelId);
        if (!versions.isEmpty())
            last = versions.first().changeCounter;
    }
    // Example: a history counter of 41 and a unit counter of 42 give changedSinceHistory true.
    // With no history (last is -1) the field keeps its value.
    if (last >= 0)
        report.changedSinceHistory = last != report.changeCounter;
}

void TUnitJob::startAction() {
    setStage(TStage::Working);
    switch (FOrder.action) {
    case TAction::Status: succeed(); return;
    case TAction::Off:
        sendAndConfirm([this] { return FRC->ChangeScene(kSceneOff); },
                       [this] { return FData->ExecutorSlot() == kSceneOff; }, failures::OutputNotOff());
        return;
    case TAction::SetTime: {
        // The time is fixed once, so the send and the check compare the same value.
        const QDateTime time = FOrder.time.isValid() ? FOrder.time : QDateTime::currentDateTime();
        sendAndConfirm([this, time] { return SendClock(*FRC, time); },
                       [this, time] { return ClockShows(*FData, time); }, failures::ClockNotAccepted());
        return;
    }
    case TAction::Play:
        // The stored copy with the unit's counter holds the scenes' names, as the scene list shows them.
        if (FSession->StoreHoldsUnitImage() && !CheckImageFormat(FData->Data)) {
            imageReady();
            return;
        }
        break;
    case TAction::Backup: break;
    }
    // usbDrive is inverted because the plan takes whether the drive is missing.
    const TReadPlan plan = PlanImageRead(*FSession, !FResult.report.usbDrive, FResult.report.otherEditor);
    if (plan.failure) {
        fail(*plan.failure);
        return;
    }
    if (!plan.download) {
        imageReady();
        return;
    }
    FStep = TStep::Download;
    FSession->StartDownload();
}

void TUnitJob::downloadStep() {
    const TDownloadStep step = FSession->DownloadStep();
    if (!DownloadEnded(step))
        return;
    if (const std::optional<TFailure> failure = failures::OfDownloadStep(step, FSession->PageRequested())) {
        fail(*failure);
        return;
    }
    // Incomplete yields no failure from OfDownloadStep, so it is handled here.
    if (step.kind == TDownloadStep::Incomplete) {
        fail(failures::ImageIncomplete());
        return;
    }
    // Errors in storing the image or recording it in the history are only notes: the image was
    // read, so the job goes on.
    if (!step.fileError.isEmpty())
        FResult.notes.append(zelr::Tr("a imagem foi lida mas não guardada como os últimos dados do ZEL: ") +
                             step.fileError);
    if (!step.historyError.isEmpty())
        FResult.notes.append(step.historyError);
    FStep = TStep::None;
    imageReady();
}

void TUnitJob::imageReady() {
    // Checked here because a downloaded or vouched image reaches this point without a format
    // check.
    if (const std::optional<TFailure> failure = CheckImageFormat(FData->Data)) {
        fail(*failure);
        return;
    }
    if (FOrder.action == TAction::Play) {
        const std::variant<int, TFailure> slot = FindScene(FData->Data, FOrder.scene);
        if (const TFailure* failure = std::get_if<TFailure>(&slot)) {
            fail(*failure);
            return;
        }
        // The slot found indexes the table. The command and the check use the scene's Id, while
        // the failure names the slot.
        const Byte id = FData->Data.ZELScenes[std::get<int>(slot)].Id; // the scene list sends the scene's number
        sendAndConfirm([this, id] { return FRC->ChangeScene(id); }, [this, id] { return FData->ExecutorSlot() == id; },
                       failures::SceneNotStarted(std::get<int>(slot)));
        return;
    }
    // A backup: the download put the image into the history; a file too when asked.
    if (!FOrder.backupFolder.isEmpty()) {
        // The file takes the ZEL ID plus .backup inside the chosen folder, so each unit's backup
        // has its own name.
        const QString file = QDir(FOrder.backupFolder).filePath(FData->ZelID() + QStringLiteral(".backup"));
        try {
            const QByteArray bytes = BackupBytes(FData->Data, FContext.defaults, FOrder.keepUnitPasswords);
            WriteWholeFile(file, bytes.constData(), bytes.size());
        } catch (const TFileError& e) {
            fail({TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst)});
            return;
        }
        FResult.report.backupFile = file;
    }
    // The history now holds the unit's image as its newest version.
    FResult.report.changedSinceHistory = false;
    succeed();
}

void TUnitJob::sendAndConfirm(const std::function<bool()>& send, std::function<bool()> confirmed, TFailure failure) {
    FRC->RCCommandRouterRemote().TakeNewStatus();
    // A failure to send either the command or the status request counts as the link lost.
    if (!send() || !FSession->RequestStatus()) {
        fail(failures::LinkLost());
        return;
    }
    // The check and its failure are kept for confirmStep, which runs on later polls.
    FConfirmed = std::move(confirmed);
    FNotConfirmed = std::move(failure);
    FStep = TStep::Confirm;
}

void TUnitJob::confirmStep() {
    const TStatusVerdict verdict = FSession->CheckStatus();
    if (verdict == TStatusVerdict::NoNews)
        return;
    // NoAnswer is tested before OfStatusVerdict, so here a missing status reads as the unit not
    // carrying out the command rather than as no connection.
    if (verdict == TStatusVerdict::NoAnswer) {
        fail(FNotConfirmed);
        return;
    }
    if (const std::optional<TFailure> failure = failures::OfStatusVerdict(verdict)) {
        fail(*failure);
        return;
    }
    if (!FConfirmed())
        return; // a status from before the command: the next one tells
    // takeStatus runs again so the report shows the state after the command, such as the new scene
    // or clock offset.
    takeStatus();
    succeed();
}

void TUnitJob::fail(const TFailure& failure) {
    if (FFinishing)
        return;
    FResult.code = failure.code;
    FResult.message = failure.message;
    finish();
}

void TUnitJob::succeed() {
    if (FFinishing)
        return;
    FResult.code = TExit::Ok;
    FResult.message.clear();
    finish();
}

// The session may be inside its own signal: it goes from the event loop, and finished() only once
// the connection is closed, so the next job of a bounded run never finds it still open.
void TUnitJob::finish() {
    FFinishing = true;
    FStep = TStep::None;
    FPoll.stop();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Released in dependency order: the session first, then the TRC, then the data both
            // refer to.
            FSession.reset();
            FRC.reset();
            FData.reset();
            // Done is set before finished, so the fleet's Summary, which counts only Done jobs,
            // includes this one.
            setStage(TStage::Done);
            emit finished();
        },
        Qt::QueuedConnection);
}

} // namespace zel::fleet
