#include "zelSession.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "fileWriting.h"
#include "historyRecorder.h"
#include "zelClock.h"

#include <QFile>

using namespace zel;
using namespace zel::session;

TZelSession::TZelSession(TOrvantaZELData& data, TRC& rc, QObject* parent) : QObject(parent), FData(data), FRC(rc) {
    connect(&FRC, &TRC::unitPacketProcessed, this, &TZelSession::unitPacketProcessed);
}

// --- Login ---------------------------------------------------------------------------------------

// The router keeps an answer until it is read, across connections and cancelled waits.
void TZelSession::ForgetUnreadAnswers() {
    auto& router = FRC.RCCommandRouterRemote();
    router.TakeLoginAnswer();
    router.TakePageReceived();
    router.TakeSendAnswer();
    router.TakeLateRefusal();
}

void TZelSession::StartLocalLogin(const QString& ip, const QString& password) {
    FUnitAddress = ip;
    FUnitCloudId.clear();
    FImageSync.ConnectionStarted();
    ForgetUnreadAnswers();
    FLoginWait.Start(kLoginTimeoutMs);
    FRC.ConnectLocalRemote(ip, password);
}

void TZelSession::StartCloudLogin(const QString& zelId, const QString& password) {
    FUnitAddress.clear();
    FUnitCloudId = zelId;
    FImageSync.ConnectionStarted();
    ForgetUnreadAnswers();
    FLoginWait.Start(kLoginTimeoutMs);
    FRC.ConnectCloudRemote(zelId, password);
}

bool TZelSession::ConnectionRefused() const { return FRC.ConnectionRefused(); }

namespace {

TLoginAnswer loginAnswerOf(int code) {
    switch (code) {
    case rc::unitcmd::kLoginTooManyRemotes: return TLoginAnswer::TooManyRemotes;
    case rc::unitcmd::kLoginRefused: return TLoginAnswer::WrongPassword;
    case rc::unitcmd::kLoginViewOnly: return TLoginAnswer::ViewOnly;
    case rc::unitcmd::kLoginCanEdit: return TLoginAnswer::CanEdit;
    default: return TLoginAnswer::None;
    }
}

} // namespace

TLoginAnswer TZelSession::ReadLoginAnswer() {
    // An answer that is in is taken even when it came late: a unit that restarts answers a
    // connection it took long to accept.
    // A full unit's answer leaves the wait running: the window's local login reports it by the
    // time-out, as a unit that never answered.
    const TLoginAnswer answer = loginAnswerOf(FRC.RCCommandRouterRemote().TakeLoginAnswer());
    if (answer != TLoginAnswer::None) {
        if (answer != TLoginAnswer::TooManyRemotes)
            FLoginWait.Stop();
        return answer;
    }
    if (!FLoginWait.RanOut())
        return TLoginAnswer::None;
    FLoginWait.Stop();
    return TLoginAnswer::TimedOut;
}

QString TZelSession::LocalUnitId() const { return FRC.RCLocalClientRemote().GetLocalZELID(); }

QString zel::session::StoreTo(const std::function<void()>& fileAction) {
    try {
        fileAction();
        return {};
    } catch (const TFileError& e) {
        return FileErrorText(e);
    }
}

QString TZelSession::TakeLastData() {
    const QString error = StoreTo([this] { FData.LoadLastData(); });
    // Stands for the unit's image once the unit reports the counter it carries.
    RememberUnitImage();
    FImageSync.LastDataLoaded(QFile::exists(FData.LastDataFileName()), FData.Data.ZELBegin.BaseVersion,
                              FData.Data.ZELEnd.BaseVersion);
    return error;
}

// --- Status --------------------------------------------------------------------------------------

bool TZelSession::RequestStatus() {
    FRC.RCCommandRouterRemote().TakeNewStatus(); // only a status asked for from now on
    FStatusWait.Start(kStatusTimeoutMs);
    return FRC.HelloAndGetStatus();
}

TStatusVerdict TZelSession::CheckStatus() {
    auto& router = FRC.RCCommandRouterRemote();
    if (router.LastPacketReceived.secsTo(clock::now()) > kOfflineAfterSeconds)
        return TStatusVerdict::Offline;
    // Counted from the request, whatever came since: a caller that waits for a status showing a
    // command's effect learns that it never came.
    if (FStatusWait.RanOut()) {
        FStatusWait.Stop();
        return TStatusVerdict::NoAnswer;
    }
    if (!router.TakeNewStatus())
        return TStatusVerdict::NoNews;
    FImageSync.UnitCounterSeen(router.ZELBaseVersion);
    if (router.ZELPDStatus != rc::kPenDriveValid)
        return TStatusVerdict::NoUsbDrive;
    if (FData.Data.ZELBegin.ZELVersion != 0)
        return TStatusVerdict::Incompatible;
    if (FRC.AnotherRemoteIsEditing())
        return TStatusVerdict::OtherEditor;
    if (!UnitInEditMode() && FImageSync.DownloadNeeded())
        return TStatusVerdict::NeedDownload;
    return TStatusVerdict::Current;
}

bool TZelSession::UnitInEditMode() const { return FRC.RCCommandRouterRemote().ZELMode != 0; }

// --- Repair --------------------------------------------------------------------------------------

TRepair TZelSession::PrepareResendLastData(QString& fileError) {
    fileError = StoreTo([this] { FData.LoadLastData(); });
    if (!fileError.isEmpty())
        return TRepair::FileError;
    if (!QFile::exists(FData.LastDataFileName()))
        return TRepair::NoLastData;
    // Above the counter the interrupted transfer left, so every other remote fetches the repair.
    FData.Data.ZELBegin.BaseVersion = static_cast<Byte>(FImageSync.UnitCounter().value_or(0));
    FData.IncreaseBaseVersion();
    ReplacingUnitImage();
    return TRepair::Ready;
}

void TZelSession::ReplacingUnitImage(TRestorePasswords passwords, history::TOrigin origin) {
    FImageSync.ReplacingUnitImage();
    FReplaceNext = passwords;
    FReplaceOrigin = origin;
}

QString TZelSession::recordUnitImage(history::TOrigin origin) {
    if (!FHistory || FData.ZelID().isEmpty())
        return {};
    return FHistory->Record({FData.ZelID(), FUnitAddress, FUnitCloudId}, FData.Data, origin);
}

const ZELDATA* TZelSession::VouchedUnitImage() const {
    return FImageSync.StoreHoldsUnitImage() && FImageSync.WholeImageVouched() ? FUnitImage.get() : nullptr;
}

bool TZelSession::IsUnitEditor() const { return UnitInEditMode() && !FRC.AnotherRemoteIsEditing(); }
