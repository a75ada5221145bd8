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
#include "dataFolder.h"
#include "defaultData.h"
#include "designedText.h"
#include "elidedLabel.h"
#include "fileDialogs.h"
#include "fileWriting.h"
#include "frMainTexts.h"
#include "historyRecorder.h"
#include "keyboardNavigation.h"
#include "keychainVault.h"
#include "lanDiscovery.h"
#include "messageService.h"
#include "remoteSettings.h"
#include "savedCloudConnections.h"
#include "settingsFile.h"
#include "windowGeometry.h"
#include "zelSession.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <cstring>

using namespace zel;
using namespace zel::app;
using namespace zel::app::text;
using namespace zel::session;

namespace {

const QString kCaption = QStringLiteral("Orvanta ZEL 2 Cloud Remote");

// These texts are stored untranslated; failWith, startAgainWith and showWait pass them through
// GetLang when they are shown, so the language in force at that moment is used.
const QString kMsgTooManyRemotes =
    zelr::Text("Muitos controles remotos conectados neste Orvanta ZEL, tente novamente mais tarde.");
const QString kMsgLocalLoginTimeout =
    zelr::Text("Orvanta ZEL não encontrado, senha incorreta ou muitos controles locais conectados.");
const QString kMsgOffline = zelr::Text("Orvanta ZEL ficou offline.");
const QString kMsgIncompatible = zelr::Text("Versão do Orvanta ZEL não compatível com este App, atualize este App.");

const QString kWaitCloudLogin = zelr::Text("Conectando com o Orvanta ZEL...");
const QString kWaitLocalLogin = zelr::Text("Conectando com o Orvanta ZEL (rede local)...");
const QString kWaitEditOther =
    zelr::Text("Outro controle remoto está editando este Orvanta ZEL, aguarde o final da edição.");
const QString kWaitEditOtherThenDownload =
    zelr::Text("Outro controle remoto está editando este Orvanta ZEL. Os dados dele serão buscados assim que a "
               "edição terminar.");
const QString kMsgConnectionRefused =
    zelr::Text("Nenhum Orvanta ZEL atende neste endereço: a conexão foi recusada. Confira o endereço IP.");
const QString kMsgNotUnitImage =
    zelr::Text("Os dados deste Orvanta ZEL ainda não foram buscados; aguarde e tente novamente.");
const QString kWaitNoUSB = zelr::Text("Este Orvanta ZEL está sem um Pen Drive válido conectado.");
const QString kSearchingRelay = zelr::Text("Procurando servidor da Orvanta...");

} // namespace

// --- Creation and close --------------------------------------------------------------------------

