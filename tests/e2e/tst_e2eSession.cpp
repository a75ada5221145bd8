// The unit's image is never overwritten by mistake and nobody is locked out: a second editor, an
// interrupted upload, answers that do not belong to the page sent, pages left out of an upload
// against a copy of the unit's image that another remote made stale, packets from the connection
// not in use, and a connection refused at once, each against the stand-in unit.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "classRCProxyClientRemote.h"
#include "e2eSession.h"
#include "rcUnitPackets.h"

#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

#include <cstddef>
#include <cstring>

using namespace zelrtest;
using namespace zel::rc;

namespace {

const QString kMsgChangeRefused = QString::fromUtf8("O Orvanta ZEL recusou a alteração.");
const QString kWaitThenDownload = QString::fromUtf8(
    "Outro controle remoto está editando este Orvanta ZEL. Os dados dele serão buscados assim que a edição terminar.");

void answerBox(const TfrmMain& window, QMessageBox::StandardButton which) {
    QMessageBox* box = window.Messages().OpenBox();
    QVERIFY(box);
    QVERIFY(box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

QByteArray storeImage(const TfrmMain& window) {
    return QByteArray(reinterpret_cast<const char*>(window.Data().Bytes()), sizeof window.Data().Data);
}

// A second copy of the program in a working folder of its own (an empty data folder).
struct SecondWindow {
    WorkingFolder folder;
    MemoryVault vault;
    std::unique_ptr<TfrmMain> window;

    SecondWindow() {
        TfrmMain::Options options;
        options.language = QStringLiteral("pt");
        options.vault = &vault;
        window = std::make_unique<TfrmMain>(options);
    }
    ~SecondWindow() { window.reset(); }

    void login(const QString& address) {
        window->SetAppState(asWaitLocalLogin);
        window->findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->setText(address);
        window->findChild<QLineEdit*>(QStringLiteral("edLocalPassword"))->setText(kAdminPassword);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btLocalConnect")), Qt::LeftButton);
    }
};

// Stands where the relay is expected and sends whatever the test wants once the client is online.
struct FakeRelay {
    QTcpServer server;
    QTcpSocket* connection = nullptr;
    const std::array<Byte, kRemoteIdSize> identity{1, 2, 3, 4};

    bool listen(const QString& address) {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            connection = server.nextPendingConnection();
            send([this](TLRCObj& p) { WriteRelayChallenge(p, 99, identity, {5, 6, 7, 8}); });
        });
        return server.listen(QHostAddress(address), kRelayPort);
    }
    void send(const std::function<void(TLRCObj&)>& fill) {
        TRCDataObject packet;
        fill(*packet.a);
        std::copy(identity.begin(), identity.end(), packet.a->RemoteId);
        connection->write(reinterpret_cast<const char*>(packet.bytes()), kPacketSize);
        connection->flush();
    }
};

} // namespace

class TestSessionSafety : public QObject {
    Q_OBJECT
private slots:
    // Window A edits; a second copy B with no data of its own logs in as administrator too. B waits
    // on a page that says so, can neither edit nor send, and fetches the image once A is done.
    // With the stand-in taking pages from anyone (as a real unit may) nothing changes either.
    void secondEditorIsKeptOut_data() {
        QTest::addColumn<bool>("pagesFromAnyRemote");
        QTest::newRow("unit refuses pages from others") << false;
        QTest::newRow("unit takes pages from anyone") << true;
    }
    void secondEditorIsKeptOut() {
        QFETCH(bool, pagesFromAnyRemote);
        E2eSession a("127.0.0.80");
        TZelSimFaults faults;
        faults.pagesFromAnyRemote = pagesFromAnyRemote;
        a.unit->SetFaults(faults);
        QVERIFY(a.loginAndDownload());
        a.window->SetAppState(asConnectedEditHere);
        QCOMPARE(a.window->AppState(), asConnectedEditHere);
        QTRY_VERIFY(a.unit->IsEditing());
        const QByteArray before = a.unitImage();

        SecondWindow b;
        b.login(a.unit->Config().address.toString());
        QVERIFY(waitUntil([&] { return b.window->AppState() == asConnectedEditOther; }, 10000));
        QCOMPARE(b.window->findChild<QLabel*>(QStringLiteral("lbWaitMessage"))->text(), kWaitThenDownload);
        QVERIFY(!b.window->StoreHoldsUnitImage());
        b.window->SetAppState(asConnectedEditHere); // what the edit button would do
        QCOMPARE(b.window->AppState(), asConnectedEditOther);
        QVERIFY(b.window->TickTimer().isActive());
        b.window->SetAppEditState(aesSendData); // what a save would do
        QCOMPARE(b.window->AppState(), asConnectedEditOther);
        QVERIFY(a.unit->PagesReceived().isEmpty());
        QCOMPARE(a.unitImage(), before);

        // A is done: B fetches the unit's image and may edit from then on.
        a.window->SetAppState(asConnectedEndEdit);
        QVERIFY(waitUntil([&] { return b.window->AppState() == asConnectedShowList; }, 20000));
        QCOMPARE(storeImage(*b.window), before);
        QVERIFY(b.window->findChild<QToolButton*>(QStringLiteral("btEdit"))->isVisibleTo(b.window.get()));
        QCOMPARE(a.unitImage(), before);
    }

