// The online league's two sessions wired together in memory, without
// sockets: what the host sends to a client id lands in that joiner's handler
// (or in a list for the test to read), and what a joiner sends reaches the
// host as that client id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"

namespace onlineworld {

using Bytes = std::vector<uint8_t>;

struct SessionWire {
    explicit SessionWire(Franchise& league);

    // A joiner at client id `id`, its messages handed to the host at once.
    league::LeagueJoinerSession& AddJoiner(int id);
    // A client id whose messages the test reads from `sent` instead.
    void AddListener(int id);
    void Join(int id, const std::string& name);
    // Base transfers run until every queue is empty, each joiner's receipts
    // sent after every round.
    void DrainBases(int rounds = 1000);

    league::LeagueHostSession host;
    std::map<int, std::unique_ptr<league::LeagueJoinerSession>> joiners;
    std::map<int, std::vector<Bytes>> sent;  // host → listener client ids
    std::vector<int> connected;
    // Messages the host's link still takes before it is full; -1 unlimited.
    int roomLeft = -1;
};

// The kind byte of each message.
std::vector<int> Kinds(const std::vector<Bytes>& messages);

}  // namespace onlineworld
