#pragma once
// The main window: owns the store, the scene processor and the remote facade, runs the
// application's state machine on a tick, and shows one page at a time.

#include "appStates.h"
#include "buttonKind.h"
#include "dataFolder.h"
#include "editHost.h"
#include "screenCatalogue.h"
#include "uLanguage.h"
#include "zelSession.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSettings;
class QStackedWidget;
class QTimer;
class QToolButton;
class TActionNote;
class TBackupList;
class TChangeList;
class TFileDialogs;
class QComboBox;
class TItemList;
class TLanDiscovery;
class TMessageService;
class TOrvantaZELData;
class TOrvantaZELProcessScene;
class TPasswordVault;
class TRC;
class TZelSession;
class TSavedCloudConnections;
class TFileError;
class TElidedLabel;
class TEditColumns;

namespace zel::history {
class THistoryRecorder;
}

class TfrmMain : public QWidget, public TEditHost {
    Q_OBJECT
public:
    struct Options {
        std::optional<QString> language;     // two-letter code; the choice kept in zelr.ini when not given
        TPasswordVault* vault = nullptr;     // not owned; the desktop's secret store when not given
        TFileDialogs* fileDialogs = nullptr; // not owned; the platform's file dialogs when not given
    };

    // The window's creation: data folder, default backup, settings, store, processor, facade.
    explicit TfrmMain(const Options& options);
    TfrmMain() : TfrmMain(Options{}) {}
    ~TfrmMain() override;

    // --- The edit host: what the screens use (see editHost.h) ---
    TOrvantaZELData& Data() const override { return *FData; }
    TZelSession& Session() const override { return *FSession; }
    TMessageService& Messages() const override { return *FMessages; }
    TOrvantaZELProcessScene& ProcessScene() const override { return *FProcessScene; }
    const TLanguage& Language() const override { return FLanguage; }
    bool EditingOnline() const override;
    TBackupList* NewBackupList(const QString& objectName) override;
    TAppState AppState() const override { return FAppState; }
    TAppEditState AppEditState() const override { return FAppEditState; }
    TfraEdit* FrameEdit() const override { return FFrameEdit; }
    bool SetAppEditState(TAppEditState value) override;
    TScreenCatalogue& Screens() override { return FScreens; }
    const TScreenCatalogue& Screens() const { return FScreens; }
    TSendOutcome SendEdit(TAppEditState next, const std::function<std::optional<TEditPages>()>& edit) override;
    bool RunFileAction(const std::function<void()>& action) override;
    void ReadUnitImageThen(std::function<void()> then) override;
    void EndEditing() override;
    void StartAgain() override;
    void FollowUnitAfterNetChange(const zel::net::TUnitNet& net) override;
    void TakeNewAdminPasswordOnceSent(const QString& password) override;
    void LeaveEditingThen(std::function<void()> go) override;
    void OnceSent(std::function<void()> then) override;

    // --- The shell's own ---
    TRC& RC() const { return *FRC; }
    const QString& DataPath() const { return FDataPath; }
    QSettings& IniFile() const { return *FIniFile; }
    // The history of the units' images in the data folder; the session records into it.
    zel::history::THistoryRecorder& History() const override { return *FHistory; }
    // The bar at the foot of the edit page that offers to take back the save just made.
    TActionNote& UndoNote() const { return *pnUndo; }
    QString GetLang(const QString& s) const { return FLanguage.GetLang(s); }
    // The user's choice of language (a code of TLanguage::Choices(), or empty for the computer's
    // language): kept in zelr.ini and put in force at once. Offered on the start menu, where no
    // editor is open: the editor screens are made again in the new language when next opened.
    void SetLanguageChoice(const QString& code);
    // The start menu's choice: contact the cloud relay from start-up on, or only for a cloud login.
    void SetRelayOnStart(bool onStart);
    // Runs show now and again after every change of language, for as long as owner lives: the
    // way a text that stays on screen follows the language.
    void ShowTranslated(QObject* owner, std::function<void()> show);
    static QString GetAppVersion();
    TFileDialogs& FileDialogs() const override { return *FFileDialogs; }

