/*
 * Tests the simulated relay. init starts a TZelSimRelay with its log captured, then a unit that
 * registers with it under kUnitId. Remotes connect to the relay and answer its challenge to come
 * online; then they name a unit by ID in their packets and talk to it through the relay. The
 * helpers registeredUnit, onlineRemote and loggedInThroughRelay return null when any step fails,
 * so the tests only QVERIFY them. Many checks count relay log lines, where "<- " marks a packet
 * taken in from a remote or unit and "-> " one passed on to it.
 */
#include "tst_zelsim.h"

#include "simFixtures.h"
#include "zelSimProtocol.h"

#include <QTest>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// The ID of the unit that init registers, kept as a byte array because setUnit takes one.
const QByteArray kUnitId("a123456789");

std::unique_ptr<TZelSimRelay> relay;
std::unique_ptr<TZelSimUnit> unit;
LogLines relayLog;

// Needs the relay to be running already. Returns only once the relay lists the ID, or null when
// Start fails or registration takes longer than kWaitMs.
std::unique_ptr<TZelSimUnit> registeredUnit(const QHostAddress& address, const QString& zelId) {
    TZelSimUnitConfig config = unitConfig(address);
    config.zelId = zelId;
    config.relayAddress = kRelayAddress;
    auto u = std::make_unique<TZelSimUnit>(config);
    if (!u->Start() || !QTest::qWaitFor([&] { return relay->RegisteredUnits().contains(zelId); }, kWaitMs))
        return nullptr;
    return u;
}

// A remote through which the relay is online; it names no unit yet.
std::unique_ptr<SimRemote> onlineRemote() {
    auto remote = std::make_unique<SimRemote>();
    // The count is taken before connecting, so the wait below sees this remote come online and not
    // an earlier one.
    const int before = relay->OnlineRemoteCount();
    if (!remote->connectTo(kRelayAddress, kRelayPort) || !remote->answerChallenge() ||
        !QTest::qWaitFor([&] { return relay->OnlineRemoteCount() == before + 1; }, kWaitMs))
        return nullptr;
    return remote;
}

// Succeeds on any login answer, whatever its code; it fails only when no answer comes, which
// sendPassword reports as -1.
std::unique_ptr<SimRemote> loggedInThroughRelay(const QString& password = kAdminPassword,
                                                const QByteArray& zelId = kUnitId) {
    auto remote = onlineRemote();
    if (!remote)
        return nullptr;
    remote->setUnit(zelId);
    if (remote->sendPassword(password) < 0)
        return nullptr;
    return remote;
}

// Counts the relay log lines that contain both a and b.
int linesWith(const QString& a, const QString& b) {
    return int(std::count_if(relayLog.lines.begin(), relayLog.lines.end(),
                             [&](const QString& l) { return l.contains(a) && l.contains(b); }));
}

} // namespace

// The relay starts first because registeredUnit waits for the unit to appear in the relay's list.
void TestZelSimRelay::init() {
    relayLog = {};
    relay = std::make_unique<TZelSimRelay>(relayConfig());
    relay->Log().SetSink(relayLog.sink());
    QVERIFY2(relay->Start(), qPrintable(relay->ErrorString()));
    unit = registeredUnit(kUnitAddress, QString::fromLatin1(kUnitId));
    QVERIFY(unit);
}

void TestZelSimRelay::cleanup() {
    unit.reset();
    relay.reset();
}

// Each connection gets its own remote ID and handshake bytes. Only a answers, yet the connection
// count of 3 includes b, which is connected but not online.
void TestZelSimRelay::challengeThenOnline() {
    SimRemote a, b;
    QVERIFY(a.connectTo(kRelayAddress, kRelayPort));
    QVERIFY(b.connectTo(kRelayAddress, kRelayPort));
    const auto challengeA = a.next();
    const auto challengeB = b.next();
    QVERIFY(challengeA && challengeB);
    QCOMPARE(challengeA->a->Command, zel::sim::kRelayChallenge);
    QVERIFY(RemoteIdOf(*challengeA->a) != RemoteIdOf(*challengeB->a));
    QVERIFY(HandshakeBytes(*challengeA->a) != HandshakeBytes(*challengeB->a));

    QSignalSpy online(relay.get(), &TZelSimRelay::remoteOnline);
    AdoptRemoteId(*a.out.a, *challengeA->a);
    WriteRelayHandshakeAnswer(*a.out.a, RelayAnswer(HandshakeBytes(*challengeA->a)));
    a.send();
    QVERIFY(online.wait(kWaitMs));
    QCOMPARE(relay->OnlineRemoteCount(), 1);
    QCOMPARE(relay->ConnectionCount(), 3); // the two remotes and the unit
}

