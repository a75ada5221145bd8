// The settings screens that send one command each: what reaches the unit, and where the window
// goes afterwards (the settings menu, or the connection page when the unit restarts).

#include "editSession.h"
#include "frameEditID.h"
#include "frameEditNet.h"
#include "tst_settings.h"
#include "zelClock.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

using namespace zelrtest;
namespace appcmd = zel::rc::appcmd;

namespace {

std::unique_ptr<UnitSession> shared;

QPushButton* buttonOf(const TfrmMain& w, const char* name) { return childOf<QPushButton>(w.FrameEdit(), name); }
// A missing button fails the check and returns from this helper only; the calling test keeps
// running until its own next check fails.
void click(const TfrmMain& w, const char* name) {
    QPushButton* button = buttonOf(w, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The parameter bytes of the last command of that code the unit took.
QByteArray lastData(const UnitSession& s, zel::rc::Byte code, int size) {
    // The newest matching command is the last in the list; left(size) drops any bytes past the
    // parameters, and no matching command gives an empty array, so the comparison fails instead of
    // crashing.
    const QList<TZelSimCommand> commands = s.unit->CommandsWithCode(code);
    return commands.isEmpty() ? QByteArray() : commands.last().data.left(size);
}

// Each int becomes one char, so {0, 59, 23} gives a three-byte array that compares directly with
// what the unit recorded.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// The twelve octet boxes of the network screen, ip1 ... g4.
QList<QSpinBox*> octetBoxes(const TfrmMain& w) {
    // The order ip1..ip4, m1..m4, g1..g4 matches the twelve octets that follow the DHCP flag in
    // the network command; a box that is not found shows up as a null entry.
    QList<QSpinBox*> boxes;
    for (const char* prefix : {"ip", "m", "g"})
        for (int i = 1; i <= 4; ++i)
            boxes << w.FrameEdit()->findChild<QSpinBox*>(QStringLiteral("%1%2").arg(prefix).arg(i));
    return boxes;
}

// A unit session that has left the edit page because the unit restarts: back on the local page.
void expectStartAgain(const UnitSession& s, zel::rc::Byte code) {
    // AppState is compared at once because the window switches pages as soon as the answer is
    // given, while the command reaches the unit later, hence the 5 s wait for exactly one.
    QCOMPARE(s.window->AppState(), asWaitLocalLogin);
    QTRY_COMPARE_WITH_TIMEOUT(s.commandCount(code), qsizetype(1), 5000);
}

} // namespace

void TestUnitCommands::initTestCase() {
    shared = std::make_unique<UnitSession>(QStringLiteral("127.0.0.140"));
    QVERIFY(shared->enterEdit());
}

void TestUnitCommands::cleanupTestCase() {
    // Puts the real clock back even when dateTimeThisDeviceSendsTheClock stopped before its own
    // useSystemTime call.
    zel::clock::useSystemTime();
    shared.reset();
}

void TestUnitCommands::dateTimeSendsPickedMoment_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    // Year is year minus 2000 kept in one byte: 2099 gives 99, and 2300 gives 300 - 256 = 44;
    // weekdays count from Monday as 1, so Thursday is 4 and Saturday is 6.
    QTest::addColumn<QByteArray>("sent"); // second, minute, hour, weekday, day, month, year
    QTest::newRow("last minute of 2099") << QDate(2099, 12, 31) << QTime(23, 59) << bytes({0, 59, 23, 4, 31, 12, 99});
    QTest::newRow("first day of 2000, a Saturday")
        << QDate(2000, 1, 1) << QTime(12, 30) << bytes({0, 30, 12, 6, 1, 1, 0});
    QTest::newRow("year 2300 kept in one byte") << QDate(2300, 1, 1) << QTime(0, 0) << bytes({0, 0, 0, 1, 1, 1, 44});
}

void TestUnitCommands::dateTimeSendsPickedMoment() {
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QByteArray, sent);
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesDateTime);
    QCOMPARE(titleOf(w), QString("Data e hora"));
    QCOMPARE(buttonOf(w, "btSend")->text(), QString("Alterar"));
    childOf<QDateEdit>(w.FrameEdit(), "edDate")->setDate(date);
    childOf<QTimeEdit>(w.FrameEdit(), "edTime")->setTime(time);
    click(w, "btSend");
    // The window goes back to the menu without waiting for the unit, so syncWithUnit is needed
    // before reading the unit's records.
    QCOMPARE(w.AppEditState(), aesMenu1);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(lastData(*shared, appcmd::kSendDateTime, 7), sent);
    // Unlike the network, restart and ID commands, the date command leaves the session connected
    // for the next tests.
    QCOMPARE(w.AppState(), asConnectedEditHere);
}