    void SetAppState(TAppState value);
    // The store holds the connected unit's current image, so it may be edited and sent.
    bool StoreHoldsUnitImage() const;
    // The unit of this session was sent new network settings and restarts. The window waits for it,
    // with this session's password and for a bounded time: a local session at the new fixed address
    // (in subnet, "192.168.1.0/24"), a cloud session through Nimbora (address empty with DHCP). It
    // goes on when the unit answers, and otherwise says what to do.
    void WaitForUnitAt(const QString& address, const QString& subnet);
    void WaitForUnitThroughCloud(const QString& address, const QString& gateway);
    // What a file failure says to the user, in the program's language, naming the file.
    QString FileErrorText(const TFileError& error) const;

    // Writes the changed settings to zelr.ini now; a file that cannot be written (or is a link) is
    // told to the user and answered with false.
    bool SaveSettings();

    // The tick; public so tests can play ticks without waiting for the timer.
    void tmrTickTimer();
    QTimer& TickTimer() const { return *tmrTick; }

signals:
    void appStateChanged(TAppState state);
    void languageChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Start-up pieces (frMain.cpp)
    void enterState(TAppState value);
    void setUnitId(const QString& zelId);
    void showPage(QWidget* page);
    void showWait(const QString& text, bool withProgress = false);
    void setWaitProgress(const QString& text, int done, int total);
    bool CheckUnitStatus();
    void tickTryCloudLogin();
    void tickTryLocalLogin();
    void tickConnected(bool refreshSceneMarks);
    void takeLogin(zel::session::TLoginAnswer answer);
    void refreshEditButton();
    QString editOtherText() const;

    // Moving the image (frMainTransfer.cpp)
    void downloadStep();
    void unitImageIncomplete();
    void resendLastData();
    void openRestore();
    void uploadStep();
    // "(acknowledged/pages)": what really goes to the unit, the two marker pages included.
    void showUploadProgress(int acknowledged, int pages);
    void showTransferNotes(const QString& fileError, const QString& historyError);
    void failWith(TAppState next, const QString& message);
    void startAgainWith(const QString& message);

    // Waiting for the unit at its new address (frMainUnitReturn.cpp)
    // The address the local page offers for the next login (the unit's new one after a network
    // change; empty when it is not known yet).
    void SetLocalAddress(const QString& address);
    // The unit now holds this administrator password: the session logged in with the old one (only
    // an administrator edits), so every later login of it, the reconnection after a drop, the
    // login page and the saved cloud connection, uses the new one.
    void TakeNewAdminPassword(const QString& password);
    void enterWaitUnitReturn();
    void tickWaitUnitReturn();
    void tryUnitAtNewAddress();
    void unitNotBack();
    QString FReturnAddress;
    QString FReturnSubnet;
    QString FReturnGateway;
    bool FReturnThroughCloud = false;

    // Pages (frMainPages.cpp)
    void buildPages();
    struct LoginForm;
    struct LoginFormNames {
        QString back, titleName, title, body, addressCaptionName, addressCaption, addressEdit, placeholder,
            passwordCaptionName, passwordEdit, connect, list, hint, listName;
    };
    LoginForm newLoginForm(QWidget* page, const LoginFormNames& names);
    QWidget* buildMenuPage();
    QWidget* newLanguageChoice();
    QWidget* newRelayOnStartChoice();
    // The editor frames are made on first use; a change of language drops them, so each is made
    // again in the new language.
    void dropEditFrames();
    void showDataFolder();
    QWidget* buildCloudPage();
    QWidget* buildLocalPage();
    QWidget* buildSceneListPage();
    QWidget* buildWaitPage();
    QWidget* buildEditPage();
    // "Todos os ZEL": made once the history and the passwords are at hand.
    QWidget* buildAllUnitsPage();
    QWidget* newPage(const QString& name);
    QPushButton* newButton(const QString& name, const QString& caption, const char* role = nullptr);
    QPushButton* newButton(const QString& name, const QString& caption, zel::ui::ButtonKind kind);
    QLabel* newCaption(const QString& name, const QString& caption);
    QLineEdit* newEdit(const QString& name, bool password);
    // Lays out a page reached from the start menu: a header whose back button returns there, and
    // the body below it; answers the body's padded column.
    QVBoxLayout* newMenuSubPage(QWidget* page, const QString& backName, const QString& titleName, const QString& title,
                                QWidget* body, TAppState backTo = asMenu);