void TestZelSimRelay::wrongAnswerIsDropped_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("rightBytes");
    QTest::addColumn<QByteArray>("zelId");
    QTest::newRow("wrong answer bytes") << int(appcmd::kRelayHandshakeAnswer) << false << QByteArray();
    QTest::newRow("right bytes, other code") << int(appcmd::kSendPassword) << true << QByteArray();
    QTest::newRow("unit with wrong bytes") << int(zel::sim::kUnitRegistration) << false << QByteArray("b000000001");
    QTest::newRow("unit without an ID") << int(zel::sim::kUnitRegistration) << true << QByteArray();
    QTest::newRow("unit ID registered already") << int(zel::sim::kUnitRegistration) << true << kUnitId;
}

// Each row's first answer is wrong in some way. The relay closes the connection, no remote is
// online, and the registered list still holds only kUnitId, so a second registration under that ID
// does not replace it.
void TestZelSimRelay::wrongAnswerIsDropped() {
    QFETCH(int, code);
    QFETCH(bool, rightBytes);
    QFETCH(QByteArray, zelId);
    SimRemote remote;
    QVERIFY(remote.connectTo(kRelayAddress, kRelayPort));
    remote.setUnit(zelId);
    QVERIFY(remote.answerChallenge(Byte(code), rightBytes));
    QVERIFY(remote.waitClosed());
    QCOMPARE(relay->OnlineRemoteCount(), 0);
    QCOMPARE(relay->RegisteredUnits(), QStringList{QString::fromLatin1(kUnitId)});
}

// KeepAliveTick is called directly instead of waiting for a period. The first tick draws two
// answers, the remote's and the unit's. The second draws only the unit's, for 3 in all, so the
// third tick drops the remote while the unit stays registered.
void TestZelSimRelay::keepAliveAndDrop() {
    auto remote = onlineRemote();
    QVERIFY(remote);
    relay->KeepAliveTick();
    const auto keepAlive = remote->next();
    QVERIFY(keepAlive);
    QCOMPARE(keepAlive->a->Command, appcmd::kRelayKeepAlive);
    QCOMPARE(RemoteIdOf(*keepAlive->a), remote->remoteId());
    WriteRelayKeepAliveAnswer(*remote->out.a);
    remote->send();
    // The remote's answer and the unit's are in before the next period.
    QTRY_COMPARE(linesWith(QStringLiteral("<- "), QStringLiteral("KeepAliveAnswer")), 2);

    relay->KeepAliveTick();
    QCOMPARE(remote->nextCode(), int(appcmd::kRelayKeepAlive));
    QTRY_COMPARE(linesWith(QStringLiteral("<- "), QStringLiteral("KeepAliveAnswer")), 3); // the unit's
    relay->KeepAliveTick(); // the remote did not answer the last one
    QVERIFY(remote->waitClosed());
    QCOMPARE(relay->RegisteredUnits(), QStringList{QString::fromLatin1(kUnitId)});
}

// A challenge left unanswered survives one tick and is dropped at the second.
void TestZelSimRelay::silentChallengeIsDropped() {
    SimRemote remote;
    QVERIFY(remote.connectTo(kRelayAddress, kRelayPort));
    QCOMPARE(remote.nextCode(), int(zel::sim::kRelayChallenge));
    relay->KeepAliveTick();
    QVERIFY(remote.isConnected()); // a whole period to answer
    relay->KeepAliveTick();
    QVERIFY(remote.waitClosed());
}

