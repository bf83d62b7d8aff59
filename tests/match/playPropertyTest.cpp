// Properties of play over many seeded ticks of the headless runner: every
// skater stays inside the boards' inset, nothing becomes NaN or infinite,
// and the puck never leaves the rink or rests inside a goal frame.
#include <gtest/gtest.h>

#include <cmath>

#include "match/matchRunner.h"
#include "match/playFixture.h"
#include "match/plays/playMath.h"
#include "match/puckRelease.h"
#include "match/puckUpdate.h"

namespace {

// Drives matches with seeded random input and checks after each tick that positions and velocities
// are finite and in bounds. The long run feeds keys, shoves and releases from its own number
// stream, so a seed replays the same inputs without drawing on the match's generator. The other
// two tests start from the parked fixture: one plants NaN, infinite and unusable values and looks
// for their spread, the other fires a very fast puck around the circle.
class PlayProperties : public playfixture::PlayTest {
protected:
    // The test's own input stream (not the match's generator).
    static std::uint32_t Next(std::uint32_t& s) {
        // The arithmetic wraps at 32 bits by design. The low bits of such a generator repeat after
        // short periods, so the lowest eight are dropped before callers take remainders or test
        // single bits.
        s = s * 747796405u + 2891336453u;
        return s >> 8;
    }

    static bool InsideFrame(const RinkModel& m, glm::vec2 p) {
        for (const GoalNet& n : m.nets) {
            // The frame reaches 22 units behind the goal line, towards smaller y for a net that
            // faces down. With goalLineY at 100 such a net spans 78 to 100, and the one-unit
            // margin below counts only points between 79 and 99 as inside, so a puck touching the
            // frame is allowed.
            const float back = n.facesDown ? n.goalLineY - 22.0f : n.goalLineY + 22.0f;
            const float y0 = std::min(n.goalLineY, back), y1 = std::max(n.goalLineY, back);
            if (p.x > n.leftPostX + 1.0f && p.x < n.rightPostX - 1.0f && p.y > y0 + 1.0f && p.y < y1 - 1.0f) return true;
        }
        return false;
    }

