// The LAN match through its two chunk handlers, without sockets: a host
// model whose sends are captured and a client model fed those chunks; the
// welcome, the events and the bundle a new seat starts from, the faults a
// client refuses, inputs, the pause protocol and the busy retries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "officiatingFixture.h"
#include "match/lanEvents.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/overlays/pauseMenu.h"
#include "match/rinkModelSlots.h"
#include "match/lanHost.h"
#include "match/overlays/matchScreenModel.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelSkaters.h"
#include "match/overlays/hudFacts.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/lanSnapshot.h"
#include "match/rinkUpdatePlay.h"

namespace {

struct Sent {
    int clientId = 0;
    std::vector<std::uint8_t> bytes;
    bool vital = false;
};

class LanMatch : public officiating::OfficiatingTest {
protected:
    std::unique_ptr<RinkModel> Host() {
        auto m = Match();
        m->lan.netRole = NetRole::Host;
        // Every joiner seat as the host's seating makes them.
        m->control.slots.assign(12, PlayerSlot{});
        m->control.slots[0] = PlayerSlot{0, true, -1, 1, -1};
        for (int k = 0; k < rink::kLanJoinerSeats; ++k) {
            const SeatPlan plan = NetPlanSeat(k);
            m->control.slots[static_cast<std::size_t>(k + 1)] = PlayerSlot{-1, plan.home, plan.position, 2, k};
        }
        m->control.usesSlots = true;
        rink::SyncSlotStates(m->control);
        m->lan.netSendTap = [this](int id, std::span<const std::uint8_t> b, bool vital) {
            sent_.push_back({id, {b.begin(), b.end()}, vital});
        };
        return m;
    }
    std::unique_ptr<RinkModel> Client() {
        auto m = Match();
        m->lan.netRole = NetRole::Client;
        m->control.slots = host_->control.slots;
        m->control.usesSlots = true;
        rink::SyncSlotStates(m->control);
        const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
        m->NetClientChunk(welcome.data(), static_cast<int>(welcome.size()));
        return m;
    }
    void Hello(int id, std::int32_t protocol = rink::kLanProtocol) {
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag, protocol);
        host_->NetHostChunk(id, hello.data(), static_cast<int>(hello.size()));
    }
    // A new host and a client in its first seat that has taken what the
    // host sent on welcoming it.
    std::unique_ptr<RinkModel> SeatedClient() {
        host_ = Host();
        auto c = Client();
        Hello(0);
        rink::NetTick(*host_, 1.0f / 60.0f);
        rink::NetTick(*host_, 1.0f / 60.0f);
        Deliver(*c, 0);
        sent_.clear();
        return c;
    }
    // The event kinds sent to a client, in order.
    std::vector<int> KindsTo(int id) const {
        std::vector<int> kinds;
        for (const Sent& s : sent_)
            if (s.clientId == id && s.bytes.size() == 30 && s.bytes[0] == rink::kLanEventTag) kinds.push_back(s.bytes[1]);
        return kinds;
    }
    void Event(RinkModel& client, rink::MatchEvent kind, std::vector<std::int32_t> fields) {
        std::uint8_t record[rink::kLanEventBytes];
        rink::EncodeLanEvent(kind, fields, record);
        client.NetClientChunk(record, rink::kLanEventBytes);
    }
    void Deliver(RinkModel& client, int id) {
        for (const Sent& s : sent_)
            if (s.clientId == id) client.NetClientChunk(s.bytes.data(), static_cast<int>(s.bytes.size()));
    }

    std::unique_ptr<RinkModel> host_;
    std::vector<Sent> sent_;
};

TEST_F(LanMatch, AHelloGetsTheWelcomeTheSetupAndASeat) {
    host_ = Host();
    host_->control.slots[1] = PlayerSlot{};  // the seat of client 0 is free: it is reclaimed
    Hello(0);
    ASSERT_GE(sent_.size(), 2u);
    EXPECT_EQ(sent_[0].bytes, rink::EncodeLanGreeting(rink::kLanWelcomeTag));
    std::uint8_t seat = 0;
    std::string first, second, league;
    ASSERT_TRUE(rink::DecodeLanSetup(sent_[1].bytes.data(), static_cast<int>(sent_[1].bytes.size()), seat, first,
                                     second, league));
    EXPECT_EQ(seat, 1);
    EXPECT_EQ(first, rink::RosterOf(host_->setup, true).teamId);
    EXPECT_EQ(second, rink::RosterOf(host_->setup, false).teamId);
    EXPECT_TRUE(host_->lan.seatConnected[0]);
    EXPECT_TRUE(host_->lan.netLive);
    EXPECT_EQ(host_->control.slots[1].active, 2);
    EXPECT_EQ(host_->control.slots[1].seat, 0);
    EXPECT_EQ(Logged("LAN client 0 joined (protocol 17)"), 1);
}

TEST_F(LanMatch, AnotherProtocolIsRefusedWithItsNumbers) {
    host_ = Host();
    Hello(0, 16);
    EXPECT_TRUE(sent_.empty());
    EXPECT_FALSE(host_->lan.seatConnected[0]);
    EXPECT_EQ(Logged("LAN: refused client 0 - protocol 16, this build speaks 17"), 1);
    auto client = Client();
    const std::vector<std::uint8_t> welcome16 = rink::EncodeLanGreeting(rink::kLanWelcomeTag, 16);
    client->lan.netLive = false;
    client->NetClientChunk(welcome16.data(), 5);
    EXPECT_FALSE(client->lan.netLive);
    EXPECT_EQ(Logged("LAN: host speaks protocol 16, this build speaks 17"), 1);
}

