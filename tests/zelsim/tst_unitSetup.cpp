/*
 * Checks how a unit sets itself up before serving. A missing image file is created from default
 * data, an existing one is served as it is, and one of the wrong size is refused. A configured
 * change counter replaces the file's, binding off loopback needs permission, and UDP discovery
 * answers only a single probe byte. Each test builds its own units on the stack. A Prober sends
 * probes to the loopback broadcast address and gathers the replies.
 */
#include "tst_zelsim.h"

#include "defaultData.h"
#include "simFixtures.h"
#include "tempDataFolder.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <cstddef>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// One probe to this broadcast address reaches units on different loopback addresses, which
// severalUnitsAnswerDiscovery relies on.
const QHostAddress kProbeAddress(QStringLiteral("127.255.255.255"));

// Builds the image a new unit would get: default data with the given passwords, taken as
// kImageSize raw bytes. QByteArray copies them, so the result outlives the store freed on return.
QByteArray defaultImage(const zel::TDefaultPasswords& passwords) {
    auto store = std::make_unique<TOrvantaZELData>(QString(), passwords);
    zel::FillDefaultData(*store);
    return QByteArray(reinterpret_cast<const char*>(store->Bytes()), zel::kImageSize);
}

// Sends one probe from a socket of its own and collects the answers: sender address and bytes.
struct Prober {
    QUdpSocket socket;
    QList<QPair<QHostAddress, QByteArray>> answers;

    // Binds an ephemeral localhost port so answers come back to this socket. readyRead drains
    // every pending datagram, since one signal may cover several.
    Prober() {
        socket.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram d = socket.receiveDatagram();
                answers.append({d.senderAddress(), d.data()});
            }
        });
    }
    void probe(const QByteArray& bytes) { socket.writeDatagram(bytes, kProbeAddress, kDiscoveryPort); }
    // isEqual in its default tolerant mode also treats an IPv4-mapped IPv6 sender as the same IPv4
    // unit.
    bool answeredBy(const QHostAddress& unit) const {
        return std::any_of(answers.begin(), answers.end(), [&](const auto& a) { return a.first.isEqual(unit); });
    }
};

} // namespace

// With no file at the path, Start writes the default image there and serves exactly those bytes.
void TestZelSimUnitSetup::missingImageFileGetsDefaultImage() {
    TempDataFolder folder;
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("new.image"));
    TZelSimUnit unit(config);
    QVERIFY2(unit.Start(), qPrintable(unit.ErrorString()));
    const QByteArray expected = defaultImage(config.passwords);
    QCOMPARE(folder.read(QStringLiteral("new.image")), expected);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&unit.Image()), zel::kImageSize), expected);
}

// Another image under the counter a remote kept: the file changed while the unit was stopped, and it
// starts again with the counter it had.
void TestZelSimUnitSetup::changeCounterOverridesTheFile() {
    // The change counter 200 replaces the base version in the begin and end markers and in the
    // status. The file is rewritten with it, so its first byte is 200, while other content such as
    // the edited colour survives.
    TempDataFolder folder;
    QByteArray image = defaultImage({});
    image[int(offsetof(zel::ZELDATA, ZELColors)) + 10] = 77; // colour 0's red
    folder.write(QStringLiteral("other.image"), image);
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("other.image"));
    config.changeCounter = 200;
    TZelSimUnit unit(config);
    QVERIFY2(unit.Start(), qPrintable(unit.ErrorString()));
    QCOMPARE(int(unit.Image().ZELBegin.BaseVersion), 200);
    QCOMPARE(int(unit.Image().ZELEnd.BaseVersion), 200);
    QCOMPARE(int(unit.Image().ZELColors[0].Red), 77);
    QCOMPARE(int(unit.CurrentStatus().ZELBaseVersion), 200);
    QCOMPARE(folder.read(QStringLiteral("other.image")).at(0), char(200));
}

