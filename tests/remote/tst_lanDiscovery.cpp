#include "tst_link.h"

#include "lanDiscovery.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace {

// A port of its own, so stand-ins of other tests answering on the real discovery port cannot
// join in. The probe goes to the loopback broadcast, which never leaves this machine.
constexpr quint16 kPort = 30324;
const QHostAddress kLoopbackBroadcast(QStringLiteral("127.255.255.255"));

// A unit that answers every probe with the given datagrams. It hears the broadcast on a socket
// bound to the broadcast address (a socket bound to its own address would not see it, and one
// bound to any address would take the answers meant for the program) and answers from its own
// loopback address.
class FakeUnit {
public:
    FakeUnit(const QString& address, QList<QByteArray> answers) : answers(std::move(answers)) {
        listener.bind(kLoopbackBroadcast, kPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        speaker.bind(QHostAddress(address), 0);
        QObject::connect(&listener, &QUdpSocket::readyRead, [this] {
            while (listener.hasPendingDatagrams()) {
                const QNetworkDatagram probe = listener.receiveDatagram();
                if (probe.data() != "D")
                    continue;
                ++probes;
                for (const QByteArray& answer : this->answers)
                    speaker.writeDatagram(answer, probe.senderAddress(), quint16(probe.senderPort()));
            }
        });
    }
    void answerNow(const QByteArray& answer) { speaker.writeDatagram(answer, QHostAddress::LocalHost, kPort); }

    int probes = 0;

private:
    QList<QByteArray> answers;
    QUdpSocket listener;
    QUdpSocket speaker;
};

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

void TestLanDiscovery::findsEachUnitOnce() {
    FakeUnit first(QStringLiteral("127.0.0.2"), {"A", "A"}); // answers twice, listed once
    FakeUnit second(QStringLiteral("127.0.0.3"), {"A"});
    FakeUnit twoBytes(QStringLiteral("127.0.0.4"), {"AA"});
    FakeUnit lowerCase(QStringLiteral("127.0.0.5"), {"a", QByteArray()});
    TLanDiscovery discovery(kLoopbackBroadcast, kPort);
    QSignalSpy found(&discovery, &TLanDiscovery::unitFound);

    discovery.Probe();
    QTRY_COMPARE(lowerCase.probes, 1);
    QTRY_COMPARE(twoBytes.probes, 1);
    // Everything the units sent so far is queued at the program before this late answer, so once
    // it is listed the wrong answers have been seen too.
    FakeUnit late(QStringLiteral("127.0.0.6"), {});
    late.answerNow("A");
    QTRY_VERIFY(discovery.Found().contains(QStringLiteral("127.0.0.6")));
    QCOMPARE(sorted(discovery.Found()),
             (QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.6")}));
    QCOMPARE(found.count(), 3);

    // A second probe goes out over the socket already bound; units already listed are not listed
    // again (again a late answer shows that the others have been seen).
    discovery.Probe();
    QTRY_COMPARE(first.probes, 2);
    QTRY_COMPARE(second.probes, 2);
    FakeUnit later(QStringLiteral("127.0.0.7"), {});
    later.answerNow("A");
    QTRY_VERIFY(discovery.Found().contains(QStringLiteral("127.0.0.7")));
    QCOMPARE(discovery.Found().size(), 4);
    QCOMPARE(found.count(), 4);
}

void TestLanDiscovery::bindFailureIsSilentAndRetried() {
    auto blocker = std::make_unique<QUdpSocket>();
    QVERIFY(blocker->bind(QHostAddress::AnyIPv4, kPort, QUdpSocket::DontShareAddress));
    TLanDiscovery discovery(kLoopbackBroadcast, kPort);

    discovery.Probe(); // the port is taken: nothing happens, nothing is reported
    QCOMPARE(discovery.findChild<QUdpSocket*>("pingZEL")->state(), QAbstractSocket::UnconnectedState);

    blocker.reset();
    FakeUnit unit(QStringLiteral("127.0.0.2"), {"A"});
    discovery.Probe();
    QTRY_COMPARE(discovery.Found(), QStringList{QStringLiteral("127.0.0.2")});
}