TfrmMain::TfrmMain(const Options& options) : FLanguage(options.language.value_or(QStringLiteral("pt"))) {
    setObjectName(QStringLiteral("frmMain"));
    // The code below the screens speaks through the same language door as the screens.
    zelr::SetTranslation([this](const QString& text) { return GetLang(text); });
    setWindowTitle(kCaption);
    FMessages = new TMessageService(this);
    // Injected file dialogs are used as they are; without them the window owns platform dialogs,
    // so FFileDialogs is never null afterwards.
    FFileDialogs = options.fileDialogs;
    if (!FFileDialogs) {
        FOwnFileDialogs = std::make_unique<TPlatformFileDialogs>();
        FFileDialogs = FOwnFileDialogs.get();
    }

    FDataFolder = ChooseDataFolder();
    FDataPath = FDataFolder.path;
    // The settings come first: they hold the language, and the default image takes its passwords
    // from them.
    FIniFile = zel::OpenSettingsFile(FDataPath + zel::kSettingsFileName);
    // A language given in the options wins; only without one do the settings choose it.
    if (!options.language)
        FLanguage = TLanguage(TLanguage::CodeForChoice(TLanguage::ChosenCode(*FIniFile)));
    FLanguage.InstallToolkitCatalogue();
    // The pages are built before the lines below, which fill labels that buildPages creates.
    buildPages();
    lbVersion->setText(GetAppVersion());
    ShowTranslated(lbDataFolder, [this] { showDataFolder(); });
    zel::ui::RememberWindowGeometry(*this, *FIniFile);
    const TDefaultPasswords passwords = TDefaultPasswords::fromSettings(*FIniFile);
    try {
        BuildDefaultData(FDataPath, passwords);
    } catch (const TFileError& e) {
        // Not fatal: the unit can still be reached; the user learns why the backup is missing.
        QTimer::singleShot(0, this, [this, text = FileErrorText(e)] { Messages().ShowMessage(text); });
    }

    TPasswordVault* vault = options.vault;
    if (!vault) {
        FOwnVault = std::make_unique<TKeychainVault>();
        vault = FOwnVault.get();
    }
    FVault = vault;
    FSavedConnections = std::make_unique<TSavedCloudConnections>(*vault);
    loadCloudConnections();

    // The data store takes the same default passwords as BuildDefaultData above.
    FData = std::make_unique<TOrvantaZELData>(FDataPath, passwords);
    FProcessScene = std::make_unique<TOrvantaZELProcessScene>(*FData);
    const TRemoteSettings remoteSettings = TRemoteSettings::fromSettings(*FIniFile);
    FRC = new TRC(*FData, remoteSettings, this);
    FSession = new TZelSession(*FData, *FRC, this);
    FHistory = std::make_unique<zel::history::THistoryRecorder>(zel::history::THistoryStore::FileIn(FDataPath),
                                                                zel::history::TKeepRule::FromSettings(*FIniFile));
    FSession->SetHistory(FHistory.get());
    tbAllUnits = buildAllUnitsPage();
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
    // Discovery lists each address once and keeps the list bounded.
    connect(FDiscovery, &TLanDiscovery::unitFound, this, [this](const QString& ip) { lstLocal->addItem(ip); });

    // SetAppState is what starts tmrTick, at the interval the entered state chooses.
    tmrTick = new QTimer(this);
    tmrTick->setObjectName(QStringLiteral("tmrTick"));
    connect(tmrTick, &QTimer::timeout, this, &TfrmMain::tmrTickTimer);
    SetAppState(asMenu);
}

TfrmMain::~TfrmMain() {
    // The tick is stopped first so no tick handler runs while the session and the facade are
    // deleted.
    tmrTick->stop();
    // The translation function captures this, so it is cleared before the window goes.
    zelr::SetTranslation({});
    // The session and the facade's sockets go before the store they write into.
    delete FSession;
    FSession = nullptr;
    delete FRC;
    FRC = nullptr;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The edit page can refuse the close, and the window then stays open with its tick running.
    if (!mayCloseEditPage()) {
        event->ignore();
        return;
    }
    tmrTick->stop();
    // The relay is closed only when it is online.
    if (FRC->RCProxyClientRemote().Online())
        FRC->RCProxyClientRemote().Close();
    event->accept();
}

QString TfrmMain::GetAppVersion() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ZELR_VERSION_MAJOR)
        .arg(ZELR_VERSION_MINOR)
        .arg(ZELR_VERSION_PATCH)
        .arg(ZELR_VERSION_TWEAK);
}

// --- States --------------------------------------------------------------------------------------