void TestZelSimUnitSetup::existingImageFileIsServed() {
    TempDataFolder folder;
    const zel::TDefaultPasswords own{QStringLiteral("own-admin"), QStringLiteral("own-exec")};
    QByteArray image = defaultImage(own);
    image[5] = 0x5A; // a reserved byte of the begin marker: carried, never interpreted
    folder.write(QStringLiteral("mine.image"), image);
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("mine.image"));
    TZelSimUnit unit(config);
    QVERIFY2(unit.Start(), qPrintable(unit.ErrorString()));

    // The image's own passwords count, not the ones a new image would get.
    SimRemote remote;
    QVERIFY(remote.connectTo(kUnitAddress, kLocalPort));
    // The default admin password is refused. On the same connection, sendPassword with the file's
    // own admin password then logs in.
    QCOMPARE(remote.login(kAdminPassword), int(unitcmd::kLoginRefused));
    QCOMPARE(remote.sendPassword(own.admin), int(unitcmd::kLoginCanEdit));
    WriteRequestPage(*remote.out.a, 0);
    const auto page = ask(remote);
    QVERIFY(page);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(page->a->Data), kDataSize), image.left(kDataSize));
    // Serving a page leaves the file as it was written.
    QCOMPARE(folder.read(QStringLiteral("mine.image")), image);
}

// A file one byte short makes Start fail with the file name in its error. The file is left
// untouched and nothing listens on the unit's port.
void TestZelSimUnitSetup::wrongSizeImageFileIsRefused() {
    TempDataFolder folder;
    const QByteArray shortFile(zel::kImageSize - 1, 'x');
    folder.write(QStringLiteral("short.image"), shortFile);
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("short.image"));
    TZelSimUnit unit(config);
    QVERIFY(!unit.Start());
    QVERIFY(unit.ErrorString().contains(QStringLiteral("short.image")));
    QCOMPARE(folder.read(QStringLiteral("short.image")), shortFile);
    SimRemote remote;
    QVERIFY(!remote.connectTo(kUnitAddress, kLocalPort));
}

// An address off loopback, with no permission in the config, makes Start fail and name the
// address. A relay set to listen on any IPv4 address is refused as well.
void TestZelSimUnitSetup::nonLoopbackAddressNeedsPermission() {
    TZelSimUnitConfig config = unitConfig(QHostAddress(QStringLiteral("192.0.2.10")));
    TZelSimUnit unit(config);
    QVERIFY(!unit.Start());
    QVERIFY(unit.ErrorString().contains(QStringLiteral("192.0.2.10")));

    TZelSimRelayConfig relayAt = relayConfig();
    relayAt.address = QHostAddress(QHostAddress::AnyIPv4);
    TZelSimRelay relay(relayAt);
    QVERIFY(!relay.Start());
}

// Only the single byte D is a probe. Two bytes, a lower-case d or the answer byte A get nothing.
void TestZelSimUnitSetup::discoveryAnswersOnlyTheProbe_data() {
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<bool>("answered");
    QTest::newRow("D") << QByteArray("D") << true;
    QTest::newRow("DD") << QByteArray("DD") << false;
    QTest::newRow("lower-case d") << QByteArray("d") << false;
    QTest::newRow("an answer") << QByteArray("A") << false;
}

void TestZelSimUnitSetup::discoveryAnswersOnlyTheProbe() {
    QFETCH(QByteArray, probe);
    QFETCH(bool, answered);
    TZelSimUnit unit(unitConfig());
    QVERIFY2(unit.Start(), qPrintable(unit.ErrorString()));
    Prober prober;
    prober.probe(probe);
    // A real probe afterwards: once its answer is in, an answer to the first would be in too.
    prober.probe("D");
    QTRY_VERIFY(prober.answeredBy(kUnitAddress));
    // Only answers from the unit count: two means the test probe was answered as well, one means
    // only the real probe was. Every answer must be the single byte A.
    const auto fromUnit = std::count_if(prober.answers.begin(), prober.answers.end(),
                                        [](const auto& a) { return a.first.isEqual(kUnitAddress); });
    QCOMPARE(int(fromUnit), answered ? 2 : 1);
    for (const auto& a : prober.answers)
        QCOMPARE(a.second, QByteArray("A"));
}

// Two units on different loopback addresses both answer one probe. Each also accepts TCP on the
// same local port, because each listens on its own address.
void TestZelSimUnitSetup::severalUnitsAnswerDiscovery() {
    TZelSimUnit first(unitConfig(kSecondUnitAddress));
    TZelSimUnit second(unitConfig(kThirdUnitAddress));
    QVERIFY2(first.Start(), qPrintable(first.ErrorString()));
    QVERIFY2(second.Start(), qPrintable(second.ErrorString()));
    Prober prober;
    prober.probe("D");
    QTRY_VERIFY(prober.answeredBy(kSecondUnitAddress) && prober.answeredBy(kThirdUnitAddress));

    // Each also has its own TCP port 45090.
    SimRemote a, b;
    QVERIFY(a.connectTo(kSecondUnitAddress, kLocalPort));
    QVERIFY(b.connectTo(kThirdUnitAddress, kLocalPort));
}
