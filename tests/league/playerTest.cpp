// Tests of the skater and goalie records, their labels, codes and overalls.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/roster.h"

// These defaults are what an unfilled roster place holds, and other tests build on them: the
// talent tests start from rosters in which every rating is 60.
TEST(Player, DefaultSkaterIsAnEmptyPlaceRatedSixty) {
    Player p;
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_EQ(p.id, -1);
    EXPECT_EQ(p.key, 0u);
    EXPECT_EQ(p.jersey, 0);
    EXPECT_EQ(p.age, 24);
    EXPECT_EQ(p.hand, 'L');
    EXPECT_EQ(p.height, 73);
    EXPECT_EQ(p.weight, 195);
    EXPECT_EQ(p.role, LineupRole::Center);
    EXPECT_EQ(p.archetype, Archetype::TwoWayForward);
    EXPECT_EQ(p.nationality, Nationality::CAN);
    EXPECT_EQ(p.skinTone, -1);
    EXPECT_EQ(SkaterOverall(p.ratings), 60);
}

// The goalie record has its own starting jersey, age and height, so a change to the skater
// defaults must not be assumed to carry over.
TEST(Player, DefaultGoalieHasItsOwnDefaults) {
    Goalie g;
    EXPECT_TRUE(g.IsEmpty());
    EXPECT_EQ(g.jersey, 30);
    EXPECT_EQ(g.age, 26);
    EXPECT_EQ(g.height, 74);
    EXPECT_EQ(g.weight, 195);
    for (int i = 0; i < GoalieRatings::kCount; ++i) EXPECT_EQ(g.ratings[i], 60);
    EXPECT_EQ(GoalieOverall(g.ratings), 60);
}

TEST(Player, RatingIndexFollowsColumnOrder) {
    SkaterRatings r;
    // Each rating gets a value made from its own index, so two swapped fields would show up by
    // name below. Code that walks ratings by number relies on this order.
    for (int i = 0; i < SkaterRatings::kCount; ++i) r[i] = 100 + i;
    EXPECT_EQ(r.Speed, 100);
    EXPECT_EQ(r.Endurance, 100 + kEnduranceIndex);
    EXPECT_EQ(r.Offense, 104);
    EXPECT_EQ(r.ShotAccuracy, 108);
    EXPECT_EQ(r.StickChecking, 113);
    GoalieRatings g;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g[i] = 10 + i;
    EXPECT_EQ(g.Reflexes, 10);
    EXPECT_EQ(g.ReboundControl, 13);
    EXPECT_EQ(g.Angles, 14);
}

// The overall is the sum of the fourteen ratings divided by 14 as integers. In the first case 78 +
// 13 * 65 = 923, and 923 / 14 = 65.9 gives 65.
TEST(Player, SkaterOverallTruncatesTowardZero) {
    struct Case {
        int first;     // rating 0
        int rest;      // ratings 1..13
        int expected;
    };
    const Case cases[] = {
        {78, 65, 65},   // 923 / 14
        {60, 60, 60},
        {-13, 0, 0},    // a sum of -13 is 0, not -1
        {-15, 0, -1},
        {99, 99, 99},
        {1, 1, 1},
    };
    for (const Case& c : cases) {
        SkaterRatings r;
        for (int i = 0; i < SkaterRatings::kCount; ++i) r[i] = c.rest;
        r[0] = c.first;
        EXPECT_EQ(SkaterOverall(r), c.expected) << c.first << "/" << c.rest;
    }
}

// The sum of fourteen such ratings is about 30 billion, far past 32 bits, so it needs a wider
// type. The average then fits again and is exact.
TEST(Player, SkaterOverallDoesNotOverflowOnExtremeRatings) {
    SkaterRatings r;
    for (int i = 0; i < SkaterRatings::kCount; ++i) r[i] = INT32_MAX;
    EXPECT_EQ(SkaterOverall(r), INT32_MAX);
}

TEST(Player, ArchetypeCodesLabelsAndPositions) {
    struct Case {
        Archetype a;
        const char* code;
        const char* label;
        bool defence;
    };
    const Case cases[] = {
        {Archetype::Sniper, "SNP", "Sniper", false},
        {Archetype::Playmaker, "PLY", "Playmaker", false},
        {Archetype::TwoWayForward, "2WF", "2-Way F", false},
        {Archetype::PowerForward, "PWF", "Power F", false},
        {Archetype::Enforcer, "ENF", "Enforcer", false},
        {Archetype::OffensiveDefence, "ODF", "Off. D", true},
        {Archetype::TwoWayDefence, "2WD", "2-Way D", true},
        {Archetype::DefensiveDefence, "DDF", "Def. D", true},
    };
    // Each row checks code, label, position and the way back from code to archetype, so a new
    // archetype needs all of them to agree.
    for (const Case& c : cases) {
        EXPECT_STREQ(ArchetypeCode(c.a), c.code);
        EXPECT_STREQ(ArchetypeLabel(c.a), c.label);
        EXPECT_EQ(IsDefenceArchetype(c.a), c.defence);
        EXPECT_STREQ(ArchetypePositionLetter(c.a), c.defence ? "D" : "F");
        EXPECT_EQ(ArchetypeFromCode(c.code), c.a);
    }
    // The fallback code for values outside the enum is not an archetype's own code, so it does not
    // round-trip: it reads back as a two-way forward, like other unknown text.
    EXPECT_STREQ(ArchetypeCode(static_cast<Archetype>(8)), "FWD");
    EXPECT_STREQ(ArchetypeCode(static_cast<Archetype>(-1)), "FWD");
    // Matching is exact: lower case or a trailing space makes a code unknown.
    for (const char* odd : {"FWD", "", "snp", "SNP ", "GOL"}) {
        EXPECT_EQ(ArchetypeFromCode(odd), Archetype::TwoWayForward) << odd;
    }
}

