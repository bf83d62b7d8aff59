// The league host on a real loopback socket under a stranger's traffic:
// connect requests that never answer and junk datagrams from the joining
// GM's own address neither ban it nor keep it out of its seat, not even a GM
// behind a slow link while the requests keep coming.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"
#include "net/netServer.h"
#include "onlineLeagueWorld.h"
#include "support/delayLink.h"
#include "support/hostileTraffic.h"
#include "support/tempBase.h"

namespace {

class LeagueHostFlood : public testsupport::TempBase {
protected:
    LeagueHostFlood() { norvik::SetActiveClock(&clock_); }
    ~LeagueHostFlood() override { norvik::SetActiveClock(nullptr); }

    // Steps the manual clock a frame at a time, pumping the host and the
    // joiners, until done or ms of the clock have passed.
    bool RunFor(league::LeagueHostSession& host, const std::vector<league::LeagueJoinerSession*>& joiners, int ms,
                const std::function<bool()>& done) {
        const auto realLimit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int t = 0; t <= ms; t += 16) {
            if (done && done()) return true;
            host.Pump();
            for (league::LeagueJoinerSession* j : joiners) j->PumpJoin();
            clock_.Advance(16000);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            if (std::chrono::steady_clock::now() > realLimit) break;
        }
        return done && done();
    }

    Franchise league = onlineworld::League();
    norvik::ManualClock clock_;
};

TEST_F(LeagueHostFlood, UnansweredConnectsAndJunkFromTheGmsAddressNeitherBanNorKeepHimOut) {
    league::LeagueHostSession host(&league, 5, false);
    ASSERT_TRUE(host.Start(0));
    const int port = host.server->socket.GetBoundPort();
    testsupport::HostileSenders strangers(50);
    strangers.SendConnects(port);
    strangers.SendJunk(port, 2000, 2027);
    RunFor(host, {}, 200, {});
    for (const auto& a : strangers.Answers()) {
        ASSERT_EQ(a.size(), 6u);
        EXPECT_EQ(a[1], 2) << "a stranger's connect is answered by its challenge and nothing else";
    }

    league::LeagueJoinerSession first;
    ASSERT_TRUE(first.Connect("127.0.0.1", static_cast<uint16_t>(port), "gm1"));
    EXPECT_TRUE(RunFor(host, {&first}, 2000, [&] { return first.myGmId > 0; })) << first.joinerStatus;

    // Nobody is banned for the strangers, however long they stay silent.
    strangers.SendConnects(port);
    RunFor(host, {&first}, 10500, {});
    EXPECT_TRUE(host.server->bans.empty());
    league::LeagueJoinerSession second;
    ASSERT_TRUE(second.Connect("127.0.0.1", static_cast<uint16_t>(port), "gm2"));
    EXPECT_TRUE(RunFor(host, {&first, &second}, 2000, [&] { return second.myGmId > 0; })) << second.joinerStatus;
    EXPECT_EQ(first.joinPhase, 2) << first.joinerStatus;
    first.Leave();
    second.Leave();
    host.Stop();
}

TEST_F(LeagueHostFlood, AGmBehindFiftyMillisecondsGetsInWhileHisAddressFloodsTheHostWithConnects) {
    league::LeagueHostSession host(&league, 5, false);
    ASSERT_TRUE(host.Start(0));
    const int port = host.server->socket.GetBoundPort();
    // 200 requests a second from 32 ports of the GM's own address: more than
    // the league's seats, and faster than his answer can come back.
    testsupport::ConnectFlood flood(port, 200, 32);
    testsupport::DelayLink link(port, 50);
    ASSERT_TRUE(link.ok());
    league::LeagueJoinerSession gm;
    const auto frame = [&] {
        flood.Pump();
        link.Pump();
        host.Pump();
        gm.PumpJoin();
        clock_.Advance(16000);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    };
    for (int t = 0; t < 500; t += 16) frame();

    ASSERT_TRUE(gm.Connect("127.0.0.1", static_cast<uint16_t>(link.Port()), "gm1"));
    const uint64_t knocked = clock_.nowMicros / 1000;
    for (int t = 0; t < 12000 && host.server->GetClientCount() == 0; t += 16) frame();
    const uint64_t tookMs = clock_.nowMicros / 1000 - knocked;
    EXPECT_EQ(host.server->GetClientCount(), 1) << gm.joinerStatus << " after " << tookMs << " ms";
    RecordProperty("joinMs", static_cast<int>(tookMs));
    // Seated, he is welcomed through the same slow link, the flood still on.
    for (int t = 0; t < 5000 && gm.myGmId <= 0; t += 16) frame();
    EXPECT_GT(gm.myGmId, 0) << gm.joinerStatus;
    EXPECT_GT(flood.Sent(), 100);
    int used = 0;
    for (const auto& s : host.server->slots) used += s.used ? 1 : 0;
    EXPECT_EQ(used, 1) << "the flood holds no seat";
    gm.Leave();
    host.Stop();
}

}  // namespace
