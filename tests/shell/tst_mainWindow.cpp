// The main window on its own: start-up, the checks of the connection pages, the saved cloud
// connections on screen, the language of the captions and the state machine's bookkeeping.

#include "elidedLabel.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "scopedEnvironment.h"
#include "tst_shellWidgets.h"
#include "workingFolder.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Builds a main window with the given caption language and the MemoryVault as its password store.
// Only the vault's address goes into the options, so the vault must outlive the window.
std::unique_ptr<TfrmMain> newWindow(MemoryVault& vault, const QString& language = "pt") {
    TfrmMain::Options options;
    options.language = language;
    options.vault = &vault;
    return std::make_unique<TfrmMain>(options);
}

// Finds a widget by object name and type, and returns null when no child matches both.
template <typename T>
T* child(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<zelrtest::WorkingFolder> folder;

private slots:
    // Each test gets a new working folder, and cleanup drops it. The tests read data/ relative to
    // the current folder and list folder->path(), so this folder is where the window starts.
    void init() { folder = std::make_unique<zelrtest::WorkingFolder>(); }
    void cleanup() { folder.reset(); }

    void startUp() {
        MemoryVault vault;
        auto window = newWindow(vault);
        QCOMPARE(window->windowTitle(), QString("Orvanta ZEL 2 Cloud Remote"));
        // The window opens at this fixed size and on the menu state, and the menu page is the one
        // shown.
        QCOMPARE(window->size(), QSize(372, 596));
        QCOMPARE(window->AppState(), asMenu);
        QCOMPARE(window->DataPath(), QDir::currentPath() + "/data/");
        QFile defaultBackup("data/Default.backup");
        // A start leaves a Default.backup of 131072 bytes in the data folder.
        QCOMPARE(defaultBackup.size(), 131072);
        QCOMPARE(child<QLabel>(*window, "lbVersion")->text(), TfrmMain::GetAppVersion());
        // The version must have exactly three dots, that is, four parts.
        QVERIFY(TfrmMain::GetAppVersion().count('.') == 3);
        QCOMPARE(child<QStackedWidget>(*window, "tbMain")->currentWidget()->objectName(), QString("tbMenu"));
        // The tooltip shows the data path with the platform's separators.
        QCOMPARE(child<TElidedLabel>(*window, "lbDataFolder")->toolTip(),
                 "Pasta de dados: " + QDir::toNativeSeparators(window->DataPath()));
    }

    // Started from a folder without "data" (a desktop menu starts it in the home folder), the
    // program keeps its files in the user's data folder and adds nothing where it was started.
    void startUpWithoutDataFolder() {
        QTemporaryDir userData;
        // XDG_DATA_HOME points the user data folder into a temporary folder for this test only,
        // and the program's own folder is its zelr subfolder.
        const zelrtest::ScopedEnvironment dataHome("XDG_DATA_HOME", userData.path().toUtf8());
        const QString userFolder = userData.path() + "/zelr/";
        QVERIFY(QDir().mkpath(userFolder));
        QVERIFY(QFile::rename("data/zelr.ini", userFolder + "zelr.ini")); // keeps the relay on loopback
        // With no data entry left in the working folder, the window has to turn to the user
        // folder.
        QVERIFY(QDir("data").removeRecursively());
        MemoryVault vault;
        auto window = newWindow(vault);
        QCOMPARE(window->DataPath(), userFolder);
        // The backup is made in the user folder, since the working folder no longer holds one.
        QCOMPARE(QFileInfo(userFolder + "Default.backup").size(), 131072);
        QCOMPARE(child<TElidedLabel>(*window, "lbDataFolder")->toolTip(),
                 "Pasta de dados: " + QDir::toNativeSeparators(userFolder));
        // Nothing at all appears where the program was started: no data folder and no backup.
        QCOMPARE(QDir(folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void cloudIdCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("enabled");
        // The field drops a blank typed inside the ID, so the text ends up as ten characters.
        QTest::newRow("blank inside removed") << "a12 3456789"
                                              << "pw"
                                              << "a123456789" << true;
        QTest::newRow("capital A lowered by the field") << "A123456789"
                                                        << "pw"
                                                        << "a123456789" << true;
        // The ID must start with a lower-case a and be exactly ten characters long. A b or a digit
        // first keeps the button off even at the right length.
        QTest::newRow("starts with b") << "b123456789"
                                       << "pw"
                                       << "b123456789" << false;
        QTest::newRow("starts with a digit") << "1123456789"
                                             << "pw"
                                             << "1123456789" << false;
        // Nine or eleven characters keep the button off, even with a valid first letter.
        QTest::newRow("nine characters") << "a12345678"
                                         << "pw"
                                         << "a12345678" << false;
        QTest::newRow("eleven characters") << "a1234567890"
                                           << "pw"
                                           << "a1234567890" << false;
        // A valid ID with no password still leaves the button off.
        QTest::newRow("empty password") << "a123456789"
                                        << ""
                                        << "a123456789" << false;
    }
    void cloudIdCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(QString, field);
        QFETCH(bool, enabled);
        MemoryVault vault;
        auto window = newWindow(vault);
        auto* id = child<QLineEdit>(*window, "edCloudID");
        // keyClicks sends each character as a keystroke, so the field's own filtering runs on what
        // is typed. The password goes in first, so the ID's last key is the last change the button
        // sees.
        QTest::keyClicks(child<QLineEdit>(*window, "edCloudPassword"), password);
        QTest::keyClicks(id, typed);
        // The field holds the filtered text, not what was typed.
        QCOMPARE(id->text(), field);
        QCOMPARE(child<QPushButton>(*window, "btCloudConnect")->isEnabled(), enabled);
    }

    void localAddressCheck_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        // The address is found by searching the text, not by a whole match. An address inside
        // other text or a fifth number still passes, while a letter glued to the end, an octet
        // above 255 or only three numbers fails.
        QTest::newRow("plain address") << "192.168.0.10"
                                       << "pw" << true;
        QTest::newRow("octet 256") << "192.168.0.256"
                                   << "pw" << false;
        QTest::newRow("address inside text") << "x 10.0.0.1 y"
                                             << "pw" << true;
        QTest::newRow("five numbers") << "1.2.3.4.5"
                                      << "pw" << true;
        QTest::newRow("letter glued to the end") << "10.0.0.1a"
                                                 << "pw" << false;
        QTest::newRow("three numbers") << "10.0.1"
                                       << "pw" << false;
        QTest::newRow("empty password") << "192.168.0.10"
                                        << "" << false;
        QTest::newRow("empty address") << ""
                                       << "pw" << false;
    }
    void localAddressCheck() {
        QFETCH(QString, ip);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        // The static check and the page's button must agree on every row.
        QCOMPARE(TfrmMain::IsValidLocalLogin(ip, password), enabled);
        MemoryVault vault;
        auto window = newWindow(vault);
        // setText is enough here, because the button follows changes to the fields' text.
        child<QLineEdit>(*window, "edLocalIP")->setText(ip);
        child<QLineEdit>(*window, "edLocalPassword")->setText(password);
        QCOMPARE(child<QPushButton>(*window, "btLocalConnect")->isEnabled(), enabled);
    }

    void savedConnectionsOnScreen() {
        MemoryVault vault;
        // Both passwords sit in the vault under their IDs, inserted in the opposite order to the
        // INI list, so only the INI decides which entry comes first.
        vault.secrets.insert("a222222222", "two");
        vault.secrets.insert("a111111111", "one");
        folder.reset(); // back to the start before taking a new folder
        // The new folder starts with this settings text. Its last key lists the saved IDs, newest
        // first.
        folder = std::make_unique<zelrtest::WorkingFolder>("[cloudconnections]\nlast=a222222222,a111111111\n");
        auto window = newWindow(vault);
        auto* list = child<QListWidget>(*window, "lstCloudLast");
        QCOMPARE(list->count(), 2);
        // With connections saved the list shows them; emptied, it says why it is blank.
        auto* nothingSaved = child<QWidget>(*window, "pnNoCloudConnection");
        QVERIFY(nothingSaved->isHidden());
        // The most recent entry is ready in the fields.
        QCOMPARE(child<QLineEdit>(*window, "edCloudID")->text(), QString("a222222222"));
        QCOMPARE(child<QLineEdit>(*window, "edCloudPassword")->text(), QString("two"));
        QVERIFY(child<QPushButton>(*window, "btCloudConnect")->isEnabled());

        auto* remove = child<QPushButton>(*window, "btCloudListRemove");
        // Remove stays off until an entry has been clicked.
        QVERIFY(!remove->isEnabled());
        list->setCurrentRow(1);
        // setCurrentRow does not emit itemClicked, so the signal is sent by hand to run the
        // window's click handler.
        emit list->itemClicked(list->item(1));
        QVERIFY(remove->isEnabled());
        // Clicking an entry fills both fields, and the password is fetched from the vault by ID.
        QCOMPARE(child<QLineEdit>(*window, "edCloudID")->text(), QString("a111111111"));
        QCOMPARE(child<QLineEdit>(*window, "edCloudPassword")->text(), QString("one"));
        QTest::mouseClick(remove, Qt::LeftButton);
        // Remove takes out only the clicked entry, and Clear list then empties the rest.
        QCOMPARE(list->count(), 1);
        QTest::mouseClick(child<QPushButton>(*window, "btCloudClearList"), Qt::LeftButton);
        QCOMPARE(list->count(), 0);
        QVERIFY(!nothingSaved->isHidden());
        // The notice exactly covers the list's viewport, so it sits on top of the blank list.
        QCOMPARE(nothingSaved->geometry(), list->viewport()->rect());
        QVERIFY(child<QLabel>(*window, "pnNoCloudConnectionText")
                    ->text()
                    .startsWith(QString::fromUtf8("Nenhuma conexão salva.")));
    }

    void passwordNotSavedIsSaid() {
        MemoryVault vault;
        // With the vault marked unavailable, the password cannot be stored.
        vault.available = false;
        auto window = newWindow(vault);
        // Puts the window straight on the cloud login page, where the connect button is used.
        window->SetAppState(asWaitCloudLogin);
        child<QLineEdit>(*window, "edCloudID")->setText("a123456789");
        child<QLineEdit>(*window, "edCloudPassword")->setText("senha");
        QTest::mouseClick(child<QPushButton>(*window, "btCloudConnect"), Qt::LeftButton);
        // The login goes on; the user learns the password will not be remembered.
        QCOMPARE(window->AppState(), asTryCloudLogin);
        QVERIFY2(window->Messages().LastMessage().contains(QString::fromUtf8("não foi salva")),
                 qPrintable(window->Messages().LastMessage()));
        // The ID still joins the list of recent connections, even though its password was not
        // kept.
        QCOMPARE(child<QListWidget>(*window, "lstCloudLast")->count(), 1);
    }

    void unequalSavedListsStartEmpty() {
        MemoryVault vault;
        folder.reset(); // back to the start before taking a new folder
        // There are three IDs but only two entries in lastp, so the lists differ in length.
        folder = std::make_unique<zelrtest::WorkingFolder>(
            "[cloudconnections]\nlast=a111111111,a222222222,a333333333\nlastp=" + QByteArray("p1,p2").toBase64() +
            "\n");
        auto window = newWindow(vault);
        // Lists of unequal length are dropped as a whole rather than paired up, so nothing is
        // shown or filled in.
        QCOMPARE(child<QListWidget>(*window, "lstCloudLast")->count(), 0);
        QCOMPARE(child<QLineEdit>(*window, "edCloudID")->text(), QString());
        QCOMPARE(child<QLineEdit>(*window, "edCloudPassword")->text(), QString());
    }

    void captionsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("clearList");
        QTest::addColumn<QString>("menuButton");
        QTest::newRow("en") << "en"
                            << "Connect"
                            << "Clear list"
                            << "Connect to a ZEL through Nimbora";
        QTest::newRow("pt") << "pt"
                            << "Conectar"
                            << "Limpar lista"
                            << "Conectar em um ZEL pela Nimbora";
        // de has no catalogue, so its captions are the Portuguese ones.
        QTest::newRow("de") << "de"
                            << "Conectar"
                            << "Limpar lista"
                            << "Conectar em um ZEL pela Nimbora";
    }
    void captionsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, connect);
        QFETCH(QString, clearList);
        QFETCH(QString, menuButton);
        MemoryVault vault;
        auto window = newWindow(vault, language);
        QCOMPARE(child<QPushButton>(*window, "btCloudConnect")->text(), connect);
        QCOMPARE(child<QPushButton>(*window, "btCloudClearList")->text(), clearList);
        QCOMPARE(child<QPushButton>(*window, "btConnectCloud")->text(), menuButton);
        // Entering this state shows the wait label, and its text follows the language too.
        window->SetAppState(asWaitCloudLoginSearchOrvantaServer);
        QCOMPARE(child<QLabel>(*window, "lbWaitNimbora")->text(), language == "en"
                                                                      ? QString("Looking for Orvanta server...")
                                                                      : QString("Procurando servidor da Orvanta..."));
    }

    // Qt's own dialogs and buttons speak the program's language, also after the user changes it;
    // a language without texts of the program's own shows the designed Portuguese, Qt's parts too.
    void toolkitTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chosenLater");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("open");
        QTest::newRow("pt") << "pt"
                            << ""
                            << "Cancelar"
                            << "&Abrir";
        QTest::newRow("en") << "en"
                            << ""
                            << "Cancel"
                            << "&Open";
        QTest::newRow("pt, then en") << "pt"
                                     << "en"
                                     << "Cancel"
                                     << "&Open";
        QTest::newRow("en, then pt") << "en"
                                     << "pt"
                                     << "Cancelar"
                                     << "&Abrir";
        QTest::newRow("de") << "de"
                            << ""
                            << "Cancelar"
                            << "&Abrir";
    }
    void toolkitTextsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, chosenLater);
        QFETCH(QString, cancel);
        QFETCH(QString, open);
        MemoryVault vault;
        auto window = newWindow(vault, language);
        if (!chosenLater.isEmpty())
            window->SetLanguageChoice(chosenLater);
        // This button box is not a child of the window, so its text can only come from what the
        // application as a whole has loaded.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QFileDialog dialog(window.get());
        // Qt's own file dialog is forced here, because a native dialog has no QDialogButtonBox to
        // inspect.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* dialogButtons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(dialogButtons);
        QCOMPARE(dialogButtons->button(QDialogButtonBox::Open)->text(), open);
    }

    void sameStateDoesNothing() {
        MemoryVault vault;
        auto window = newWindow(vault);
        window->SetAppState(asWaitLocalLogin);
        window->tmrTickTimer();
        // After two ticks the timer has been running, so a restart would show up as the remaining
        // time going back up.
        window->tmrTickTimer();
        const int remaining = window->TickTimer().remainingTime();
        window->SetAppState(asWaitLocalLogin); // no timer restart, no entry actions
        QVERIFY(window->TickTimer().isActive());
        QVERIFY(window->TickTimer().remainingTime() <= remaining);
        // The tick interval stays at 100 ms.
        QCOMPARE(window->TickTimer().interval(), 100);
    }

    void cancelReturnsToTheLastLoginPage() {
        MemoryVault vault;
        auto window = newWindow(vault);
        child<QLineEdit>(*window, "edLocalIP")->setText("127.0.0.250");
        child<QLineEdit>(*window, "edLocalPassword")->setText("pw");
        window->SetAppState(asTryLocalLogin);
        // A local login attempt shows the wait page, with a message that names the local network.
        QCOMPARE(child<QStackedWidget>(*window, "tbMain")->currentWidget()->objectName(), QString("tbWaitMessage"));
        QCOMPARE(child<QLabel>(*window, "lbWaitMessage")->text(),
                 QString::fromUtf8("Conectando com o Orvanta ZEL (rede local)..."));
        QTest::mouseClick(child<QPushButton>(*window, "btCancel"), Qt::LeftButton);
        // Cancel goes back to the login page the attempt came from, not to the menu, and the typed
        // address is kept.
        QCOMPARE(window->AppState(), asWaitLocalLogin);
        QCOMPARE(child<QLineEdit>(*window, "edLocalIP")->text(), QString("127.0.0.250")); // still filled
    }
};

// The test object is made on the heap, and the caller owns it.
QObject* newMainWindowTest() { return new TestMainWindow; }

#include "tst_mainWindow.moc"
