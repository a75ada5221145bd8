/*
 * Checks a unit's fixed IPv4 address, mask and gateway against addressing rules and turns each
 * problem found into a translated message. Octets are packed into 32-bit values, the mask is
 * reduced to a prefix length, and the subnet's network and broadcast addresses are derived from it
 * before the address and gateway are judged. CheckUnitNet returns problems in a fixed order,
 * IsRefusal splits them into blocking and warning kinds, and ComputerSubnets gathers the local
 * networks a context may compare against.
 */
#include "unitNetRules.h"

#include "designedText.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <bit>

namespace zel::net {

namespace {

std::uint32_t valueOf(const TOctets& o) {
    return (std::uint32_t(o[0]) << 24) | (std::uint32_t(o[1]) << 16) | (std::uint32_t(o[2]) << 8) | o[3];
}

// The ones of a mask from the left; -1 when a one follows a zero.
int prefixOf(std::uint32_t mask) {
    const int ones = std::countl_one(mask);
    const std::uint32_t contiguous = ones == 0 ? 0 : ~std::uint32_t(0) << (32 - ones);
    return mask == contiguous ? ones : -1;
}

// Same guard against a shift by 32: a prefix of 0 or less gives an all-zero mask, which puts every
// address in one subnet.
std::uint32_t maskOfPrefix(int prefix) { return prefix <= 0 ? 0 : ~std::uint32_t(0) << (32 - prefix); }

bool isLoopback(std::uint32_t address) { return address >> 24 == 127; }

// No unit can live at these, whatever its network: "this network" (0/8) and everything from the
// multicast block up (224/4, the reserved 240/4 and the broadcast address).
bool neverAUnit(std::uint32_t address) { return address >> 24 == 0 || address >> 24 >= 224; }

bool inSubnet(std::uint32_t address, std::uint32_t network, int prefix) {
    const std::uint32_t mask = maskOfPrefix(prefix);
    return (address & mask) == (network & mask);
}

} // namespace

// Only the two warning kinds return false; every other problem blocks the settings.
bool IsRefusal(TNetProblem problem) {
    return problem != TNetProblem::NoGateway && problem != TNetProblem::OutsideComputerSubnets;
}

// Each rule appends on its own, so one set of settings can yield several problems. With DHCP the
// list comes back empty at once, because none of the fixed values will be used.
QList<TNetProblem> CheckUnitNet(const TUnitNet& net, const TNetContext& context) {
    QList<TNetProblem> problems;
    if (net.dhcp)
        return problems;
    const std::uint32_t ip = valueOf(net.ip);
    const std::uint32_t mask = valueOf(net.mask);
    const std::uint32_t gateway = valueOf(net.gateway);
    const int prefix = prefixOf(mask);

    if (neverAUnit(ip) || (isLoopback(ip) && !context.unitOnLoopback))
        problems << TNetProblem::AddressUnusable;
    if (prefix < 0)
        problems << TNetProblem::MaskNotContiguous;
    else if (prefix == 0 || prefix > 30)
        problems << TNetProblem::MaskNoRoom;
    // The subnet's own addresses only mean something once the mask does.
    const bool subnetKnown = prefix > 0 && prefix <= 30;
    const std::uint32_t network = ip & mask;
    const std::uint32_t broadcast = network | ~mask;
    if (subnetKnown && ip == network)
        problems << TNetProblem::AddressIsNetwork;
    if (subnetKnown && ip == broadcast)
        problems << TNetProblem::AddressIsBroadcast;
    // A unit that is its own gateway, or has none, simply reaches no other network.
    const bool noGateway = gateway == 0 || gateway == ip;
    // With an unusable mask the network and broadcast mean nothing, so the gateway is not judged
    // and only the mask problem is reported.
    if (!noGateway && subnetKnown) {
        if (!inSubnet(gateway, network, prefix))
            problems << TNetProblem::GatewayOutsideSubnet;
        else if (gateway == network || gateway == broadcast)
            problems << TNetProblem::GatewayIsNetworkOrBroadcast;
    }

    if (noGateway)
        problems << TNetProblem::NoGateway;
    if (context.checkComputerSubnets && !context.computerSubnets.isEmpty()) {
        bool reachable = false;
        for (const TSubnet& subnet : context.computerSubnets)
            reachable = reachable || inSubnet(ip, subnet.address, subnet.prefix);
        if (!reachable)
            problems << TNetProblem::OutsideComputerSubnets;
    }
    return problems;
}

QString DottedText(const TOctets& o) { return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]); }

QString SubnetText(const TUnitNet& net) {
    const int prefix = std::max(prefixOf(valueOf(net.mask)), 0);
    const std::uint32_t network = valueOf(net.ip) & maskOfPrefix(prefix);
    const TOctets octets{std::uint8_t(network >> 24), std::uint8_t(network >> 16), std::uint8_t(network >> 8),
                         std::uint8_t(network)};
    return QStringLiteral("%1/%2").arg(DottedText(octets)).arg(prefix);
}

QString ProblemText(TNetProblem problem, const TUnitNet& net) {
    const QString ip = DottedText(net.ip);
    const QString mask = DottedText(net.mask);
    const QString gateway = DottedText(net.gateway);
    switch (problem) {
    case TNetProblem::MaskNotContiguous:
        return zelr::Tr("A máscara %1 não é válida: os bits 1 devem vir todos seguidos, da esquerda, como em "
                        "255.255.255.0.")
            .arg(mask);
    case TNetProblem::MaskNoRoom:
        return zelr::Tr("A máscara %1 não deixa lugar na rede para o ZEL e o gateway; use, por exemplo, "
                        "255.255.255.0.")
            .arg(mask);
    case TNetProblem::AddressUnusable:
        return zelr::Tr("O endereço %1 não pode ser usado por um aparelho na rede.").arg(ip);
    case TNetProblem::AddressIsNetwork:
        return zelr::Tr("O endereço %1 é o endereço da própria rede %2; escolha outro.").arg(ip, SubnetText(net));
    case TNetProblem::AddressIsBroadcast:
        return zelr::Tr("O endereço %1 é o endereço de difusão (broadcast) da rede %2; escolha outro.")
            .arg(ip, SubnetText(net));
    case TNetProblem::GatewayOutsideSubnet:
        return zelr::Tr("O gateway %1 está fora da rede %2 do ZEL: o ZEL não conseguiria alcançá-lo.")
            .arg(gateway, SubnetText(net));
    case TNetProblem::GatewayIsNetworkOrBroadcast:
        return zelr::Tr("O gateway %1 é o endereço da rede %2 ou o de difusão; use o endereço do roteador da rede.")
            .arg(gateway, SubnetText(net));
    case TNetProblem::NoGateway:
        return zelr::Tr("Com o gateway %1 o ZEL não alcança outras redes nem a Nimbora: só poderá ser conectado "
                        "pela rede local.")
            .arg(gateway);
    case TNetProblem::OutsideComputerSubnets:
        return zelr::Tr("O endereço %1 está fora de todas as redes deste computador: depois de reiniciar, o ZEL "
                        "talvez não seja alcançado daqui.")
            .arg(ip);
    }
    return {};
}

QList<TSubnet> ComputerSubnets() {
    QList<TSubnet> subnets;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            bool ipv4 = false;
            const std::uint32_t address = entry.ip().toIPv4Address(&ipv4);
            // Non-IPv4 entries are dropped, and so are entries whose prefix length the system
            // reports as negative, meaning unknown.
            if (ipv4 && entry.prefixLength() >= 0)
                subnets << TSubnet{address, entry.prefixLength()};
        }
    }
    return subnets;
}

} // namespace zel::net
