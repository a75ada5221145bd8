// The main window's life: creation, the application states and the tick.

#include "frMain.h"

#include "appConstants.h"
#include "classOrvantaZELData.h"
#include "classOrvantaZELProcessScene.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "colorFolding.h"
#include "defaultData.h"
#include "keychainVault.h"
#include "lanDiscovery.h"
#include "messageService.h"
#include "remoteSettings.h"
#include "savedCloudConnections.h"
#include "windowGeometry.h"
#include "zelClock.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <cstring>

using namespace zel;
using namespace zel::app;

namespace {

const QString kCaption = QStringLiteral("Orvanta ZEL 2 Cloud Remote");
const QString kSettingsFile = QStringLiteral("zelr.ini");

const QString kMsgNotFoundOrWrongPassword = QStringLiteral("Orvanta ZEL não encontrado ou senha incorreta.");
const QString kMsgTooManyRemotes =
    QStringLiteral("Muitos controles remotos conectados neste Orvanta ZEL, tente novamente mais tarde.");
const QString kMsgLocalLoginTimeout =
    QStringLiteral("Orvanta ZEL não encontrado, senha incorreta ou muitos controles locais conectados.");
const QString kMsgNoAnswer = QStringLiteral("Orvanta ZEL não respondeu a solicitação, verifique a rede.");
const QString kMsgWrongPage = QStringLiteral("Erro ao sincronizar com o Orvanta ZEL, tente novamente.");
const QString kMsgPageRefused = QStringLiteral("Erro de sincronização com o Orvanta ZEL, verifique a rede.");
const QString kMsgOffline = QStringLiteral("Orvanta ZEL ficou offline.");
const QString kMsgIncompatible =
    QStringLiteral("Versão do Orvanta ZEL não compatível com este App, atualize este App.");

const QString kWaitCloudLogin = QStringLiteral("Conectando com o Orvanta ZEL...");
const QString kWaitLocalLogin = QStringLiteral("Conectando com o Orvanta ZEL (rede local)...");
const QString kWaitDownload = QStringLiteral("Conectado. Buscando dados do Orvanta ZEL...");
const QString kWaitUpload = QStringLiteral("Conectado. Enviando dados para o Orvanta ZEL...");
const QString kWaitEditOther =
    QStringLiteral("Outro controle remoto está editando este Orvanta ZEL, aguarde o final da edição.");
const QString kWaitNoUSB = QStringLiteral("Este Orvanta ZEL está sem um Pen Drive válido conectado.");
const QString kSearchingRelay = QStringLiteral("Procurando servidor da Orvanta...");

} // namespace

// --- Creation and close --------------------------------------------------------------------------

TfrmMain::TfrmMain(const Options& options)
    : FLanguage(options.language ? TLanguage(*options.language) : TLanguage()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    FMessages = new TMessageService(this);
    buildPages();
    lbVersion->setText(GetAppVersion());

    createDataFolder();
    // The settings come first: the default image takes its passwords from them.
    FIniFile = std::make_unique<QSettings>(FDataPath + kSettingsFile, QSettings::IniFormat);
    zel::ui::RememberWindowGeometry(*this, *FIniFile);
    const TDefaultPasswords passwords = TDefaultPasswords::fromSettings(*FIniFile);
    try {
        BuildDefaultData(FDataPath, passwords);
    } catch (const TFileError& e) {
        // Not fatal: the unit can still be reached; the user learns why the backup is missing.
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(e.what())] { Messages().ShowMessage(text); });
    }

    TPasswordVault* vault = options.vault;
    if (!vault) {
        FOwnVault = std::make_unique<TKeychainVault>();
        vault = FOwnVault.get();
    }
    FSavedConnections = std::make_unique<TSavedCloudConnections>(*vault);
    loadCloudConnections();

    FData = std::make_unique<TOrvantaZELData>(FDataPath, passwords);
    FProcessScene = std::make_unique<TOrvantaZELProcessScene>(*FData);
    const TRemoteSettings remoteSettings = TRemoteSettings::fromSettings(*FIniFile);
    FRC = new TRC(*FData, remoteSettings, this);
    // Pages move one request at a time: take each answer as soon as it is in, not at the next tick.
    connect(FRC, &TRC::unitPacketProcessed, this, [this] {
        if (FAppState == asNeedNewData)
            downloadStep();
        else if (FAppState == asSendData)
            uploadStep();
    });
    FDiscovery = new TLanDiscovery(remoteSettings.discoveryBroadcast, rc::kDiscoveryPort, this);
    // Every answer counts, not only a unit's first: an emptied address field is filled again.
    connect(FDiscovery, &TLanDiscovery::unitAnswered, this, &TfrmMain::onUnitAnswered);

    tmrTick = new QTimer(this);
    tmrTick->setObjectName(QStringLiteral("tmrTick"));
    connect(tmrTick, &QTimer::timeout, this, &TfrmMain::tmrTickTimer);
    SetAppState(asMenu);
}

