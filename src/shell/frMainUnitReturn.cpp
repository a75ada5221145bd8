// After new network settings the unit restarts and comes back, or not. The window waits for it
// instead of leaving the user on a login page with a guess: a local session probes the network and
// tries its login at the new address, a cloud session tries its login through Nimbora, until the
// unit answers or the time is up; then the session goes on, or the user is told plainly that the
// unit did not come back and what to do about it.

#include "appConstants.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "designedText.h"
#include "frMain.h"
#include "frMainTexts.h"
#include "lanDiscovery.h"
#include "messageService.h"
#include "unitNetRules.h"
#include "zelSession.h"

#include <QLabel>
#include <QLineEdit>

using namespace zel::app;
using namespace zel::app::text;
using namespace zel::session;

namespace {

const QString kWaitUnitReturn =
    zelr::Text("A rede do Orvanta ZEL foi alterada e ele está reiniciando. Aguardando o ZEL no novo endereço %1...");
const QString kWaitUnitReturnCloud =
    zelr::Text("A rede do Orvanta ZEL foi alterada e ele está reiniciando. Aguardando o ZEL pela Nimbora...");
const QString kMsgUnitBack = zelr::Text("O Orvanta ZEL voltou no novo endereço %1. A conexão continua por ele.");
const QString kMsgUnitBackCloud = zelr::Text("O Orvanta ZEL voltou pela Nimbora com a nova rede. A conexão continua.");
const QString kMsgUnitNotBack = zelr::Text(
    "O Orvanta ZEL não respondeu no novo endereço %1 em %2 segundos. O que fazer: confira se este computador "
    "está na mesma rede que o ZEL (%3); tente conectar de novo pelo endereço %1 daqui a pouco; ou conecte-se pela "
    "Nimbora com o ID %4, que não depende do endereço na rede local.");
const QString kMsgUnitNotBackCloud = zelr::Text(
    "O Orvanta ZEL não respondeu pela Nimbora em %1 segundos: com a nova rede (endereço %2, gateway %3) ele talvez "
    "não alcance a internet. O que fazer: tente de novo daqui a pouco; ou, em um computador na mesma rede que o ZEL, "
    "conecte-se pela rede local no endereço %2 e corrija a rede dele.");
const QString kMsgUnitNotBackCloudDhcp = zelr::Text(
    "O Orvanta ZEL não respondeu pela Nimbora em %1 segundos: a rede dele talvez não tenha dado um endereço a ele ou "
    "não alcance a internet. O que fazer: tente de novo daqui a pouco; ou, em um computador na mesma rede que o ZEL, "
    "use \"Procurar na rede local\", conecte-se e corrija a rede dele.");

const QString kReconnectFound = zelr::Text(
    "A rede do Orvanta ZEL foi alterada. Quando ele terminar de reiniciar, use \"Procurar na rede local\" para "
    "encontrar o novo endereço.");

} // namespace

// The window waits for the unit where this session can find it again: at a fixed new address for
// a local session, through Nimbora for a cloud one. A local session with DHCP is sent to discovery.
void TfrmMain::FollowUnitAfterNetChange(const zel::net::TUnitNet& net) {
    using zel::net::DottedText;
    if (!FRC->LastConnectionLocal()) {
        WaitForUnitThroughCloud(net.dhcp ? QString() : DottedText(net.ip), DottedText(net.gateway));
        return;
    }
    if (!net.dhcp) {
        WaitForUnitAt(DottedText(net.ip), zel::net::SubnetText(net));
        return;
    }
    StartAgain();
    SetLocalAddress(QString());
    Messages().ShowMessage(GetLang(kReconnectFound));
}

void TfrmMain::WaitForUnitAt(const QString& address, const QString& subnet) {
    FReturnThroughCloud = false;
    FReturnAddress = address;
    FReturnSubnet = subnet;
    SetAppEditState(aesNone);
    SetAppState(asWaitUnitReturn);
}

void TfrmMain::WaitForUnitThroughCloud(const QString& address, const QString& gateway) {
    FReturnThroughCloud = true;
    FReturnAddress = address;
    FReturnGateway = gateway;
    SetAppEditState(aesNone);
    SetAppState(asWaitUnitReturn);
}

void TfrmMain::enterWaitUnitReturn() {
    FLastLoginWasLocal = !FReturnThroughCloud;
    if (FReturnThroughCloud) {
        showWait(kWaitUnitReturnCloud);
        return;
    }
    // The old address is over: no reconnection there, and any later login goes to the new one.
    FRC->RCLocalClientRemote().Close();
    SetLocalAddress(FReturnAddress);
    showWait(kWaitUnitReturn);
    lbWaitMessage->setText(GetLang(kWaitUnitReturn).arg(FReturnAddress));
}

void TfrmMain::tickWaitUnitReturn() {
    const TLoginAnswer answer = FSession->ReadLoginAnswer();
    if (answer == TLoginAnswer::CanEdit || answer == TLoginAnswer::ViewOnly) {
        if (!FReturnThroughCloud)
            setUnitId(FSession->LocalUnitId());
        takeLogin(answer);
        Messages().ShowInformation(FReturnThroughCloud ? GetLang(kMsgUnitBackCloud)
                                                       : GetLang(kMsgUnitBack).arg(FReturnAddress));
        return;
    }
    if (answer == TLoginAnswer::WrongPassword) {
        if (!FReturnThroughCloud)
            FRC->RCLocalClientRemote().Close();
        failWith(FReturnThroughCloud ? asWaitCloudLoginSearchOrvantaServer : asWaitLocalLogin,
                 kMsgNotFoundOrWrongPassword);
        return;
    }
    if (FTicksInState > kUnitReturnTimeoutTicks) {
        unitNotBack();
        return;
    }
    if (FTicksInState >= kUnitReturnFirstTryTicks &&
        (FTicksInState - kUnitReturnFirstTryTicks) % kUnitReturnTryEveryTicks == 0) {
        if (!FReturnThroughCloud)
            FDiscovery->Probe();
        tryUnitAtNewAddress();
    }
}

void TfrmMain::unitNotBack() {
    const int seconds = kUnitReturnTimeoutTicks * kTickIntervalMs / 1000;
    QString text;
    if (!FReturnThroughCloud) {
        FRC->RCLocalClientRemote().Close();
        text = GetLang(kMsgUnitNotBack).arg(FReturnAddress).arg(seconds).arg(FReturnSubnet, FData->ZelID());
    } else if (FReturnAddress.isEmpty()) {
        text = GetLang(kMsgUnitNotBackCloudDhcp).arg(seconds);
    } else {
        text = GetLang(kMsgUnitNotBackCloud).arg(seconds).arg(FReturnAddress, FReturnGateway);
    }
    StartAgain();
    Messages().ShowMessage(text);
}

// Discovery answers only on this computer's own network; a login also finds a unit behind a router.
void TfrmMain::tryUnitAtNewAddress() {
    if (FAppState != asWaitUnitReturn)
        return;
    if (FReturnThroughCloud) {
        // A relay that is down takes its own time to come back; the unit is tried once it has.
        if (FRC->RCProxyClientRemote().Online())
            FSession->StartCloudLogin(edCloudID->text(), edCloudPassword->text());
        return;
    }
    // A connect under way is left to finish; one that is up has sent the password, and its answer is due.
    if (FRC->RCLocalClientRemote().State() == QAbstractSocket::UnconnectedState)
        FSession->StartLocalLogin(FReturnAddress, edLocalPassword->text());
}