TEST_F(LanMatch, AHostWithNoClientSendsNothingNotEvenClockSyncs) {
    host_ = Host();
    const std::int32_t goal[4] = {1, 2, -1, -1};
    host_->NetEmitEvent(rink::MatchEvent::Goal, goal);
    for (int i = 0; i < 150; ++i) rink::NetTick(*host_, 1.0f / 60.0f);
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(host_->lan.queuedEvents.empty());
}

TEST_F(LanMatch, ANewSeatStartsFromTheBundleInItsOrder) {
    host_ = Host();
    host_->world.stats.player(true, host_->world.skaters.home[0].playerId, "A");
    host_->world.stats.player(false, host_->world.skaters.away[1].playerId, "B");
    host_->world.stats.goalie(true, rink::RosterOf(host_->setup, true).goalies[0].id, "G");
    host_->pause.paused = true;
    host_->pause.pauseRequester = 3;
    host_->world.clock.gameOver = true;
    Hello(0);
    sent_.clear();
    rink::NetTick(*host_, 1.0f / 60.0f);  // the bundle is queued
    rink::NetTick(*host_, 1.0f / 60.0f);  // and sent
    std::vector<int> want = {15, 10};
    for (std::size_t i = 0; i < host_->world.stats.skaters.size() * 6; ++i) want.push_back(13);
    want.insert(want.end(), {14, 14, 14, 14});
    for (std::size_t i = 0; i < host_->world.stats.goalies.size(); ++i) want.push_back(11);
    want.insert(want.end(), {16, 16, 9, 9, 18, 18});
    want.insert(want.end(), host_->control.slots.size(), 20);  // every slot row as the host holds it
    want.insert(want.end(), {17, 8});
    EXPECT_EQ(KindsTo(0), want);
}

TEST_F(LanMatch, ASeatWelcomedBetweenPeriodsIsNotLeftPaused) {
    host_ = Host();
    host_->world.clock.inIntermission = true;
    host_->pause.pauseMenuOpen = true;  // the host's menu between periods, no pause of anyone's
    Hello(0);
    sent_.clear();
    rink::NetTick(*host_, 1.0f / 60.0f);
    rink::NetTick(*host_, 1.0f / 60.0f);
    const std::vector<int> kinds = KindsTo(0);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 17), 0);
    auto c = Client();
    Deliver(*c, 0);
    EXPECT_FALSE(c->pause.paused);
    // Told so anyway, the joiner is let go when the next period starts.
    Event(*c, rink::MatchEvent::PauseState, {1, -1});
    ASSERT_TRUE(c->pause.paused);
    Event(*c, rink::MatchEvent::NextPeriod, {2});
    EXPECT_FALSE(c->pause.paused);
}

TEST_F(LanMatch, EventsOfTheFrameASecondSeatJoinsReachOnlyTheFirst) {
    host_ = Host();
    Hello(0);
    rink::NetTick(*host_, 1.0f / 60.0f);
    rink::NetTick(*host_, 1.0f / 60.0f);
    sent_.clear();
    const std::int32_t goal[4] = {1, 2, -1, -1};
    host_->NetEmitEvent(rink::MatchEvent::Goal, goal);
    Hello(1);
    rink::NetTick(*host_, 1.0f / 60.0f);
    EXPECT_EQ(KindsTo(0), std::vector<int>{1});
    EXPECT_TRUE(KindsTo(1).empty());
    rink::NetTick(*host_, 1.0f / 60.0f);
    // Both then get the bundle.
    ASSERT_FALSE(KindsTo(1).empty());
    EXPECT_EQ(KindsTo(1).front(), 15);
    EXPECT_EQ(KindsTo(0)[1], 15);
    EXPECT_EQ(KindsTo(0).size(), KindsTo(1).size() + 1);
}