TfrmMain::~TfrmMain() {
    tmrTick->stop();
    // The facade's sockets go before the store they write into.
    delete FRC;
    FRC = nullptr;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    tmrTick->stop();
    if (FRC->RCProxyClientRemote().Online())
        FRC->RCProxyClientRemote().Close();
    event->accept();
}

void TfrmMain::createDataFolder() {
    const QString path = QDir::currentPath() + QStringLiteral("/data/");
    FDataPath = QDir().mkpath(path) ? path : QString();
}

QString TfrmMain::GetAppVersion() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ZELR_VERSION_MAJOR)
        .arg(ZELR_VERSION_MINOR)
        .arg(ZELR_VERSION_PATCH)
        .arg(ZELR_VERSION_TWEAK);
}

QImage TfrmMain::CreateColorBitmapForScene(int sceneId) const { return zel::CreateColorBitmapForScene(*FData, sceneId); }

QColor TfrmMain::GetRGBColor(int colorId) const { return zel::GetRGBColor(*FData, colorId); }

// --- States --------------------------------------------------------------------------------------

void TfrmMain::SetAppState(TAppState value) {
    if (value == FAppState)
        return;
    tmrTick->stop();
    tmrTick->setInterval(kTickIntervalMs);
    FAppStateTimer = -1;
    if (value == asWaitCloudLoginSearchOrvantaServer && FRC->RCProxyClientRemote().Online())
        value = asWaitCloudLogin;
    if (value == asConnectedEndEdit) {
        FRC->EndEdit();
        SetAppEditState(aesNone);
        SetAppState(asConnectedShowList);
        return;
    }
    enterState(value);
    FAppState = value;
    tmrTick->start();
    emit appStateChanged(value);
}

void TfrmMain::enterState(TAppState value) {
    switch (value) {
    case asNone:
    case asConnectedEndEdit:
        break;
    case asMenu:
        FData->SetBackupFile(QString());
        showPage(tbMenu);
        break;
    case asWaitCloudLoginSearchOrvantaServer:
        layoutCloud->hide();
        layoutNimboraConnecting->show();
        lbWaitNimbora->setText(GetLang(kSearchingRelay));
        showPage(tbCloudID);
        break;
    case asWaitCloudLogin:
        layoutNimboraConnecting->hide();
        layoutCloud->show();
        showPage(tbCloudID);
        break;
    case asTryCloudLogin:
        FLastLoginWasLocal = false;
        forgetUnreadAnswers();
        showWait(kWaitCloudLogin);
        setUnitId(edCloudID->text());
        FRC->ConnectCloudRemote(edCloudID->text(), edCloudPassword->text());
        break;
    case asWaitLocalLogin:
        if (btSeekLocal->isVisibleTo(tbLocal))
            btSeekLocalClick();
        layoutLocal->show();
        showPage(tbLocal);
        break;
    case asTryLocalLogin:
        FLastLoginWasLocal = true;
        forgetUnreadAnswers();
        showWait(kWaitLocalLogin);
        setUnitId(edCloudID->text());
        FRC->ConnectLocalRemote(edLocalIP->text(), edLocalPassword->text());
        break;
    case asNeedNewData:
        showWait(kWaitDownload, true);
        FLastPageRequested = 0;
        tmrTick->setInterval(kFastTickIntervalMs);
        forgetUnreadAnswers();
        FRC->RequestPage(0);
        break;
    case asConnectedShowList:
        btEdit->setVisible(FCanEdit);
        showPage(tbSceneList);
        FRC->HelloAndGetStatus();
        FillSceneList();
        lbZELName->setText(GetLang(QStringLiteral("Cenas:")) + QLatin1Char(' ') + FData->ZelID());
        RefreshSceneStatus();
        break;
    case asConnectedEditHere:
        if (FData->BackupFile().isEmpty())
            FRC->StartEdit();
        SetAppEditState(aesMenu1);
        showPage(tbEdit);
        break;
    case asConnectedEditOther:
        showWait(kWaitEditOther);
        break;
    case asConnectedNoUSB:
        showWait(kWaitNoUSB);
        break;
    case asShowBackupList:
        SetAppEditState(aesNone);
        RefreshBackupList();
        showPage(tbEditBackup);
        break;
    case asCopyBackupFile:
        SetAppEditState(aesNone);
        edBackupName->setText(FOriginalBackupName);
        showPage(tbEditBackupNewName);
        break;
    case asEditBackup:
        SetAppEditState(aesMenu1);
        showPage(tbEdit);
        break;
    case asSendData:
        showWait(kWaitUpload, true);
        tmrTick->setInterval(kFastTickIntervalMs);
        break;
    }
}

