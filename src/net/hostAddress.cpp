// Address conversions, resolution and the ranking of the machine's own
// IPv4 addresses.
#include "net/hostAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/netSocket.h"

namespace norvik {

// Converts between host-order values, NetAddress and dotted text, and picks which of the machine's
// IPv4 addresses to advertise. NetAddress stays in network byte order, so host-order numbers pass
// through the small converters on the way in and out. Two gatherers build unranked candidate
// lists, one from the interfaces and one from the host name. Ranked drops the unusable entries and
// sorts the rest by CandidateRank, and BestCandidate takes the front of that list. The system's
// result lists are copied into the functions' own values before they are freed, so no pointer into
// them leaves a function.
NetAddress NetAddressFromParts(std::uint32_t ip, std::uint16_t port) {
    return NetAddress{htonl(ip), htons(port)};
}

std::uint32_t NetIpToHost(const NetAddress& address) { return ntohl(address.ip); }

std::uint16_t NetPortToHost(const NetAddress& address) { return ntohs(address.port); }

std::string NetAddressToString(const NetAddress& address) {
    NetSocketsInit();
    in_addr in{};
    in.s_addr = address.ip;
    char dotted[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &in, dotted, sizeof dotted) == nullptr) dotted[0] = '\0';
    // Room for 15 characters of dotted text, a colon, five port digits and the closing zero: 22 of
    // the 24 bytes.
    char text[INET_ADDRSTRLEN + 8];
    std::snprintf(text, sizeof text, "%s:%u", dotted, static_cast<unsigned>(NetPortToHost(address)));
    return text;
}

namespace {

// IPv4 datagram results of the resolver for host (and service, when given);
// null when resolution fails. The caller frees the list.
addrinfo* ResolveIpv4(const char* host, const char* service) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once for each type
    // it knows.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host, service, &hints, &results) != 0) return nullptr;
    return results;
}

// One octet of dotted text from position at: one to three digits ending at
// a '.' or the end, at most 255. -1 when invalid; at moves past the octet
// and its dot.
int ReadOctet(const std::string& text, std::size_t& at) {
    int value = 0;
    int digits = 0;
    while (at < text.size() && text[at] != '.') {
        const char c = text[at];
        // The digit limit is tested before the multiplication, so value never passes 999 and
        // cannot overflow on long digit runs.
        if (c < '0' || c > '9' || digits == 3) return -1;
        value = value * 10 + (c - '0');
        ++digits;
        ++at;
    }
    if (digits == 0 || value > 255) return -1;
    if (at < text.size()) ++at;  // the dot
    return value;
}

// Looks at nothing behind the first dot, so a valid result does not mean that the rest of the text
// is an address.
int FirstOctet(const std::string& text) {
    std::size_t at = 0;
    return ReadOctet(text, at);
}

}  // namespace

bool NetResolveAddress(const std::string& host, std::uint16_t port, NetAddress& address) {
    if (!NetSocketsInit()) return false;
    char service[8];
    // The resolver takes the port as decimal text and hands it back in network order, so
    // in.sin_port below is stored without a conversion.
    std::snprintf(service, sizeof service, "%u", static_cast<unsigned>(port));
    addrinfo* results = ResolveIpv4(host.c_str(), service);
    if (results == nullptr) return false;
    bool found = false;
    for (const addrinfo* r = results; r != nullptr; r = r->ai_next) {
        if (r->ai_family != AF_INET || r->ai_addr == nullptr || r->ai_addrlen < sizeof(sockaddr_in)) continue;
        sockaddr_in in{};
        // Copied rather than cast, which avoids reading a sockaddr_in through a pointer to another
        // type.
        std::memcpy(&in, r->ai_addr, sizeof in);
        address.ip = in.sin_addr.s_addr;
        address.port = in.sin_port;
        found = true;
        break;
    }
    // The loop leaves by break, not return, so that this call releases the list whether or not a
    // result was found.
    freeaddrinfo(results);
    return found;
}

