// Who the league room waits for: a GM who left is not waited for at all, one
// whose link dropped is waited for once, on the day he dropped, and a GM who
// leaves is heard at once, also when a datagram of his leaving is lost.
// Host and GMs on real loopback sockets, timed by a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "franchise/online/leagueHostSession.h"
#include "franchise/online/leagueJoinerSession.h"
#include "leagueSessionWire.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "net/netTestSupport.h"
#include "onlineLeagueWorld.h"
#include "support/delayLink.h"
#include "support/tempBase.h"

namespace {

using Names = std::vector<std::string>;

class LeagueRoom : public testsupport::TempBase {
protected:
    LeagueRoom() { norvik::SetActiveClock(&clock_); }
    ~LeagueRoom() override { norvik::SetActiveClock(nullptr); }

    // One frame of everyone, 16 ms of the manual clock.
    void Frame() {
        if (link_ != nullptr) link_->Pump();
        host.Pump();
        host.UpdateHostDuties();
        for (league::LeagueJoinerSession* j : joiners_) j->PumpJoin();
        clock_.Advance(16000);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    bool RunUntil(const std::function<bool()>& done, int ms) {
        for (int t = 0; t <= ms; t += 16) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Seat(league::LeagueJoinerSession& gm, const std::string& name, int port) {
        joiners_.push_back(&gm);
        ASSERT_TRUE(gm.Connect("127.0.0.1", static_cast<uint16_t>(port), name));
        ASSERT_TRUE(RunUntil([&] { return gm.InStep(); }, 10000)) << name << ": " << gm.joinerStatus;
    }
    // The process of the GM is gone: no CLOSE, nothing more from him.
    void Kill(league::LeagueJoinerSession& gm) {
        joiners_.erase(std::remove(joiners_.begin(), joiners_.end(), &gm), joiners_.end());
        gm.client->socket.Close();
        gm.client->onDisconnected = nullptr;
        gm.client.reset();
    }
    void Leave(league::LeagueJoinerSession& gm) {
        joiners_.erase(std::remove(joiners_.begin(), joiners_.end(), &gm), joiners_.end());
        gm.Leave();
    }
    // The day's games settled and the host's own vote cast.
    void PlayTheDay() {
        host.SimRemaining();
        Frame();
        ASSERT_TRUE(host.VotePending());
        host.CastHostVote();
    }

    Franchise league = onlineworld::League();
    league::LeagueHostSession host{&league, 5, false};
    norvik::ManualClock clock_;
    std::vector<league::LeagueJoinerSession*> joiners_;
    testsupport::DelayLink* link_ = nullptr;
};

TEST_F(LeagueRoom, AGmWhoLeftIsNotWaitedForAndOneWhoDroppedOnlyOnTheDayHeDropped) {
    ASSERT_TRUE(host.Start(0));
    const int port = host.server->socket.GetBoundPort();
    league::LeagueJoinerSession rikard;
    league::LeagueJoinerSession marta;
    Seat(rikard, "Rikard", port);
    Seat(marta, "Marta", port);

    // Day 0: Rikard leaves the room before the vote; the vote never waits for him.
    Leave(rikard);
    ASSERT_TRUE(RunUntil([&] { return host.clientClubs.size() == 1; }, 1000));
    EXPECT_EQ(host.hostStatus, "Rikard LEFT THE LEAGUE ROOM");
    PlayTheDay();
    EXPECT_EQ(host.seatedNames, (Names{"host", "Marta"}));
    EXPECT_EQ(host.Awaited(), (Names{"Marta"}));
    // Marta's game is killed while the day waits for her: it still does, this once.
    Kill(marta);
    ASSERT_TRUE(RunUntil([&] { return host.clientClubs.empty(); }, 15000));
    EXPECT_EQ(host.hostStatus.rfind("Marta LOST THE CONNECTION (", 0), 0u) << host.hostStatus;
    EXPECT_EQ(host.Awaited(), (Names{"Marta"}));
    EXPECT_FALSE(host.AdvanceDay(false));
    ASSERT_TRUE(RunUntil([&] { return host.VoteTimedOut(); }, 61000));
    ASSERT_TRUE(host.AdvanceDay(false));

    // Day 1: neither is waited for; the host's own vote is the whole vote.
    PlayTheDay();
    EXPECT_EQ(host.seatedNames, (Names{"host"}));
    EXPECT_TRUE(host.Awaited().empty());
    EXPECT_TRUE(host.AllVoted());
    EXPECT_FALSE(host.VoteTimedOut());
    EXPECT_TRUE(host.AdvanceDay(false));
    host.Stop();
}

TEST_F(LeagueRoom, AGmWhoLeavesIsHeardAtOnceWhenADatagramOfHisLeavingIsLost) {
    ASSERT_TRUE(host.Start(0));
    testsupport::DelayLink link(host.server->socket.GetBoundPort(), 20);
    ASSERT_TRUE(link.ok());
    link_ = &link;
    league::LeagueJoinerSession marta;
    Seat(marta, "Marta", link.Port());
    PlayTheDay();
    ASSERT_EQ(host.Awaited(), (Names{"Marta"}));
    link.DropFromClient(1);
    Leave(marta);
    ASSERT_TRUE(RunUntil([&] { return host.clientClubs.empty(); }, 500)) << "the host waited for a time-out";
    EXPECT_EQ(host.hostStatus, "Marta LEFT THE LEAGUE ROOM");
    EXPECT_TRUE(host.AllVoted()) << "the day no longer waits for her";
    host.Stop();
}

// A link that drops while the day's games are still being played: the vote
// that opens after them waits for him, the next one does not; back in the
// room, he is waited for again.
TEST_F(LeagueRoom, ADropBeforeTheVoteIsWaitedForAtThatVoteOnly) {
    onlineworld::SessionWire wire(league);
    wire.AddJoiner(1);
    wire.Join(1, "Marta");
    wire.DrainBases();
    league::LeagueHostSession& h = wire.host;
    h.UpdateHostDuties();
    ASSERT_FALSE(h.VotePending());
    wire.connected.clear();
    h.OnClientDisconnected(1, "timeout");
    h.SimRemaining();
    h.UpdateHostDuties();
    EXPECT_EQ(h.Awaited(), (Names{"host", "Marta"}));
    h.CastHostVote();
    clock_.Advance(60000 * 1000ull);
    ASSERT_TRUE(h.AdvanceDay(false));
    h.SimRemaining();
    h.UpdateHostDuties();
    EXPECT_EQ(h.Awaited(), (Names{"host"}));
    // She is back before the host voted: the day waits for her vote too.
    wire.AddJoiner(2);
    wire.Join(2, "Marta");
    EXPECT_EQ(h.Awaited(), (Names{"host", "Marta"}));
}

// Nobody refuses a GM at an address where no host listens: he reads that
// no host answered; a host that does turn him away is named as refusing.
TEST_F(LeagueRoom, AJoinNobodyAnsweredIsToldApartFromARefusal) {
    nettest::RawPeer silent;
    league::LeagueJoinerSession gm;
    joiners_.push_back(&gm);
    ASSERT_TRUE(gm.Connect("127.0.0.1", norvik::NetPortToHost(silent.address()), "Marta"));
    ASSERT_TRUE(RunUntil([&] { return gm.joinPhase == 0; }, 12000));
    EXPECT_EQ(gm.joinerStatus, "NO HOST ANSWERED: connection timed out");

    ASSERT_TRUE(host.Start(0));
    host.server->BanIp(0x7F000001u, 60);
    ASSERT_TRUE(gm.Connect("127.0.0.1", host.server->socket.GetBoundPort(), "Marta"));
    ASSERT_TRUE(RunUntil([&] { return gm.joinPhase == 0; }, 2000));
    EXPECT_EQ(gm.joinerStatus, "HOST REFUSED: banned");
    host.Stop();
}

}  // namespace