// The router keeps an answer until it is read, across connections and cancelled waits. Before a
// request whose answer the tick will wait for, an answer left over from earlier is dropped, so a
// late refusal (or acceptance) of another login, page or upload is never taken for this one.
void TfrmMain::forgetUnreadAnswers() {
    auto& router = FRC->RCCommandRouterRemote();
    router.GetLastCommand();
    router.GetDataReceived();
    router.GetReceivedSendStatus();
}

void TfrmMain::StartAgain() { SetAppState(FLastLoginWasLocal ? asWaitLocalLogin : asWaitCloudLoginSearchOrvantaServer); }

void TfrmMain::failWith(TAppState next, const QString& message) {
    SetAppState(next);
    Messages().ShowMessage(GetLang(message));
}

void TfrmMain::startAgainWith(const QString& message) {
    StartAgain();
    Messages().ShowMessage(GetLang(message));
}

bool TfrmMain::RunFileAction(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const TFileError& e) {
        Messages().ShowMessage(QString::fromStdString(e.what()));
        return false;
    }
}

// Taking a unit's ID loads its last data, which may meet an unreadable file.
void TfrmMain::setUnitId(const QString& zelId) {
    RunFileAction([&] { FData->SetZelID(zelId); });
}

void TfrmMain::showPage(QWidget* page) { tbMain->setCurrentWidget(page); }

void TfrmMain::showWait(const QString& text, bool withProgress) {
    lbWaitMessage->setText(GetLang(text));
    pbWait->setVisible(withProgress);
    pbWait->setValue(0);
    btCancel->show();
    showPage(tbWaitMessage);
}

void TfrmMain::setWaitProgress(const QString& text, int done, int total) {
    lbWaitMessage->setText(text);
    pbWait->setMaximum(std::max(total, 1));
    pbWait->setValue(std::min(done, pbWait->maximum()));
}

// --- The tick ------------------------------------------------------------------------------------

void TfrmMain::tmrTickTimer() {
    ++FAppStateTimer;
    auto& relay = FRC->RCProxyClientRemote();
    switch (FAppState) {
    case asWaitCloudLoginSearchOrvantaServer:
        if (relay.Online())
            SetAppState(asWaitCloudLogin);
        break;
    case asWaitCloudLogin:
        if (!relay.Online())
            SetAppState(asWaitCloudLoginSearchOrvantaServer);
        break;
    case asTryCloudLogin:
        tickTryCloudLogin();
        break;
    case asTryLocalLogin:
        tickTryLocalLogin();
        break;
    case asNeedNewData:
        if (FAppStateTimer > kDownloadTimeoutTicks)
            startAgainWith(kMsgNoAnswer);
        else
            downloadStep();
        break;
    case asConnectedShowList:
        tickConnected(true);
        break;
    case asConnectedEditHere:
    case asConnectedEditOther:
    case asConnectedNoUSB:
        tickConnected(false);
        break;
    case asSendData:
        if (FAppStateTimer > kUploadTimeoutTicks)
            startAgainWith(kMsgNoAnswer);
        else
            uploadStep();
        break;
    default:
        break;
    }
}

void TfrmMain::tickTryCloudLogin() {
    if (!FRC->RCProxyClientRemote().Online()) {
        SetAppState(asWaitCloudLoginSearchOrvantaServer);
        return;
    }
    if (FAppStateTimer > kLoginTimeoutTicks) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgNotFoundOrWrongPassword);
        return;
    }
    const int answer = FRC->RCCommandRouterRemote().GetLastCommand();
    if (answer == rc::unitcmd::kLoginTooManyRemotes) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgTooManyRemotes);
    } else if (answer == rc::unitcmd::kLoginRefused) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgNotFoundOrWrongPassword);
    } else if (answer == rc::unitcmd::kLoginViewOnly || answer == rc::unitcmd::kLoginCanEdit) {
        FCanEdit = answer == rc::unitcmd::kLoginCanEdit;
        SetAppState(asConnectedShowList);
    }
}

void TfrmMain::tickTryLocalLogin() {
    if (FAppStateTimer > kLoginTimeoutTicks) {
        failWith(asWaitLocalLogin, kMsgLocalLoginTimeout);
        FRC->RCLocalClientRemote().Close();
        return;
    }
    // A unit with too many remotes answers 1; the time-out above reports it.
    const int answer = FRC->RCCommandRouterRemote().GetLastCommand();
    if (answer == rc::unitcmd::kLoginRefused) {
        failWith(asWaitLocalLogin, kMsgNotFoundOrWrongPassword);
    } else if (answer == rc::unitcmd::kLoginViewOnly || answer == rc::unitcmd::kLoginCanEdit) {
        FCanEdit = answer == rc::unitcmd::kLoginCanEdit;
        setUnitId(FRC->RCLocalClientRemote().GetLocalZELID());
        SetAppState(asConnectedShowList);
    }
}