void TfrmMain::SetAppState(TAppState value) {
    // Entering the current state again does nothing, and its tick count is not reset.
    if (value == FAppState)
        return;
    // Editing starts only on the unit's own image: anything else would be sent back over it.
    if (value == asConnectedEditHere && EditingOnline() && !FSession->StoreHoldsUnitImage()) {
        Messages().ShowMessage(GetLang(kMsgNotUnitImage));
        return; // the state, and its tick, go on as they were
    }
    tmrTick->stop();
    tmrTick->setInterval(kTickIntervalMs);
    // The first tick raises this to 0, so tickConnected's every-70-ticks check fires on the first
    // tick and then about every 7 s.
    FTicksInState = -1;
    // When the relay is already online, the search is skipped and login waits at once.
    if (value == asWaitCloudLoginSearchOrvantaServer && FRC->RCProxyClientRemote().Online())
        value = asWaitCloudLogin;
    // asConnectedEndEdit is never stored: it ends the edit and hands over to the scene list
    // through a second SetAppState.
    if (value == asConnectedEndEdit) {
        FRC->EndEdit();
        SetAppEditState(aesNone);
        SetAppState(asConnectedShowList);
        return;
    }
    // enterState runs while FAppState still holds the old state, and the timer starts afterwards,
    // so a fast interval set inside enterState takes effect at once.
    enterState(value);
    FAppState = value;
    tmrTick->start();
    emit appStateChanged(value);
}

void TfrmMain::enterState(TAppState value) {
    switch (value) {
    case asNone:
    case asConnectedEndEdit: break;
    case asMenu:
        // Going back to the menu drops any backup file, so the next edit is of the unit's own
        // data.
        FData->SetBackupFile(QString());
        showPage(tbMenu);
        break;
    case asWaitCloudLoginSearchOrvantaServer:
        FRC->RCProxyClientRemote().Want(); // the first contact, when the relay waits for the user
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
        showWait(kWaitCloudLogin);
        // Setting the unit ID first loads that unit's last data before the login answer is read.
        setUnitId(edCloudID->text());
        FSession->StartCloudLogin(edCloudID->text(), edCloudPassword->text());
        break;
    case asWaitLocalLogin:
        // A local search starts on its own only when its button is visible on the local page.
        if (btSeekLocal->isVisibleTo(tbLocal))
            btSeekLocalClick();
        layoutLocal->show();
        showPage(tbLocal);
        break;
    case asTryLocalLogin:
        FLastLoginWasLocal = true;
        showWait(kWaitLocalLogin);
        setUnitId(edCloudID->text());
        FSession->StartLocalLogin(edLocalIP->text(), edLocalPassword->text());
        break;
    case asNeedNewData:
        showWait(kWaitDownload, true);
        tmrTick->setInterval(kFastTickIntervalMs);
        FSession->StartDownload();
        break;
    case asConnectedShowList:
        refreshEditButton();
        showPage(tbSceneList);
        FRC->HelloAndGetStatus();
        FillSceneList();
        lbZELName->setText(GetLang(zelr::Text("Cenas:")) + QLatin1Char(' ') + FData->ZelID());
        RefreshSceneStatus();
        break;
    case asConnectedEditHere:
        // An empty backup file means the unit itself is edited, so the unit is told an edit
        // begins; a backup is edited without telling it.
        if (FData->BackupFile().isEmpty())
            FRC->StartEdit();
        SetAppEditState(aesMenu1);
        showPage(tbEdit);
        break;
    case asConnectedEditOther: showWait(editOtherText()); break;
    case asConnectedNoUSB: showWait(kWaitNoUSB); break;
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
    case asCompareBackup:
        SetAppEditState(aesNone);
        fillCompareChoices();
        showPage(tbCompareBackup);
        break;
    case asSendData:
        showWait(kWaitUpload, true);
        tmrTick->setInterval(kFastTickIntervalMs);
        break;
    case asWaitUnitReturn: enterWaitUnitReturn(); break;
    case asAllUnits:
        SetAppEditState(aesNone);
        showPage(tbAllUnits);
        break;
    }
}

void TfrmMain::StartAgain() {
    FAfterDownload = nullptr;
    // The edit page is left: the next login (perhaps to another unit) enters its menu afresh.
    SetAppEditState(aesNone);
    // The login page returned to is the kind, local or cloud, that was last used.
    SetAppState(FLastLoginWasLocal ? asWaitLocalLogin : asWaitCloudLoginSearchOrvantaServer);
}

void TfrmMain::failWith(TAppState next, const QString& message) {
    // The state changes first and the message follows it.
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
        Messages().ShowMessage(FileErrorText(e));
        return false;
    }
}

