// The in-memory wire between the league's host and joiner sessions.
#include "leagueSessionWire.h"

#include <algorithm>

namespace onlineworld {

// Joins one host session to any number of joiner sessions by direct calls, so a message reaches
// its receiver before the call that sent it returns. The constructor points the host's hooks at
// the connected list and the joiner map, and AddJoiner points each joiner's hooks back at the
// host. These hooks capture the wire's address, so the wire must not be moved or copied while its
// sessions are in use.
SessionWire::SessionWire(Franchise& league) : host(&league, 5, false) {
    host.connectedClients = [this] { return connected; };
    host.sendTo = [this](int id, const Bytes& bytes) {
        if (std::find(connected.begin(), connected.end(), id) == connected.end()) return false;
        // A connected id without a joiner, as AddListener leaves it, has its bytes kept in sent.
        const auto joiner = joiners.find(id);
        if (joiner != joiners.end()) {
            joiner->second->OnChunk(bytes.data(), static_cast<int>(bytes.size()));
        } else {
            sent[id].push_back(bytes);
        }
        return true;
    };
    host.sendLoose = host.sendTo;
    // The in-memory wire delivers at once: its link always has room, unless a test limits it.
    host.linkRoom = [this](int id, int) {
        if (std::find(connected.begin(), connected.end(), id) == connected.end()) return false;
        if (roomLeft == 0) return false;
        // With roomLeft at 2, two calls succeed and the third is refused; a negative value is
        // never counted down, so -1 stays unlimited.
        if (roomLeft > 0) --roomLeft;
        return true;
    };
}

league::LeagueJoinerSession& SessionWire::AddJoiner(int id) {
    auto joiner = std::make_unique<league::LeagueJoinerSession>();
    joiner->sendHook = [this, id](const Bytes& bytes) {
        host.OnHostChunk(id, bytes.data(), static_cast<int>(bytes.size()));
        return true;
    };
    joiner->sendLooseHook = joiner->sendHook;
    league::LeagueJoinerSession& ref = *joiner;
    joiners[id] = std::move(joiner);
    connected.push_back(id);
    return ref;
}

void SessionWire::AddListener(int id) { connected.push_back(id); }

void SessionWire::Join(int id, const std::string& name) {
    const Bytes join = league::EncodeJoin(name);
    const auto joiner = joiners.find(id);
    if (joiner != joiners.end()) {
        // Set before the host hears of the join, because its answer can reach this joiner inside
        // OnHostChunk.
        joiner->second->gmName = name;
        joiner->second->joinPhase = 1;
    }
    host.OnHostChunk(id, join.data(), static_cast<int>(join.size()));
}

void SessionWire::DrainBases(int rounds) {
    // The round limit ends the loop even when a transfer never finishes.
    for (int i = 0; i < rounds && (!host.baseQueue.empty() || host.baseTarget != -1); ++i) {
        host.DrainSaveQueue();
        for (auto& joiner : joiners) joiner.second->SendBaseReceipt();
    }
}

std::vector<int> Kinds(const std::vector<Bytes>& messages) {
    std::vector<int> kinds;
    // An empty message gives -1, so the result keeps one entry per message.
    for (const Bytes& m : messages) kinds.push_back(m.empty() ? -1 : m[0]);
    return kinds;
}

}  // namespace onlineworld