TEST_F(LanMatch, EveryRestatingKindIsAppliedOnAClient) {
    host_ = Host();
    auto c = Client();
    // A goal with assists 3 and 1 names the host's scorer and both.
    Event(*c, rink::MatchEvent::Goal, {1, 2, 3, 1});
    ASSERT_FALSE(c->world.stats.goals.empty());
    EXPECT_EQ(c->world.stats.goals.back().scorer, rink::PlayerName(*c, true, 2));
    EXPECT_EQ(c->world.stats.goals.back().assist1, rink::PlayerName(*c, true, 3));
    EXPECT_EQ(c->world.stats.goals.back().assist2, rink::PlayerName(*c, true, 1));

    Event(*c, rink::MatchEvent::ClockSync, {4, 2, 3, 4567, 1, 0});
    EXPECT_EQ(c->world.clock.homeScore, 4);
    EXPECT_EQ(c->world.clock.awayScore, 2);
    EXPECT_EQ(c->world.clock.period, 3);
    EXPECT_FLOAT_EQ(c->world.clock.seconds, 456.7f);
    EXPECT_TRUE(c->world.clock.gameOver);
    EXPECT_FALSE(c->lan.netBusy);
    Event(*c, rink::MatchEvent::ClockSync, {4, 2, 3, 4567, 0, 1});
    EXPECT_TRUE(c->lan.netBusy);

    // Part 5 writes only field 20, the short-handed time.
    const std::int32_t id = rink::RosterOf(c->setup, false).lines[3][2].id;
    const auto lineOf = [&]() -> const PlayerStatLine* {
        for (const PlayerStatLine& l : c->world.stats.skaters)
            if (l.id == id && !l.home) return &l;
        return nullptr;
    };
    const auto wrote = [&](const PlayerStatLine& l) {
        // Everything but the short-handed time, set to 99 first.
        return l.goals == 99 && l.penaltyMinutes == 99 && l.overtimeGoals == 99 && l.timeOnIce == 99.0f &&
               l.powerPlayTime == 99.0f;
    };
    for (int part = 0; part < 5; ++part) Event(*c, rink::MatchEvent::StatLine, {0, id, part, 99, 99, 99, 99});
    ASSERT_NE(lineOf(), nullptr);
    EXPECT_TRUE(wrote(*lineOf()));
    Event(*c, rink::MatchEvent::StatLine, {0, id, 5, 37, 11, 12, 13});
    EXPECT_FLOAT_EQ(lineOf()->shortHandedTime, 37.0f);
    EXPECT_TRUE(wrote(*lineOf()));
    Event(*c, rink::MatchEvent::StatLine, {0, id, 0, 1, 2, 3, 4});
    EXPECT_EQ(lineOf()->goals, 1);
    EXPECT_EQ(lineOf()->penaltyMinutes, 4);
    // Somebody not on the side's roster is ignored.
    const std::size_t lines = c->world.stats.skaters.size();
    Event(*c, rink::MatchEvent::StatLine, {1, 987654, 0, 1, 2, 3, 4});
    Event(*c, rink::MatchEvent::StatLine, {1, id, 0, 1, 2, 3, 4});  // an away player named as home
    EXPECT_EQ(c->world.stats.skaters.size(), lines);

    Event(*c, rink::MatchEvent::TeamTotals, {1, 0, 10, 11, 12, 13, 14});
    Event(*c, rink::MatchEvent::TeamTotals, {1, 1, 15, 16, 0, 0, 0});
    EXPECT_EQ(c->world.stats.teamTallies[0], (std::array<std::int32_t, 7>{10, 11, 12, 13, 14, 15, 16}));

    const std::int32_t g = rink::RosterOf(c->setup, true).goalies[1].id;
    Event(*c, rink::MatchEvent::GoalieLine, {1, g, 20, 3, 23, 5912, 1 | 0 << 8 | 0 << 16 | 1 << 24});
    const GoalieStatLine& gl = c->world.stats.goalie(true, g, "");
    EXPECT_EQ(gl.saves, 20);
    EXPECT_EQ(gl.goalsAgainst, 3);
    EXPECT_EQ(gl.shotsAgainst, 23);
    EXPECT_FLOAT_EQ(gl.minutes, 59.12f);
    EXPECT_EQ(gl.wins, 1);
    EXPECT_EQ(gl.losses, 0);
    EXPECT_EQ(gl.shutouts, 1);

    Event(*c, rink::MatchEvent::BoxList, {0, 2, 1, 90, 3, 40, 2});
    ASSERT_EQ(rink::BoxOf(c->world, false).entries.size(), 2u);
    EXPECT_EQ(rink::BoxOf(c->world, false).entries[1].skater, 3);
    EXPECT_FLOAT_EQ(rink::BoxOf(c->world, false).entries[1].remaining, 40.0f);
    EXPECT_FALSE(rink::BoxOf(c->world, false).entries[0].fullStrength);
    EXPECT_TRUE(rink::BoxOf(c->world, false).entries[1].fullStrength);
    for (std::int32_t count : {0, 3}) {
        Event(*c, rink::MatchEvent::BoxList, {0, 2, 1, 90, 3, 40, 0});
        Event(*c, rink::MatchEvent::BoxList, {0, count, 1, 90, 3, 40, 0});
        EXPECT_TRUE(rink::BoxOf(c->world, false).entries.empty()) << count;
    }

    Event(*c, rink::MatchEvent::BoxList, {1, 1, 2, 90, 0, 0, 0});
    c->banners.flashTexts.push_back("x");
    Event(*c, rink::MatchEvent::ResyncBegin, {0});
    EXPECT_TRUE(rink::BoxOf(c->world, true).entries.empty());
    EXPECT_TRUE(c->banners.flashTexts.empty());

    const std::int32_t in = rink::RosterOf(c->setup, true).lines[3][0].id;
    const std::int32_t before = c->world.skaters.home[1].playerId;
    Event(*c, rink::MatchEvent::LineChange, {1, 5, in, before, -1, 987654, c->world.skaters.home[4].playerId});
    EXPECT_EQ(c->world.skaters.home[0].playerId, in);
    EXPECT_EQ(c->world.skaters.home[1].playerId, before);

    Event(*c, rink::MatchEvent::PauseState, {1, 4});
    EXPECT_TRUE(c->pause.paused);
    EXPECT_EQ(c->pause.pauseRequester, 4);
    Event(*c, rink::MatchEvent::PauseState, {0, -1});
    EXPECT_FALSE(c->pause.paused);
    EXPECT_EQ(c->pause.pauseRequester, -1);
    EXPECT_EQ(Logged("dropped"), 0);
}