void TestUnitCommands::dateTimeThisDeviceSendsTheClock() {
    TfrmMain& w = *shared->window;
    // Earlier than the session's last status, so the frozen clock never makes the unit look silent.
    zel::clock::freezeAt(QDateTime(QDate(2024, 2, 29), QTime(13, 7, 45)));
    // With the clock frozen at 13:07:45, opening the screen fills both pickers from it.
    w.SetAppEditState(aesDateTime);
    auto* date = childOf<QDateEdit>(w.FrameEdit(), "edDate");
    auto* time = childOf<QTimeEdit>(w.FrameEdit(), "edTime");
    QCOMPARE(date->date(), QDate(2024, 2, 29));
    QCOMPARE(time->time().toString("HH:mm"), QString("13:07"));

    // What was picked on an earlier visit does not survive the return.
    date->setDate(QDate(2030, 5, 5));
    QTest::mouseClick(childOf<QToolButton>(w.FrameEdit(), "btReturn"), Qt::LeftButton);
    answerUnsaved(w, "btAnswerDiscard"); // a changed date is asked about first
    QCOMPARE(w.AppEditState(), aesMenu1);
    // Moves the frozen clock to 13:08:45, so the picker showing 13:08 proves it is filled again on
    // each visit.
    zel::clock::advanceMs(60'000);
    w.SetAppEditState(aesDateTime);
    QCOMPARE(date->date(), QDate(2024, 2, 29));
    QCOMPARE(time->time().toString("HH:mm"), QString("13:08"));

    // The computer's clock goes with its seconds, whatever the pickers show.
    date->setDate(QDate(2030, 5, 5));
    // The sent bytes take the frozen clock's 45 seconds and 13:08 on Thursday 29 February 2024,
    // giving {45, 8, 13, 4, 29, 2, 24}, and ignore the 2030 date left in the picker.
    click(w, "btSendThisDevice");
    // Restored right after the click, before syncing, so the status timing uses the real clock
    // again.
    zel::clock::useSystemTime();
    QCOMPARE(w.AppEditState(), aesMenu1);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(lastData(*shared, appcmd::kSendDateTime, 7), bytes({45, 8, 13, 4, 29, 2, 24}));
}

void TestUnitCommands::languageButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    QTest::newRow("Portuguese") << "btPtBr" << QString::fromUtf8("Português") << 0;
    QTest::newRow("English") << "btEn"
                             << "English" << 1;
}

void TestUnitCommands::languageButtons() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, code);
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesLanguage);
    QCOMPARE(titleOf(w), QString("Alterar idioma do Orvanta ZEL"));
    // buttonOf takes a C string, so the QString column is converted first.
    QPushButton* pressed = buttonOf(w, button.toLatin1().constData());
    QCOMPARE(pressed->text(), caption);
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesMenu1);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(lastData(*shared, appcmd::kSendLanguage, 1), bytes({code}));
    // The unit's stored language equals the single byte sent, 0 or 1.
    QCOMPARE(int(shared->unit->Language()), code);
    // The program itself keeps speaking Portuguese.
    QCOMPARE(w.GetLang(QStringLiteral("Alterar")), QString("Alterar"));
}

