// The main tasks without a mouse: keys sent to the real window against a stand-in unit.

#include "tst_keyboard.h"

#include "classOrvantaZELData.h"
#include "e2eSession.h"
#include "fixedText.h"
#include "frameEdit.h"
#include "itemList.h"

#include <QDateTimeEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

using namespace zelrtest;

namespace {

// Sends the key to whichever widget holds keyboard focus, and to the window only when none does,
// so a key reaches the same widget a real keypress would.
void press(TfrmMain& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Key clicks reach the focused widget only once the window is active. If the wait fails, QVERIFY
// marks the test failed but returns only from this helper.
void showAndFocus(TfrmMain& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Return typed in the local password field must start a login, moving the state from
// asWaitLocalLogin to asTryLocalLogin.
void TestKeyboard::enterInPasswordConnects() {
    E2eSession session(QStringLiteral("127.0.0.62"));
    QVERIFY(session.startedUnit);
    showAndFocus(*session.window);
    // The state is set directly, so the test skips the walk through the start menu.
    session.window->SetAppState(asWaitLocalLogin);
    // The address is taken from the running unit's own settings, so the attempt is aimed at it.
    session.child<QLineEdit>("edLocalIP")->setText(session.unit->Config().address.toString());
    auto* password = session.child<QLineEdit>("edLocalPassword");
    password->setFocus();
    QTest::keyClicks(password, kAdminPassword);
    press(*session.window, Qt::Key_Return);
    QCOMPARE(session.window->AppState(), asTryLocalLogin);
}

// Return with a password but no cloud ID must leave the state at asWaitCloudLogin and show a hint
// whose text names the ID.
void TestKeyboard::enterWithoutAddressTellsWhy() {
    E2eSession session(QStringLiteral("127.0.0.62"));
    showAndFocus(*session.window);
    session.window->SetAppState(asWaitCloudLogin);
    auto* password = session.child<QLineEdit>("edCloudPassword");
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("secret"));
    press(*session.window, Qt::Key_Return);
    QCOMPARE(session.window->AppState(), asWaitCloudLogin);
    auto* hint = session.child<QLabel>("lbCloudHint");
    QVERIFY(hint->isVisible());
    QVERIFY(hint->text().contains(QStringLiteral("ID")));
}

// Key and modifiers are stored as plain ints and cast back to Qt::Key and Qt::KeyboardModifiers
// where they are pressed.
void TestKeyboard::backKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
}

// Each back key is checked twice: once from the backup list to the menu, then inside the editors.
void TestKeyboard::backKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    window.SetAppState(asShowBackupList);
    press(window, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.AppState(), asMenu);

    // Inside the editors the keys take the page's own back button: from a table to its menu.
    QVERIFY(session.loginAndDownload());
    // The editor states are entered only after login and download have succeeded.
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesUDMX);
    // Focus is put on a field inside the table, so the back key has to work while a child editor
    // widget has focus.
    session.child<QWidget>("edPhisycalOut0")->setFocus();
    press(window, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.AppEditState(), aesMenu1);
    // The colour list is entered by way of aesMenu2, as a user would reach it, and the back key is
    // expected to return there.
    window.SetAppEditState(aesMenu2);
    window.SetAppEditState(aesListColors);
    press(window, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.AppEditState(), aesMenu2);
}

void TestKeyboard::listEntriesOpenWithEnterOrSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestKeyboard::listEntriesOpenWithEnterOrSpace() {
    QFETCH(int, key);
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    QVERIFY(session.loginAndDownload());

    // A scene of the list starts on the unit.
    auto* scenes = session.child<TItemList>("lstScenes");
    scenes->setFocus();
    // Row 1 is the second row. The started scene is read from that row's tag, and the unit's
    // executor slot must reach it within 5000 ms.
    scenes->setCurrentRow(1);
    press(window, key);
    const int scene = TItemList::Tag(scenes->item(1)).toInt();
    QVERIFY(waitUntil([&] { return session.unit->ExecutorSlot() == scene; }, 5000));

    // An entry of the tables menu opens its list.
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesMenu2);
    // The first TItemList found inside the edit frame is taken to be the tables menu.
    auto* menu = window.FrameEdit()->findChild<TItemList*>();
    menu->setFocus();
    // The entry is found by its translated text. When nothing matches, value(0) yields null and no
    // row is made current.
    menu->setCurrentItem(menu->findItems(window.GetLang(QStringLiteral("Cores")), Qt::MatchExactly).value(0));
    press(window, key);
    QCOMPARE(window.AppEditState(), aesListColors);
}