TEST_F(LanMatch, AClientDropsAnEventWhoseFieldsLieOutOfRange) {
    host_ = Host();
    auto c = Client();
    struct Case {
        const char* what;
        rink::MatchEvent kind;
        std::vector<std::int32_t> fields;
    };
    const Case cases[] = {
        {"side 2", rink::MatchEvent::BoxRelease, {2, 1, 0, 0}},
        {"skater 5", rink::MatchEvent::Penalty, {1, 5, 1, 120, 0, 5}},
        {"scorer -2", rink::MatchEvent::Goal, {1, -2, -1, -1}},
        {"goalie 2", rink::MatchEvent::GoalieChange, {1, 2, 0}},
        {"stat part 6", rink::MatchEvent::StatLine, {1, 10, 6, 0, 0, 0, 0}},
        {"injury kind 0", rink::MatchEvent::Injury, {1, 1, 0, 0}},
        {"infraction 12", rink::MatchEvent::Penalty, {1, 1, 12, 120, 0, 1}},
        {"stoppage 99", rink::MatchEvent::Faceoff, {99, 0, 0, 0}},
        {"attack direction 2", rink::MatchEvent::Faceoff, {0, 0, 0, 2}},
        {"game over 3", rink::MatchEvent::GameOver, {3}},
        {"penalty seconds -1", rink::MatchEvent::Penalty, {1, 1, 1, -1, 0, 1}},
        {"fighter 7", rink::MatchEvent::FightResult, {7, 0, 0, 0, 0}},
        {"pause row 12", rink::MatchEvent::PauseState, {1, 12}},
    };
    int lines = 0;
    for (const Case& k : cases) {
        const std::uint64_t score = static_cast<std::uint64_t>(c->world.clock.homeScore);
        Event(*c, k.kind, k.fields);
        ++lines;
        EXPECT_EQ(Logged("out of range"), lines) << k.what;
        EXPECT_EQ(static_cast<std::uint64_t>(c->world.clock.homeScore), score) << k.what;
    }
    EXPECT_TRUE(rink::BoxOf(c->world, true).entries.empty());
    EXPECT_FALSE(c->pause.paused);
    // A kind outside the table, or a record of another size, is dropped silently.
    std::uint8_t record[rink::kLanEventBytes];
    rink::EncodeLanEvent(rink::MatchEvent::Goal, std::vector<std::int32_t>{1, 2, -1, -1}, record);
    record[1] = 18;
    c->NetClientChunk(record, rink::kLanEventBytes);
    record[1] = 1;
    c->NetClientChunk(record, rink::kLanEventBytes - 1);
    EXPECT_TRUE(c->world.stats.goals.empty());
}

TEST_F(LanMatch, InputBitsOutOfRangeChangeNothing) {
    host_ = Host();
    Hello(0);
    const auto input = [&](std::uint32_t held, std::uint32_t edges) {
        std::uint8_t b[9] = {rink::kLanInputTag};
        for (int i = 0; i < 4; ++i) {
            b[1 + i] = static_cast<std::uint8_t>(held >> (8 * i));
            b[5 + i] = static_cast<std::uint8_t>(edges >> (8 * i));
        }
        host_->NetHostChunk(0, b, 9);
    };
    input(0b1000010001, 0b1);
    rink::SeatKeys want;
    want.up = want.shoot = want.lineNext = true;
    want.shootPressed = true;
    EXPECT_EQ(host_->lan.seatInput[0], want);
    input(1024, 0);
    input(0, 128);
    EXPECT_EQ(host_->lan.seatInput[0], want);  // held until the next message that counts
    input(0, 0);
    EXPECT_EQ(host_->lan.seatInput[0], rink::SeatKeys{});
    // The client's message says the same thing back.
    std::uint8_t encoded[9];
    rink::EncodeLanInput(want, want, encoded);
    rink::SeatKeys decoded;
    ASSERT_TRUE(rink::DecodeLanInput(encoded, 9, decoded));
    EXPECT_EQ(decoded, want);
}

