#pragma once
// What a unit's fixed IPv4 settings must be for it to stay reachable after it restarts with them.
// A unit sent an address it cannot use (a mask with holes, the network's own address, a gateway it
// cannot reach) comes back where no one can log in to it, the cloud relay included; so those are
// refused before anything is sent. Settings that work but may not from here (an address outside
// every network of this computer, no gateway at all) are only warned about: the user may know
// better. With DHCP on nothing is checked: the unit takes what its network gives it.
//
// Pure rules, no sockets; ComputerSubnets() alone asks the system.

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

namespace zel::net {

using TOctets = std::array<std::uint8_t, 4>;

struct TUnitNet {
    bool dhcp = false;
    TOctets ip{}, mask{}, gateway{};
};

// One IPv4 network this computer is on: an address of one of its interfaces and that address's
// prefix length.
struct TSubnet {
    std::uint32_t address = 0;
    int prefix = 0;
};

enum class TNetProblem {
    // Refused: the unit could not be reached, or not work, with these.
    MaskNotContiguous,
    MaskNoRoom,         // /0, /31 or /32: no room for a unit and a gateway
    AddressUnusable,    // 0.x, loopback (for a unit that is not a stand-in on this machine), multicast, reserved
    AddressIsNetwork,   // the subnet's own address
    AddressIsBroadcast, // the subnet's broadcast address
    GatewayOutsideSubnet,
    GatewayIsNetworkOrBroadcast,
    // Warned: the unit works, perhaps not from here.
    NoGateway,              // 0.0.0.0 or the unit's own address: the local network only, no cloud relay
    OutsideComputerSubnets, // this computer would not reach the new address directly
};

bool IsRefusal(TNetProblem problem);

struct TNetContext {
    // This computer's IPv4 networks; empty: unknown, so nothing is warned about them.
    QList<TSubnet> computerSubnets;
    // Compare the new address with this computer's networks: only a unit reached on the local
    // network is reached from here after its restart.
    bool checkComputerSubnets = false;
    // The unit is reached at a loopback address now: it is a stand-in on this machine, for which a
    // loopback address is the only kind that works.
    bool unitOnLoopback = false;
};

// Every problem of the settings, refusals first, in the order the rules above list them.
QList<TNetProblem> CheckUnitNet(const TUnitNet& net, const TNetContext& context);

// What the user is told about a problem, translated, naming the values concerned.
QString ProblemText(TNetProblem problem, const TUnitNet& net);

// "192.168.1.0/24": the subnet the settings put the unit in.
QString SubnetText(const TUnitNet& net);
QString DottedText(const TOctets& octets);

// The IPv4 networks of this computer's interfaces that are up.
QList<TSubnet> ComputerSubnets();

} // namespace zel::net
