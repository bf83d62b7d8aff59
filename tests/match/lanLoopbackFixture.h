// A LAN host model on a real loopback socket and the manual clock its tests
// step a frame at a time, with joiners that say hello.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "match/lanHost.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/rinkModelSlots.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "officiatingFixture.h"

namespace lanloop {

class LanLoopback : public officiating::OfficiatingTest {
protected:

    // The host's seat and every joiner seat, as a LAN match lays them out.
    std::unique_ptr<RinkModel> Started(NetRole role, int port = 0, std::uint8_t seatClaim = rink::kLanNoSeat) {
        auto m = Match();
        m->setup.config.netRole = role;
        m->setup.config.port = static_cast<std::uint16_t>(port);
        m->setup.config.host = "127.0.0.1";
        m->setup.config.lanSeatClaim = seatClaim;
        m->control.slots.clear();
        rink::SeatLanPlayers(*m);
        return m;
    }
    std::unique_ptr<RinkModel> StartedHost() {
        auto m = Match();
        m->control.slots.assign(12, PlayerSlot{});
        m->control.slots[0] = PlayerSlot{0, true, -1, 1, -1};
        m->control.usesSlots = true;
        rink::SyncSlotStates(m->control);
        rink::NetStart(*m, NetRole::Host, 0, "");
        return m;
    }
    // Steps the manual clock a frame at a time, pumping the host, the
    // joiners and the joining matches, until done or ms of the clock have passed.
    bool RunFor(RinkModel& host, std::vector<norvik::NetClient*> joiners, int ms, const std::function<bool()>& done,
                std::vector<RinkModel*> matches = {}) {
        const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int t = 0; t <= ms; t += 16) {
            if (done && done()) return true;
            rink::NetTick(host, 1.0f / 60.0f);
            for (norvik::NetClient* j : joiners) {
                j->Update();
                j->Poll();
            }
            for (RinkModel* c : matches) rink::NetTick(*c, 1.0f / 60.0f);
            clock_.Advance(16000);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (std::chrono::steady_clock::now() > realLimit) break;
        }
        return done && done();
    }
};

inline int SeatsConnected(const RinkModel& host) {
    int n = 0;
    for (bool c : host.lan.seatConnected) n += c ? 1 : 0;
    return n;
}

// A joiner that says hello once the handshake completes.
struct Joiner {
    norvik::NetClient client;
    std::string lost;
    Joiner() {
        client.onConnected = [this] {
            const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
            client.Send(hello.data(), static_cast<int>(hello.size()), true);
        };
        client.onDisconnected = [this](const std::string& reason) { lost = reason; };
    }
};

}  // namespace lanloop
