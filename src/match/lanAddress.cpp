// Filtering and ranking of the host's local addresses for the join hint.
#include "match/lanAddress.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/textCompare.h"
#include "net/hostAddress.h"

namespace rink {

namespace {

// These are matched as prefixes, so "en" takes in both "en0" and "enp3s0".
constexpr std::array<std::string_view, 6> kReal = {"eth", "en", "wl", "wwan", "rmnet", "wlan"};
constexpr std::array<std::string_view, 19> kVirtual = {
    "docker", "veth", "virbr", "br-", "tun", "tap", "utun", "tailscale", "wg", "zt",
    "vmnet", "vboxnet", "lxc", "podman", "cni", "flannel", "cali", "ham", "ppp"};

template <std::size_t N>
bool BeginsWithAny(const std::string& name, const std::array<std::string_view, N>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return norvik::StartsWith(name, p); });
}

bool IsVirtual(const std::string& name) { return BeginsWithAny(name, kVirtual); }

// Four groups of one to three digits, each at most 255, and nothing else.
bool ReadDottedQuad(const std::string& text, std::array<int, 4>& groups) {
    // On failure groups may be partly filled, so callers must use it only after a true return.
    std::size_t i = 0;
    for (int g = 0; g < 4; ++g) {
        if (g > 0) {
            if (i >= text.size() || text[i] != '.') return false;
            ++i;
        }
        int value = 0;
        int digits = 0;
        // Stopping at three digits keeps value at 999 or less. A fourth digit is left unread and
        // then fails as a missing dot or as text past the end.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3) {
            value = value * 10 + (text[i] - '0');
            ++digits;
            ++i;
        }
        if (digits == 0 || value > 255) return false;
        groups[static_cast<std::size_t>(g)] = value;
    }
    return i == text.size();
}

bool IsPrivate(const std::array<int, 4>& q) {
    // The middle range covers second groups 16 to 31 only, so 172.15 and 172.32 are not private.
    return q[0] == 10 || (q[0] == 172 && q[1] >= 16 && q[1] <= 31) || (q[0] == 192 && q[1] == 168);
}

struct Kept {
    // Points into the caller's list, which must stay unchanged while the kept entries are in use.
    const LocalAddress* entry;
    int tier;
    bool privateRange;
};

}  // namespace

int InterfaceTier(const std::string& interfaceName) {
    if (IsVirtual(interfaceName)) return 2;
    if (BeginsWithAny(interfaceName, kReal)) return 0;
    return 1;
}

std::vector<std::string> HostAddressesFor(const std::vector<LocalAddress>& addresses, std::size_t limit) {
    std::vector<Kept> kept;
    for (const LocalAddress& a : addresses) {
        std::array<int, 4> q{};
        if (norvik::StartsWith(a.interfaceName, "lo") || !ReadDottedQuad(a.address, q)) continue;
        if (q[0] == 127 || (q[0] == 169 && q[1] == 254)) continue;
        // Repeats are found by the address text alone and the first entry wins, along with its
        // interface name and tier.
        const bool seen =
            std::any_of(kept.begin(), kept.end(), [&](const Kept& k) { return k.entry->address == a.address; });
        if (!seen) kept.push_back({&a, InterfaceTier(a.interfaceName), IsPrivate(q)});
    }
    // The tier decides first, so a public address on a real card goes ahead of a private one on an
    // unknown interface. The address order is that of text, not of number: a last group of 10
    // sorts before 9.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& x, const Kept& y) {
        if (x.tier != y.tier) return x.tier < y.tier;
        if (x.privateRange != y.privateRange) return x.privateRange;
        if (x.entry->address != y.entry->address) return x.entry->address < y.entry->address;
        return x.entry->interfaceName < y.entry->interfaceName;
    });
    // A virtual interface is only worth showing when nothing else is left.
    const bool anyOther =
        std::any_of(kept.begin(), kept.end(), [](const Kept& k) { return !IsVirtual(k.entry->interfaceName); });
    // With nothing but virtual interfaces the list stays whole, so the host still has something to
    // show. The removal keeps the sorted order.
    if (anyOther) {
        const auto isVirtual = [](const Kept& k) { return IsVirtual(k.entry->interfaceName); };
        kept.erase(std::remove_if(kept.begin(), kept.end(), isVirtual), kept.end());
    }
    std::vector<std::string> out;
    for (const Kept& k : kept) {
        // Tested before adding, so a limit of 0 gives an empty list.
        if (out.size() >= limit) break;
        out.push_back(k.entry->address);
    }
    return out;
}

std::vector<LocalAddress> MachineAddresses() {
    std::vector<LocalAddress> out;
    // The interfaces know the addresses a joiner can reach; a host name often
    // resolves to loopback alone.
    for (const norvik::NetCandidate& c : norvik::InterfaceCandidates()) out.push_back({c.kind, c.address});
    // These come second on purpose: HostAddressesFor keeps the first of two equal addresses, so
    // the one with an interface name survives and is ranked by it.
    for (const norvik::NetCandidate& c : norvik::LocalCandidates()) out.push_back({"", c.address});
    return out;
}

std::string LanHostLine(std::uint16_t boundPort, int seats, const std::vector<std::string>& joinAddresses,
                        std::uint16_t port) {
    std::string line = "LAN host on port " + std::to_string(boundPort) + " (seats for " + std::to_string(seats) +
                       " joiners)";
    // The first address brings the "; join at " lead and the rest a comma; with none, the line
    // ends after the seats.
    for (std::size_t i = 0; i < joinAddresses.size(); ++i) {
        line += i == 0 ? "; join at " : ", ";
        line += joinAddresses[i] + ":" + std::to_string(port);
    }
    return line;
}

}  // namespace rink