void TfrmMain::tickConnected(bool refreshSceneMarks) {
    if (!CheckUnitStatus() && FAppStateTimer % kStatusRequestEveryTicks == 0)
        FRC->HelloAndGetStatus();
    if (refreshSceneMarks && FData->StatusDataChaged()) {
        FData->SetStatusDataChaged(false);
        RefreshSceneStatus();
    }
}

bool TfrmMain::CheckUnitStatus() {
    auto& router = FRC->RCCommandRouterRemote();
    if (router.LastStatusReceived.secsTo(clock::now()) > kOfflineAfterSeconds) {
        startAgainWith(kMsgOffline);
        return false;
    }
    if (!router.GetIsStatusValid())
        return false;
    if (router.ZELPDStatus != rc::kPenDriveValid) {
        SetAppState(asConnectedNoUSB);
        return true;
    }
    if (FData->Data.ZELBegin.ZELVersion != 0) {
        startAgainWith(kMsgIncompatible);
        return false;
    }
    if (router.ZELMode != 0 && router.ZELRemoteEditProxy == rc::kRemoteEditViaRelay) {
        const auto& mine = FRC->RCProxyClientRemote().MyRemoteIndex;
        bool sameRemote = mine[0] >= 0;
        for (int k = 0; k < rc::kRemoteIdSize; ++k)
            sameRemote = sameRemote && mine[k] == router.ZELRemoteEdit[k];
        if (!sameRemote)
            SetAppState(asConnectedEditOther);
    }
    if (router.ZELMode == 0 && router.ZELBaseVersion != FData->Data.ZELBegin.BaseVersion)
        SetAppState(asNeedNewData);
    return true;
}

// --- Moving pages --------------------------------------------------------------------------------

void TfrmMain::downloadStep() {
    auto& router = FRC->RCCommandRouterRemote();
    if (!router.GetDataReceived())
        return;
    FAppStateTimer = 0;
    if (router.DataPageReceived != FLastPageRequested) {
        startAgainWith(kMsgWrongPage);
        return;
    }
    setWaitProgress(QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitDownload)).arg(FLastPageRequested).arg(kPageCount),
                    FLastPageRequested + 1, kPageCount);
    std::memcpy(FData->TempData.data() + pageOffset(FLastPageRequested), router.DataReceived.data(), kPageSize);
    if (FLastPageRequested == kLastPage) {
        if (FData->TempData[0] == FData->TempData[offsetof(ZELDATA, ZELEnd)]) {
            RunFileAction([this] { FData->SaveTempAndLoad(); });
            SetAppState(asConnectedShowList);
        } else {
            // The image changed while it was read: read it again from the start.
            FLastPageRequested = 0;
            FRC->RequestPage(0);
        }
        return;
    }
    ++FLastPageRequested;
    FRC->RequestPage(FLastPageRequested);
}

void TfrmMain::uploadStep() {
    auto& router = FRC->RCCommandRouterRemote();
    if (!router.GetReceivedSendStatus())
        return;
    setWaitProgress(
        QStringLiteral("%1 (%2/%3)").arg(GetLang(kWaitUpload)).arg(SendDataPageCounter).arg(SendDataPageCount),
        SendDataPageCounter, SendDataPageCount);
    FAppStateTimer = 0;
    if (!router.SendStatus()) {
        startAgainWith(kMsgPageRefused);
        return;
    }
    if (FLastPageSent == 0) {
        SendDataPageCounter = 0;
        FLastPageSent = SendDataStartPage;
    } else if (FLastPageSent == kLastPage) {
        SendDataPageCounter = SendDataPageCount;
        RunFileAction([this] { FData->SaveData(); });
        SetAppState(asConnectedEditHere);
        SetAppEditState(FNextAppEditStateAfterSendTempData);
        return;
    } else {
        ++FLastPageSent;
        ++SendDataPageCounter;
        if (SendDataStartPage + SendDataPageCount < FLastPageSent)
            FLastPageSent = kLastPage;
    }
    CopyPageToSend(FLastPageSent);
    FRC->SendPage(FLastPageSent);
}

void TfrmMain::CopyPageToSend(int page) {
    auto& toSend = FRC->RCCommandRouterRemote().DataToSend;
    for (int i = 0; i < kPageSize; ++i)
        toSend[i] = FData->GetByte(pageOffset(page) + i);
}