void TestKeyboard::ctrlSAndEnterSaveAnEditor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << int(Qt::ControlModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestKeyboard::ctrlSAndEnterSaveAnEditor() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    QVERIFY(session.loginAndDownload());
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesMenu2);
    window.SetAppEditState(aesListColors);
    // The path goes down through the menu and the list to the editor of a colour.
    window.SetAppEditState(aesItemColors);
    auto* name = window.FrameEdit()->findChild<QLineEdit*>(QStringLiteral("edName"));
    QVERIFY(name);
    name->setFocus();
    // Selecting all the text first makes the typed word replace the old name, so the name
    // afterwards is exactly "novo".
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("novo"));
    press(window, key, Qt::KeyboardModifiers(modifiers));
    // A save moves the app into asSendData, and the first colour's stored name must read back as
    // the typed word.
    QCOMPARE(window.AppState(), asSendData);
    QCOMPARE(zel::ReadFixedText(session.window->Data().Data.ZELColors[0].Name), QStringLiteral("novo"));
}

void TestKeyboard::timeFieldTakesTypedDigits() {
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    QVERIFY(session.loginAndDownload());
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesDateTime);
    auto* time = session.child<QTimeEdit>("edTime");
    // A click 8 px from the left edge, at mid height, places the cursor in the hours section.
    // Typing "2147" then fills the hours with 21 and the minutes with 47.
    QTest::mouseClick(time->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(8, time->height() / 2));
    QTest::qWait(0); // the field places its cursor, then the section under it is chosen
    QTest::keyClicks(time, QStringLiteral("2147"));
    QCOMPARE(time->time().toString(QStringLiteral("HH:mm")), QStringLiteral("21:47"));
}

// The three digits fill the hours and start the minutes. Send must keep the date-time editor open
// and leave a message instead of sending.
void TestKeyboard::halfTypedTimeIsNeverSent() {
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    QVERIFY(session.loginAndDownload());
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesDateTime);
    auto* time = session.child<QTimeEdit>("edTime");
    QTest::mouseClick(time->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(8, time->height() / 2));
    // The same zero wait as in the typed-digits test, so the hours section is chosen before any
    // digit arrives.
    QTest::qWait(0);
    QTest::keyClicks(time, QStringLiteral("015"));
    QTest::mouseClick(session.child<QPushButton>("btSend"), Qt::LeftButton);
    QCOMPARE(window.AppEditState(), aesDateTime);
    QVERIFY(!session.lastMessage().isEmpty());
}

// Both fields are filled before Tab is pressed. Qt gives no focus to a disabled button, so the
// connect button could not be reached if it were disabled.
void TestKeyboard::tabGoesThroughTheLoginForm() {
    E2eSession session(QStringLiteral("127.0.0.62"));
    TfrmMain& window = *session.window;
    showAndFocus(window);
    window.SetAppState(asWaitLocalLogin);
    session.child<QLineEdit>("edLocalIP")->setText(QStringLiteral("127.0.0.62"));
    session.child<QLineEdit>("edLocalPassword")->setText(QStringLiteral("x"));
    session.child<QLineEdit>("edLocalIP")->setFocus();
    // Where focus is expected after each Tab, starting from edLocalIP.
    const char* order[] = {"edLocalPassword", "btLocalConnect"};
    for (const char* next : order) {
        press(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// The window's size must be written to the ini file under "ui/size" on close, and read back by a
// new window in the same working folder.
void TestKeyboard::windowRemembersItsSize() {
    const QSize size(600, 800);
    {
        E2eSession session(QStringLiteral("127.0.0.62"));
        showAndFocus(*session.window);
        session.window->resize(size);
        session.window->close();
        // The ini file is read only after close(), which is when the size is written.
        QSettings ini(session.window->IniFile().fileName(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("ui/size")).toSize(), size);
    }
    // The working folder is fresh per session: a second window in the same folder reads it back.
    WorkingFolder folder;
    {
        // The inner block destroys the first window and its vault before the second window is
        // built.
        TfrmMain::Options options;
        MemoryVault vault;
        options.vault = &vault;
        TfrmMain first(options);
        first.show();
        first.resize(size);
        first.close();
    }
    // A new, empty vault is used, so the size can come only from the ini file in the working
    // folder.
    MemoryVault vault;
    TfrmMain::Options options;
    options.vault = &vault;
    TfrmMain second(options);
    // The second window is never shown, so its size has to come from the stored value at
    // construction.
    QCOMPARE(second.size(), size);
}