std::vector<NetCandidate> InterfaceCandidates() {
    std::vector<NetCandidate> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        // An interface may have no address at all, so the null test has to come before the family
        // is read.
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_UP) == 0) continue;
        sockaddr_in in{};
        std::memcpy(&in, a->ifa_addr, sizeof in);
        char dotted[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &in.sin_addr, dotted, sizeof dotted) == nullptr) continue;
        out.push_back(NetCandidate{a->ifa_name != nullptr ? a->ifa_name : "", dotted, false, false});
    }
    freeifaddrs(list);
    return out;
}

std::vector<NetCandidate> LocalCandidates() {
    std::vector<NetCandidate> out;
    char name[256] = {};
    // One byte is held back and the array starts zeroed, so the name stays terminated even when
    // the system cuts it to fit.
    if (gethostname(name, sizeof name - 1) != 0) return out;
    addrinfo* results = ResolveIpv4(name, nullptr);
    if (results == nullptr) return out;
    for (const addrinfo* r = results; r != nullptr; r = r->ai_next) {
        if (r->ai_family != AF_INET || r->ai_addr == nullptr || r->ai_addrlen < sizeof(sockaddr_in)) continue;
        sockaddr_in in{};
        std::memcpy(&in, r->ai_addr, sizeof in);
        char dotted[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &in.sin_addr, dotted, sizeof dotted) == nullptr) continue;
        out.push_back(NetCandidate{"local", dotted, false, false});
    }
    freeaddrinfo(results);
    return out;
}

// Only the first two octets decide the rank. A first octet of 10 gives 100, or 105 when preferred;
// link-local and preferred gives 25, still below an ordinary address at 50; deprioritised and
// preferred gives 15. Text whose first octet cannot be read keeps the starting 50, so callers that
// need valid text go through Ranked.
int CandidateRank(const NetCandidate& candidate) {
    const std::string& text = candidate.address;
    int rank = 50;
    if (text.empty()) {
        rank = candidate.deprioritised ? 10 : 50;
    } else {
        std::size_t at = 0;
        const int first = ReadOctet(text, at);
        // ReadOctet has moved at past the first dot, so this reads the second octet; after a bad
        // first octet it is not tried.
        const int second = first >= 0 ? ReadOctet(text, at) : -1;
        // Returns ahead of the other cases, so neither flag can lift or change the 0 of a loopback
        // address.
        if (first == 127) return 0;
        if (candidate.deprioritised) {
            rank = 10;
        } else if (first == 169 && second == 254) {
            rank = 20;
        } else if (first == 10 || first == 172 || first == 192) {
            rank = 100;
        }
    }
    return candidate.preferred ? rank + 5 : rank;
}

std::vector<RankedCandidate> Ranked(const std::vector<NetCandidate>& candidates) {
    std::vector<RankedCandidate> kept;
    for (const NetCandidate& c : candidates) {
        if (c.address.empty()) continue;
        const int first = FirstOctet(c.address);
        // Unreadable text has to be dropped here, since CandidateRank would give it 50 and place
        // it above link-local addresses.
        if (first < 0 || first == 127) continue;
        kept.push_back(RankedCandidate{c, CandidateRank(c)});
    }
    // Stability matters because many candidates share a rank: two at 100 stay in the order the
    // system listed them, so the choice between them follows that order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const RankedCandidate& a, const RankedCandidate& b) { return a.rank > b.rank; });
    return kept;
}

NetCandidate BestCandidate(const std::vector<NetCandidate>& candidates) {
    const std::vector<RankedCandidate> ranked = Ranked(candidates);
    // The candidate is returned by value, because ranked is gone once the function ends.
    return ranked.empty() ? NetCandidate{} : ranked.front().candidate;
}

NetCandidate BestLocalAddress() { return BestCandidate(LocalCandidates()); }

}  // namespace norvik
