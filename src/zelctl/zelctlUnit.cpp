#include "zelctlUnit.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "keychainVault.h"
#include "remoteSettings.h"
#include "zelSession.h"
#include "zelctlApp.h"
#include "zelctlOutput.h"
#include "zelctlPassword.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace zel;
using namespace zel::session;

namespace zelctl {

namespace {

// As long as the window waits for a login; a unit that answers nothing in this time is not there.
constexpr int kLoginTimeoutMs = 10000;
constexpr int kRelayTimeoutMs = 10000;
constexpr int kStatusTimeoutMs = 10000;
// A transfer goes on as long as pages keep coming; a unit silent this long between two has stopped.
constexpr int kPageTimeoutMs = 10000;
constexpr int kPollMs = 20;

} // namespace

TUnitLink::TUnitLink(TZelctl& ctl, TUnitAddress address) : FCtl(ctl), FAddress(std::move(address)) {}

TUnitLink::~TUnitLink() {
    // The facade's sockets go before the store they write into.
    FSession.reset();
    FRC.reset();
}

TRC& TUnitLink::RC() const { return *FRC; }

void TUnitLink::Connect() {
    if (FRC)
        return;
    FData = std::make_unique<TOrvantaZELData>(FCtl.DataPath(), FCtl.DefaultPasswords());
    FRC = std::make_unique<TRC>(*FData, TRemoteSettings::fromSettings(FCtl.Settings()));
    FSession = std::make_unique<TZelSession>(*FData, *FRC);
    Login();
    WaitForStatus();
}

bool TUnitLink::Await(const std::function<bool()>& done, int timeoutMs) {
    FSinceProgress.restart();
    if (done())
        return true;
    QEventLoop loop;
    bool finished = false;
    bool lost = false;
    const auto check = [&] {
        if (finished || lost)
            return;
        if (done())
            finished = true;
        else if (FLoggedIn && !LinkUp())
            lost = true;
        else if (FSinceProgress.elapsed() <= timeoutMs)
            return;
        loop.quit();
    };
    const QMetaObject::Connection onPacket =
        QObject::connect(FSession.get(), &TZelSession::unitPacketProcessed, &loop, check);
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    poll.start();
    loop.exec();
    QObject::disconnect(onPacket);
    if (lost)
        Fail(TExit::CannotConnect, QStringLiteral("the connection to the unit was lost"));
    return finished;
}

bool TUnitLink::LinkUp() const {
    if (!FAddress.host.isEmpty())
        return FRC->RCLocalClientRemote().IsConnected();
    return FRC->RCProxyClientRemote().Online();
}

// --- Login ---------------------------------------------------------------------------------------

void TUnitLink::Login() {
    auto password = [this](const QString& zelId) {
        TKeychainVault vault;
        return PasswordFor(zelId, FCtl.Settings(), vault);
    };
    TLoginAnswer answer = TLoginAnswer::None;
    const auto answered = [&] {
        answer = FSession->ReadLoginAnswer();
        return answer != TLoginAnswer::None;
    };
    if (!FAddress.host.isEmpty()) {
        // A local session has no use for the relay: no connection attempts leave this machine.
        FRC->RCProxyClientRemote().Close();
        FSession->StartLocalLogin(FAddress.host, password(QString()));
        bool refused = false;
        const bool gotAnswer = Await(
            [&] {
                refused = FSession->ConnectionRefused();
                return refused || answered();
            },
            kLoginTimeoutMs);
        if (refused)
            Fail(TExit::CannotConnect, QStringLiteral("nothing listens at %1 (connection refused)").arg(FAddress.host));
        if (!gotAnswer)
            Fail(TExit::CannotConnect, QStringLiteral("no unit answered at %1").arg(FAddress.host));
    } else {
        auto& relay = FRC->RCProxyClientRemote();
        const TRemoteSettings settings = TRemoteSettings::fromSettings(FCtl.Settings());
        const QString secret = password(FAddress.zelId);
        relay.Open();
        if (!Await([&] { return relay.Online(); }, kRelayTimeoutMs))
            Fail(TExit::CannotConnect,
                 QStringLiteral("cannot reach the relay at %1:%2").arg(settings.relayHost).arg(settings.relayPort));
        TakeUnitId(FAddress.zelId);
        FSession->StartCloudLogin(FAddress.zelId, secret);
        if (!Await(answered, kLoginTimeoutMs))
            Fail(TExit::CannotConnect,
                 QStringLiteral("unit %1 did not answer through the relay (not registered with it, or offline)")
                     .arg(FAddress.zelId));
    }
    if (answer == TLoginAnswer::WrongPassword)
        Fail(TExit::LoginRefused, QStringLiteral("login refused: wrong password"));
    if (answer == TLoginAnswer::TooManyRemotes)
        Fail(TExit::LoginRefused, QStringLiteral("login refused: too many remotes are connected to the unit"));
    FCanEdit = answer == TLoginAnswer::CanEdit;
    FLoggedIn = true;
    if (!FAddress.host.isEmpty())
        TakeUnitId(FSession->LocalUnitId());
    const QString fileError = FSession->TakeLastData();
    if (!fileError.isEmpty())
        Fail(TExit::FileError, fileError);
}

// The unit's files in the data folder are named after its ID.
void TUnitLink::TakeUnitId(const QString& zelId) {
    try {
        FData->SetZelID(zelId);
    } catch (const TFileError& e) {
        Fail(TExit::FileError, QString::fromStdString(e.what()));
    }
}

// --- Status --------------------------------------------------------------------------------------

void TUnitLink::WaitForStatus() {
    FSession->RC().RCCommandRouterRemote().GetIsStatusValid(); // only a status asked for from now on
    if (!FRC->HelloAndGetStatus())
        Fail(TExit::CannotConnect, QStringLiteral("the connection to the unit was lost"));
    TStatusVerdict verdict = TStatusVerdict::NoNews;
    if (!Await(
            [&] {
                verdict = FSession->CheckStatus();
                return verdict != TStatusVerdict::NoNews;
            },
            kStatusTimeoutMs))
        Fail(TExit::CannotConnect, QStringLiteral("the unit sent no status"));
    TakeVerdict(verdict);
}

void TUnitLink::TakeVerdict(TStatusVerdict verdict) {
    if (verdict == TStatusVerdict::Offline)
        Fail(TExit::CannotConnect, QStringLiteral("the unit went offline"));
    FNoUsbDrive = verdict == TStatusVerdict::NoUsbDrive;
    FOtherEditor = verdict == TStatusVerdict::OtherEditor;
}

void TUnitLink::RefreshStatus() { WaitForStatus(); }

bool TUnitLink::StatusUsbDrive() const { return !FNoUsbDrive; }

bool TUnitLink::StatusEditMode() const { return FRC->RCCommandRouterRemote().ZELMode != 0; }

int TUnitLink::StatusChangeCounter() const { return FRC->RCCommandRouterRemote().ZELBaseVersion; }

// --- The image -----------------------------------------------------------------------------------

void TUnitLink::FailIfUnusable() {
    if (FNoUsbDrive)
        Fail(TExit::UnitRefused, QStringLiteral("the unit has no valid USB drive connected"));
}

const ZELDATA& TUnitLink::ImageBeforeRestore() {
    FailIfUnusable();
    if (FOtherEditor)
        Fail(TExit::UnitRefused, QStringLiteral("another remote is editing the unit"));
    if (FSession->StoreHoldsUnitImage() || (FSession->ImageSync().DownloadNeeded() && Download()))
        return CurrentImage();
    // What an interrupted transfer left cannot be read whole; replacing it whole is the repair.
    PrintNote(QStringLiteral("the unit's configuration is incomplete (an earlier transfer was interrupted); the "
                             "restore replaces it whole"));
    FSession->ReplacingUnitImage();
    return FData->Data;
}

const ZELDATA& TUnitLink::CurrentImage() {
    FailIfUnusable();
    if (!FSession->StoreHoldsUnitImage()) {
        // As the window does: the image of a unit another remote is changing is read once it is done.
        if (FOtherEditor)
            Fail(TExit::UnitRefused, QStringLiteral("another remote is editing the unit; try again when it is done"));
        if (!FSession->ImageSync().DownloadNeeded())
            Fail(TExit::UnitRefused, QStringLiteral("the unit's configuration is incomplete: an earlier transfer was "
                                                    "interrupted (restore a backup to repair it)"));
        if (!Download())
            Fail(TExit::UnitRefused, QStringLiteral("the unit's configuration is incomplete: an earlier transfer "
                                                    "was interrupted (restore a backup to repair it)"));
    }
    if (FData->Data.ZELBegin.ZELVersion != 0)
        Fail(TExit::UnitRefused, QStringLiteral("the unit's configuration has a format this program does not know "
                                                "(version %1)")
                                     .arg(FData->Data.ZELBegin.ZELVersion));
    return FData->Data;
}

bool TUnitLink::Download() {
    TProgressBar bar(QStringLiteral("download"), kPageCount);
    TDownloadStep last;
    FSession->StartDownload();
    const bool done = Await(
        [&] {
            const TDownloadStep step = FSession->DownloadStep();
            if (step.kind == TDownloadStep::Waiting)
                return false;
            last = step;
            FSinceProgress.restart();
            bar.Update(step.page + 1);
            return step.kind == TDownloadStep::Done || step.kind == TDownloadStep::WrongPage ||
                   step.kind == TDownloadStep::Incomplete;
        },
        kPageTimeoutMs);
    bar.Finish();
    if (!done)
        Fail(TExit::CannotConnect, QStringLiteral("the unit stopped answering during the download (page %1 of %2)")
                                       .arg(FSession->PageRequested())
                                       .arg(kPageCount));
    if (last.kind == TDownloadStep::WrongPage)
        Fail(TExit::CannotConnect, QStringLiteral("the unit sent page %1 when page %2 was asked for")
                                       .arg(last.page)
                                       .arg(FSession->PageRequested()));
    if (last.kind == TDownloadStep::Incomplete)
        return false;
    if (!last.fileError.isEmpty())
        PrintNote(QStringLiteral("the image was read but not kept as the unit's last data: ") + last.fileError);
    return true;
}

void TUnitLink::Upload(int startPage, int pageCount) {
    TUploadStep last;
    if (!FSession->StartUpload(startPage, pageCount))
        Fail(TExit::CannotConnect, QStringLiteral("the connection to the unit was lost"));
    // Only the pages that differ from the unit's image go: the bar counts those.
    TProgressBar bar(QStringLiteral("upload"), FSession->UploadPageCount());
    const bool done = Await(
        [&] {
            const TUploadStep step = FSession->UploadStep();
            if (step.kind == TUploadStep::Waiting)
                return false;
            last = step;
            FSinceProgress.restart();
            bar.Update(FSession->UploadCounter());
            return step.kind == TUploadStep::Refused || step.kind == TUploadStep::Done;
        },
        kPageTimeoutMs);
    bar.Finish();
    if (!done)
        Fail(TExit::CannotConnect, QStringLiteral("the unit stopped answering during the upload"));
    if (last.kind == TUploadStep::Refused)
        Fail(TExit::UnitRefused, QStringLiteral("the unit refused the change (after %1 of %2 pages)")
                                     .arg(FSession->UploadCounter())
                                     .arg(last.count));
    if (!last.fileError.isEmpty())
        PrintNote(QStringLiteral("the unit took the image, but it was not kept as its last data: ") + last.fileError);
}

void TUnitLink::Restore(const ZELDATA& image) {
    if (!FCanEdit)
        Fail(TExit::UnitRefused,
             QStringLiteral("this password may only run scenes; a restore needs the administrator password"));
    ImageBeforeRestore(); // pages are only ever sent over the unit's current image, or to repair it whole
    try {
        FData->LoadImageAndIncreaseVersion(image);
    } catch (const TFileError& e) {
        Fail(TExit::FileError, QString::fromStdString(e.what()));
    }
    if (!FRC->StartEdit())
        Fail(TExit::CannotConnect, QStringLiteral("the connection to the unit was lost"));
    Upload(1, kPageCount);
    // Seen through, so the unit is free for other remotes before this program goes away.
    SendAndConfirm([this] { return FRC->EndEdit(); }, [this] { return !StatusEditMode(); },
                   QStringLiteral("the unit took the configuration but did not leave edit mode"));
}

void TUnitLink::SendAndConfirm(const std::function<bool()>& send, const std::function<bool()>& confirmed,
                               const QString& whatFailed) {
    FRC->RCCommandRouterRemote().GetIsStatusValid();
    if (!send() || !FRC->HelloAndGetStatus())
        Fail(TExit::CannotConnect, QStringLiteral("the connection to the unit was lost"));
    const bool ok = Await(
        [&] {
            const TStatusVerdict verdict = FSession->CheckStatus();
            if (verdict == TStatusVerdict::NoNews)
                return false;
            TakeVerdict(verdict);
            return confirmed();
        },
        kStatusTimeoutMs);
    if (!ok)
        Fail(TExit::UnitRefused, whatFailed);
}

} // namespace zelctl
