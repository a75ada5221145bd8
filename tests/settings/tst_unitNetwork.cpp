// The network screen before and after a send: settings the unit could not be reached with are
// refused with the reason and never sent, an address away from this computer is sent only after a
// question that says so, and once sent the window waits for the unit at its new address and goes
// on there, or says what to do when it does not come back.

#include "appConstants.h"
#include "cloudSession.h"
#include "editSession.h"
#include "frameEditNet.h"
#include "tst_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace zelrtest;
namespace appcmd = zel::rc::appcmd;

namespace {

std::unique_ptr<UnitSession> shared;

// Types the twelve octets into the boxes ip1 ... g4 as a user does: a click into each box, the
// old number selected, the new one typed.
void typeNetwork(const TfrmMain& w, const QString& ip, const QString& mask, const QString& gateway) {
    auto* dhcp = childOf<QCheckBox>(w.FrameEdit(), "ckDHCP");
    if (dhcp->isChecked())
        QTest::mouseClick(dhcp, Qt::LeftButton);
    const QStringList octets = QStringList{ip, mask, gateway}.join('.').split('.');
    int i = 0;
    for (const char* prefix : {"ip", "m", "g"}) {
        for (int k = 1; k <= 4; ++k) {
            auto* box = w.FrameEdit()->findChild<QSpinBox*>(QStringLiteral("%1%2").arg(prefix).arg(k));
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keySequence(box, QKeySequence::SelectAll);
            QTest::keyClicks(box, octets[i++]);
        }
    }
}

void clickSend(const TfrmMain& w) { QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btSend"), Qt::LeftButton); }

// Network screen of a fresh session at address, with the new settings typed and sent, "Yes" given.
void sendNewNetwork(E2eSession& s, const QString& ip, const QString& mask, const QString& gateway) {
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesNet);
    typeNetwork(w, ip, mask, gateway);
    clickSend(w);
    QVERIFY2(s.lastMessage().contains(ip), qPrintable(s.lastMessage()));
    answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(s.unit->CommandsWithCode(appcmd::kSendNet).size(), qsizetype(1), 5000);
}

} // namespace

void TestUnitNetwork::initTestCase() {
    shared = std::make_unique<UnitSession>(QStringLiteral("127.0.0.180"));
    QVERIFY(shared->enterEdit());
}

void TestUnitNetwork::cleanupTestCase() { shared.reset(); }

void TestUnitNetwork::unusableSettingsRefused_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QStringList>("named"); // what the refusal says
    QTest::newRow("mask with a hole") << "127.0.0.181"
                                      << "255.0.255.0"
                                      << "127.0.0.1" << QStringList{"255.0.255.0", "seguidos"};
    QTest::newRow("the network's own address") << "127.0.0.0"
                                               << "255.255.255.0"
                                               << "127.0.0.1" << QStringList{"127.0.0.0", "própria rede"};
    QTest::newRow("the broadcast address") << "127.0.0.255"
                                           << "255.255.255.0"
                                           << "127.0.0.1" << QStringList{"127.0.0.255", "broadcast"};
    QTest::newRow("gateway outside the new subnet")
        << "127.0.0.181"
        << "255.255.255.0"
        << "127.0.1.1" << QStringList{"127.0.1.1", "127.0.0.0/24", "fora da rede"};
    QTest::newRow("a multicast address") << "224.0.0.9"
                                         << "255.255.255.0"
                                         << "224.0.0.1" << QStringList{"224.0.0.9", "não pode ser usado"};
}

void TestUnitNetwork::unusableSettingsRefused() {
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(QStringList, named);
    UnitSession& s = *shared;
    TfrmMain& w = *s.window;
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    w.SetAppEditState(aesNet);
    typeNetwork(w, ip, mask, gateway);
    clickSend(w);

    // Refused with the reason, in a message and not a question; nothing goes to the unit.
    QVERIFY(w.Messages().OpenBox());
    QVERIFY(!w.Messages().OpenBox()->button(QMessageBox::Yes));
    QVERIFY2(s.lastMessage().startsWith(QString::fromUtf8("A rede do Orvanta ZEL não foi alterada")),
             qPrintable(s.lastMessage()));
    for (const QString& part : named)
        QVERIFY2(s.lastMessage().contains(part), qPrintable(s.lastMessage()));
    answerBox(w, QMessageBox::Ok);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(appcmd::kSendNet), qsizetype(0));
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(w.AppEditState(), aesNet);
}