void TestUnitCommands::netScreenShowsReportedSettings() {
    // A backup session has no unit, so the reported settings are written straight into the
    // window's data before the backup is opened.
    BackupSession s;
    TfrmMain& w = *s.window;
    TOrvantaZELData& data = w.Data();
    data.IP = {10, 1, 2, 3};
    data.Mask = {255, 255, 0, 0};
    data.Gateway = {10, 1, 0, 254};
    data.DHCPEnabled = true;
    s.openBackup();
    w.SetAppEditState(aesNet);
    QCOMPARE(titleOf(w), QString::fromUtf8("Configurações de rede"));
    auto* dhcp = childOf<QCheckBox>(w.FrameEdit(), "ckDHCP");
    QList<int> values;
    for (QSpinBox* box : octetBoxes(w)) {
        values << box->value();
        // While DHCP is checked, every octet box is disabled.
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->maximum(), 255);
    }
    QCOMPARE(values, QList<int>({10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 254}));
    QVERIFY(dhcp->isChecked());

    dhcp->setChecked(false);
    for (QSpinBox* box : octetBoxes(w))
        QVERIFY(box->isEnabled());

    // Every visit starts from what the unit reported, typed values and the check box included.
    octetBoxes(w).first()->setValue(99);
    dhcp->setChecked(true);
    QTest::mouseClick(childOf<QToolButton>(w.FrameEdit(), "btReturn"), Qt::LeftButton);
    answerUnsaved(w, "btAnswerDiscard"); // the typed address is asked about first
    QCOMPARE(w.AppEditState(), aesMenu1);
    // Changing the reported value between visits shows the screen reads it on entry: the check box
    // follows it and the first box shows 10, not the typed 99.
    data.DHCPEnabled = false;
    w.SetAppEditState(aesNet);
    QVERIFY(!dhcp->isChecked());
    QCOMPARE(octetBoxes(w).first()->value(), 10);
    for (QSpinBox* box : octetBoxes(w))
        QVERIFY(box->isEnabled());
}

void TestUnitCommands::netSendEndsConnection_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QList<int>>("octets");
    // The address column is where this row's session connects; the octets are the new settings
    // typed in.
    QTest::newRow("fixed address") << "127.0.0.141" << false
                                   << QList<int>({127, 0, 1, 41, 255, 255, 0, 0, 127, 0, 1, 1});
    QTest::newRow("DHCP still carries the zero address")
        << "127.0.0.142" << true << QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

void TestUnitCommands::netSendEndsConnection() {
    QFETCH(QString, address);
    QFETCH(bool, dhcp);
    QFETCH(QList<int>, octets);
    // A session of its own, because the network send ends the connection.
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesNet);
    auto* check = childOf<QCheckBox>(w.FrameEdit(), "ckDHCP");
    // Unchecked first so the disabled boxes take the values, then set to the row's DHCP state.
    check->setChecked(false);
    const QList<QSpinBox*> boxes = octetBoxes(w);
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setValue(octets[i]);
    check->setChecked(dhcp);
    click(w, "btSend");
    answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(s.commandCount(appcmd::kSendNet), qsizetype(1), 5000);
    // A fixed new address is where the window waits for the unit (and types it in for any later
    // login); with DHCP the user is sent to discovery.
    const QString newAddress =
        QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
    if (dhcp) {
        QCOMPARE(w.AppState(), asWaitLocalLogin);
        QVERIFY2(s.lastMessage().contains(QStringLiteral("Procurar na rede local")), qPrintable(s.lastMessage()));
    } else {
        QCOMPARE(w.AppState(), asWaitUnitReturn);
        QCOMPARE(s.child<QLineEdit>("edLocalIP")->text(), newAddress);
        QVERIFY2(s.waitText().contains(newAddress), qPrintable(s.waitText()));
    }
    // Thirteen bytes: the DHCP flag, then the twelve octets, such as 0, 127, 0, 1, 41, 255, 255,
    // 0, 0, 127, 0, 1, 1 for the fixed row.
    QByteArray expected(1, dhcp ? char(zel::rc::kSendNetDhcpOn) : char(0));
    for (int octet : octets)
        expected += char(octet);
    QCOMPARE(lastData(s, appcmd::kSendNet, 13), expected);
    QCOMPARE(s.unit->DHCPEnabled(), dhcp);
    QCOMPARE(int(s.unit->IP()[3]), octets[3]);
    // After the send, the network screen's send button is enabled again.
    QVERIFY(w.Screens().Made<TfraEditNet>()->findChild<QPushButton*>("btSend")->isEnabled());
}