    // Connection screens (frMainConnect.cpp)
    void loadCloudConnections();
    void showSavedCloudIds();
    void fillPasswordFromSaved(int index);
    void SaveCloudConnections();
    void btSeekLocalClick();
    void onUnitAnswered(const QString& ip);
    void edCloudIDChangeTracking();
    void edLocalIPChangeTracking();
    void lstCloudLastClick();
    void btCloudListRemoveClick();
    void btCloudClearListClick();
    void lstLocalClick();
    void btCloudConnectClick();
    void showLoginHint(QLabel* hint, bool addressOk, const QString& addressMissing, bool passwordOk);

public:
    // Checks of the connection screens, shared with the tests.
    static bool IsValidCloudLogin(const QString& id, const QString& password);
    static bool IsValidLocalLogin(const QString& ip, const QString& password);

private:
    // Edit navigation (frMainEdit.cpp)
    void sendUnitCommandOnEntry(TAppEditState value);
    // Sends pages of the store (or writes the backup file), then shows next; false when the send
    // did not start.
    bool sendBack(const TEditPages& send, TAppEditState next);
    // After a save the unit confirmed: the note that offers to put the version before it back.
    void offerUndo();
    void undoTo(qint64 version);
    // Closing the window is a way out of the edit page too: true when nothing would be lost;
    // otherwise the editor asks, and the window closes after the answer (once saved, or at once).
    bool mayCloseEditPage();
    void closeOnceSaved();
    // Runs onSent when the send under way ends with the unit holding every page; never otherwise.
    void whenSendEnds(std::function<void()> onSent);
    TfraEdit* FFrameEdit = nullptr;

    // The window's two arrangements (frMainWide.cpp): narrow, one column as on a phone; wide, the
    // pages span the window and the edit page shows its menus and list beside the screen edited.
    void arrangeForWidth();
    void arrangeEditPage();
    void orderEditColumnsForTab();
    // The screen being edited takes the keys (and Tab goes through the columns beside it).
    void focusEditedScreen();
    bool FWide = false;
    TEditColumns* FEditColumns = nullptr;
    bool FCloseDecided = false;

    // Offline backups (frMainBackup.cpp)
    QWidget* buildBackupListPage();
    QWidget* buildBackupCopyPage();
    void RefreshBackupList();
    void lstBackupClick();
    void btEditBackupClick();
    void btDeleteBackupClick();
    void edBackupNameChangeTracking();
    void btEditBackupCopyClick();
    // The typed name keeps the chosen backup: the copy page then edits that file itself.
    bool keepsChosenBackup(const QString& typed) const;
    void backToListWithGone(const QString& name);

    // Comparing a backup with another or with a unit's last data (frMainBackupCompare.cpp)
    QWidget* buildBackupComparePage();
    void btCompareBackupClick();
    void fillCompareChoices();
    void cbCompareWithChange();

    // Scene list (frMainSceneList.cpp)
    void FillSceneList();
    void RefreshSceneStatus();
    void lstScenesItemClick(QListWidgetItem* item);
    void btTurnOffClick();
    // Marks the row of scene rowId as waiting until the unit reports it runs slot.
    void markScenePending(int rowId, int slot);
    // The touched row whose change the unit has not confirmed yet (-1: none), and the slot asked for.
    int FPendingSceneRow = -1;
    int FPendingSceneSlot = -1;
    // The running scene last scrolled into view (-1: none yet since the list was filled).
    int FRunningSceneInView = -1;

