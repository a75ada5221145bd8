/*
 * Drives one unit connection on the session core. Connect builds the data store, the RC facade and
 * the session in that order, logs in locally or through the relay, and waits for a first status.
 * Every wait goes through Await, which runs a local event loop that checks its condition after
 * each processed packet and every kPollMs, and fails when the link drops after login. Reading the
 * image may download it. Restore loads a new image, uploads every page, then confirms through
 * SendAndConfirm that the unit left edit mode. Each failure goes through Fail with its exit code.
 */
#include "zelctlUnit.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "designedText.h"
#include "fileWriting.h"
#include "keychainVault.h"
#include "remoteSettings.h"
#include "zelSession.h"
#include "zelctlApp.h"
#include "zelctlOutput.h"
#include "zelctlPassword.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

using namespace zel;
using namespace zel::session;
using namespace zel::fleet;

namespace zelctl {

namespace {

// How often a wait looks again without a packet: the session's time-outs run out between packets.
constexpr int kPollMs = 20;

} // namespace

TUnitLink::TUnitLink(TZelctl& ctl, TUnitAddress address) : FCtl(ctl), FAddress(std::move(address)) {}

TUnitLink::~TUnitLink() {
    // The facade's sockets go before the store they write into.
    FSession.reset();
    FRC.reset();
}

TRC& TUnitLink::RC() const { return *FRC; }

// A second Connect does nothing once FRC exists. The session is built on both the store and the
// facade, so it comes after them, and its history is set before Login and WaitForStatus use it.
void TUnitLink::Connect() {
    if (FRC)
        return;
    FData = std::make_unique<TOrvantaZELData>(FCtl.DataPath(), FCtl.DefaultPasswords());
    FRC = std::make_unique<TRC>(*FData, TRemoteSettings::fromSettings(FCtl.Settings()));
    FSession = std::make_unique<TZelSession>(*FData, *FRC);
    FSession->SetHistory(&FCtl.History());
    Login();
    WaitForStatus();
}

void TUnitLink::Await(const std::function<bool()>& done) {
    // A condition already true returns without entering the loop.
    if (done())
        return;
    QEventLoop loop;
    bool finished = false;
    bool lost = false;
    // check quits the loop only on success or loss. Loss is judged only once FLoggedIn is set, so
    // the login's own waits end through their conditions and the session's time-outs.
    const auto check = [&] {
        if (finished || lost)
            return;
        if (done())
            finished = true;
        else if (FLoggedIn && !LinkUp())
            lost = true;
        else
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
        Fail(failures::LinkLost());
}

// A host address means a local connection, judged by the local client; otherwise the relay's
// online state decides.
bool TUnitLink::LinkUp() const {
    if (!FAddress.host.isEmpty())
        return FRC->RCLocalClientRemote().IsConnected();
    return FRC->RCProxyClientRemote().Online();
}

// --- Login ---------------------------------------------------------------------------------------

void TUnitLink::Login() {
    // Each call makes a fresh vault. The local path passes an empty ZEL ID, so only the variable
    // or the prompt can supply its password.
    auto password = [this](const QString& zelId) {
        TKeychainVault vault;
        return PasswordFor(zelId, FCtl.Settings(), vault);
    };
    TLoginAnswer answer = TLoginAnswer::None;
    // As a side effect, answered stores the session's answer in answer, which OfLoginAnswer judges
    // after the waits.
    const auto answered = [&] {
        answer = FSession->ReadLoginAnswer();
        return answer != TLoginAnswer::None;
    };
    // Every wait's length is the session's. The wait for the relay is run here: the window has none,
    // its user waits on the relay's page as long as it takes.
    if (!FAddress.host.isEmpty()) {
        // A local session has no use for the relay: no connection attempts leave this machine.
        FRC->RCProxyClientRemote().Close();
        FSession->StartLocalLogin(FAddress.host, password(QString()));
        bool refused = false;
        // A refused connection ends the wait with answer still None, and then fails as nothing
        // listening on the host.
        Await([&] {
            refused = FSession->ConnectionRefused();
            return refused || answered();
        });
        if (refused)
            Fail(failures::NothingListens(FAddress.host));
    } else {
        auto& relay = FRC->RCProxyClientRemote();
        const TRemoteSettings settings = TRemoteSettings::fromSettings(FCtl.Settings());
        // The password is obtained before the relay is opened and its time-out starts, so a prompt
        // does not eat into that wait.
        const QString secret = password(FAddress.zelId);
        relay.Open();
        TExchangeWait relayWait;
        relayWait.Start(kRelayTimeoutMs);
        // The relay wait gets its own time-out from TExchangeWait, since Await has none.
        Await([&] { return relay.Online() || relayWait.RanOut(); });
        if (!relay.Online())
            Fail(failures::RelayUnreachable(settings.relayHost, settings.relayPort));
        // The cloud ID is known before login; the local unit's ID is taken only after login, from
        // the session.
        TakeUnitId(FAddress.zelId);
        FSession->StartCloudLogin(FAddress.zelId, secret);
        Await(answered);
    }
    if (const std::optional<TFailure> failure = failures::OfLoginAnswer(answer, FAddress))
        Fail(*failure);
    // An answer that passed OfLoginAnswer but is not CanEdit leaves the link read-only, which
    // Restore refuses.
    FCanEdit = answer == TLoginAnswer::CanEdit;
    // From here on, Await treats a dropped link as a failure.
    FLoggedIn = true;
    if (!FAddress.host.isEmpty())
        TakeUnitId(FSession->LocalUnitId());
    // TakeLastData returns an error text; an empty text means no error.
    const QString fileError = FSession->TakeLastData();
    if (!fileError.isEmpty())
        Fail(TExit::FileError, fileError);
}

// The unit's files in the data folder are named after its ID.
void TUnitLink::TakeUnitId(const QString& zelId) {
    try {
        FData->SetZelID(zelId);
    } catch (const TFileError& e) {
        Fail(TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst));
    }
}

// --- Status --------------------------------------------------------------------------------------

void TUnitLink::WaitForStatus() {
    // A status request that cannot be sent counts as a lost link.
    if (!FSession->RequestStatus())
        Fail(failures::LinkLost());
    TStatusVerdict verdict = TStatusVerdict::NoNews;
    Await([&] {
        verdict = FSession->CheckStatus();
        return verdict != TStatusVerdict::NoNews;
    });
    // NoAnswer fails here. Every other verdict goes to TakeVerdict, which fails on Offline and
    // records the USB drive and other-editor flags.
    if (verdict == TStatusVerdict::NoAnswer)
        Fail(*failures::OfStatusVerdict(verdict));
    TakeVerdict(verdict);
}

void TUnitLink::TakeVerdict(TStatusVerdict verdict) {
    if (verdict == TStatusVerdict::Offline)
        Fail(*failures::OfStatusVerdict(verdict));
    // Each verdict sets both flags afresh, so only the latest status counts.
    FNoUsbDrive = verdict == TStatusVerdict::NoUsbDrive;
    FOtherEditor = verdict == TStatusVerdict::OtherEditor;
}

void TUnitLink::RefreshStatus() { WaitForStatus(); }

bool TUnitLink::StatusUsbDrive() const { return !FNoUsbDrive; }

// A nonzero ZELMode in the last status is read as edit mode.
bool TUnitLink::StatusEditMode() const { return FRC->RCCommandRouterRemote().ZELMode != 0; }

int TUnitLink::StatusChangeCounter() const { return FRC->RCCommandRouterRemote().ZELBaseVersion; }

// --- The image -----------------------------------------------------------------------------------

void TUnitLink::FailIfUnusable() {
    if (FNoUsbDrive)
        Fail(failures::NoUsbDrive());
}

const ZELDATA& TUnitLink::ImageBeforeRestore() {
    // The result is cached: after the first call, later calls return the same image with no checks
    // at all.
    if (FRestoreBase)
        return *FRestoreBase;
    FailIfUnusable();
    if (FOtherEditor)
        Fail(TExit::UnitRefused, zelr::Tr("outro controle remoto está editando o ZEL"));
    // The image is readable when the session vouches for it, the store holds it, or a download is
    // called for. The second VouchedUnitImage test skips the download when the image is already
    // vouched for.
    const bool readable =
        FSession->VouchedUnitImage() || FSession->StoreHoldsUnitImage() || FSession->ImageSync().DownloadNeeded();
    if (readable && (FSession->VouchedUnitImage() || Download())) {
        // Only format version 0 is taken as it is. Any other version is noted and the image is
        // replaced whole, like an incomplete one.
        if (FData->Data.ZELBegin.ZELVersion == 0)
            return *(FRestoreBase = FSession->VouchedUnitImage());
        PrintNote(zelr::Tr("a configuração do ZEL tem um formato que este programa não conhece (versão %1); o restore "
                           "a substitui inteira")
                      .arg(FData->Data.ZELBegin.ZELVersion));
    } else {
        // What an interrupted transfer left cannot be read whole; replacing it whole is the repair.
        PrintNote(zelr::Tr("a configuração do ZEL está incompleta (uma transferência anterior foi interrompida); o "
                           "restore a substitui inteira"));
    }
    // From here the store's own data is the base, and the session is told the unit's image is
    // being replaced whole.
    FSession->ReplacingUnitImage();
    FRestoreBase = &FData->Data;
    return FData->Data;
}

const ZELDATA& TUnitLink::CurrentImage() {
    // PlanImageRead decides, from the session and the last status flags, whether to fail, to
    // download, or to use the store as it stands.
    const TReadPlan plan = PlanImageRead(*FSession, FNoUsbDrive, FOtherEditor);
    if (plan.failure)
        Fail(*plan.failure);
    if (plan.download && !Download())
        Fail(failures::ImageIncomplete());
    if (const std::optional<TFailure> failure = CheckImageFormat(FData->Data))
        Fail(*failure);
    return FData->Data;
}

bool TUnitLink::Download() {
    // step.page is zero-based, so the bar counts from 1 up to kPageCount.
    TProgressBar bar(QStringLiteral("download"), kPageCount);
    TDownloadStep last;
    FSession->StartDownload();
    Await([&] {
        const TDownloadStep step = FSession->DownloadStep();
        if (step.kind == TDownloadStep::Waiting)
            return false;
        last = step;
        // A time-out step carries no page to show.
        if (step.kind != TDownloadStep::TimedOut)
            bar.Update(step.page + 1);
        return DownloadEnded(step);
    });
    bar.Finish();
    // The last step and the page requested decide any failure. An Incomplete step is not a failure
    // here but a false return.
    if (const std::optional<TFailure> failure = failures::OfDownloadStep(last, FSession->PageRequested()))
        Fail(*failure);
    if (last.kind == TDownloadStep::Incomplete)
        return false;
    // A failed save of the image read only gives a note; the image in the store is still used.
    if (!last.fileError.isEmpty())
        PrintNote(zelr::Tr("a imagem foi lida mas não guardada como os últimos dados do ZEL: ") + last.fileError);
    if (!last.historyError.isEmpty())
        PrintNote(last.historyError);
    return true;
}

void TUnitLink::Upload(zel::PageRange pages) {
    TUploadStep last;
    if (!FSession->StartUpload(pages))
        Fail(failures::LinkLost());
    // Only the pages read back and those that differ from the unit's image count: the total is known
    // once the pages to read back are in.
    TProgressBar bar(QStringLiteral("upload"), FSession->UploadPageCount());
    Await([&] {
        const TUploadStep step = FSession->UploadStep();
        if (step.kind == TUploadStep::Waiting)
            return false;
        last = step;
        // The two-argument Update follows the total as it changes.
        bar.Update(FSession->UploadCounter(), FSession->UploadPageCount());
        // These five kinds end the wait; any other kind keeps it going.
        return step.kind == TUploadStep::Refused || step.kind == TUploadStep::OtherEditor ||
               step.kind == TUploadStep::Stale || step.kind == TUploadStep::Done || step.kind == TUploadStep::TimedOut;
    });
    bar.Finish();
    if (last.kind == TUploadStep::TimedOut)
        Fail(TExit::CannotConnect, zelr::Tr("o ZEL parou de responder durante o envio"));
    if (last.kind == TUploadStep::OtherEditor)
        Fail(TExit::UnitRefused, zelr::Tr("outro controle remoto está editando o ZEL; nada foi enviado"));
    if (last.kind == TUploadStep::Stale)
        Fail(TExit::UnitRefused,
             zelr::Tr("a configuração do ZEL mudou enquanto era preparada a alteração; nada foi enviado"));
    // The message shows the upload counter against the step's count.
    if (last.kind == TUploadStep::Refused)
        Fail(TExit::UnitRefused, zelr::Tr("o ZEL recusou a alteração (depois de %1 de %2 páginas)")
                                     .arg(FSession->UploadCounter())
                                     .arg(last.count));
    if (!last.fileError.isEmpty())
        PrintNote(zelr::Tr("o ZEL aceitou a imagem, mas ela não foi guardada como os últimos dados dele: ") +
                  last.fileError);
    if (!last.historyError.isEmpty())
        PrintNote(last.historyError);
}

void TUnitLink::Restore(const ZELDATA& image, TRestorePasswords passwords, history::TOrigin origin) {
    // Only a login answered with CanEdit may restore.
    if (!FCanEdit)
        Fail(TExit::UnitRefused, zelr::Tr("esta senha só executa cenas; um restore precisa da senha do administrador"));
    // ImageBeforeRestore also fails first when the unit has no USB drive or another remote is
    // editing.
    ImageBeforeRestore(); // pages are only ever sent over the unit's current image, or to repair it whole
    try {
        // A file error while loading the image ends the program before anything is sent.
        FData->LoadImageAndIncreaseVersion(image);
    } catch (const TFileError& e) {
        Fail(TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst));
    }
    FSession->ReplacingUnitImage(passwords, origin);
    Upload(zel::kWholeImagePages);
    // Seen through, so the unit is free for other remotes before this program goes away.
    SendAndConfirm([this] { return FRC->EndEdit(); }, [this] { return !StatusEditMode(); },
                   {TExit::UnitRefused, zelr::Tr("o ZEL aceitou a configuração mas não saiu da edição")});
}

void TUnitLink::SendAndConfirm(const std::function<bool()>& send, const std::function<bool()>& confirmed,
                               const TFailure& notConfirmed) {
    FRC->RCCommandRouterRemote().TakeNewStatus();
    // Either a failed send or a failed status request counts as a lost link.
    if (!send() || !FSession->RequestStatus())
        Fail(failures::LinkLost());
    bool ok = false;
    Await([&] {
        const TStatusVerdict verdict = FSession->CheckStatus();
        if (verdict == TStatusVerdict::NoNews)
            return false;
        // NoAnswer ends the wait with ok still false, so it fails as notConfirmed, not as a lost
        // link.
        if (verdict == TStatusVerdict::NoAnswer)
            return true;
        TakeVerdict(verdict);
        // An Offline verdict fails inside TakeVerdict. Otherwise ok takes confirmed()'s answer,
        // and a false answer keeps the wait going for a later status.
        return ok = confirmed();
    });
    if (!ok)
        Fail(notConfirmed);
}

} // namespace zelctl
