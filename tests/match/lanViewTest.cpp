// A LAN host and a joiner in one process, the host's chunks handed to the
// joiner and the joiner's to the host: the host plays a match by itself and,
// frame by frame, the joiner's clock, box chips, line chips, period end and
// its own-skater marks are held against the host's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "match/lanAddress.h"
#include "match/lanHost.h"
#include "match/overlays/pauseMenu.h"
#include "net/hostAddress.h"
#include "net/netClient.h"
#include "net/netServer.h"
#include "match/lanMatch.h"
#include "match/lanSetup.h"
#include "match/matchFixture.h"
#include "match/officiating/penalties.h"
#include "match/overlays/hudFacts.h"
#include "match/overlays/hudResolve.h"
#include "match/rinkHumans.h"
#include "match/rinkLifecycle.h"
#include "match/rinkUpdate.h"

namespace {

struct Chunk {
    std::vector<std::uint8_t> bytes;
};

// What the two screens show of one side.
struct SideFacts {
    std::vector<std::string> boxedNames;
    std::vector<float> boxedLeft;
    std::string lineChip;  // without the person's requests and changes
    bool changing = false;
    bool unitsOnIce = false;  // the line and pair the chip names are the skaters on the ice
    float shortestPenalty = 0.0f;  // the chip names PP1 or PP2 by it against a minute
    int ownMarks = 0;
};

struct Facts {
    float clock = 0.0f;
    std::int32_t period = 0;
    bool intermission = false;
    SideFacts side[2];     // [0] away, [1] home
};

Facts FactsOf(const RinkModel& m) {
    Facts f;
    f.clock = m.world.clock.seconds;
    f.period = m.world.clock.period;
    f.intermission = m.world.clock.inIntermission;
    for (const bool home : {false, true}) {
        SideFacts& s = f.side[home ? 1 : 0];
        for (const hud::BoxedPlayer& b : rink::BoxedPlayersOf(m, home)) {
            s.boxedNames.push_back(b.name);
            s.boxedLeft.push_back(b.remaining);
        }
        hud::LineChipInput chip = rink::LineChipOf(m, home);
        s.changing = chip.changing;
        s.shortestPenalty = chip.shortestPenalty;
        chip.human = false;
        s.lineChip = hud::LineChipText(chip).text;
        const Roster& roster = rink::RosterOf(m.setup, home);
        const OnIceSkater* team = rink::SkatersOf(m.world, home);
        const auto on = [&](std::int32_t id, int from, int to) {
            for (int j = from; j < to; ++j)
                if (team[j].playerId == id) return true;
            return false;
        };
        s.unitsOnIce = true;
        for (const Player& p : roster.lines[static_cast<std::size_t>(chip.forwardLine % kForwardLines)])
            s.unitsOnIce = s.unitsOnIce && on(p.id, 0, 3);
        for (const Player& p : roster.pairs[static_cast<std::size_t>(chip.defencePair % kDefencePairs)])
            s.unitsOnIce = s.unitsOnIce && on(p.id, 3, 5);
        for (int i = 0; i < 5; ++i) s.ownMarks += rink::DrivenHere(m, home, i) ? 1 : 0;
    }
    return f;
}

class LanView : public matchfixture::MatchTest {
protected:
    void Start() {
        ExhibitionConfig h = CpuConfig();
        h.netRole = NetRole::Host;
        h.port = 0;
        host_ = Build(h);
        ASSERT_EQ(host_->lan.netRole, NetRole::Host);
        // Chunks travel by hand, not through the sockets. The transport is
        // dropped whole, as the match drops it, without telling the match.
        host_->lan.server->onClientDisconnected = nullptr;
        delete host_->lan.server;
        host_->lan.server = nullptr;
        host_->lan.netSendTap = [this](int id, std::span<const std::uint8_t> b, bool) {
            if (id == 0) toClient_.push_back({{b.begin(), b.end()}});
        };
        // Nobody sits at the host: the computer plays its seat.
        for (PlayerSlot& s : host_->control.slots)
            if (s.active == 1) s = PlayerSlot{-1, s.home, s.position, 0, -1};
        ExhibitionConfig c = CpuConfig();
        c.netRole = NetRole::Client;
        c.port = 9;
        c.host = "127.0.0.1";
        client_ = Build(c);
        ASSERT_EQ(client_->lan.netRole, NetRole::Client);
        client_->lan.client->onDisconnected = nullptr;
        delete client_->lan.client;
        client_->lan.client = nullptr;
        client_->lan.netSendTap = [this](int, std::span<const std::uint8_t> b, bool) {
            toHost_.push_back({{b.begin(), b.end()}});
        };
        for (RinkModel* m : {host_.get(), client_.get()}) {
            // Short periods, so that a test plays a whole game.
            m->world.clock.periodLength = 300.0f;
            m->world.clock.seconds = 300.0f;
            m->EnterMatch();
            rink::CloseIntro(*m);
        }
        const std::vector<std::uint8_t> hello = rink::EncodeLanGreeting(rink::kLanHelloTag);
        host_->NetHostChunk(0, hello.data(), static_cast<int>(hello.size()));
        Frame();
    }
    // One frame of both machines; the client sees what the host sent.
    void Frame() {
        clock_.nowMicros += 16667;
        host_->control.homeCpu = host_->control.awayCpu = true;
        rink::ApplyUnattendedRules(*host_);
        host_->Tick();
        for (const Chunk& c : toClient_) client_->NetClientChunk(c.bytes.data(), static_cast<int>(c.bytes.size()));
        toClient_.clear();
        client_->Tick();
        for (const Chunk& c : toHost_) host_->NetHostChunk(0, c.bytes.data(), static_cast<int>(c.bytes.size()));
        toHost_.clear();
    }

