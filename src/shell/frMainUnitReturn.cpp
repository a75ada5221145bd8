// After a new network address the unit restarts and comes back (or not) at that address. A local
// session waits for it there instead of leaving the user on the login page with a guess: it probes
// the network and tries the login of this session at the new address until the unit answers or
// the time is up, then goes on there, or says plainly that the unit did not come back and what to
// do about it.

#include "appConstants.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCLocalClientRemote.h"
#include "designedText.h"
#include "frMain.h"
#include "frMainTexts.h"
#include "lanDiscovery.h"
#include "messageService.h"
#include "zelSession.h"

#include <QLabel>
#include <QLineEdit>

using namespace zel::app;
using namespace zel::app::text;
using namespace zel::session;

namespace {

const QString kWaitUnitReturn =
    zelr::Text("A rede do Orvanta ZEL foi alterada e ele está reiniciando. Aguardando o ZEL no novo endereço %1...");
const QString kMsgUnitBack = zelr::Text("O Orvanta ZEL voltou no novo endereço %1. A conexão continua por ele.");
const QString kMsgUnitNotBack = zelr::Text(
    "O Orvanta ZEL não respondeu no novo endereço %1 em %2 segundos. O que fazer: confira se este computador "
    "está na mesma rede que o ZEL (%3); tente conectar de novo pelo endereço %1 daqui a pouco; ou conecte-se pela "
    "Nimbora com o ID %4, que não depende do endereço na rede local.");

} // namespace

void TfrmMain::WaitForUnitAt(const QString& address, const QString& subnet) {
    FReturnAddress = address;
    FReturnSubnet = subnet;
    SetAppEditState(aesNone);
    SetAppState(asWaitUnitReturn);
}

void TfrmMain::enterWaitUnitReturn() {
    FLastLoginWasLocal = true;
    // The old address is over: no reconnection there, and any later login goes to the new one.
    FRC->RCLocalClientRemote().Close();
    SetLocalAddress(FReturnAddress);
    showWait(kWaitUnitReturn);
    lbWaitMessage->setText(GetLang(kWaitUnitReturn).arg(FReturnAddress));
}

void TfrmMain::tickWaitUnitReturn() {
    const TLoginAnswer answer = FSession->ReadLoginAnswer();
    if (answer == TLoginAnswer::CanEdit || answer == TLoginAnswer::ViewOnly) {
        setUnitId(FSession->LocalUnitId());
        takeLogin(answer);
        Messages().ShowInformation(GetLang(kMsgUnitBack).arg(FReturnAddress));
        return;
    }
    if (answer == TLoginAnswer::WrongPassword) {
        FRC->RCLocalClientRemote().Close();
        failWith(asWaitLocalLogin, kMsgNotFoundOrWrongPassword);
        return;
    }
    if (FAppStateTimer > kUnitReturnTimeoutTicks) {
        FRC->RCLocalClientRemote().Close();
        StartAgain();
        const int seconds = kUnitReturnTimeoutTicks * kTickIntervalMs / 1000;
        Messages().ShowMessage(
            GetLang(kMsgUnitNotBack).arg(FReturnAddress).arg(seconds).arg(FReturnSubnet, FData->ZelID()));
        return;
    }
    if (FAppStateTimer >= kUnitReturnFirstTryTicks &&
        (FAppStateTimer - kUnitReturnFirstTryTicks) % kUnitReturnTryEveryTicks == 0) {
        FDiscovery->Probe();
        tryUnitAtNewAddress();
    }
}

// Discovery answers only on this computer's own network; a login also finds a unit behind a router.
void TfrmMain::tryUnitAtNewAddress() {
    // A connect under way is left to finish; one that is up has sent the password, and its answer is due.
    if (FAppState != asWaitUnitReturn || FRC->RCLocalClientRemote().State() != QAbstractSocket::UnconnectedState)
        return;
    FSession->StartLocalLogin(FReturnAddress, edLocalPassword->text());
}
