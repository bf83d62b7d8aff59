// The roles the transport test program plays when started as a child
// process: a server or client peer that trades vital and non-vital messages
// with the other, and a UDP relay that loses and delays datagrams between
// them (support/udpRelay.h). The environment variable below picks the role before any test runs.
#pragma once

#include <string>

namespace nettest {

// "server PORT COUNT SECONDS", "client HOST PORT COUNT SECONDS" or
// "relay LISTEN_PORT TARGET_PORT SEED SECONDS".
inline constexpr const char* kPeerRoleVariable = "VELMORA_NET_PEER";

// What a peer prints as its last line, for the test to read back.
struct PeerSummary {
    bool found = false;
    int vitalReceived = 0;
    int vitalInOrder = 0;  // 1 when every vital message came in sequence
    int nonVitalSent = 0;
    int nonVitalReceived = 0;
    int nonVitalOutOfOrder = 0;
    int nonVitalRepeated = 0;
    std::string result;
};

// The peer's summary line, if the output holds one.
PeerSummary ReadPeerSummary(const std::string& output);

}  // namespace nettest