bool TfrmMain::SaveSettings() {
    return RunFileAction([this] { zel::SaveSettingsFile(*FIniFile); });
}

QString TfrmMain::FileErrorText(const TFileError& error) const { return zel::FileErrorText(error); }

// Taking a unit's ID loads its last data, which may meet an unreadable file.
void TfrmMain::setUnitId(const QString& zelId) {
    // A file error is shown to the user and otherwise ignored; the caller goes on either way.
    RunFileAction([&] { FData->SetZelID(zelId); });
}

void TfrmMain::showPage(QWidget* page) {
    tbMain->setCurrentWidget(page);
    // The keys follow the page the user sees; none stays on the page just left.
    if (page == tbEdit && FFrameEdit) {
        focusEditedScreen();
        return;
    }
    zel::ui::FocusInto(page);
    zel::ui::KeepFocusInside(page);
}

void TfrmMain::showWait(const QString& text, bool withProgress) {
    lbWaitMessage->setText(GetLang(text));
    pbWait->setVisible(withProgress);
    // Progress restarts at 0 each time a wait page is shown.
    pbWait->setValue(0);
    btCancel->show();
    showPage(tbWaitMessage);
}

void TfrmMain::setWaitProgress(const QString& text, int done, int total) {
    // This text is shown as given, without GetLang.
    lbWaitMessage->setText(text);
    // The maximum is at least 1, so a total of 0 still gives a normal bar; a done count above it
    // is clamped, so 5 of 3 shows 3 of 3.
    pbWait->setMaximum(std::max(total, 1));
    pbWait->setValue(std::min(done, pbWait->maximum()));
}

// --- The tick ------------------------------------------------------------------------------------

void TfrmMain::tmrTickTimer() {
    // The count rises before the state is handled, so the first tick in a state sees 0.
    ++FTicksInState;
    auto& relay = FRC->RCProxyClientRemote();
    switch (FAppState) {
    // The search and waiting states hand over to each other whenever the relay comes or goes.
    case asWaitCloudLoginSearchOrvantaServer:
        if (relay.Online())
            SetAppState(asWaitCloudLogin);
        break;
    case asWaitCloudLogin:
        if (!relay.Online())
            SetAppState(asWaitCloudLoginSearchOrvantaServer);
        break;
    case asTryCloudLogin: tickTryCloudLogin(); break;
    case asTryLocalLogin: tickTryLocalLogin(); break;
    case asNeedNewData: downloadStep(); break;
    // Only the scene list refreshes its scene marks; the other connected states only watch the
    // status.
    case asConnectedShowList: tickConnected(true); break;
    case asConnectedEditHere:
    case asConnectedEditOther:
    case asConnectedNoUSB: tickConnected(false); break;
    case asSendData: uploadStep(); break;
    case asWaitUnitReturn: tickWaitUnitReturn(); break;
    // Pages the user works on alone: nothing to do on a tick.
    case asNone:
    case asMenu:
    case asWaitLocalLogin:
    case asConnectedEndEdit:
    case asShowBackupList:
    case asCopyBackupFile:
    case asEditBackup:
    case asCompareBackup:
    case asAllUnits: break;
    }
}

void TfrmMain::tickTryCloudLogin() {
    // A relay lost during login returns to the search without a message.
    if (!FRC->RCProxyClientRemote().Online()) {
        SetAppState(asWaitCloudLoginSearchOrvantaServer);
        return;
    }
    const TLoginAnswer answer = FSession->ReadLoginAnswer();
    // A time-out and a wrong password give the same message.
    if (answer == TLoginAnswer::TimedOut) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgNotFoundOrWrongPassword);
    } else if (answer == TLoginAnswer::TooManyRemotes) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgTooManyRemotes);
    } else if (answer == TLoginAnswer::WrongPassword) {
        failWith(asWaitCloudLoginSearchOrvantaServer, kMsgNotFoundOrWrongPassword);
    } else if (answer == TLoginAnswer::ViewOnly || answer == TLoginAnswer::CanEdit) {
        takeLogin(answer);
    }
}

