#include "zelSession.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "zelClock.h"

using namespace zel;
using namespace zel::session;

TZelSession::TZelSession(TOrvantaZELData& data, TRC& rc, QObject* parent) : QObject(parent), FData(data), FRC(rc) {
    connect(&FRC, &TRC::unitPacketProcessed, this, &TZelSession::unitPacketProcessed);
}

// --- Login ---------------------------------------------------------------------------------------

// The router keeps an answer until it is read, across connections and cancelled waits.
void TZelSession::ForgetUnreadAnswers() {
    auto& router = FRC.RCCommandRouterRemote();
    router.GetLastCommand();
    router.GetDataReceived();
    router.GetReceivedSendStatus();
}

void TZelSession::StartLocalLogin(const QString& ip, const QString& password) {
    ForgetUnreadAnswers();
    FRC.ConnectLocalRemote(ip, password);
}

void TZelSession::StartCloudLogin(const QString& zelId, const QString& password) {
    ForgetUnreadAnswers();
    FRC.ConnectCloudRemote(zelId, password);
}

TLoginAnswer TZelSession::ReadLoginAnswer() {
    switch (FRC.RCCommandRouterRemote().GetLastCommand()) {
    case rc::unitcmd::kLoginTooManyRemotes: return TLoginAnswer::TooManyRemotes;
    case rc::unitcmd::kLoginRefused: return TLoginAnswer::WrongPassword;
    case rc::unitcmd::kLoginViewOnly: return TLoginAnswer::ViewOnly;
    case rc::unitcmd::kLoginCanEdit: return TLoginAnswer::CanEdit;
    default: return TLoginAnswer::None;
    }
}

QString TZelSession::LocalUnitId() const { return FRC.RCLocalClientRemote().GetLocalZELID(); }

// --- Status --------------------------------------------------------------------------------------

TStatusVerdict TZelSession::CheckStatus() {
    auto& router = FRC.RCCommandRouterRemote();
    if (router.LastStatusReceived.secsTo(clock::now()) > kOfflineAfterSeconds)
        return TStatusVerdict::Offline;
    if (!router.GetIsStatusValid())
        return TStatusVerdict::NoNews;
    if (router.ZELPDStatus != rc::kPenDriveValid)
        return TStatusVerdict::NoUsbDrive;
    if (FData.Data.ZELBegin.ZELVersion != 0)
        return TStatusVerdict::Incompatible;
    if (router.ZELMode != 0 && router.ZELRemoteEditProxy == rc::kRemoteEditViaRelay) {
        const auto& mine = FRC.RCProxyClientRemote().MyRemoteIndex;
        bool sameRemote = mine[0] >= 0;
        for (int k = 0; k < rc::kRemoteIdSize; ++k)
            sameRemote = sameRemote && mine[k] == router.ZELRemoteEdit[k];
        if (!sameRemote)
            return TStatusVerdict::OtherEditor;
    }
    if (router.ZELMode == 0 && router.ZELBaseVersion != FData.Data.ZELBegin.BaseVersion)
        return TStatusVerdict::NeedDownload;
    return TStatusVerdict::Current;
}
