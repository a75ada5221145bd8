// A unit's fixed network settings: refused when the unit could not be reached with them, warned
// about when it may not be reached from this computer, accepted otherwise.

#include "tst_remote.h"
#include "unitNetRules.h"

#include <QHostAddress>
#include <QTest>

using namespace zel::net;

namespace {

// Reads up to four dot-separated parts; a missing or non-numeric part gives 0, and the uint8_t
// cast keeps only the low 8 bits.
TOctets octets(const QString& dotted) {
    const QStringList parts = dotted.split(QLatin1Char('.'));
    TOctets o{};
    for (int i = 0; i < 4; ++i)
        o[std::size_t(i)] = std::uint8_t(parts.value(i).toInt());
    return o;
}

// "192.168.1.0/24;10.0.0.0/8"
QList<TSubnet> subnets(const QString& text) {
    // Each entry must have the form address/length. Empty entries are skipped, so an empty text
    // gives no subnets, the case where this computer's networks are unknown.
    QList<TSubnet> out;
    for (const QString& one : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = one.split(QLatin1Char('/'));
        out << TSubnet{QHostAddress(parts[0]).toIPv4Address(), parts[1].toInt()};
    }
    return out;
}

// Turns problems into names so a mismatch prints readable lists, in the order CheckUnitNet reports
// them.
QString nameOf(TNetProblem problem) {
    switch (problem) {
    case TNetProblem::MaskNotContiguous: return QStringLiteral("MaskNotContiguous");
    case TNetProblem::MaskNoRoom: return QStringLiteral("MaskNoRoom");
    case TNetProblem::AddressUnusable: return QStringLiteral("AddressUnusable");
    case TNetProblem::AddressIsNetwork: return QStringLiteral("AddressIsNetwork");
    case TNetProblem::AddressIsBroadcast: return QStringLiteral("AddressIsBroadcast");
    case TNetProblem::GatewayOutsideSubnet: return QStringLiteral("GatewayOutsideSubnet");
    case TNetProblem::GatewayIsNetworkOrBroadcast: return QStringLiteral("GatewayIsNetworkOrBroadcast");
    case TNetProblem::NoGateway: return QStringLiteral("NoGateway");
    case TNetProblem::OutsideComputerSubnets: return QStringLiteral("OutsideComputerSubnets");
    }
    // Reached only for a value outside the listed enumerators.
    return QStringLiteral("?");
}

// This computer's networks for most rows: one home /24 and the loopback range.
const QString kHomeLan = QStringLiteral("192.168.1.0/24;127.0.0.0/8");

} // namespace

