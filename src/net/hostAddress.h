// IPv4 UDP addresses as every layer of the transport passes them around, name
// resolution, and the machine's own addresses ranked for a host to advertise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

// Both fields in network byte order; the zero address means "no address".
struct NetAddress {
    std::uint32_t ip = 0;
    std::uint16_t port = 0;

    bool operator==(const NetAddress&) const = default;
};

// From host-order parts.
NetAddress NetAddressFromParts(std::uint32_t ip, std::uint16_t port);
std::uint32_t NetIpToHost(const NetAddress& address);
std::uint16_t NetPortToHost(const NetAddress& address);

// "192.168.0.5:28000".
std::string NetAddressToString(const NetAddress& address);

// Resolves a host name or dotted text with a host-order port to the first
// IPv4 result. False leaves address as it was.
bool NetResolveAddress(const std::string& host, std::uint16_t port, NetAddress& address);

// One local address a host could advertise.
struct NetCandidate {
    std::string kind;              // where it came from: "local" for LocalCandidates
    std::string address;           // dotted IPv4 text
    bool deprioritised = false;    // ranks 10 whatever the address
    bool preferred = false;        // adds 5 to the rank
};

// The IPv4 addresses of the machine's interfaces that are up, each with
// the interface's name as its kind, in the system's order; empty when the
// system cannot list them.
std::vector<NetCandidate> InterfaceCandidates();

// The IPv4 addresses the machine's host name resolves to, in the resolver's
// order, duplicates kept; empty when the name cannot be read or resolved.
std::vector<NetCandidate> LocalCandidates();

// How strongly a candidate is worth advertising: private ranges 100,
// link-local 20, other addresses 50, deprioritised 10, loopback 0; +5 when
// preferred (never for loopback).
int CandidateRank(const NetCandidate& candidate);

struct RankedCandidate {
    NetCandidate candidate;
    int rank = 0;
};

// The usable candidates (a valid first octet that is not 127), best first;
// equal ranks keep the given order.
std::vector<RankedCandidate> Ranked(const std::vector<NetCandidate>& candidates);

// The best of the given list, or a candidate with empty texts when none is usable.
NetCandidate BestCandidate(const std::vector<NetCandidate>& candidates);
// The best of LocalCandidates.
NetCandidate BestLocalAddress();

}  // namespace norvik