    // A unit already in edit mode at the first login, with nothing stored for it: no edit button,
    // no edit page; the download follows as soon as the unit is free.
    void unitBusyAtFirstLogin() {
        E2eSession s("127.0.0.81");
        TZelSimFaults faults;
        faults.otherEditor = TZelSimFaults::OtherEditor::Local;
        s.unit->SetFaults(faults);
        s.startLocalLogin(kAdminPassword);
        QVERIFY(s.waitForState(asConnectedEditOther));
        QCOMPARE(s.waitText(), kWaitThenDownload);
        QVERIFY(s.unit->PagesRequested().isEmpty());
        s.window->SetAppState(asConnectedEditHere);
        QCOMPARE(s.window->AppState(), asConnectedEditOther);
        s.unit->SetFaults({});
        s.unit->PublishStatusIfChanged();
        QVERIFY(waitUntil([&] { return s.window->AppState() == asConnectedShowList; }, 20000));
        QCOMPARE(storeImage(*s.window), s.unitImage());
        QVERIFY(s.window->StoreHoldsUnitImage());
    }

    // An upload refused half-way leaves the unit's markers different. The next login reads the
    // image a bounded number of times, says what happened and lets everyone go on; an
    // administrator is asked, and only on Yes the stored last data goes back whole.
    void interruptedUploadEndsInTheMessage_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("repair");
        QTest::newRow("administrator repairs") << true << true;
        QTest::newRow("administrator declines") << true << false;
        QTest::newRow("run-only user") << false << false;
    }
    void interruptedUploadEndsInTheMessage() {
        QFETCH(bool, admin);
        QFETCH(bool, repair);
        E2eSession s("127.0.0.82");
        QVERIFY(s.loginAndDownload());
        const QByteArray lastGood = s.unitImage();
        TZelSimFaults faults;
        faults.refusePagesFrom = 5;
        s.unit->SetFaults(faults);
        s.changeStorePages(4, 12);
        s.saveLikeAnEditor(4, 8);
        QVERIFY(waitUntil([&] { return s.lastMessage() == kMsgChangeRefused; }, 10000));
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
        QVERIFY(s.unit->Image().ZELBegin.BaseVersion != s.unit->Image().ZELEnd.BaseVersion);
        s.unit->SetFaults({});
        s.unit->ClearRecords();
        s.window->Messages().Forget();

        s.startLocalLogin(admin ? kAdminPassword : kExecPassword);
        QVERIFY(waitUntil([&] { return s.lastMessage().contains(QString::fromUtf8("incompleta")); }, 60000));
        QCOMPARE(s.window->AppState(), asConnectedShowList);
        const int reads = s.unit->PagesRequested().size();
        QCOMPARE(reads, 1024 * 4); // the first read and three more, then no more
        s.playTicks(200);
        QVERIFY(s.takeNextStatus()); // a page asked for in those ticks would be in before it
        QCOMPARE(s.unit->PagesRequested().size(), reads);
        QVERIFY(s.unit->PagesReceived().isEmpty()); // nothing sent without the user's choice
        QVERIFY(!s.window->StoreHoldsUnitImage());
        QMessageBox* box = s.window->Messages().OpenBox();
        QVERIFY(box);
        QCOMPARE(box->button(QMessageBox::Yes) != nullptr, admin);
        if (!admin)
            return;
        answerBox(*s.window, repair ? QMessageBox::Yes : QMessageBox::No);
        if (!repair) {
            QCOMPARE(s.window->AppState(), asConnectedShowList);
            QVERIFY(s.unit->PagesReceived().isEmpty());
            return;
        }
        QVERIFY(waitUntil([&] { return s.window->AppState() == asConnectedEditHere; }, 20000));
        QCOMPARE(s.unit->PagesReceived().size(), 1024);
        const zel::ZELDATA& unit = s.unit->Image();
        QCOMPARE(unit.ZELBegin.BaseVersion, unit.ZELEnd.BaseVersion);
        // The stored last data, under a counter above the one the interrupted upload left.
        QVERIFY(unit.ZELBegin.BaseVersion != zel::Byte(lastGood.at(0)));
        QByteArray expected = lastGood;
        expected[0] = char(unit.ZELBegin.BaseVersion);
        expected[int(offsetof(zel::ZELDATA, ZELEnd))] = char(unit.ZELEnd.BaseVersion);
        QCOMPARE(s.unitImage(), expected);
        QCOMPARE(storeImage(*s.window), s.unitImage());
    }

    // A unit that answers twice per page: the extra answers can neither run the upload ahead nor
    // finish one whose last page was refused.
    void duplicatedAnswersCannotFinishAnUpload_data() {
        QTest::addColumn<int>("refuseFrom");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("done");
        QTest::newRow("every page stored") << -1 << 0 << true;
        QTest::newRow("last page refused") << 1023 << 0 << false;
        QTest::newRow("last page refused, answers apart") << 1023 << 3 << false;
        QTest::newRow("middle page refused, answers apart") << 8 << 3 << false;
    }
    void duplicatedAnswersCannotFinishAnUpload() {
        QFETCH(int, refuseFrom);
        QFETCH(int, delayMs);
        QFETCH(bool, done);
        E2eSession s("127.0.0.83");
        QVERIFY(s.loginAndDownload());
        TZelSimFaults faults;
        faults.duplicatePageAnswers = true;
        faults.splitWrites = delayMs > 0;
        faults.answerDelayMs = delayMs;
        faults.refusePagesFrom = refuseFrom;
        s.unit->SetFaults(faults);
        s.changeStorePages(4, 12);
        s.saveLikeAnEditor(4, 8);
        QVERIFY(waitUntil([&] { return s.window->AppState() != asSendData; }, 20000));
        if (done) {
            QCOMPARE(s.window->AppState(), asConnectedEditHere);
            QCOMPARE(s.lastMessage(), QString());
            QCOMPARE(s.unit->PagesReceived(), (QList<int>{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1023}));
            QCOMPARE(storeImage(*s.window), s.unitImage());
        } else {
            QCOMPARE(s.window->AppState(), asWaitLocalLogin);
            QCOMPARE(s.lastMessage(), kMsgChangeRefused);
        }
    }

    // An upload sends only the pages that differ from the unit's image as this program last knew
    // it. Once another remote changed the unit, that copy is fetched again first: a restore of the
    // earlier image then sends back the other remote's page too, not only the pages changed here.
    void copyFollowsAnotherRemotesChange() {
        E2eSession s("127.0.0.88");
        QVERIFY(s.loginAndDownload());
        QByteArray restored = s.unitImage();
        s.unit->Store().Data.ZELColors[30].Red ^= 0xFF; // page 8
        s.unit->Store().IncreaseBaseVersion();
        s.unit->ClearRecords();
        s.unit->PublishStatusIfChanged();
        QVERIFY(waitUntil(
            [&] { return s.unit->PagesRequested().size() >= 1024 && s.window->AppState() == asConnectedShowList; },
            20000));
        QCOMPARE(storeImage(*s.window), s.unitImage());

        restored[int(offsetof(zel::ZELDATA, ZELColors)) + 1] ^= 1; // page 4
        std::memcpy(s.window->Data().Bytes(), restored.constData(), zel::kImageSize);
        s.saveLikeAnEditor(1, zel::kPageCount);
        QVERIFY(waitUntil([&] { return s.window->AppState() == asConnectedEditHere; }, 20000));
        QCOMPARE(s.lastMessage(), QString());
        QCOMPARE(s.unit->PagesReceived(), (QList<int>{0, 4, 8, 1023}));
        QCOMPARE(s.unitImage(), storeImage(*s.window));
    }

    // Another remote's upload broke off half-way: its page 8 and its page 0 are on the unit, the
    // markers differ and the image cannot be read. What this window knew of the unit is stale then:
    // sending its last data back must send every page, or the other remote's page 8 would stay.
    void staleCopySendsTheWholeRange() {
        E2eSession s("127.0.0.89");
        QVERIFY(s.loginAndDownload());
        const QByteArray lastData = s.unitImage();
        s.unit->Store().Data.ZELColors[30].Red ^= 0xFF; // page 8
        ++s.unit->Store().Data.ZELBegin.BaseVersion;
        s.unit->ClearRecords();
        s.unit->PublishStatusIfChanged();
        QVERIFY(waitUntil([&] { return s.lastMessage().contains(QString::fromUtf8("incompleta")); }, 60000));
        answerBox(*s.window, QMessageBox::Yes);
        QVERIFY(waitUntil([&] { return s.window->AppState() == asConnectedEditHere; }, 20000));
        QList<int> everyPage;
        for (int page = 0; page < zel::kPageCount; ++page)
            everyPage << page;
        QCOMPARE(s.unit->PagesReceived(), everyPage);
        const zel::ZELDATA& unit = s.unit->Image();
        QCOMPARE(unit.ZELBegin.BaseVersion, unit.ZELEnd.BaseVersion);
        QByteArray expected = lastData;
        expected[0] = char(unit.ZELBegin.BaseVersion);
        expected[int(offsetof(zel::ZELDATA, ZELEnd))] = char(unit.ZELEnd.BaseVersion);
        QCOMPARE(s.unitImage(), expected);
        QCOMPARE(storeImage(*s.window), expected);
    }

    // The relay connection opens by itself; whoever answers there cannot steer a local session.
    void packetsFromTheRelayChangeNothing() {
        FakeRelay relay;
        QVERIFY(relay.listen(QStringLiteral("127.0.0.254"))); // where the test settings put the relay
        E2eSession s("127.0.0.84");
        QVERIFY(s.loginAndDownload());
        s.window->RC().RCProxyClientRemote().OnReconnect();
        QVERIFY(waitUntil([&] { return s.window->RC().RCProxyClientRemote().Online(); }, 5000));
        TRCUnitStatus noUsb;
        noUsb.ZELPDStatus = 0;
        noUsb.ZELBaseVersion = 99;
        relay.send([&](TLRCObj& p) { WriteStatus(p, noUsb); });
        relay.send([](TLRCObj& p) { WritePageStoredAnswer(p, true); });
        relay.send([](TLRCObj& p) { WriteLoginAnswer(p, unitcmd::kLoginRefused); });
        QTest::qWait(200);
        s.playTicks(3);
        QCOMPARE(s.window->AppState(), asConnectedShowList);
        auto& router = s.window->RC().RCCommandRouterRemote();
        QVERIFY(router.ZELBaseVersion != 99);
        QVERIFY(!router.TakeSendAnswer());
        QCOMPARE(router.TakeLoginAnswer(), -1);
    }

    // Nothing listens at the typed address: the first tick after the socket says so reports it.
    void refusedConnectionReportedAtOnce() {
        E2eSession s("127.0.0.86");
        s.window->SetAppState(asWaitLocalLogin);
        s.child<QLineEdit>("edLocalIP")->setText(QStringLiteral("127.0.0.87"));
        s.child<QLineEdit>("edLocalPassword")->setText(kAdminPassword);
        s.window->TickTimer().stop();
        QTest::mouseClick(s.child<QPushButton>("btLocalConnect"), Qt::LeftButton);
        s.window->TickTimer().stop();
        QVERIFY(waitUntil([&] { return s.window->RC().ConnectionRefused(); }, 5000));
        s.playTicks(1);
        QCOMPARE(s.window->AppState(), asWaitLocalLogin);
        QVERIFY(s.lastMessage().contains(QString::fromUtf8("recusada")));
    }
};

QTEST_MAIN(TestSessionSafety)
#include "tst_e2eSession.moc"
