// In-game injuries: one record per listed player, the whistle pause, period
// expiry, goalies hurt once, drills, the match roll under the rules and the
// LAN client's application of the host's event.
#include <gtest/gtest.h>

#include "officiatingFixture.h"
#include "match/overlays/flashTexts.h"
#include "match/officiating/matchInjuries.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkLifecycle.h"

namespace {

// Puts injuries into a match by direct calls or as host events, then compares the places one
// injury reaches: the side's injured list, the pending records, the tally, the flashes and the LAN
// queue. Noting an injury records it; assessing one records it and also stops play. The injured
// list decides whether a player can be hurt again, and clearing it by period leaves the pending
// records as they were.
class MatchInjuries : public officiating::OfficiatingTest {
protected:
    static GameInjury Tier(int tier, int days = 0) {
        GameInjury g;
        g.tier = tier;
        g.days = days;
        g.totalDays = days;
        // Only tier 3 is given a name here, which the goalie test reads back from the pending
        // record.
        if (tier == 3) g.name = "Flu";
        return g;
    }
};

TEST_F(MatchInjuries, RecordsOnceWhileListedAndAgainAfterExpiry) {
    auto m = Match();
    // Needed for the queue check below, as the sender queues nothing in the other roles.
    m->lan.netRole = NetRole::Host;
    m->world.clock.period = 2;
    const int id = m->world.skaters.home[2].playerId;
    EXPECT_TRUE(rink::NoteInjury(*m, true, 2, Tier(1)));
    EXPECT_FALSE(rink::NoteInjury(*m, true, 2, Tier(3, 4)));  // no second record while listed
    ASSERT_EQ(m->world.officiating.homeInjured.size(), 1u);
    // Hurt in period 2, a tier 1 player is listed until period 3: clearing while the clock reads 2
    // keeps him, clearing at 3 drops him.
    EXPECT_EQ(m->world.officiating.homeInjured[0].untilPeriod, 3);
    ASSERT_EQ(m->world.officiating.pendingInjuries.size(), 1u);
    EXPECT_EQ(m->world.officiating.pendingInjuries[0].playerId, id);
    EXPECT_EQ(m->world.officiating.pendingInjuries[0].playerName, rink::PlayerName(*m, true, 2));
    EXPECT_EQ(m->playtestTally.home.injuriesPeriod, 1);
    EXPECT_FLOAT_EQ(m->world.skaters.home[2].fallTimer, 1.2f);
    ASSERT_EQ(m->banners.injuryFlashes.size(), 1u);
    EXPECT_EQ(m->banners.injuryFlashes[0].text, ui::InjuryFlashText(rink::PlayerName(*m, true, 2), Tier(1), false));
    EXPECT_FLOAT_EQ(m->banners.injuryFlashes[0].secondsLeft, 3.5f);
    // Two calls but one event: the refused one is not sent. Its last value is the tier.
    ASSERT_EQ(m->lan.queuedEvents.size(), 1u);
    EXPECT_EQ(m->lan.queuedEvents[0].kind, rink::MatchEvent::Injury);
    EXPECT_EQ(m->lan.queuedEvents[0].values[3], 1);

    rink::ClearPeriodInjuries(m->world);  // still period 2
    EXPECT_TRUE(rink::IsInjured(m->world, true, id));
    m->world.clock.period = 3;
    rink::ClearPeriodInjuries(m->world);
    EXPECT_FALSE(rink::IsInjured(m->world, true, id));
    EXPECT_TRUE(rink::NoteInjury(*m, true, 2, Tier(3, 4)));
    // The expired injury still counts here. Clearing by period shortens the injured list, not the
    // pending records.
    EXPECT_EQ(m->world.officiating.pendingInjuries.size(), 2u);
    m->world.clock.period = 9;
    rink::ClearPeriodInjuries(m->world);  // lasting injuries stay for the match
    EXPECT_TRUE(rink::IsInjured(m->world, true, id));
    // The tier 3 injury was tried twice and tallied once, since the first try was refused.
    EXPECT_EQ(m->playtestTally.home.injuriesSeason, 1);
}

TEST_F(MatchInjuries, RefusedCases) {
    auto m = Match();
    EXPECT_FALSE(rink::NoteInjury(*m, true, 1, Tier(0)));
    EXPECT_FALSE(rink::NoteInjury(*m, true, 5, Tier(2)));
    EXPECT_FALSE(rink::NoteInjury(*m, true, -1, Tier(2)));
    EXPECT_FALSE(rink::NoteInjury(*m, true, 1, Tier(7)));
    // Index 0 is itself a valid place; the refusal comes from the missing id.
    m->world.skaters.away[0].playerId = -1;
    EXPECT_FALSE(rink::NoteInjury(*m, false, 0, Tier(2)));  // nobody without an id
    m->setup.practiceDrill = 1;
    // The same call succeeds in the next test, where no drill is set, so the drill is what refuses
    // it.
    EXPECT_FALSE(rink::AssessInjury(*m, true, 1, Tier(2)));
    EXPECT_TRUE(sink_.sfx_.empty());
    EXPECT_TRUE(m->world.officiating.pendingInjuries.empty());
    EXPECT_EQ(m->playtestTally.home.injuriesGame + m->playtestTally.away.injuriesGame, 0);
}

TEST_F(MatchInjuries, AssessStopsPlayOnceOnly) {
    auto m = Match();
    // Possession and a waiting flash are set first, so that the stoppage has something to clear.
    m->world.puck.possession = Possession::Home;
    m->banners.flashTexts.push_back("PENALTY");
    EXPECT_TRUE(rink::AssessInjury(*m, true, 1, Tier(2)));
    EXPECT_EQ(sink_.Count(0), 1);
    EXPECT_EQ(m->world.officiating.boxWalkPhase, BoxWalkPhase::Glide);
    // The pause borrows the phases of the penalty box walk, with -1 because nobody is walking.
    EXPECT_EQ(m->world.officiating.boxWalkerIndex, -1);
    EXPECT_EQ(m->world.puck.possession, Possession::Loose);
    EXPECT_TRUE(m->banners.flashTexts.empty());
    // A marker value: if the second injury started the pause afresh, the timer would no longer
    // read 0.3.
    m->world.officiating.boxWalkTimer = 0.3f;
    EXPECT_TRUE(rink::AssessInjury(*m, false, 3, Tier(2)));  // recorded, no second pause
    EXPECT_EQ(sink_.Count(0), 1);
    EXPECT_FLOAT_EQ(m->world.officiating.boxWalkTimer, 0.3f);
    EXPECT_EQ(m->world.officiating.awayInjured.size(), 1u);
}

TEST_F(MatchInjuries, GoalieHurtOnceAFranchiseFlashNamesTheDays) {
    auto m = Match();
    m->setup.config.franchiseGame = true;
    const Goalie& g = rink::Starter(*m, false);
    EXPECT_TRUE(rink::NoteGoalieInjury(*m, false, Tier(3, 1)));
    // Refused although the tier differs, because what counts is that this goalie is already hurt.
    EXPECT_FALSE(rink::NoteGoalieInjury(*m, false, Tier(2)));
    // Slot 1 is the away side, matching the false passed above.
    EXPECT_TRUE(m->goalies.goalieHurt[1]);
    EXPECT_TRUE(rink::IsInjured(m->world, false, g.id));
    ASSERT_EQ(m->banners.injuryFlashes.size(), 1u);
    EXPECT_NE(m->banners.injuryFlashes[0].text.find("OUT 1 DAY"), std::string::npos);
    EXPECT_EQ(m->world.officiating.pendingInjuries.back().days, 1);
    EXPECT_EQ(m->world.officiating.pendingInjuries.back().injury, "Flu");
}

TEST_F(MatchInjuries, RollUsesTheRulesAndNeverStepsTheGenerator) {
    auto m = Match();
    // The roll takes its seed as an argument. Drawing from the world's generator instead would
    // shift the random numbers that follow in the match, so its state is compared after all the
    // rolls.
    const std::uint32_t before = m->world.rng;
    // Worked out once, as frequency 100 and scale 0.4 stay the same for all seeds.
    const rink::InjuryThresholds check = rink::ThresholdsForScale(rink::InjuryScale(100, 0.4f));
    for (std::uint32_t seed = 0; seed < 5000; ++seed) {
        m->world.clock.rules.injuries = true;
        m->world.clock.rules.injuryFrequency = 100;
        EXPECT_EQ(rink::RollInjury(m->world, seed, 0.4f).tier, rink::RollGameInjury(seed, check, true).tier);
        m->world.clock.rules.injuryFrequency = 1;  // acts as 25
        EXPECT_EQ(rink::RollInjury(m->world, seed, 0.4f).tier,
                  rink::RollGameInjury(seed, rink::ThresholdsForScale(rink::InjuryScale(25, 0.4f)), true).tier);
        // The switch outranks the frequency, which is still set: with injuries off the tier is 0
        // for each seed tried.
        m->world.clock.rules.injuries = false;
        EXPECT_EQ(rink::RollInjury(m->world, seed, 0.4f).tier, 0);
    }
    EXPECT_EQ(m->world.rng, before);
}

TEST_F(MatchInjuries, ClientAppliesTheHostsEventAndIgnoresBadOnes) {
    auto m = Match();
    // The fields are the home flag, the skater's index, the goalie flag and the tier. The goalie
    // event carries -1 as its index.
    const std::int32_t skater[4] = {1, 3, 0, 2};
    const std::int32_t goalie[4] = {0, -1, 1, 1};
    rink::ApplyMatchEvent(*m, rink::MatchEvent::Injury, skater);
    rink::ApplyMatchEvent(*m, rink::MatchEvent::Injury, goalie);
    EXPECT_TRUE(rink::IsInjured(m->world, true, m->world.skaters.home[3].playerId));
    EXPECT_TRUE(m->goalies.goalieHurt[1]);
    // Each row spoils one field: a side of 2, an index of 7, a tier of 0 and a tier of 4.
    const std::int32_t bad[][4] = {{2, 1, 0, 2}, {1, 7, 0, 2}, {1, 1, 0, 0}, {1, 1, 0, 4}};
    for (const auto& v : bad) rink::ApplyMatchEvent(*m, rink::MatchEvent::Injury, v);
    // Two fields of the good skater event, so that the count alone is wrong.
    rink::ApplyMatchEvent(*m, rink::MatchEvent::Injury, std::span(skater, 2));
    EXPECT_EQ(m->world.officiating.pendingInjuries.size(), 2u);
    // Four bad rows and one short list make five lines; the two good events add none with this
    // text.
    EXPECT_EQ(Logged("(injury)"), 5);
}

}  // namespace