void TestUnitNetRules::settings_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<bool>("local");       // reached on the local network: its networks are compared
    QTest::addColumn<bool>("loopback");    // reached at a loopback address now (a stand-in)
    QTest::addColumn<QString>("computer"); // this computer's networks
    QTest::addColumn<QString>("verdict");  // refused, warned or accepted
    QTest::addColumn<QStringList>("problems");

    // row() fills the common case: fixed settings, a unit reached on the local network, not at a
    // loopback address, with kHomeLan as this computer's networks.
    auto row = [](const char* name, const char* ip, const char* mask, const char* gateway, const char* verdict,
                  const QStringList& problems) {
        QTest::newRow(name) << ip << mask << gateway << false << true << false << kHomeLan << verdict << problems;
    };
    // Accepted
    row("an ordinary home network", "192.168.1.50", "255.255.255.0", "192.168.1.1", "accepted", {});
    // A /30 holds four addresses: .0 network, .1 and .2 hosts, .3 broadcast. Both hosts are used
    // here.
    row("the first and last hosts of a /30", "192.168.1.2", "255.255.255.252", "192.168.1.1", "accepted", {});
    row("a wide mask keeps the gateway inside", "192.168.1.50", "255.255.0.0", "192.168.7.1", "accepted", {});
    QTest::newRow("DHCP: nothing is checked")
        << "0.0.0.0"
        << "0.0.0.0"
        << "0.0.0.0" << true << true << false << kHomeLan << "accepted" << QStringList{};
    // The loopback address refused for a unit on the network is accepted when the unit is already
    // reached at a loopback address.
    QTest::newRow("a stand-in moves to another loopback address")
        << "127.0.0.5"
        << "255.0.0.0"
        << "127.0.0.1" << false << true << true << kHomeLan << "accepted" << QStringList{};
    QTest::newRow("through the cloud this computer's networks do not count")
        << "10.1.2.3"
        << "255.255.255.0"
        << "10.1.2.1" << false << false << false << kHomeLan << "accepted" << QStringList{};
    QTest::newRow("networks of this computer unknown")
        << "10.1.2.3"
        << "255.255.255.0"
        << "10.1.2.1" << false << true << false << QString() << "accepted" << QStringList{};

    // Warned
    row("outside every network of this computer", "10.1.2.3", "255.255.255.0", "10.1.2.1", "warned",
        {"OutsideComputerSubnets"});
    row("no gateway: the local network only", "192.168.1.50", "255.255.255.0", "0.0.0.0", "warned", {"NoGateway"});
    row("the unit as its own gateway", "192.168.1.50", "255.255.255.0", "192.168.1.50", "warned", {"NoGateway"});
    QTest::newRow("a stand-in sent away from loopback")
        << "192.168.5.5"
        << "255.255.255.0"
        << "192.168.5.1" << false << true << true << QStringLiteral("127.0.0.0/8") << "warned"
        << QStringList{"OutsideComputerSubnets"};

    // Refused
    row("mask with a hole", "192.168.1.50", "255.0.255.0", "192.168.1.1", "refused", {"MaskNotContiguous"});
    row("mask with a stray low bit", "192.168.1.50", "255.255.255.1", "192.168.1.1", "refused", {"MaskNotContiguous"});
    row("mask of nothing", "192.168.1.50", "0.0.0.0", "192.168.1.1", "refused", {"MaskNoRoom"});
    // /31 and /32 leave no address that is neither network nor broadcast; the zero mask above is
    // refused under the same problem.
    row("mask /31", "192.168.1.50", "255.255.255.254", "192.168.1.51", "refused", {"MaskNoRoom"});
    row("mask /32", "192.168.1.50", "255.255.255.255", "192.168.1.1", "refused", {"MaskNoRoom"});
    row("the network's own address", "192.168.1.0", "255.255.255.0", "192.168.1.1", "refused", {"AddressIsNetwork"});
    row("the broadcast address", "192.168.1.255", "255.255.255.0", "192.168.1.1", "refused", {"AddressIsBroadcast"});
    row("broadcast of a /25", "192.168.1.127", "255.255.255.128", "192.168.1.1", "refused", {"AddressIsBroadcast"});
    row("gateway outside the new subnet", "192.168.1.50", "255.255.255.0", "192.168.2.1", "refused",
        {"GatewayOutsideSubnet"});
    row("gateway left behind by a narrower mask", "192.168.1.50", "255.255.255.192", "192.168.1.100", "refused",
        {"GatewayOutsideSubnet"});
    row("gateway is the broadcast address", "192.168.1.50", "255.255.255.0", "192.168.1.255", "refused",
        {"GatewayIsNetworkOrBroadcast"});
    // Problems add up, and the list order is fixed: address checks first, the computer's networks
    // last.
    row("address 0.0.0.0", "0.0.0.0", "255.255.255.0", "0.0.0.1", "refused",
        {"AddressUnusable", "AddressIsNetwork", "OutsideComputerSubnets"});
    row("address 255.255.255.255", "255.255.255.255", "255.255.255.0", "255.255.255.1", "refused",
        {"AddressUnusable", "AddressIsBroadcast", "OutsideComputerSubnets"});
    row("a multicast address", "224.0.0.5", "255.255.255.0", "224.0.0.1", "refused",
        {"AddressUnusable", "OutsideComputerSubnets"});
    row("loopback for a unit on the network", "127.0.0.5", "255.0.0.0", "127.0.0.1", "refused", {"AddressUnusable"});
    row("two faults named together", "10.9.9.9", "255.255.0.255", "10.0.0.1", "refused",
        {"MaskNotContiguous", "OutsideComputerSubnets"});
}

void TestUnitNetRules::settings() {
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, dhcp);
    QFETCH(bool, local);
    QFETCH(bool, loopback);
    QFETCH(QString, computer);
    QFETCH(QString, verdict);
    QFETCH(QStringList, problems);
    // Aggregate order: dhcp, address, mask, gateway; then this computer's subnets, reached
    // locally, reached at loopback.
    const TUnitNet net{dhcp, octets(ip), octets(mask), octets(gateway)};
    const TNetContext context{subnets(computer), local, loopback};
    const QList<TNetProblem> found = CheckUnitNet(net, context);
    QStringList names;
    bool refused = false;
    for (TNetProblem problem : found) {
        names << nameOf(problem);
        // One refusal makes the verdict refused. Problems without a refusal give warned, and no
        // problems give accepted.
        refused = refused || IsRefusal(problem);
    }
    QCOMPARE(names, problems);
    QCOMPARE(refused ? QString("refused") : found.isEmpty() ? QString("accepted") : QString("warned"), verdict);
}

void TestUnitNetRules::problemTextsNameTheValues() {
    const TUnitNet net{false, octets("192.168.1.50"), octets("255.255.255.192"), octets("192.168.1.100")};
    QCOMPARE(SubnetText(net), QString("192.168.1.0/26"));
    const QString gateway = ProblemText(TNetProblem::GatewayOutsideSubnet, net);
    QVERIFY2(gateway.contains("192.168.1.100") && gateway.contains("192.168.1.0/26"), qPrintable(gateway));
    QVERIFY(ProblemText(TNetProblem::MaskNotContiguous, net).contains("255.255.255.192"));
    QVERIFY(ProblemText(TNetProblem::OutsideComputerSubnets, net).contains("192.168.1.50"));
}