void TestUnitCommands::resetEndsConnection() {
    UnitSession s(QStringLiteral("127.0.0.143"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesRestart);
    QCOMPARE(titleOf(w), QString("Reiniciar ZEL"));
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbInfo")->text(),
             QString::fromUtf8("Atenção! O Orvanta ZEL pode demorar alguns instântes até ficar acessivel novamente "
                               "depois da reinicialização."));
    click(w, "btReset");
    answerBox(w, QMessageBox::Yes);
    expectStartAgain(s, appcmd::kSendReset);
    // The restart is counted by the unit some time after the command, so it is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(s.unit->RestartCount(), 1, 5000);
}

void TestUnitCommands::newIdSentShownAndCopied() {
    UnitSession s(QStringLiteral("127.0.0.144"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesID);
    QCOMPARE(titleOf(w), QString("Gerar novo ID"));
    QCOMPARE(buttonOf(w, "btSend")->text(), QString("Gerar um novo ID agora"));
    QList<quint32> bounds;
    QList<quint32> draws({0, 24, 7, 12, 3});
    // Replaces the random source: each call records its bound and returns the next queued value.
    w.Screens().Made<TfraEditID>()->SetRandomDraw([&](quint32 bound) {
        bounds << bound;
        return draws.takeFirst();
    });
    click(w, "btSend");
    QVERIFY(bounds.isEmpty()); // nothing is drawn before the question is answered
    answerBox(w, QMessageBox::Yes);
    // The first five characters come from the current ID, as NewZelID shows below; the draws 0,
    // 24, 7, 12 and 3 give the letters a, y, h, m and d.
    const QString newId = QStringLiteral("a1234ayhmd");
    // Every letter is drawn from a to y.
    QCOMPARE(bounds, QList<quint32>({25, 25, 25, 25, 25}));
    QCOMPARE(s.lastMessage(), QString::fromUtf8("Atenção! O novo ID deste ZEL é: a1234ayhmd, este código também foi "
                                                "copiado para memória do seu dispositivo."));
    QCOMPARE(QGuiApplication::clipboard()->text(), newId);
    expectStartAgain(s, appcmd::kSendNewID);
    // Only the five new letters are sent, not the kept prefix.
    QCOMPARE(lastData(s, appcmd::kSendNewID, 5), QByteArray("ayhmd"));
    QCOMPARE(s.unit->ZelID(), newId);
}

void TestUnitCommands::newIdNeedsFullCurrentId_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("made");
    QTest::newRow("ten characters") << "a123456789"
                                    << "a1234kxyab";
    // Anything but exactly ten characters makes NewZelID return an empty QString.
    QTest::newRow("nine characters") << "a12345678" << QString();
    QTest::newRow("eleven characters") << "a1234567890" << QString();
    QTest::newRow("none") << QString() << QString();
}

void TestUnitCommands::newIdNeedsFullCurrentId() {
    QFETCH(QString, current);
    QFETCH(QString, made);
    QCOMPARE(TfraEditID::NewZelID(current, "kxyab"), made);
}