    std::unique_ptr<RinkModel> host_;
    std::unique_ptr<RinkModel> client_;
    std::vector<Chunk> toClient_;
    std::vector<Chunk> toHost_;
};

TEST_F(LanView, TheJoinersClockBoxesLinesPeriodEndsAndMarksReadAsTheHosts) {
    Start();
    int clockOff = 0, boxOff = 0, lineOff = 0, periodOff = 0, marksOff = 0, frames = 0, penalties = 0;
    float worstClock = 0.0f;
    std::string firstBoxOff;
    float sinceIntermission = 0.0f;
    Facts host = FactsOf(*host_);
    for (int frame = 0; frame < 60 * 600 && !host_->postGame.on && !host_->world.clock.gameOver; ++frame) {
        Frame();
        // The client has applied what the host made in the frame before.
        const Facts seen = FactsOf(*client_);
        ++frames;
        if (host.period == seen.period && !host.intermission && !seen.intermission) {
            const float off = std::fabs(host.clock - seen.clock);
            worstClock = std::max(worstClock, off);
            // The clock shown to the tenth the sync carries, give or take
            // the frames a stop takes to reach the joiner.
            if (off > 1.0f) ++clockOff;
        }
        for (int s = 0; s < 2; ++s) {
            const SideFacts& h = host.side[s];
            const SideFacts& c = seen.side[s];
            bool same = h.boxedNames == c.boxedNames;
            for (std::size_t k = 0; same && k < h.boxedLeft.size(); ++k)
                same = std::fabs(h.boxedLeft[k] - c.boxedLeft[k]) <= 1.5f;
            if (!same) {
                ++boxOff;
                if (firstBoxOff.empty())
                    firstBoxOff = "frame " + std::to_string(frame) + " side " + std::to_string(s) + ": host " +
                                  std::to_string(h.boxedNames.size()) + " boxed, joiner " +
                                  std::to_string(c.boxedNames.size()) +
                                  (h.boxedNames.empty() || c.boxedNames.empty()
                                       ? std::string()
                                       : " (" + h.boxedNames[0] + " " + std::to_string(h.boxedLeft[0]) + " / " +
                                             c.boxedNames[0] + " " + std::to_string(c.boxedLeft[0]) + ")");
            }
            // A line is known by its skaters: not while the host's change is
            // under way, nor while the host's rotation is not on the ice; nor
            // while the shortest minor stands within the box clocks' leeway
            // of the minute that tells PP1 from PP2.
            const bool atUnitMinute = std::fabs(h.shortestPenalty - 60.0f) <= 1.5f;
            if (!h.changing && h.unitsOnIce && !atUnitMinute && h.lineChip != c.lineChip) ++lineOff;
            // Nobody plays at the host; the joiner marks its own skater only.
            if (h.ownMarks != 0 || (s == 1 && c.ownMarks != 0) || c.ownMarks > 1) ++marksOff;
        }
        if (!host.side[0].boxedNames.empty() || !host.side[1].boxedNames.empty()) ++penalties;
        // The joiner shows the period's end within a second and a half of the host.
        sinceIntermission = host.intermission ? sinceIntermission + 1.0f / 60.0f : 0.0f;
        if ((sinceIntermission > 1.5f && !seen.intermission) || (seen.intermission && host.clock > 0.0f)) ++periodOff;
        // Two calls of our own besides the game's: a minor on each side.
        if ((frame == 600 || frame == 4000) && !rink::InStoppage(host_->world)) {
            const bool side = frame == 600;
            if (rink::BoxOf(host_->world, side).entries.empty())
                rink::BookMinorPenalty(*host_, side, 1, Infraction::Hooking, 120.0f, false, true, 1);
        }
        host = FactsOf(*host_);
    }
    EXPECT_GT(penalties, 0) << "no penalty was served in the game";
    EXPECT_GE(host_->world.clock.period, 3);
    EXPECT_EQ(clockOff, 0) << "of " << frames << " frames; worst " << worstClock << " s";
    EXPECT_EQ(boxOff, 0) << "first: " << firstBoxOff;
    EXPECT_EQ(lineOff, 0);
    EXPECT_EQ(periodOff, 0);
    EXPECT_EQ(marksOff, 0);
}

TEST_F(LanView, TheHostsJoinHintNamesAnAddress) {
    ExhibitionConfig h = CpuConfig();
    h.netRole = NetRole::Host;
    h.port = 0;
    host_ = Build(h);
    ASSERT_EQ(host_->lan.netRole, NetRole::Host);
    ASSERT_FALSE(host_->lan.hostAddresses.empty());
    const std::string first = rink::HostJoinLines(host_->lan.hostAddresses, 28000).front();
    EXPECT_EQ(first.rfind("THEY JOIN AT ", 0), 0u);
    EXPECT_NE(first.substr(13, 1), ":") << first;
    // Every address the machine's interfaces give, loopback aside, is among the candidates.
    for (const norvik::NetCandidate& c : norvik::InterfaceCandidates()) {
        if (c.address.rfind("127.", 0) == 0) continue;
        const std::vector<rink::LocalAddress> all = rink::MachineAddresses();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const rink::LocalAddress& a) {
            return a.address == c.address && a.interfaceName == c.kind;
        })) << c.address;
    }
}

}  // namespace
