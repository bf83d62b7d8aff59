// The addresses a LAN host prints and shows as its join hint: the machine's
// own IPv4 addresses, filtered and ranked so that the one a player on the
// same network can reach comes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rink {

// One local IPv4 address; the interface name is empty when the address came
// from resolving the host name rather than from an interface list.
struct LocalAddress {
    std::string interfaceName;
    std::string address;  // dotted text
};

// 0 for a real network card ("eth", "en", "wl", ...), 2 for a virtual one
// (containers, bridges, tunnels, VPNs), 1 for any other name, an empty one
// included.
int InterfaceTier(const std::string& interfaceName);

// The addresses worth advertising, best first, at most limit of them: no
// loopback interface or address, no link-local address, nothing that is not
// a dotted quad, no repeat; real interfaces, then private ranges, then the
// text decide the order, and virtual interfaces are left out when any other
// remains.
std::vector<std::string> HostAddressesFor(const std::vector<LocalAddress>& addresses, std::size_t limit);

// The machine's IPv4 addresses: those of its interfaces with their names,
// then its host name's with an empty name; shorter or empty when a step fails.
std::vector<LocalAddress> MachineAddresses();

// The line a LAN host logs once it listens: its bound port, its joiner seats
// and, when there are any, the addresses to join at with the port.
std::string LanHostLine(std::uint16_t boundPort, int seats, const std::vector<std::string>& joinAddresses,
                        std::uint16_t port);

}  // namespace rink