TEST_F(LanMatch, ThePauseProtocol) {
    host_ = Host();
    Hello(2);  // row 3
    Hello(4);  // row 5
    const std::uint8_t pause[2] = {rink::kLanPauseTag, 0};
    const std::uint8_t resume[2] = {rink::kLanPauseTag, 1};
    // The host's own menu is open: refused without an answer.
    host_->pause.pauseMenuOpen = true;
    host_->lan.queuedEvents.clear();
    host_->NetHostChunk(2, pause, 2);
    EXPECT_FALSE(host_->pause.paused);
    EXPECT_TRUE(host_->lan.queuedEvents.empty());
    host_->pause.pauseMenuOpen = false;
    // Nor while the skaters leave the ice at a period's end or a penalised
    // one walks to the box.
    host_->world.clock.skatingOff = true;
    host_->NetHostChunk(2, pause, 2);
    EXPECT_FALSE(host_->pause.paused);
    host_->world.clock.skatingOff = false;
    host_->world.officiating.boxWalkPhase = BoxWalkPhase::Walk;
    host_->NetHostChunk(2, pause, 2);
    EXPECT_FALSE(host_->pause.paused);
    host_->world.officiating.boxWalkPhase = BoxWalkPhase::None;
    EXPECT_TRUE(host_->lan.queuedEvents.empty());
    host_->NetHostChunk(2, pause, 2);
    EXPECT_TRUE(host_->pause.paused);
    EXPECT_EQ(host_->pause.pauseRequester, 3);
    ASSERT_EQ(host_->lan.queuedEvents.size(), 1u);
    EXPECT_EQ(host_->lan.queuedEvents[0].kind, rink::MatchEvent::PauseState);
    EXPECT_EQ(host_->lan.queuedEvents[0].values[1], 3);
    // Another seat cannot resume it; the holder can.
    host_->NetHostChunk(4, resume, 2);
    EXPECT_TRUE(host_->pause.paused);
    host_->NetHostChunk(2, resume, 2);
    EXPECT_FALSE(host_->pause.paused);
    EXPECT_EQ(host_->pause.pauseRequester, -1);
    EXPECT_EQ(host_->lan.queuedEvents.back().values[0], 0);
    // A seat that leaves releases a pause another holds.
    host_->NetHostChunk(2, pause, 2);
    ASSERT_TRUE(host_->pause.paused);
    host_->NetHostClientDisconnected(4, "timed out");
    EXPECT_FALSE(host_->pause.paused);
    EXPECT_EQ(host_->lan.queuedEvents.back().values[0], 0);
    EXPECT_EQ(Logged("LAN client 4 disconnected: timed out"), 1);
    // A second byte of 2 is ignored.
    const std::uint8_t odd[2] = {rink::kLanPauseTag, 2};
    host_->NetHostChunk(2, odd, 2);
    EXPECT_FALSE(host_->pause.paused);

    // The client's resume choice only asks.
    auto c = Client();
    c->lan.netSendTap = [this](int id, std::span<const std::uint8_t> b, bool v) {
        sent_.push_back({id, {b.begin(), b.end()}, v});
    };
    sent_.clear();
    c->pause.paused = true;
    c->pause.pauseRequester = 3;
    rink::RequestPauseResume(*c);
    EXPECT_TRUE(c->pause.paused);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].bytes, (std::vector<std::uint8_t>{rink::kLanPauseTag, 1}));
}

TEST_F(LanMatch, ThePauseBannerIsShownOnlyForSomeoneElsesPause) {
    host_ = Host();
    Hello(2);  // row 3
    auto c = Client();
    c->lan.localPeerId = 3;
    struct Case {
        bool host;
        int requester;
        bool shown;
    };
    // The host's own pause is seat 0; a client's is its row.
    const Case cases[] = {{true, 0, false}, {true, 3, true}, {false, 0, true}, {false, 3, false}, {false, 5, true},
                          {true, -1, false}, {false, -1, false}};
    for (const Case& k : cases) {
        RinkModel& m = k.host ? *host_ : *c;
        m.pause.paused = true;
        m.pause.pauseRequester = k.requester;
        EXPECT_EQ(rink::RemotePauseShown(m), k.shown) << (k.host ? "host" : "client") << " paused by " << k.requester;
        m.pause.paused = false;
        EXPECT_FALSE(rink::RemotePauseShown(m));
    }
}

TEST_F(LanMatch, AFullHostIsTriedFiveTimesThenLeft) {
    host_ = Host();
    auto c = Client();
    for (int n = 1; n <= 5; ++n) {
        c->NetClientDisconnected("server full");
        EXPECT_EQ(Logged("LAN: host slot busy - retry " + std::to_string(n) + "/5"), 1) << n;
        EXPECT_FLOAT_EQ(c->lan.retryTimer, 1.0f);
        EXPECT_FALSE(c->lan.hostLost);
    }
    c->NetClientDisconnected("server full");
    EXPECT_TRUE(c->lan.hostLost);
    EXPECT_EQ(Logged("LAN host lost: server full"), 1);
    rink::NetTick(*c, 1.0f / 60.0f);
    EXPECT_EQ(c->lan.netRole, NetRole::Offline);
    EXPECT_TRUE(c->lan.netLeaveRequested);
}

TEST_F(LanMatch, AJoinersOwnPauseGivesItAMenuToResumeOrLeaveAndTheHostSaysItLeft) {
    host_ = Host();
    Hello(0);  // row 1
    auto c = Client();
    Deliver(*c, 0);  // the setup names the row
    ASSERT_EQ(c->lan.localPeerId, 1);
    c->lan.netSendTap = [this](int id, std::span<const std::uint8_t> b, bool v) {
        sent_.push_back({id, {b.begin(), b.end()}, v});
    };
    // Another seat's pause shows the banner, not a menu.
    Event(*c, rink::MatchEvent::PauseState, {1, 3});
    EXPECT_FALSE(rink::PauseMenuUp(*c));
    EXPECT_TRUE(rink::RemotePauseShown(*c));
    // Its own pause brings up its own menu: resume or leave.
    Event(*c, rink::MatchEvent::PauseState, {0, -1});
    Event(*c, rink::MatchEvent::PauseState, {1, 1});
    ASSERT_TRUE(rink::PauseMenuUp(*c));
    EXPECT_TRUE(rink::PauseMenuTakesInput(*c));
    EXPECT_FALSE(rink::RemotePauseShown(*c));
    EXPECT_EQ(rink::PauseItems(*c), (std::vector<rink::PauseItem>{rink::PauseItem::Resume, rink::PauseItem::QuitToMenu}));
    // Its player rows are the rows the host's snapshot calls live: the host's and its own.
    for (bool& live : c->lan.slotActive) live = false;
    c->lan.slotActive[0] = c->lan.slotActive[1] = true;
    EXPECT_EQ(rink::PausePlayerRows(*c).size(), 2u);
    MatchScreenModel screen;
    // RESUME and Escape only ask the host.
    for (const bool escape : {false, true}) {
        sent_.clear();
        FrameButtons keys;
        (escape ? keys.menu : keys.confirm) = true;
        screen.pauseMenuCursor = 0;
        EXPECT_EQ(rink::ApplyPauseKeys(screen, *c, keys), rink::MenuAction::None);
        ASSERT_EQ(sent_.size(), 1u) << escape;
        EXPECT_EQ(sent_[0].bytes, (std::vector<std::uint8_t>{rink::kLanPauseTag, 1})) << escape;
        EXPECT_TRUE(c->pause.paused) << escape;
    }
    // Leaving asks first, then leaves.
    FrameButtons down;
    down.down = true;
    rink::ApplyPauseKeys(screen, *c, down);
    FrameButtons confirm;
    confirm.confirm = true;
    EXPECT_EQ(rink::ApplyPauseKeys(screen, *c, confirm), rink::MenuAction::None);
    EXPECT_TRUE(screen.confirmOpen);
    EXPECT_EQ(rink::ApplyPauseKeys(screen, *c, confirm), rink::MenuAction::LeaveMatch);

    // The host lifts the pause and says so on its screen.
    host_->pause.paused = true;
    host_->pause.pauseRequester = 1;
    host_->NetHostClientDisconnected(0, "left the match");
    EXPECT_FALSE(host_->pause.paused);
    ASSERT_EQ(host_->banners.injuryFlashes.size(), 1u);
    EXPECT_EQ(host_->banners.injuryFlashes[0].text, "A PLAYER LEFT THE MATCH");
    EXPECT_EQ(rink::SeatLeftText("timeout"), "A PLAYER LOST THE CONNECTION (TIMEOUT)");
    // A connection that never held a seat leaves nothing to say.
    host_->NetHostClientDisconnected(7, "timeout");
    EXPECT_EQ(host_->banners.injuryFlashes.size(), 1u);
}

}  // namespace