    // A failed ASSERT only leaves this helper, not the test, so a caller that must stop has to
    // look at HasFatalFailure afterwards.
    void CheckWorld(const RinkModel& m, std::uint64_t tick) {
        for (bool side : {true, false}) {
            for (int i = 0; i < 5; ++i) {
                const OnIceSkater& s = rink::SkatersOf(m.world, side)[i];
                ASSERT_TRUE(play::Finite(s.pos) && play::Finite(s.component.vel)) << tick;
                // Skaters out of play must still have finite values, but the inset from the boards
                // does not apply to them.
                if (rink::OutOfPlay(m, side, i)) continue;
                // The inset is 8 units; the extra 0.001 absorbs float rounding when a skater is
                // held right at the limit.
                ASSERT_GE(s.pos.x, m.boxLineX + 8.0f - 1e-3f) << tick;
                ASSERT_LE(s.pos.x, m.benchLineX - 8.0f + 1e-3f) << tick;
                ASSERT_GE(s.pos.y, m.iceTopY + 8.0f - 1e-3f) << tick;
                ASSERT_LE(s.pos.y, m.iceBottomY - 8.0f + 1e-3f) << tick;
            }
        }
        ASSERT_TRUE(play::Finite(m.world.puck.pos) && play::Finite(m.world.puck.vel)) << tick;
        ASSERT_GE(m.world.puck.pos.x, m.boxLineX) << tick;
        ASSERT_LE(m.world.puck.pos.x, m.benchLineX) << tick;
        ASSERT_GE(m.world.puck.pos.y, m.iceTopY) << tick;
        ASSERT_LE(m.world.puck.pos.y, m.iceBottomY) << tick;
        // A carried puck, or one in the net during a goal celebration, may be inside the frame;
        // only a loose puck in play may not.
        if (!m.celebration.celebrating && m.world.puck.possession == Possession::Loose) {
            ASSERT_FALSE(InsideFrame(m, m.world.puck.pos)) << tick;
        }
        for (const GoalieComponent& g : m.world.skaters.goalies)
            ASSERT_TRUE(std::isfinite(g.x) && std::isfinite(g.y)) << tick;
    }
};

TEST_F(PlayProperties, SeededTicksKeepTheWorldSound) {
    for (std::uint32_t seed : {1u, 77u, 2024u}) {
        ExhibitionConfig c = CalmConfig();
        rink::MatchRunner runner(std::move(c));
        RinkModel& m = runner.Model();
        m.control.homeCpu = false;
        std::uint32_t s = seed;
        int pickups = 0;
        for (std::uint64_t t = 0; t < 8000; ++t) {
            const Possession before = m.world.puck.possession;
            rink::SlotState& h = m.control.singleHuman;
            // New keys are drawn every seventh tick and held in between. Opposite directions are
            // never pressed together: with k = 3 both low bits are set, up wins and down stays
            // false.
            if (t % 7 == 0) {
                const std::uint32_t k = Next(s);
                h.up = k & 1u;
                h.down = (k & 2u) && !h.up;
                h.left = k & 4u;
                h.right = (k & 8u) && !h.left;
                h.checkRequest = (k % 11u) == 0;
                h.pokeRequest = (k % 13u) == 0;
                h.hookRequest = (k % 17u) == 0;
            }
            // Everyone else gets a random shove now and then; carriers let the puck go.
            if (t % 23 == 0) {
                for (bool side : {true, false})
                    for (int i = 0; i < 5; ++i) {
                        // 0 to 627 hundredths of a radian covers nearly the full circle of 6.283.
                        const float a = static_cast<float>(Next(s) % 628u) / 100.0f;
                        rink::SkatersOf(m.world, side)[i].component.vel = glm::vec2(std::cos(a), std::sin(a)) * 400.0f;
                    }
            }
            // The draw happens only while someone carries the puck, so how far the stream has
            // advanced depends on the play; the run still repeats for a given seed. On average one
            // carried tick in five ends in a release.
            if (m.world.puck.possession != Possession::Loose && Next(s) % 5u == 0) {
                const float a = static_cast<float>(Next(s) % 628u) / 100.0f;
                const bool side = m.world.puck.possession == Possession::Home;
                if (side && Next(s) % 2u == 0) rink::ReleasePuck(m, 900.0f);
                else
                    rink::ReleaseAiPuck(m, side, m.world.puck.carrierIndex, 300.0f + static_cast<float>(Next(s) % 900u),
                                        {std::cos(a), std::sin(a)});
            }
            if (!runner.Step()) break;
            // The state before was taken ahead of the release above, so a puck let go and caught
            // again within one tick is not counted.
            if (before == Possession::Loose && m.world.puck.possession != Possession::Loose) ++pickups;
            CheckWorld(m, t);
            if (HasFatalFailure()) return;
        }
        // This also fails if the loop broke off because Step returned false.
        EXPECT_EQ(runner.Progress().ticks, 8000u);
        EXPECT_GE(pickups, 3) << seed;  // play really went on
    }
}

TEST_F(PlayProperties, NonFiniteInputNeverSpreads) {
    auto m = Match();
    m->world.skaters.home[0].pos = {NAN, 300.0f};
    m->world.skaters.home[1].component.vel = {INFINITY, 0.0f};
    m->world.puck.vel = {NAN, NAN};
    m->world.clock.rules.skaterBodyRadius = 0;  // falls back to 12
    m->world.clock.rules.goalieBodyRadius = -4;
    for (int i = 0; i < 20; ++i) Tick(*m, 0.02f);
    EXPECT_TRUE(play::Finite(m->world.puck.pos) && play::Finite(m->world.puck.vel));
    // Starts at 1 because skater 0 was himself given the NaN position; the others must not catch
    // it.
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(play::Finite(m->world.skaters.home[i].pos)) << i;
    for (const GoalieComponent& g : m->world.skaters.goalies) EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y));
}

TEST_F(PlayProperties, FastPuckNeverTunnelsThroughBoardsOrNets) {
    auto m = Match();
    for (int k = 0; k < 64; ++k) {
        // 0.0981747 is a 64th of a full turn, so the 64 shots go once around, starting by turns
        // near the two ends of the ice.
        const float a = static_cast<float>(k) * 0.0981747f;
        m->world.puck.possession = Possession::Loose;
        m->world.puck.carrierIndex = -1;
        m->world.puck.shotInFlight = false;
        m->world.puck.pos = {m->centerX, k % 2 ? 150.0f : 610.0f};
        m->world.puck.vel = glm::vec2(std::cos(a), std::sin(a)) * 4000.0f;  // 200 units in a 0.05 s tick
        // Longer than the 1.5 seconds of each shot (30 ticks of 0.05), so no skater picks the puck
        // up.
        m->world.puck.pickupLockout = 10.0f;
        for (int i = 0; i < 30; ++i) {
            // Only the puck moves here. Its step of up to 200 units is far longer than the 22-unit
            // frame, so testing just the end point of a step would miss a crossing.
            rink::UpdatePuck(*m, 0.05f);
            ASSERT_GE(m->world.puck.pos.x, m->boxLineX) << k;
            ASSERT_LE(m->world.puck.pos.x, m->benchLineX) << k;
            ASSERT_GE(m->world.puck.pos.y, m->iceTopY) << k;
            ASSERT_LE(m->world.puck.pos.y, m->iceBottomY) << k;
            ASSERT_FALSE(InsideFrame(*m, m->world.puck.pos)) << k << " " << i;
        }
    }
}

}  // namespace