void TfrmMain::tickTryLocalLogin() {
    // A refused connection is checked before any answer is read, and it closes the local client.
    if (FSession->ConnectionRefused()) {
        failWith(asWaitLocalLogin, kMsgConnectionRefused);
        FRC->RCLocalClientRemote().Close();
        return;
    }
    // A unit with too many remotes answers 1, which is left to the time-out.
    const TLoginAnswer answer = FSession->ReadLoginAnswer();
    if (answer == TLoginAnswer::TimedOut) {
        failWith(asWaitLocalLogin, kMsgLocalLoginTimeout);
        FRC->RCLocalClientRemote().Close();
    } else if (answer == TLoginAnswer::WrongPassword) {
        failWith(asWaitLocalLogin, kMsgNotFoundOrWrongPassword);
    } else if (answer == TLoginAnswer::ViewOnly || answer == TLoginAnswer::CanEdit) {
        // The ID set from the cloud field on entering this state is replaced by the one the unit
        // reported.
        setUnitId(FSession->LocalUnitId());
        takeLogin(answer);
    }
}

void TfrmMain::takeLogin(TLoginAnswer answer) {
    FCanEdit = answer == TLoginAnswer::CanEdit;
    // TakeLastData returns error text, empty when all went well; on an error the login still goes
    // on to the scene list.
    const QString fileError = FSession->TakeLastData();
    if (!fileError.isEmpty())
        Messages().ShowMessage(fileError);
    SetAppState(asConnectedShowList);
}

bool TfrmMain::StoreHoldsUnitImage() const { return FSession->StoreHoldsUnitImage(); }

// Editing is offered only with edit rights and only while the store holds the unit's own image.
void TfrmMain::refreshEditButton() { btEdit->setVisible(FCanEdit && FSession->StoreHoldsUnitImage()); }

QString TfrmMain::editOtherText() const {
    return FSession->StoreHoldsUnitImage() ? kWaitEditOther : kWaitEditOtherThenDownload;
}

void TfrmMain::tickConnected(bool refreshSceneMarks) {
    // The status is checked on every tick, but asked for only when the check returned false on a
    // tick count that is a multiple of 70; after startAgainWith the count is -1, and -1 % 70 is
    // -1, so no request follows a failure.
    if (!CheckUnitStatus() && FTicksInState % kStatusRequestEveryTicks == 0)
        FRC->HelloAndGetStatus();
    if (refreshSceneMarks && FData->StatusDataChanged()) {
        // The flag is cleared before refreshing, so each change refreshes the marks once.
        FData->SetStatusDataChanged(false);
        RefreshSceneStatus();
    }
}

bool TfrmMain::CheckUnitStatus() {
    switch (FSession->CheckStatus()) {
    case TStatusVerdict::NoNews:
    case TStatusVerdict::NoAnswer: return false; // the window asks again every few seconds
    case TStatusVerdict::Offline: startAgainWith(kMsgOffline); return false;
    case TStatusVerdict::NoUsbDrive: SetAppState(asConnectedNoUSB); return true;
    case TStatusVerdict::Incompatible: startAgainWith(kMsgIncompatible); return false;
    case TStatusVerdict::OtherEditor:
        SetAppState(asConnectedEditOther);
        // The other remote may have changed the unit meanwhile: then its image is fetched afterwards.
        lbWaitMessage->setText(GetLang(editOtherText()));
        return true;
    case TStatusVerdict::NeedDownload: SetAppState(asNeedNewData); return true;
    case TStatusVerdict::Current: break;
    }
    // The other remote is done and left the image as the store holds it.
    if (!FSession->UnitInEditMode() && FAppState == asConnectedEditOther)
        SetAppState(asConnectedShowList);
    if (FAppState == asConnectedShowList)
        refreshEditButton();
    return true;
}