namespace {

TEST_F(LanMatch, AJoinerGoingFromTheLobbyIntoTheMatchIsNotCalledGone) {
    // The lobby's connection closes as its match connects: the player is
    // coming, not going, whether its goodbye arrives or it times out.
    host_ = Host();
    for (const char* reason : {rink::kLanLobbyLeftReason, "timeout"}) {
        Hello(0);
        ASSERT_TRUE(host_->lan.seatConnected[0]);
        host_->NetHostClientDisconnected(0, reason);
        EXPECT_TRUE(host_->banners.injuryFlashes.empty()) << reason;
    }
    // A connection that played and times out is a player lost.
    Hello(0);
    std::uint8_t keys[rink::kLanInputBytes];
    rink::EncodeLanInput(rink::SeatKeys{}, rink::SeatKeys{}, keys);
    host_->NetHostChunk(0, keys, rink::kLanInputBytes);
    host_->NetHostClientDisconnected(0, "timeout");
    ASSERT_EQ(host_->banners.injuryFlashes.size(), 1u);
    EXPECT_EQ(host_->banners.injuryFlashes[0].text, "A PLAYER LOST THE CONNECTION (TIMEOUT)");
}

}  // namespace

namespace {

// The key of the skater with this id in the side's roster, 0 for none.
std::uint64_t KeyOf(const RinkModel& m, bool side, std::int32_t id) {
    const Roster& roster = rink::RosterOf(m.setup, side);
    for (const auto& line : roster.lines)
        for (const Player& p : line)
            if (p.id == id) return p.key;
    for (const auto& pair : roster.pairs)
        for (const Player& p : pair)
            if (p.id == id) return p.key;
    return 0;
}

TEST_F(LanMatch, AJoinerWhoseDatabaseNumbersThePlayersOtherwiseSeesTheHostsPlayers) {
    // Each machine numbers its players' rows as it first needs a club; the
    // players' keys are the same everywhere.
    host_ = Host();
    auto c = Client();
    for (const bool side : {true, false}) {
        Roster& roster = side ? c->setup.homeRoster : c->setup.awayRoster;
        for (auto& line : roster.lines)
            for (Player& p : line) p.id += 5000;
        for (auto& pair : roster.pairs)
            for (Player& p : pair) p.id += 5000;
        for (Goalie& g : roster.goalies) g.id += 5000;
    }
    ASSERT_NE(rink::RosterOf(host_->setup, false).goalies[1].key, 0u);
    rink::SetStarterGoalie(*host_, false, 1);  // tonight the host's away backup starts
    Hello(0);
    rink::NetTick(*host_, 1.0f / 60.0f);
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);
    sent_.clear();

    // The host sends its fourth line and third pair out.
    const Roster& home = rink::RosterOf(host_->setup, true);
    OnIceSkater* skaters = rink::SkatersOf(host_->world, true);
    for (int j = 0; j < 3; ++j) skaters[j].playerId = home.lines[3][static_cast<std::size_t>(j)].id;
    for (int j = 0; j < 2; ++j) skaters[3 + j].playerId = home.pairs[2][static_cast<std::size_t>(j)].id;
    host_->world.skaters.homeForwardShift.current = 3;
    host_->world.skaters.homeDefenceShift.current = 2;
    rink::NetEmitLineChange(*host_, true);
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);

    const OnIceSkater* seen = rink::SkatersOf(c->world, true);
    for (int j = 0; j < 5; ++j) {
        EXPECT_NE(KeyOf(*c, true, seen[j].playerId), 0u) << j;
        EXPECT_EQ(KeyOf(*c, true, seen[j].playerId), KeyOf(*host_, true, skaters[j].playerId)) << j;
    }
    EXPECT_EQ(rink::LineChipOf(*c, true).forwardLine, 3);
    EXPECT_EQ(rink::LineChipOf(*c, true).defencePair, 2);

    // A host's player the joiner's roster lacks is nobody, never the joiner's
    // own player who happens to carry that number.
    const std::int32_t unknown = rink::RosterOf(c->setup, true).lines[0][0].id;
    std::int32_t fields[7] = {1, unknown, 0, 9, 9, 9, 9};
    rink::ToLocalPlayerIds(*c, rink::MatchEvent::StatLine, fields);
    EXPECT_EQ(fields[1], -1);
    // The goalie in net is the host's, taken quietly: nobody changed goalie.
    EXPECT_EQ(c->goalies.awayStarterIndex, 1);
    EXPECT_TRUE(c->banners.goalieChangeText.empty());
}

}  // namespace