void TestZelSimRelay::relayLoginExchange() {
    auto remote = onlineRemote();
    QVERIFY(remote);
    remote->setUnit(kUnitId);
    zel::rc::WriteSendPassword(*remote->out.a, kAdminPassword);
    const auto answer = ask(*remote);
    QVERIFY(answer);
    QCOMPARE(answer->a->Command, unitcmd::kLoginCanEdit);
    QCOMPARE(RemoteIdOf(*answer->a), remote->remoteId());
    QCOMPARE(MyIdText(*answer->a), kUnitId);
    // The log names each packet after the direction it travels.
    QCOMPARE(linesWith(QStringLiteral("-> unit a123456789"), QStringLiteral("SendPassword")), 1);
    QCOMPARE(linesWith(QStringLiteral("-> remote"), QStringLiteral("LoginCanEdit")), 1);

    // StartEdit is followed by a status that shows this remote editing through the relay, and the
    // unit records its editor as coming via the relay.
    QCOMPARE(codeOf(askStatus(*remote)), int(unitcmd::kStatus));
    WriteStartEdit(*remote->out.a);
    remote->send();
    const TRCUnitStatus editing = statusOf(remote->next());
    QCOMPARE(editing.ZELMode, Byte(1));
    QCOMPARE(editing.ZELRemoteEdit, remote->remoteId());
    QCOMPARE(editing.ZELRemoteEditProxy, kRemoteEditViaRelay);
    QVERIFY(unit->EditorViaRelay());

    WriteRequestPage(*remote->out.a, 3);
    const auto page = ask(*remote);
    QVERIFY(page);
    QCOMPARE(PageNumber(*page->a), 3);
    std::array<Byte, kDataSize> bytes{};
    WriteSendPage(*remote->out.a, 6, bytes);
    QCOMPARE(codeOf(ask(*remote)), int(unitcmd::kPageStored));
    // The unit also records each command with the path it came by.
    QVERIFY(unit->CommandsWithCode(appcmd::kSendPage).first().viaRelay);
}