void TestUnitNetwork::addressAwayFromThisComputerAsksFirst() {
    UnitSession& s = *shared;
    TfrmMain& w = *s.window;
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    w.SetAppEditState(aesNet);
    // A documentation network: no computer is on it.
    typeNetwork(w, "198.51.100.7", "255.255.255.0", "198.51.100.1");
    clickSend(w);
    QVERIFY(w.Messages().OpenBox()->button(QMessageBox::Yes));
    QVERIFY2(s.lastMessage().contains("fora de todas as redes deste computador") &&
                 s.lastMessage().contains("198.51.100.7"),
             qPrintable(s.lastMessage()));
    answerBox(w, QMessageBox::No);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(appcmd::kSendNet), qsizetype(0));
    QCOMPARE(w.AppState(), asConnectedEditHere);
}

void TestUnitNetwork::unitComesBackAtNewAddress() {
    UnitSession s(QStringLiteral("127.0.0.182"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    sendNewNetwork(s, "127.0.0.183", "255.0.0.0", "127.0.0.1");

    // The window says it waits for the unit there, and goes on there once it answers.
    QCOMPARE(w.AppState(), asWaitUnitReturn);
    QVERIFY2(s.waitText().contains("127.0.0.183"), qPrintable(s.waitText()));
    QVERIFY2(s.waitForState(asConnectedShowList), qPrintable(s.lastMessage()));
    QVERIFY2(s.lastMessage().contains("voltou") && s.lastMessage().contains("127.0.0.183"),
             qPrintable(s.lastMessage()));
    QCOMPARE(s.unit->Config().address.toString(), QString("127.0.0.183"));
    QCOMPARE(s.unit->LoggedInCount(), 1);
    QCOMPARE(s.child<QLineEdit>("edLocalIP")->text(), QString("127.0.0.183"));
    QTRY_VERIFY_WITH_TIMEOUT(s.child<QToolButton>("btEdit")->isVisibleTo(&w), 5000);
    QVERIFY(s.syncWithUnit());
}

void TestUnitNetwork::unitNotBackSaysWhatToDo() {
    UnitSession s(QStringLiteral("127.0.0.184"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    sendNewNetwork(s, "127.0.0.185", "255.0.0.0", "127.0.0.1");
    // The unit never comes back (sent to a network no one reaches, say).
    s.unit->Stop();
    QCOMPARE(w.AppState(), asWaitUnitReturn);
    s.playTicks(zel::app::kUnitReturnTimeoutTicks + 2);

    // Back on the local page at the new address, told plainly what to do.
    QCOMPARE(w.AppState(), asWaitLocalLogin);
    QCOMPARE(s.child<QLineEdit>("edLocalIP")->text(), QString("127.0.0.185"));
    const QString message = s.lastMessage();
    for (const char* part : {"não respondeu no novo endereço 127.0.0.185", "127.0.0.0/8", "Nimbora", "a123456789"})
        QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(message));
}

void TestUnitNetwork::cloudSessionWaitsThroughTheRelay_data() {
    QTest::addColumn<QString>("unitAddress");
    QTest::addColumn<QString>("relayAddress");
    QTest::addColumn<QString>("newAddress");
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("the unit registers again") << "127.0.0.186"
                                              << "127.0.0.187"
                                              << "127.0.0.188" << true;
    QTest::newRow("the unit never comes back") << "127.0.0.189"
                                               << "127.0.0.190"
                                               << "127.0.0.191" << false;
}

void TestUnitNetwork::cloudSessionWaitsThroughTheRelay() {
    QFETCH(QString, unitAddress);
    QFETCH(QString, relayAddress);
    QFETCH(QString, newAddress);
    QFETCH(bool, comesBack);
    CloudSession cloud(unitAddress, relayAddress);
    QVERIFY(cloud.enterEdit());
    E2eSession& s = cloud.session;
    TfrmMain& w = *s.window;
    sendNewNetwork(s, newAddress, "255.0.0.0", "127.0.0.1");
    QCOMPARE(w.AppState(), asWaitUnitReturn);
    QVERIFY2(s.waitText().contains("Nimbora"), qPrintable(s.waitText()));

    if (comesBack) {
        // Back at its new address, the unit registers with the relay again and answers the login.
        QVERIFY2(s.waitForState(asConnectedShowList), qPrintable(s.lastMessage()));
        QVERIFY2(s.lastMessage().contains("voltou pela Nimbora"), qPrintable(s.lastMessage()));
        QCOMPARE(s.unit->Config().address.toString(), newAddress);
        QVERIFY(s.unit->IsRegisteredWithRelay());
        return;
    }
    s.unit->Stop();
    s.playTicks(zel::app::kUnitReturnTimeoutTicks + 2);
    QCOMPARE(w.AppState(), asWaitCloudLogin);
    const QString message = s.lastMessage();
    for (const QString& part : {QString("não respondeu pela Nimbora"), newAddress, QString("127.0.0.1"),
                                QString("rede local no endereço " + newAddress)})
        QVERIFY2(message.contains(part), qPrintable(message));
}