namespace {

TEST_F(LanMatch, AJoinersLineChipsReadAsTheHostsThroughAChange) {
    auto c = SeatedClient();
    const auto chips = [](const RinkModel& m) {
        return hud::LineChipText(rink::LineChipOf(m, true)).text + " | " +
               hud::LineChipText(rink::LineChipOf(m, false)).text;
    };
    EXPECT_EQ(chips(*c), chips(*host_));

    // The host's home side goes to its fourth line and third pair while
    // the first line's skaters are still on the ice, walking off.
    host_->world.skaters.homeForwardShift.current = 3;
    host_->world.skaters.homeDefenceShift.current = 2;
    host_->world.skaters.lineChanges[0][0].phase = LineChangePhase::ToBench;
    rink::NetEmitLineChange(*host_, true);
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);
    const std::string hostHome = hud::LineChipText(rink::LineChipOf(*host_, true)).text;
    ASSERT_NE(hostHome.find("L4"), std::string::npos) << hostHome;
    ASSERT_NE(hostHome.find("CHANGE"), std::string::npos) << hostHome;
    EXPECT_EQ(chips(*c), chips(*host_));

    // Once the change is over the host says so, and nothing more while nothing changes.
    host_->world.skaters.lineChanges[0][0].phase = LineChangePhase::Idle;
    sent_.clear();
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);
    EXPECT_EQ(chips(*c), chips(*host_));
    sent_.clear();
    rink::NetTick(*host_, 1.0f / 60.0f);
    EXPECT_TRUE(KindsTo(0).empty());
}

// The host's walk to the box and the joiner's own replay of it take times
// of their own: the joiner's clock stands while the host's stands and runs
// when it runs, frame by frame, whichever walk ends first.
TEST_F(LanMatch, AJoinersClockStandsAndRunsWithTheHostsThroughAPenaltyWalk) {
    struct Case {
        const char* name;
        bool walkerAtSeat;  // the joiner's walker starts at his seat, else across the ice
        int hostWalkFrames;
    };
    const Case cases[] = {{"the joiner's walk ends long before the host's", true, 180},
                          {"the host's walk ends while the joiner's goes on", false, 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The joiner has the host's world from a snapshot, as in any match.
        auto c = SeatedClient();
        rink::NetClientApplyLatest(*c);
        ASSERT_GT(c->lan.appliedCount, 0u);
        const float dt = 1.0f / 60.0f;
        const float rate = c->world.clock.clockRate;
        float hostClock = 200.0f;
        const int penaltyFrame = 90;
        const int faceoffFrame = penaltyFrame + 48 + k.hostWalkFrames;  // the glide, then the walk
        const int countdown = static_cast<int>(std::lround(rink::kFaceoffCountdown / dt));
        const int drawFrame = faceoffFrame + countdown;
        const auto sync = [&] {
            Event(*c, rink::MatchEvent::ClockSync, {0, 0, 1, static_cast<std::int32_t>(hostClock * 10.0f), 0, 0});
        };
        Event(*c, rink::MatchEvent::Faceoff, {static_cast<std::int32_t>(Stoppage::Opening), 0, 0, 0});
        sync();
        float worst = 0.0f;
        int worstFrame = -1;
        bool joinerWalkedAtFaceoff = false;
        for (int frame = 1; frame < drawFrame + 240; ++frame) {
            // Play starts from a faceoff of the host's.
            const bool hostRuns = frame > countdown && (frame < penaltyFrame || frame > drawFrame);
            if (hostRuns) hostClock -= dt * rate;
            if (frame == penaltyFrame) {
                OnIceSkater& walker = c->world.skaters.home[2];
                walker.pos = k.walkerAtSeat ? glm::vec2(c->boxLineX + 8.0f, c->centerY - 24.0f)
                                            : glm::vec2(c->boxLineX + 300.0f, c->iceBottomY - 30.0f);
                Event(*c, rink::MatchEvent::Penalty, {1, 2, static_cast<std::int32_t>(Infraction::Hooking), 120, 0, 2});
                ASSERT_NE(c->world.officiating.boxWalkPhase, BoxWalkPhase::None);
            }
            if (frame == faceoffFrame) {
                joinerWalkedAtFaceoff = c->world.officiating.boxWalkPhase != BoxWalkPhase::None;
                Event(*c, rink::MatchEvent::Faceoff, {static_cast<std::int32_t>(Stoppage::Penalty), 0, 0, 0});
            }
            if (frame % 60 == 0) sync();
            rink::TickPlay(*c, dt);
            const float off = std::fabs(c->world.clock.seconds - hostClock);
            if (off > worst) {
                worst = off;
                worstFrame = frame;
            }
        }
        // Each case is what it says: the joiner's walk over before the host's, or still on.
        EXPECT_EQ(joinerWalkedAtFaceoff, !k.walkerAtSeat);
        // The sync's tenths and a frame or two either side of a stop.
        EXPECT_LE(worst, 0.1f + 2.0f * dt * rate) << "worst at frame " << worstFrame << " (penalty " << penaltyFrame
                                                  << ", host's faceoff " << faceoffFrame << ", draw " << drawFrame << ")";
    }
}

}  // namespace

