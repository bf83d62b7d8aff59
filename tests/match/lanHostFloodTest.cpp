// The LAN host on a real loopback socket under a stranger's traffic: connect
// requests that never answer and junk datagrams from the joiner's own
// address neither ban it nor keep it out.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <cstdint>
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
#include "support/hostileTraffic.h"

namespace {

class LanHostFlood : public officiating::OfficiatingTest {
protected:
    LanHostFlood() { norvik::SetActiveClock(&clock_); }
    ~LanHostFlood() override { norvik::SetActiveClock(nullptr); }

    std::unique_ptr<RinkModel> StartedHost() {
        auto m = Match();
        m->control.slots.assign(12, PlayerSlot{});
        m->control.slots[0] = PlayerSlot{0, true, -1, 1, -1};
        m->control.usesSlots = true;
        rink::SyncSlotStates(m->control);
        rink::NetStart(*m, NetRole::Host, 0, "");
        return m;
    }
    // Steps the manual clock a frame at a time, pumping the host and the
    // joiners, until done or ms of the clock have passed.
    bool RunFor(RinkModel& host, std::vector<norvik::NetClient*> joiners, int ms, const std::function<bool()>& done) {
        const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int t = 0; t <= ms; t += 16) {
            if (done && done()) return true;
            rink::NetTick(host, 1.0f / 60.0f);
            for (norvik::NetClient* j : joiners) {
                j->Update();
                j->Poll();
            }
            clock_.Advance(16000);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (std::chrono::steady_clock::now() > realLimit) break;
        }
        return done && done();
    }
    norvik::ManualClock clock_;
};

int SeatsConnected(const RinkModel& host) {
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

TEST_F(LanHostFlood, UnansweredConnectsAndJunkFromTheJoinersAddressNeitherBanNorKeepItOut) {
    auto host = StartedHost();
    ASSERT_NE(host->lan.server, nullptr);
    const int port = host->lan.server->socket.GetBoundPort();
    testsupport::HostileSenders strangers(50);
    strangers.SendConnects(port);
    strangers.SendJunk(port, 2000, 83);
    RunFor(*host, {}, 200, {});

    int unanswered = 0;
    for (const auto& s : host->lan.server->slots) unanswered += s.used && !s.connected ? 1 : 0;
    EXPECT_LE(unanswered, host->lan.server->GetMaxClientsPerIp());
    const auto answers = strangers.Answers();
    EXPECT_FALSE(answers.empty());
    for (const auto& a : answers) {
        ASSERT_EQ(a.size(), 6u);
        EXPECT_EQ(a[1], 2) << "a stranger's connect is answered by its challenge and nothing else";
    }

    Joiner first;
    ASSERT_TRUE(first.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client}, 2000, [&] { return SeatsConnected(*host) == 1; })) << first.lost;

    // The strangers' seats time out; nobody is banned for them.
    strangers.SendConnects(port);
    RunFor(*host, {&first.client}, 10500, {});
    EXPECT_TRUE(host->lan.server->bans.empty());
    Joiner second;
    ASSERT_TRUE(second.client.Connect("127.0.0.1", static_cast<std::uint16_t>(port)));
    EXPECT_TRUE(RunFor(*host, {&first.client, &second.client}, 2000, [&] { return SeatsConnected(*host) == 2; })) << second.lost;
    rink::NetStop(host->lan);
}

}  // namespace