// Years are counted as age minus 17 with a floor of 1, so 30 gives 13, while 17 and 15 both give
// 1.
TEST(Player, ExperienceComesFromAgeWhenNotStored) {
    EXPECT_EQ(ExperienceYearsForAge(17), 1);
    EXPECT_EQ(ExperienceYearsForAge(15), 1);
    EXPECT_EQ(ExperienceYearsForAge(18), 1);
    EXPECT_EQ(ExperienceYearsForAge(30), 13);
    Player p;
    p.age = 28;
    // A new record has no stored experience, so the value comes from the age: 28 - 17 = 11. Once a
    // number is stored, it wins over the age.
    EXPECT_EQ(EffectiveExperienceYears(p), 11);
    p.experienceYears = 4;
    EXPECT_EQ(EffectiveExperienceYears(p), 4);
}

TEST(Player, RoleLabels) {
    EXPECT_STREQ(LineupRoleLabel(LineupRole::LeftWing), "LW");
    EXPECT_STREQ(LineupRoleLabel(LineupRole::Center), "C");
    EXPECT_STREQ(LineupRoleLabel(LineupRole::RightWing), "RW");
    EXPECT_STREQ(LineupRoleLabel(LineupRole::LeftDefence), "LD");
    EXPECT_STREQ(LineupRoleLabel(LineupRole::RightDefence), "RD");
    // The first value past the five roles gets a placeholder label.
    EXPECT_STREQ(LineupRoleLabel(static_cast<LineupRole>(5)), "?");
    EXPECT_TRUE(IsDefenceRole(LineupRole::LeftDefence));
    EXPECT_FALSE(IsDefenceRole(LineupRole::RightWing));
}

TEST(Roster, DefaultRosterHasOnlyEmptyPlaces) {
    Roster r;
    EXPECT_TRUE(r.teamId.empty());
    for (int i = 0; i < kRosterSkaters; ++i) EXPECT_TRUE(SkaterAtPlace(r, i).IsEmpty());
    for (const Goalie& g : r.goalies) EXPECT_TRUE(g.IsEmpty());
    EXPECT_TRUE(r.hurt.empty());
}

TEST(Roster, PlaceOrderWalksLinesThenPairs) {
    Roster r;
    // The accessor returns a reference, so writing through it fills the roster itself. Forward
    // places are line * 3 + slot, and defence places are 12 + pair * 2 + side, so the last pair's
    // second man is 12 + 2 * 2 + 1 = 17.
    for (int i = 0; i < kRosterSkaters; ++i) SkaterAtPlace(r, i).id = i;
    EXPECT_EQ(r.lines[0][0].id, 0);
    EXPECT_EQ(r.lines[0][2].id, 2);
    EXPECT_EQ(r.lines[1][0].id, 3);
    EXPECT_EQ(r.lines[3][2].id, 11);
    EXPECT_EQ(r.pairs[0][0].id, 12);
    EXPECT_EQ(r.pairs[0][1].id, 13);
    EXPECT_EQ(r.pairs[2][1].id, 17);
    EXPECT_EQ(ForwardPlaceRole(2), LineupRole::RightWing);
    EXPECT_EQ(DefencePlaceRole(1), LineupRole::RightDefence);
}

TEST(Roster, CopyingGivesAnIndependentHurtList) {
    Roster a;
    a.teamId = "vegas";
    Roster::HurtSlot h;
    h.line = 2;
    h.slot = 1;
    h.defence = true;
    h.player.name = "Hurt Man";
    h.player.role = LineupRole::RightDefence;
    a.hurt.push_back(h);
    Roster b = a;
    EXPECT_EQ(a, b);
    // Changing one entry and adding another in the copy covers both ways in which a shared list
    // would leak back into the first roster.
    b.hurt[0].player.name = "Other";
    b.hurt.push_back(h);
    EXPECT_EQ(a.hurt.size(), 1u);
    EXPECT_EQ(a.hurt[0].player.name, "Hurt Man");
    Roster c = std::move(b);
    EXPECT_EQ(c.hurt.size(), 2u);
}
