// Random calls, scrums, fights and injuries thrown into whole runner matches:
// a box never holds more than two, every penalty is 2, 5 or 10 minutes and
// the team minutes add up, and no hurt player is lined up for a faceoff
// while his injury still keeps him off.
#include <gtest/gtest.h>

#include <algorithm>

#include "matchFixture.h"
#include "match/matchRunner.h"
#include "match/rinkModel.h"
#include "match/officiating/fights.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/penalties.h"

namespace {

class OfficiatingProperty : public matchfixture::MatchTest {};

// The test's own stream for choosing what to throw in; the match keeps its own.
struct Chooser {
    std::uint32_t s;
    std::uint32_t Next(std::uint32_t n) {
        s = s * 1103515245u + 12345u;
        return (s >> 8) % n;
    }
};

void CheckInvariants(const RinkModel& m, std::string& failure) {
    for (bool side : {true, false}) {
        if (rink::BoxOf(m.world, side).entries.size() > 2) failure = "a box holds more than two";
        int minutes = 0;
        for (const PenaltyEvent& e : m.world.stats.penalties) {
            if (e.minutes != 2 && e.minutes != 5 && e.minutes != 10) failure = "a penalty of " + std::to_string(e.minutes);
            if (e.home == side) minutes += e.minutes;
        }
        if (m.world.stats.teamTallies[side ? 0 : 1][3] != minutes)
            failure = "team minutes differ from the penalty list";
        // At a pending draw the lines have been set: nobody listed as hurt may stand on the ice.
        if (m.world.clock.faceoffTimer > 0.0f && m.setup.practiceDrill == 0) {
            for (int i = 0; i < 5; ++i) {
                const OnIceSkater& s = (side ? m.world.skaters.home : m.world.skaters.away)[i];
                if (s.playerId >= 0 && !rink::IsBoxed(m, side, i) && rink::IsInjured(m.world, side, s.playerId))
                    failure = "injured player " + std::to_string(s.playerId) + " lined up in period " +
                              std::to_string(m.world.clock.period) + " hurt " +
                              std::to_string(
                                  (side ? m.world.officiating.homeInjured : m.world.officiating.awayInjured).size()) +
                              " ejected " +
                              std::to_string(
                                  (side ? m.world.officiating.homeEjected : m.world.officiating.awayEjected).size());
            }
        }
        for (const auto& h : side ? m.world.officiating.homeInjured : m.world.officiating.awayInjured)
            if (h.tier == 1 && h.untilPeriod <= m.world.clock.period) failure = "a period injury outlived its period";
    }
}

TEST_F(OfficiatingProperty, RandomOfficiatingKeepsTheBookSound) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const ExhibitionConfig c = CpuConfig();
        rink::RunnerOptions options;
        options.clockStartMs = seed * 7919u;
        rink::MatchRunner runner(c, options);
        RinkModel& m = runner.Model();
        m.world.clock.rules.penaltyLevel = 2;
        m.world.clock.rules.injuryFrequency = 1000;
        Chooser pick{seed};
        std::string failure;
        std::uint64_t ticks = 0;
        while (runner.Step() && failure.empty()) {
            ++ticks;
            // Thrown in only during open play, where the play code calls them.
            const bool live = !m.postGame.on && !m.celebration.celebrating && !m.world.clock.skatingOff &&
                              !m.world.clock.inIntermission && m.world.clock.faceoffTimer <= 0.0f &&
                              m.world.officiating.boxWalkPhase == BoxWalkPhase::None &&
                              m.world.officiating.fightPhase == FightPhase::None;
            if (live && pick.Next(40) == 0) {
                const bool side = pick.Next(2) == 0;
                const int slot = static_cast<int>(pick.Next(5));
                // Fights and injuries stop while either side could run out of players to cover its slots.
                const bool fit = m.world.officiating.homeEjected.size() + m.world.officiating.homeInjured.size() < 6 &&
                                 m.world.officiating.awayEjected.size() + m.world.officiating.awayInjured.size() < 6;
                switch (pick.Next(6)) {
                    case 0:
                        m.world.puck.possession = static_cast<Possession>(pick.Next(3));
                        rink::AssessPenalty(m, side, slot, static_cast<Infraction>(1 + pick.Next(9)));
                        break;
                    case 1:
                        m.world.officiating.tension = fit ? static_cast<float>(pick.Next(101)) : 0.0f;
                        rink::MaybePostWhistleFight(m, m.centerX, AttackDir::Top);
                        break;
                    case 2:
                        if (fit) {
                            m.world.officiating.tension = 100.0f;
                            rink::MaybeRetaliationFight(m, side, 0.5f);
                        }
                        break;
                    case 3:
                        if (fit) rink::TryStartFight(m, slot, static_cast<int>(pick.Next(5)));
                        break;
                    case 4:
                        if (fit) rink::AssessInjury(m, side, slot, rink::RollInjury(m.world, pick.s, 40.0f));
                        break;
                    default: rink::TickDelayedPenalty(m, true, false); break;
                }
            }
            CheckInvariants(m, failure);
        }
        EXPECT_EQ(failure, "") << "seed " << seed << " after " << ticks << " ticks";
        EXPECT_TRUE(runner.Progress().finished) << seed;
        EXPECT_FALSE(m.world.stats.penalties.empty()) << seed;
        EXPECT_FALSE(m.world.officiating.pendingInjuries.empty()) << seed;
    }
}

}  // namespace