    // --- State ---
    TLanguage FLanguage;
    zel::TDataFolder FDataFolder;
    QString FDataPath;
    std::unique_ptr<QSettings> FIniFile;
    std::unique_ptr<TPasswordVault> FOwnVault;
    TPasswordVault* FVault = nullptr; // FOwnVault, or the vault given
    std::unique_ptr<TFileDialogs> FOwnFileDialogs;
    TFileDialogs* FFileDialogs = nullptr; // FOwnFileDialogs, or the dialogs given
    std::unique_ptr<TSavedCloudConnections> FSavedConnections;
    std::unique_ptr<TOrvantaZELData> FData;
    std::unique_ptr<zel::history::THistoryRecorder> FHistory;
    std::unique_ptr<TOrvantaZELProcessScene> FProcessScene;
    TRC* FRC = nullptr;                   // child QObject
    TZelSession* FSession = nullptr;      // child QObject: the session with the unit that the tick drives
    std::function<void()> FAfterDownload; // what a download asked for by a screen goes on with
    TLanDiscovery* FDiscovery = nullptr;
    TMessageService* FMessages = nullptr;
    QTimer* tmrTick = nullptr;

    TAppState FAppState = asNone;
    int FTicksInState = -1;
    bool FLastLoginWasLocal = false;
    bool FCanEdit = false;
    QString FOriginalBackupName;
    QString FNewBackupName;
    TAppEditState FAppEditState = aesNone;
    // Where the send-back under way goes on to once the unit took every page.
    TAppEditState FAfterSend = aesNone;
    // The history's newest version known when the upload under way started: a save that adds one
    // after it is offered to be taken back.
    std::optional<qint64> FRecordedBeforeSend;
    TScreenCatalogue FScreens{*this, *this};

    // --- Controls ---
    TActionNote* pnUndo = nullptr;
    QStackedWidget* tbMain = nullptr;
    QWidget *tbMenu = nullptr, *tbCloudID = nullptr, *tbLocal = nullptr, *tbSceneList = nullptr,
            *tbWaitMessage = nullptr, *tbEdit = nullptr, *tbEditBackup = nullptr, *tbEditBackupNewName = nullptr,
            *tbCompareBackup = nullptr, *tbAllUnits = nullptr;
    QLabel* lbVersion = nullptr;
    QComboBox* cbLanguage = nullptr;
    QCheckBox* chRelayOnStart = nullptr;
    TElidedLabel* lbDataFolder = nullptr;
    TElidedLabel* lbDataFolderNote = nullptr; // a "data" folder that was passed over, and why
    QWidget *layoutCloud = nullptr, *layoutNimboraConnecting = nullptr, *layoutLocal = nullptr;
    QLabel* lbWaitNimbora = nullptr;
    QLineEdit *edCloudID = nullptr, *edCloudPassword = nullptr, *edLocalIP = nullptr, *edLocalPassword = nullptr;
    QPushButton *btCloudConnect = nullptr, *btCloudClearList = nullptr, *btCloudListRemove = nullptr;
    QPushButton *btLocalConnect = nullptr, *btSeekLocal = nullptr;
    // Under "Conectar": what is still missing while it is disabled.
    QLabel *lbCloudHint = nullptr, *lbLocalHint = nullptr;
    QListWidget *lstCloudLast = nullptr, *lstLocal = nullptr;
    QLabel *lbZELName = nullptr, *lbZELDateTime = nullptr;
    QToolButton* btEdit = nullptr;
    TItemList* lstScenes = nullptr;
    QLabel* lbWaitMessage = nullptr;
    QProgressBar* pbWait = nullptr;
    QPushButton* btCancel = nullptr;
    TBackupList* lstBackup = nullptr;
    QPushButton *btEditBackup = nullptr, *btDeleteBackup = nullptr, *btEditBackupCopy = nullptr;
    QPushButton *btCompareBackup = nullptr, *btExportBackup = nullptr;
    QLabel* lbCompareWith = nullptr;
    QComboBox* cbCompareWith = nullptr;
    TChangeList* lstChanges = nullptr;
    QLineEdit* edBackupName = nullptr;
    QLabel* lbFactoryHint = nullptr;
};