void TestZelSimRelay::nothingBackForUnknownUnit() {
    auto remote = onlineRemote();
    QVERIFY(remote);
    remote->setUnit("a999999999");
    zel::rc::WriteSendPassword(*remote->out.a, kAdminPassword);
    remote->send();
    remote->setUnit(kUnitId);
    // Had the first password reached any unit, its answer would come first.
    QCOMPARE(remote->sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
    // Only the second login reached the unit.
    QCOMPARE(unit->LoggedInCount(), 1);
}

void TestZelSimRelay::answersGoOnlyToTheirRemote() {
    auto a = loggedInThroughRelay();
    QVERIFY(a);
    // A fake unit: answers the challenge with a registration, then tries to write to a's remote.
    SimRemote fake;
    QVERIFY(fake.connectTo(kRelayAddress, kRelayPort));
    fake.setUnit("b000000001");
    // The registration code turns this connection into a unit named b000000001.
    QVERIFY(fake.answerChallenge(zel::sim::kUnitRegistration));
    QTRY_VERIFY(relay->RegisteredUnits().contains(QStringLiteral("b000000001")));
    const auto target = a->remoteId();
    std::copy(target.begin(), target.end(), fake.out.a->RemoteId);
    WriteLoginAnswer(*fake.out.a, unitcmd::kLoginTooManyRemotes);
    fake.send();
    QTRY_COMPARE(linesWith(QStringLiteral("<- unit b000000001"), QStringLiteral("LoginTooManyRemotes")), 1);
    // The relay logged the fake's packet but did not forward it, so a's next packet is the status
    // answer.
    QCOMPARE(codeOf(askStatus(*a)), int(unitcmd::kStatus)); // the fake's packet never came

    // Once the remote talks to that unit, its packets do come back.
    a->setUnit("b000000001");
    WriteHelloAndGetStatus(*a->out.a);
    a->send();
    const auto atFake = fake.next();
    QVERIFY(atFake);
    QCOMPARE(atFake->a->Command, appcmd::kHelloAndGetStatus);
    // The send packet still holds the login answer with a's remote ID. Now that a has named this
    // unit, the relay delivers it.
    fake.send();
    QCOMPARE(a->nextCode(), int(unitcmd::kLoginTooManyRemotes));
}

// b writes under a's remote ID. The relay logs the packet but does not pass it on: the unit has no
// ChangeScene, and a's status still shows the output off.
void TestZelSimRelay::packetUnderAnotherRemoteIdIsNotForwarded() {
    auto a = loggedInThroughRelay();
    auto b = onlineRemote();
    QVERIFY(a && b);
    b->setUnit(kUnitId);
    const auto stolen = a->remoteId();
    std::copy(stolen.begin(), stolen.end(), b->out.a->RemoteId);
    WriteChangeScene(*b->out.a, 9);
    b->send();
    QTRY_COMPARE(linesWith(QStringLiteral("<- remote"), QStringLiteral("ChangeScene")), 1);
    QCOMPARE(statusOf(askStatus(*a)).ExecutorSlot, kSceneOutputOff);
    QVERIFY(unit->CommandsWithCode(appcmd::kChangeScene).isEmpty());
}

void TestZelSimRelay::remoteLeavingEndsItsSessionAtTheUnit() {
    auto editor = loggedInThroughRelay();
    auto other = loggedInThroughRelay(kExecPassword);
    QVERIFY(editor && other);
    QCOMPARE(unit->LoggedInCount(), 2);
    WriteStartEdit(*editor->out.a);
    editor->send();
    QTRY_VERIFY(unit->IsEditing());

    // Closing the editor's connection ends its edit and its login at the unit.
    editor.reset();
    QTRY_VERIFY(!unit->IsEditing());
    QCOMPARE(unit->LoggedInCount(), 1);

    // Turning to another unit leaves this one too.
    other->setUnit("a000000000");
    WriteHelloAndGetStatus(*other->out.a);
    other->send();
    QTRY_COMPARE(unit->LoggedInCount(), 0);
}

// While the unit restarts it leaves the relay's list, and the remote stays connected. After
// CompleteRestart the unit registers again, and a fresh login works.
void TestZelSimRelay::unitRestartRegistersAgain() {
    auto remote = loggedInThroughRelay();
    QVERIFY(remote);
    QSignalSpy registered(relay.get(), &TZelSimRelay::unitRegistered);
    WriteSendReset(*remote->out.a);
    remote->send();
    QTRY_VERIFY(unit->IsRestarting());
    QTRY_VERIFY(relay->RegisteredUnits().isEmpty());
    QVERIFY(remote->isConnected()); // the remote's relay connection stays

    unit->CompleteRestart();
    QVERIFY(registered.wait(kWaitMs));
    QCOMPARE(relay->RegisteredUnits(), QStringList{QString::fromLatin1(kUnitId)});
    QCOMPARE(remote->sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
}

// With relaySilent the relay sends nothing to remotes, neither keep-alives, forwarded answers nor
// challenges, while the log shows the unit still answering. Clearing the fault brings back only
// new answers, such as the status after the scene change.
void TestZelSimRelay::silentRelay() {
    auto remote = loggedInThroughRelay();
    QVERIFY(remote);
    TZelSimFaults faults;
    faults.relaySilent = true;
    relay->SetFaults(faults);

    relay->KeepAliveTick();
    QTRY_COMPARE(linesWith(QStringLiteral("<- unit"), QStringLiteral("KeepAliveAnswer")), 1);
    relay->KeepAliveTick();
    WriteHelloAndGetStatus(*remote->out.a);
    remote->send();
    QTRY_COMPARE(linesWith(QStringLiteral("<- unit"), QStringLiteral("Status")), 1);
    SimRemote newcomer;
    QVERIFY(newcomer.connectTo(kRelayAddress, kRelayPort));
    QTRY_COMPARE(relay->ConnectionCount(), 3);
    relay->KeepAliveTick();
    QVERIFY(remote->received.isEmpty());
    QVERIFY(newcomer.received.isEmpty());
    QVERIFY(remote->isConnected()); // never asked, so never dropped for not answering
    QVERIFY(unit->IsRegisteredWithRelay()); // units still get their keep-alives

    relay->SetFaults({});
    WriteChangeScene(*remote->out.a, 1);
    remote->send();
    const auto status = remote->next();
    QVERIFY(status);
    QCOMPARE(statusOf(status).ExecutorSlot, Byte(1)); // what was swallowed stays gone
}

// Two more units on their own addresses join the first. For each, the login and status come from
// the unit named, as MyIdText and the IP in the status show.
void TestZelSimRelay::relayAndUnitsOnSeveralAddresses() {
    auto second = registeredUnit(kSecondUnitAddress, QStringLiteral("a000000002"));
    auto third = registeredUnit(kThirdUnitAddress, QStringLiteral("a000000003"));
    QVERIFY(second && third);
    QCOMPARE(relay->RegisteredUnits().size(), 3);

    auto remote = onlineRemote();
    QVERIFY(remote);
    for (const auto& [zelId, ip] : {std::pair{QByteArray("a000000002"), Byte(2)}, std::pair{QByteArray("a000000003"), Byte(3)}}) {
        remote->setUnit(zelId);
        QCOMPARE(remote->sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
        const auto status = askStatus(*remote);
        QVERIFY(status);
        QCOMPARE(MyIdText(*status->a), zelId);
        QCOMPARE(statusOf(status).IP, (std::array<Byte, 4>{127, 0, 50, ip}));
    }
}
