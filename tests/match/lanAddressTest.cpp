// The join hint's addresses: which local addresses a LAN host advertises,
// in what order, and the line it logs when it listens.
#include "match/lanAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rink::LocalAddress;
using Texts = std::vector<std::string>;

std::vector<LocalAddress> Unnamed(const Texts& addresses) {
    std::vector<LocalAddress> out;
    for (const std::string& a : addresses) out.push_back({"", a});
    return out;
}

}  // namespace

TEST(HostAddressesFor, KeepsDistinctReachableAddressesPrivateFirst) {
    const auto list = Unnamed({"10.0.0.5", "127.0.0.1", "192.168.1.20", "169.254.3.3", "8.8.4.4", "10.0.0.5"});
    EXPECT_EQ(rink::HostAddressesFor(list, 3), (Texts{"10.0.0.5", "192.168.1.20", "8.8.4.4"}));
    EXPECT_EQ(rink::HostAddressesFor(list, 1), (Texts{"10.0.0.5"}));
    EXPECT_TRUE(rink::HostAddressesFor(list, 0).empty());
}

TEST(HostAddressesFor, OnlyWholeDottedQuadsCount) {
    const auto list = Unnamed({"256.1.1.1", "1.2.3", "1.2.3.4.5", "01.2.3.4x", "1..2.3", "1234.1.1.1", " 1.2.3.4",
                               "", "172.15.0.1", "172.32.0.1", "172.16.0.1", "172.31.255.255", "255.255.255.255"});
    // 172.15 and 172.32 lie outside the private range, so they follow it in text order.
    EXPECT_EQ(rink::HostAddressesFor(list, 10),
              (Texts{"172.16.0.1", "172.31.255.255", "172.15.0.1", "172.32.0.1", "255.255.255.255"}));
}

TEST(HostAddressesFor, RealInterfacesFirstAndVirtualOnesOnlyWhenNothingElseIsLeft) {
    const std::vector<LocalAddress> list = {
        {"docker0", "172.17.0.1"}, {"tailscale0", "100.64.0.2"}, {"foo0", "192.168.5.5"},
        {"wlan0", "8.8.8.8"},      {"eth0", "192.168.1.9"},       {"lo", "10.1.1.1"},
        {"enp3s0", "192.168.1.9"},  // the same address again
    };
    EXPECT_EQ(rink::HostAddressesFor(list, 5), (Texts{"192.168.1.9", "8.8.8.8", "192.168.5.5"}));
    const std::vector<LocalAddress> onlyVirtual = {{"veth1", "10.9.0.1"}, {"docker0", "172.17.0.1"}};
    EXPECT_EQ(rink::HostAddressesFor(onlyVirtual, 5), (Texts{"10.9.0.1", "172.17.0.1"}));
}

TEST(InterfaceTier, RealVirtualAndTheRest) {
    const struct {
        const char* name;
        int tier;
    } cases[] = {{"eth0", 0}, {"enp3s0", 0}, {"wlp2s0", 0}, {"wwan0", 0}, {"rmnet_data0", 0}, {"wlan0", 0},
                 {"docker0", 2}, {"veth12", 2}, {"virbr0", 2}, {"br-1a2b", 2}, {"tun0", 2}, {"tap1", 2},
                 {"utun3", 2}, {"tailscale0", 2}, {"wg0", 2}, {"zt7", 2}, {"vmnet8", 2}, {"vboxnet0", 2},
                 {"lxcbr0", 2}, {"podman1", 2}, {"cni0", 2}, {"flannel.1", 2}, {"cali9", 2}, {"ham0", 2},
                 {"ppp0", 2}, {"", 1}, {"bond0", 1}, {"br0", 1}, {"lo", 1}};
    for (const auto& c : cases) EXPECT_EQ(rink::InterfaceTier(c.name), c.tier) << c.name;
}

TEST(LanHostLine, NamesThePortTheSeatsAndWhereToJoin) {
    EXPECT_EQ(rink::LanHostLine(28123, 11, {}, 28123), "LAN host on port 28123 (seats for 11 joiners)");
    EXPECT_EQ(rink::LanHostLine(28000, 11, {"10.0.0.5", "192.168.1.20"}, 28000),
              "LAN host on port 28000 (seats for 11 joiners); join at 10.0.0.5:28000, 192.168.1.20:28000");
}
