// The whole program against the stand-in unit: login, download, the scene list, and every failure
// the state machine reports, each caused for real by a fault of the stand-in.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"
#include "dateTimeText.h"
#include "e2eSession.h"
#include "itemList.h"
#include "zelClock.h"
#include "zelSimRelay.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>

using namespace zelrtest;

namespace {

// Gives the object name of the page the main stack is showing, so tests can check pages by name,
// such as tbSceneList or tbLocal.
QString currentPage(const E2eSession& s) { return s.child<QStackedWidget>("tbMain")->currentWidget()->objectName(); }

} // namespace

// Each slot builds its own session on a loopback address no other slot uses, so units from
// different tests never answer each other. Data rows reuse their slot's address one after another,
// because each row's session is destroyed before the next row starts.
class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    // passTime and freezeAt leave the program's clock frozen. Qt calls cleanup after each test
    // function run, so this puts system time back before the next one starts.
    void cleanup() { zel::clock::useSystemTime(); }

    // Covers the normal path: local login, a full download, the scene list drawn from the image,
    // and starting and stopping scenes at the unit.
    void localLoginDownloadAndSceneList() {
        E2eSession s("127.0.0.31");
        // startedUnit is false when the unit could not start, and the unit's error string then
        // explains why.
        QVERIFY2(s.startedUnit, qPrintable(s.unit->ErrorString()));
        QVERIFY(s.loginAndDownload());
        // Exactly 1024 requests ending with page 1023 means one pass over the image with no
        // restart.
        QCOMPARE(s.unit->PagesRequested().size(), 1024);
        QCOMPARE(s.unit->PagesRequested().last(), 1023);
        // The image now is the unit's, stored as its last data under the ID from the greeting.
        QCOMPARE(s.window->Data().ZelID(), kUnitId);
        // The whole image must match byte for byte, not only the pages the screen reads.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.window->Data().Bytes()), zel::kImageSize),
                 QByteArray(reinterpret_cast<const char*>(&s.unit->Image()), zel::kImageSize));
        QVERIFY(QFile::exists("data/zel-" + kUnitId));

        QCOMPARE(currentPage(s), QString("tbSceneList"));
        // The heading is a fixed prefix followed by the ID the unit's greeting gave.
        QCOMPARE(s.child<QLabel>("lbZELName")->text(), QString("Cenas: a123456789"));
        // An admin login shows the edit button. runOnlyLoginHidesEdit checks the other case.
        QVERIFY(s.child<QToolButton>("btEdit")->isVisibleTo(s.window.get()));
        auto* scenes = s.child<TItemList>("lstScenes");
        // The default image the unit starts from holds 11 scenes.
        QCOMPARE(scenes->count(), 11);
        QCOMPARE(scenes->item(0)->text(), QString("RGB Teste"));
        // The first scene's icon is drawn at 256 by 256, and a point near each corner is sampled:
        // red at top left, green at top right, blue at bottom left and red again at bottom right.
        const QImage swatch = scenes->item(0)->icon().pixmap(256, 256).toImage();
        QCOMPARE(swatch.pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(swatch.pixelColor(250, 10), QColor(0, 255, 0));
        QCOMPARE(swatch.pixelColor(10, 250), QColor(0, 0, 255));
        QCOMPARE(swatch.pixelColor(250, 250), QColor(255, 0, 0));
        QCOMPARE(TItemList::Detail(scenes->item(1)), QString()); // nothing runs yet

        // Touching a scene starts it; the mark follows the unit's next status.
        QTest::mouseClick(scenes->viewport(), Qt::LeftButton, {}, scenes->visualItemRect(scenes->item(1)).center());
        // On this image the row index equals the executor slot, so touching row 1 must set slot 1
        // at the unit.
        QTRY_COMPARE(int(s.unit->ExecutorSlot()), 1);
        // The mark comes only after a status round trip, so this must poll like the unit check
        // above.
        QTRY_COMPARE(TItemList::Detail(scenes->item(1)), QString("Executando "));
        QCOMPARE(TItemList::Detail(scenes->item(2)), QString());
        // Touching the running scene switches the output off.
        QTest::mouseClick(scenes->viewport(), Qt::LeftButton, {}, scenes->visualItemRect(scenes->item(1)).center());
        // The slot reads 255 once the output is off. The button at 226 must lead to the same
        // value.
        QTRY_COMPARE(int(s.unit->ExecutorSlot()), 255);
        QTRY_COMPARE(TItemList::Detail(scenes->item(1)), QString());
        // Starts a second scene so the off button is tested on something that is running.
        QTest::mouseClick(scenes->viewport(), Qt::LeftButton, {}, scenes->visualItemRect(scenes->item(3)).center());
        QTRY_COMPARE(int(s.unit->ExecutorSlot()), 3);
        QTest::mouseClick(s.child<QPushButton>("btTurnOff"), Qt::LeftButton);
        QTRY_COMPARE(int(s.unit->ExecutorSlot()), 255);

        // The clock label shows the unit's date and time, as every date on screen is written.
        const QDateTime unitTime = s.unit->UnitTime();
        // The expected day goes through the same locale and date format helper the label uses, so
        // the test follows any language setting.
        const QLocale locale = s.window->Language().Locale();
        const QString unitDay = locale.toString(unitTime.date(), zel::ui::DateFormat(locale));
        // Only the day is compared, because the time may move on between reading UnitTime and the
        // label's next update.
        QTRY_VERIFY(s.child<QLabel>("lbZELDateTime")->text().startsWith(unitDay + QLatin1Char(' ')));
        QVERIFY(s.child<QLabel>("lbZELDateTime")->text().endsWith(' '));
    }

    // Same login and download as the admin case, but the run-only password must leave the edit
    // button hidden.
    void runOnlyLoginHidesEdit() {
        E2eSession s("127.0.0.32");
        QVERIFY(s.loginAndDownload(kExecPassword));
        QVERIFY(!s.child<QToolButton>("btEdit")->isVisibleTo(s.window.get()));
    }

    // The first login stores the image. ClearRecords empties the unit's request log, so the count
    // at 253 covers only the second login.
    void secondLoginNeedsNoDownload() {
        E2eSession s("127.0.0.33");
        QVERIFY(s.loginAndDownload());
        QTest::mouseClick(s.child<QToolButton>("btReturnToConnection"), Qt::LeftButton);
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
        s.unit->ClearRecords();
        s.startLocalLogin(kAdminPassword);
        QVERIFY(s.waitForState(asConnectedShowList));
        // Once a status has been fully handled, a stale stored image would already have started a
        // download. Staying on the list with zero pages shows the stored copy was taken as
        // current.
        QVERIFY(s.takeNextStatus()); // a status comes and goes: the stored image is current
        QCOMPARE(s.window->AppState(), asConnectedShowList);
        QCOMPARE(s.unit->PagesRequested().size(), 0);
    }

    // With dropAfterPages at 0, the page request at 262 makes the unit close the connection.
    void droppedConnectionComesBack() {
        E2eSession s("127.0.0.34");
        QVERIFY(s.loginAndDownload());
        TZelSimFaults faults;
        faults.dropAfterPages = 0; // the next page either way closes the connection
        s.unit->SetFaults(faults);
        s.window->RC().RequestPage(0);
        // LoggedInCount falling to 0 confirms the drop on the unit's side before the reconnect is
        // timed.
        QVERIFY(waitUntil([&] { return s.unit->LoggedInCount() == 0; }, 5000)); // dropped
        // Faults are cleared before the client comes back, so the new login meets a unit that
        // behaves normally.
        s.unit->SetFaults({});
        // The local client reconnects by itself within about a second and logs in again.
        QElapsedTimer back;
        // The timer starts only after the drop has been seen, so the 2 s bound measures the
        // reconnect alone.
        back.start();
        QVERIFY(waitUntil([&] { return s.unit->LoggedInCount() == 1; }, 5000));
        QVERIFY2(back.elapsed() < 2000, qPrintable(QString::number(back.elapsed())));
        // The window never left the scene list while the connection was down and back.
        QCOMPARE(s.window->AppState(), asConnectedShowList);
    }

    // Each row gives the ZEL ID and password typed, the unit's maxRemotes, and the message
    // expected.
    void cloudLoginThroughTheRelay_data() {
        QTest::addColumn<QString>("zelId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("maxRemotes");
        QTest::addColumn<QString>("message"); // empty: the login succeeds
        const QString notFound = QString::fromUtf8("Orvanta ZEL não encontrado ou senha incorreta.");
        // A maxRemotes of 0 makes the unit refuse every remote, which is how the "too many
        // remotes" row gets its refusal.
        QTest::newRow("admin") << kUnitId << kAdminPassword << 4 << QString();
        QTest::newRow("wrong password") << kUnitId << "nope" << 4 << notFound;
        QTest::newRow("too many remotes")
            << kUnitId << kAdminPassword << 0
            << QString::fromUtf8("Muitos controles remotos conectados neste Orvanta ZEL, tente novamente mais tarde.");
        // Nothing answers for a unit the relay does not know: the login times out.
        QTest::newRow("unit not at the relay") << "a999999999" << kAdminPassword << 4 << notFound;
    }
    // The relay runs on .40 and the session's extra settings point relayhost at it, while the unit
    // sits on .39 and registers with that relay.
    void cloudLoginThroughTheRelay() {
        QFETCH(QString, zelId);
        QFETCH(QString, password);
        QFETCH(int, maxRemotes);
        QFETCH(QString, message);
        TZelSimRelayConfig relayConfig;
        relayConfig.address = QHostAddress("127.0.0.40");
        TZelSimRelay relay(relayConfig);
        QVERIFY(relay.Start());
        TZelSimUnitConfig unitConfig;
        unitConfig.relayAddress = relayConfig.address;
        unitConfig.maxRemotes = maxRemotes;
        E2eSession s("127.0.0.39", unitConfig, "[network]\nrelayhost=127.0.0.40\n");
        // The unit must be registered before the window starts searching; otherwise the relay has
        // no unit to pass the login to.
        QVERIFY(waitUntil([&] { return s.unit->IsRegisteredWithRelay(); }, 5000));

        // The window finds the relay searching, then shows the login form once it is online.
        s.window->SetAppState(asWaitCloudLoginSearchOrvantaServer);
        // While searching, the connecting layout is the one visible.
        QCOMPARE(s.child<QWidget>("layoutNimboraConnecting")->isVisibleTo(s.window.get()), true);
        s.window->RC().RCProxyClientRemote().OnReconnect(); // the first attempt, without waiting 5 s
        // Reaching the relay moves the state to the cloud login form.
        QVERIFY(s.waitForState(asWaitCloudLogin));
        QVERIFY(s.child<QWidget>("layoutCloud")->isVisibleTo(s.window.get()));

        QTest::keyClicks(s.child<QLineEdit>("edCloudID"), zelId);
        QTest::keyClicks(s.child<QLineEdit>("edCloudPassword"), password);
        QTest::mouseClick(s.child<QPushButton>("btCloudConnect"), Qt::LeftButton);
        // Remembered whether or not the login then succeeds; the password goes to the vault only.
        QCOMPARE(s.child<QListWidget>("lstCloudLast")->item(0)->text(), zelId);
        // The vault keys the password by the ZEL ID that was typed.
        QCOMPARE(s.vault.secrets.value(zelId), password);
        QFile ini("data/zelr.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The raw settings file is read back to prove the password bytes never reached it.
        QVERIFY(!ini.readAll().contains(password.toUtf8()));

        // An empty message marks the row that must log in and download the full image.
        if (message.isEmpty()) {
            QVERIFY(waitUntil(
                [&] { return s.window->AppState() == asConnectedShowList && s.unit->PagesRequested().size() >= 1024; },
                20000));
            QCOMPARE(s.child<QLabel>("lbZELName")->text(), "Cenas: " + kUnitId);
            QCOMPARE(s.child<TItemList>("lstScenes")->count(), 11);
        } else {
            if (zelId == kUnitId) // the unit answers through the relay
                QVERIFY(waitUntil([&] { return !s.lastMessage().isEmpty(); }, 5000));
            else // nobody answers: the login times out
                s.passTime(zel::session::kLoginTimeoutMs + 1);
            // Both failure paths, a refusal or a time-out, must end with the row's exact message.
            QCOMPARE(s.lastMessage(), message);
            QCOMPARE(s.window->AppState(), asWaitCloudLogin); // the relay is still online
        }
    }

    // A second unit on .44 runs beside the session's own, to be the target of the wrong-password
    // login at the end.
    void unreadAnswerIsNotTakenForTheNextLogin() {
        E2eSession s("127.0.0.43");
        TZelSimUnitConfig otherConfig;
        otherConfig.address = QHostAddress("127.0.0.44");
        TZelSimUnit other(otherConfig);
        QVERIFY(other.Start());
        QVERIFY(s.loginAndDownload());
        // The unit drops the connection; the client logs in again by itself and the unit's
        // "editing allowed" stays unread, since no login is being watched.
        TZelSimFaults faults;
        faults.dropAfterPages = 0;
        s.unit->SetFaults(faults);
        s.window->RC().RequestPage(0);
        QVERIFY(waitUntil([&] { return s.unit->LoggedInCount() == 0; }, 5000));
        s.unit->SetFaults({});
        QVERIFY(waitUntil([&] { return s.unit->LoggedInCount() == 1; }, 5000));
        QVERIFY(s.takeNextStatus()); // the unit's answer to the login went before it

        // A wrong password at another unit must be refused, not taken for that old answer.
        QTest::mouseClick(s.child<QToolButton>("btReturnToConnection"), Qt::LeftButton);
        // Switches to the other unit with a password it refuses.
        s.child<QLineEdit>("edLocalIP")->setText("127.0.0.44");
        s.child<QLineEdit>("edLocalPassword")->setText("nope");
        QTest::mouseClick(s.child<QPushButton>("btLocalConnect"), Qt::LeftButton);
        // One tick right after the click is the moment an old unread answer would be taken, if one
        // were still kept.
        s.playTicks(1);
        QVERIFY(waitUntil([&] { return !s.lastMessage().isEmpty(); }, 5000));
        // The refusal must show, not a login that succeeds on the earlier unit's leftover answer.
        QCOMPARE(s.lastMessage(), QString::fromUtf8("Orvanta ZEL não encontrado ou senha incorreta."));
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
    }

    // Discovery should fill the empty address field with the session unit's address on its own.
    void discoveryRefillsAnEmptiedAddress() {
        E2eSession s("127.0.0.45");
        s.window->SetAppState(asWaitLocalLogin);
        auto* address = s.child<QLineEdit>("edLocalIP");
        QVERIFY(waitUntil([&] { return address->text() == "127.0.0.45"; }, 5000));
        address->clear();
        // After the field is cleared, the seek button must fill it again from discovery.
        QTest::mouseClick(s.child<QPushButton>("btSeekLocal"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return address->text() == "127.0.0.45"; }, 5000));
        QCOMPARE(s.child<QListWidget>("lstLocal")->count(), 1); // listed once
    }

    // --- Failures -------------------------------------------------------------------------------

    void loginFailures_data() {
        // unitSilent makes the unit answer nothing at all. message is the text the failure must
        // show.
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("maxRemotes");
        QTest::addColumn<bool>("unitSilent");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << "nope" << 4 << false
                                        << QString::fromUtf8("Orvanta ZEL não encontrado ou senha incorreta.");
        // A full unit answers 1, which the local login leaves to its time-out.
        QTest::newRow("too many remotes")
            << kAdminPassword << 0 << false
            << QString::fromUtf8("Orvanta ZEL não encontrado, senha incorreta ou muitos controles locais conectados.");
        // The same message as the full unit's row, since both cases end in the login time-out.
        QTest::newRow("login time-out")
            << kAdminPassword << 4 << true
            << QString::fromUtf8("Orvanta ZEL não encontrado, senha incorreta ou muitos controles locais conectados.");
    }
    // A refused password shows its message at once. The other two rows wait out the login time-out
    // on the frozen clock.
    void loginFailures() {
        QFETCH(QString, password);
        QFETCH(int, maxRemotes);
        QFETCH(bool, unitSilent);
        QFETCH(QString, message);
        TZelSimUnitConfig config;
        config.maxRemotes = maxRemotes;
        E2eSession s("127.0.0.35", config);
        if (unitSilent) {
            TZelSimFaults faults;
            // silentAfterPackets at 0 silences the unit from its very first packet.
            faults.silentAfterPackets = 0;
            s.unit->SetFaults(faults);
        }
        s.startLocalLogin(password);
        // Only the wrong-password message ends in "senha incorreta."; the other two end in
        // "conectados.", so only that row takes this branch.
        if (message.contains("senha incorreta.")) {
            QTRY_COMPARE(s.lastMessage(), message);
        } else {
            // After 300 ms the state must still be trying. Moving the clock 1 ms past
            // kLoginTimeoutMs and playing one tick fires the time-out.
            QTest::qWait(300); // the unit has answered (or not) by now
            QCOMPARE(s.window->AppState(), asTryLocalLogin);
            s.passTime(zel::session::kLoginTimeoutMs + 1);
            QCOMPARE(s.lastMessage(), message);
            // An index of -1 means the local client has closed its connection to the unit.
            QTRY_COMPARE(s.window->RC().RCLocalClientRemote().MyRemoteIndex[0], -1); // closed
        }
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
        QCOMPARE(currentPage(s), QString("tbLocal"));
        // The box is left open and not run modally, so the tick that raised it returned and the
        // test goes on.
        QVERIFY(s.window->Messages().OpenBox() != nullptr); // shown without blocking the tick
    }

    // Each row names the fault to cause, the state it must lead to, and the text to expect.
    void connectedFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message"); // message box, or the wait text when the state shows one
        QTest::newRow("no usb drive") << "noUsbDrive" << int(asConnectedNoUSB)
                                      << QString::fromUtf8("Este Orvanta ZEL está sem um Pen Drive válido conectado.");
        QTest::newRow("another remote editing through the relay")
            << "otherEditorViaRelay" << int(asConnectedEditOther)
            << QString::fromUtf8("Outro controle remoto está editando este Orvanta ZEL, aguarde o final da edição.");
        // A local editor is another remote too: the unit's greeting told this connection its own identity.
        QTest::newRow("another local remote editing")
            << "otherEditorLocal" << int(asConnectedEditOther)
            << QString::fromUtf8("Outro controle remoto está editando este Orvanta ZEL, aguarde o final da edição.");
        // The format version fault is the only one set before the login; see 445.
        QTest::newRow("format version 1")
            << "formatVersionOne" << int(asWaitLocalLogin)
            << QString::fromUtf8("Versão do Orvanta ZEL não compatível com este App, atualize este App.");
        // The clock is moved 31 s past the last answer, beyond the 30 s in the row name.
        QTest::newRow("unit silent for 30 s")
            << "silent" << int(asWaitLocalLogin) << QString::fromUtf8("Orvanta ZEL ficou offline.");
    }
    // The faults object accumulates across the whole test. In the format version row, 458 sends
    // the same fault again.
    void connectedFailures() {
        QFETCH(QString, fault);
        QFETCH(int, state);
        QFETCH(QString, message);
        E2eSession s("127.0.0.36");
        TZelSimFaults faults;
        if (fault == "formatVersionOne") {
            faults.formatVersionOne = true;
            s.unit->SetFaults(faults);
        }
        // The download must still complete in every row; each failure appears only afterwards.
        QVERIFY(s.loginAndDownload());
        if (fault == "noUsbDrive")
            faults.noUsbDrive = true;
        if (fault == "otherEditorViaRelay")
            faults.otherEditor = TZelSimFaults::OtherEditor::ViaRelay;
        if (fault == "otherEditorLocal")
            faults.otherEditor = TZelSimFaults::OtherEditor::Local;
        if (fault == "silent")
            faults.silentAfterPackets = 0;
        s.unit->SetFaults(faults);
        if (fault == "silent") {
            // Jumps the frozen clock 31 s ahead, then plays one tick so the offline check runs.
            zel::clock::freezeAt(zel::clock::now().addSecs(31));
            s.playTicks(1);
        } else {
            // The other faults show up in the unit's next status, which takeNextStatus waits for
            // and hands to a tick.
            QVERIFY(s.takeNextStatus());
        }
        QTRY_COMPARE(int(s.window->AppState()), state);
        // These two states show their text in the wait area with a cancel button. The others
        // report through a message box.
        if (state == asConnectedNoUSB || state == asConnectedEditOther) {
            QCOMPARE(s.waitText(), message);
            QVERIFY(s.child<QPushButton>("btCancel")->isVisibleTo(s.window.get()));
        } else if (!message.isEmpty()) {
            QCOMPARE(s.lastMessage(), message);
        } else {
            QCOMPARE(s.lastMessage(), QString());
        }
    }

    // Each row names a fault at the unit and the message the window must end with.
    void transferFailures_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString noAnswer = QString::fromUtf8("Orvanta ZEL não respondeu a solicitação, verifique a rede.");
        QTest::newRow("download: wrong page")
            << "wrongPage" << QString::fromUtf8("Erro ao sincronizar com o Orvanta ZEL, tente novamente.");
        QTest::newRow("download: no page for 100 s") << "downloadSilent" << noAnswer;
        QTest::newRow("upload: page refused")
            << "refusePage" << QString::fromUtf8("O Orvanta ZEL recusou a alteração.");
        QTest::newRow("upload: no answer for 20 s") << "uploadSilent" << noAnswer;
    }
    // Only "downloadSilent" starts with "download", because the wrong-page row's fault is
    // "wrongPage". So the first branch handles one row only.
    void transferFailures() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        E2eSession s("127.0.0.42");
        TZelSimFaults faults;
        if (fault.startsWith("download")) {
            s.startLocalLogin(kAdminPassword);
            // Having more than 10 pages requested shows the download is under way before the unit
            // goes quiet.
            QVERIFY(waitUntil([&] { return s.unit->PagesRequested().size() > 10; }, 10000));
            faults.silentAfterPackets = 0;
            s.unit->SetFaults(faults);
            // The 100 ms lets answers already sent arrive before the state is checked.
            QTest::qWait(100);
            QCOMPARE(s.window->AppState(), asNeedNewData);
            s.passTime(zel::session::kDownloadPageTimeoutMs + 1);
        } else if (fault == "wrongPage") {
            // The fault is set before the login, so it hits the first download. The test then
            // waits for whatever message follows.
            faults.wrongPageFrom = 5;
            s.unit->SetFaults(faults);
            s.startLocalLogin(kAdminPassword);
            QVERIFY(waitUntil([&] { return !s.lastMessage().isEmpty(); }, 10000));
        } else {
            QVERIFY(s.loginAndDownload());
            // Both fields are set in each row: the row's own fault gets 0 and the other field gets
            // -1.
            faults.refusePagesFrom = fault == "refusePage" ? 0 : -1;
            faults.silentAfterPackets = fault == "uploadSilent" ? 0 : -1;
            s.unit->SetFaults(faults);
            // Sends pages 1 to 5, as TEditPages{{1, 5}}, from the download's image after the edit
            // state is set.
            s.saveLikeAnEditor(1, 4);
            // SendEdit enters the sending state before returning, so this holds before any answer
            // comes back.
            QCOMPARE(s.window->AppState(), asSendData);
            if (fault == "uploadSilent")
                s.passTime(zel::session::kUploadAnswerTimeoutMs + 1);
            QVERIFY(waitUntil([&] { return !s.lastMessage().isEmpty(); }, 10000));
        }
        // Every transfer failure ends with its message and a return to the local login page.
        QCOMPARE(s.lastMessage(), message);
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
    }

    // The unit reports markers that differ once, which must make the window restart the download
    // without telling the user.
    void markersThatDifferRestartTheDownload() {
        E2eSession s("127.0.0.37");
        TZelSimFaults faults;
        faults.markers = TZelSimFaults::Markers::DifferOnce;
        s.unit->SetFaults(faults);
        s.startLocalLogin(kAdminPassword);
        // 2048 requests equals two full passes of 1024 pages.
        QVERIFY(waitUntil([&] { return s.unit->PagesRequested().size() >= 2048; }, 30000));
        QVERIFY(s.waitForState(asConnectedShowList));
        QCOMPARE(s.unit->PagesRequested().size(), 2048);
        // Entry 1024 is the first request of the second pass, and it must be page 0.
        QCOMPARE(s.unit->PagesRequested().at(1024), 0); // started again from page 0
        QCOMPARE(s.lastMessage(), QString());           // without a word
    }

    // A 5 ms delay per answer stretches 1024 pages to at least 5120 ms, long enough to catch the
    // progress text. The 30 s wait at 543 covers that easily.
    void downloadProgressShown() {
        E2eSession s("127.0.0.38");
        TZelSimFaults faults;
        faults.answerDelayMs = 5;
        s.unit->SetFaults(faults);
        s.startLocalLogin(kAdminPassword);
        QVERIFY(s.waitForState(asNeedNewData));
        // The text shows a running count followed by "/1024)", the total number of pages.
        QTRY_VERIFY(s.waitText().startsWith(QString::fromUtf8("Conectado. Buscando dados do Orvanta ZEL... (")));
        QVERIFY(s.waitText().endsWith("/1024)"));
        QVERIFY(s.child<QProgressBar>("pbWait")->isVisibleTo(s.window.get()));
        QVERIFY(s.waitForState(asConnectedShowList, 30000));
    }
};

// The class is declared in this .cpp, so its meta-object code comes from the included moc file.
QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