namespace {

TEST_F(LanMatch, AJoinersGoalieBannerReadsAndRunsOutAsTheHosts) {
    auto c = SeatedClient();
    rink::NetClientApplyLatest(*c);
    const float dt = 1.0f / 60.0f;
    const int other = 1 - host_->goalies.homeStarterIndex;
    rink::PerformGoalieChange(*host_, true, other, rink::GoalieChangeReason::Choice, "the test asks for it");
    // Whatever words the host's banner carries, the joiner shows them.
    host_->banners.goalieChangeText += "  (TIRED)";
    rink::NetTick(*host_, dt);
    Deliver(*c, 0);
    EXPECT_EQ(c->goalies.homeStarterIndex, other);
    EXPECT_EQ(c->banners.goalieChangeText, host_->banners.goalieChangeText);
    EXPECT_NEAR(c->banners.goalieChangeSeconds, host_->banners.goalieChangeSeconds, 0.05f);
    int hostFrames = 0, joinerFrames = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        rink::TickPlay(*host_, dt);
        rink::TickPlay(*c, dt);
        hostFrames += host_->banners.goalieChangeSeconds > 0.0f ? 1 : 0;
        joinerFrames += c->banners.goalieChangeSeconds > 0.0f ? 1 : 0;
    }
    EXPECT_GT(hostFrames, 0);
    EXPECT_LE(std::abs(hostFrames - joinerFrames), 6) << "host " << hostFrames << " frames, joiner " << joinerFrames;
}

TEST_F(LanMatch, AJoinerChangesGoalieOnlyWhenTheHostDoes) {
    auto c = SeatedClient();
    const int starter = c->goalies.homeStarterIndex;
    // The joiner's own reckoning (three goals against a computer side, a hurt
    // goalie's replacement, a change at the whistle) all come here.
    rink::PerformGoalieChange(*c, true, 1 - starter, rink::GoalieChangeReason::GoalsAgainst, "the joiner's own reckoning", 3);
    EXPECT_EQ(c->goalies.homeStarterIndex, starter);
    EXPECT_FLOAT_EQ(c->banners.goalieChangeSeconds, 0.0f);
    Event(*c, rink::MatchEvent::GoalieChange, {1, 1 - starter, 0});
    EXPECT_EQ(c->goalies.homeStarterIndex, 1 - starter);
    EXPECT_GT(c->banners.goalieChangeSeconds, 0.0f);
}

}  // namespace

namespace {

TEST_F(LanMatch, AJoinerShowsTheHostsFormNotItsOwn) {
    host_ = Host();
    const Roster& home = rink::RosterOf(host_->setup, true);
    const Roster& away = rink::RosterOf(host_->setup, false);
    // The host's own draw of the form, which the joiner's clock would not repeat.
    RosterStreaks hot;
    hot.players = {{SkaterAtPlace(home, 0).id, FormLine{3, 1, 5, 9, 4, 6, 3}},
                   {SkaterAtPlace(home, 4).id, FormLine{-2, 0, 4, 0, -5, 0, 0}}};
    hot.hotPlayerId = SkaterAtPlace(home, 0).id;
    hot.hotForm = hot.players[0].form;
    hot.coldPlayerId = SkaterAtPlace(home, 4).id;
    hot.coldForm = hot.players[1].form;
    hot.hotGroup = {SkaterAtPlace(home, 0).id};
    host_->setup.homeStreaks = hot;
    host_->setup.awayStreaks = RosterStreaks{};
    auto c = Client();
    c->setup.homeStreaks = RosterStreaks{};
    c->setup.awayStreaks.players = {{SkaterAtPlace(away, 1).id, FormLine{2, 2, 3, 4, 1, 1, 3}}};
    Hello(0);
    Deliver(*c, 0);
    EXPECT_EQ(c->setup.homeStreaks, hot);
    EXPECT_EQ(c->setup.awayStreaks, RosterStreaks{}) << "no streak of its own reckoning is left";
}

}  // namespace

namespace {

TEST_F(LanMatch, EndingTheGameFromTheHostsMenuLiftsItsPauseOnEveryScreen) {
    auto c = SeatedClient();
    host_->pause.paused = true;
    host_->pause.pauseMenuOpen = true;
    host_->pause.pauseRequester = 0;
    rink::NetEmitPause(*host_, true, 0);
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);
    ASSERT_EQ(c->pause.pauseRequester, 0);
    sent_.clear();
    rink::EndGameNow(*host_);
    EXPECT_EQ(host_->pause.pauseRequester, -1);
    rink::NetTick(*host_, 1.0f / 60.0f);
    Deliver(*c, 0);
    EXPECT_EQ(c->pause.pauseRequester, -1);
    EXPECT_TRUE(c->world.clock.gameOver);
}

}  // namespace
