// The match configuration as a plain value: its defaults, copies and moves.
#include <gtest/gtest.h>

#include <utility>

#include "match/exhibitionConfig.h"

TEST(ExhibitionConfig, DefaultsAreThoseOfAFreshGame) {
    const ExhibitionConfig c;
    // The loop takes addresses so that the config's own strings are inspected without being
    // copied. A new text member has to be added to this list by hand to be covered.
    for (const std::string* text : {&c.homeId, &c.awayId, &c.homeName, &c.awayName, &c.homeAbbr, &c.awayAbbr,
                                    &c.homeJersey, &c.awayJersey, &c.homeControl, &c.awayControl, &c.league,
                                    &c.lastMeeting, &c.homePlay, &c.awayPlay, &c.host})
        EXPECT_TRUE(text->empty());
    EXPECT_TRUE(c.slots.empty());
    EXPECT_FALSE(c.practice);
    EXPECT_EQ(c.drill, 0);
    // The result, the slot sink and the rosters are plain pointers to records of the caller. Null
    // means none was supplied, so code that uses them has to check first.
    EXPECT_EQ(c.result, nullptr);
    EXPECT_FALSE(c.playoffRules);
    EXPECT_EQ(c.slotSink, nullptr);
    EXPECT_TRUE(c.userIsHome);
    EXPECT_FALSE(c.returnByPop);
    EXPECT_FALSE(static_cast<bool>(c.tickHook));
    EXPECT_TRUE(c.homeForm.empty());
    EXPECT_TRUE(c.awayForm.empty());
    for (const TeamStreakFacts* s : {&c.homeStreak, &c.awayStreak}) {
        EXPECT_EQ(s->winStreak, 0);
        EXPECT_EQ(s->lossStreak, 0);
        EXPECT_EQ(s->lastFiveWins, 0);
        EXPECT_EQ(s->lastFiveLosses, 0);
        EXPECT_EQ(s->lastFiveTies, 0);
    }
    for (const SeasonTeamLines* l : {&c.homeSeasonLines, &c.awaySeasonLines}) {
        // Season lines carry a flag of their own besides the lists, and both start out as "nothing
        // here".
        EXPECT_FALSE(l->valid);
        EXPECT_TRUE(l->skaters.empty());
        EXPECT_TRUE(l->goalies.empty());
    }
    for (const TeamRecordFacts* r : {&c.homeRecord, &c.awayRecord}) {
        EXPECT_EQ(r->wins, 0);
        EXPECT_EQ(r->losses, 0);
        EXPECT_EQ(r->ties, 0);
        EXPECT_TRUE(r->lastTen.empty());
    }
    EXPECT_FALSE(c.tournamentStats);
    EXPECT_TRUE(c.stats.skaters.empty());
    EXPECT_TRUE(c.stats.goalies.empty());
    // -1 stands for "not chosen"; a default of 0 would look like a real choice.
    EXPECT_EQ(c.homeStarter, -1);
    EXPECT_EQ(c.awayStarter, -1);
    EXPECT_EQ(c.suppliedHomeRoster, nullptr);
    EXPECT_EQ(c.suppliedAwayRoster, nullptr);
    EXPECT_EQ(c.runId, 0);
    EXPECT_FALSE(SpecialUnitsGiven(c.homeUnits));
    EXPECT_FALSE(SpecialUnitsGiven(c.awayUnits));
    EXPECT_EQ(c.homeStyle, PlayStyle::Balanced);
    EXPECT_EQ(c.awayStyle, PlayStyle::Balanced);
    // Balanced is both the default and a style one can pick, so a separate flag records whether
    // the style was set.
    EXPECT_FALSE(c.homeStyleSet);
    EXPECT_FALSE(c.awayStyleSet);
    EXPECT_FALSE(c.franchiseGame);
    EXPECT_EQ(c.netRole, NetRole::Offline);
    EXPECT_EQ(c.port, 28000);
}

TEST(ExhibitionConfig, SpecialUnitsCountAsGivenWithAnyFilledPlace) {
    SpecialUnits units;
    for (const auto& unit : units.powerPlay)
        for (int32_t id : unit) EXPECT_EQ(id, -1);
    for (const auto& unit : units.penaltyKill)
        for (int32_t id : unit) EXPECT_EQ(id, -1);
    EXPECT_FALSE(SpecialUnitsGiven(units));
    // One filled place is enough, even in the last unit checked. A test for ids above 0 would miss
    // this player and treat the units as not given.
    units.penaltyKill[1][3] = 0;  // id 0 is a real player
    EXPECT_TRUE(SpecialUnitsGiven(units));
    // Starting again from empty units makes the power play place the only reason for the second
    // answer.
    units = SpecialUnits{};
    units.powerPlay[0][2] = 1007;
    EXPECT_TRUE(SpecialUnitsGiven(units));
    EXPECT_EQ(units.powerPlay[0][1], -1);
}

TEST(ExhibitionConfig, CopiesShareTheCallersRecordsAndOwnEverythingElse) {
    // The records and the counter are declared before the configs that point to them, so they
    // outlive every copy made below.
    MatchResult result;
    std::vector<PlayerSlot> sink;
    Roster home;
    int hookCalls = 0;
    ExhibitionConfig a;
    a.homeId = "carolina";
    a.slots.push_back(PlayerSlot{1, true, -1, 1, -1});
    a.result = &result;
    a.slotSink = &sink;
    a.suppliedHomeRoster = &home;
    // The hook captures the counter by reference. Copying the config copies the callable but not
    // the counter, so calls through either copy add up in one place.
    a.tickHook = [&hookCalls] { ++hookCalls; };
    a.stats.skaters.push_back(SeasonSkaterLine{});
    a.homeUnits.powerPlay[0][0] = 4;
    a.port = 28123;

    ExhibitionConfig b = a;
    // Strings and vectors are duplicated, so these changes to b must leave a as it was.
    b.homeId = "vegas";
    b.slots[0].device = 3;
    b.stats.skaters.clear();
    EXPECT_EQ(a.homeId, "carolina");
    EXPECT_EQ(a.slots[0].device, 1);
    EXPECT_EQ(a.stats.skaters.size(), 1u);
    // Both copies deliver to the same caller-owned records.
    EXPECT_EQ(b.result, &result);
    EXPECT_EQ(b.slotSink, &sink);
    EXPECT_EQ(b.suppliedHomeRoster, &home);
    EXPECT_EQ(b.homeUnits.powerPlay[0][0], 4);
    EXPECT_EQ(b.port, 28123);
    b.tickHook();
    a.tickHook();
    EXPECT_EQ(hookCalls, 2);

    // From here only the new object is read, since a moved-from string or vector has no content
    // one may rely on. The pointers and the hook still lead to the same outside records, which the
    // third call shows.
    ExhibitionConfig moved = std::move(a);
    EXPECT_EQ(moved.homeId, "carolina");
    EXPECT_EQ(moved.slots.size(), 1u);
    EXPECT_EQ(moved.result, &result);
    EXPECT_EQ(moved.port, 28123);
    moved.tickHook();
    EXPECT_EQ(hookCalls, 3);
}
