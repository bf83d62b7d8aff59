// The rating arithmetic of stamping a skater: form steps, the hot group, the
// late-game boost, the body build and the rated abilities.
#include <gtest/gtest.h>

#include "match/skaterStamp.h"

namespace {

SkaterRatings All(int value) {
    SkaterRatings r;
    for (int i = 0; i < SkaterRatings::kCount; ++i) r[i] = value;
    return r;
}

// Grades beyond 3 either way take the step of grade 3, so 9 gives 11 and -9 gives -11.
TEST(SkaterStamp, FormStepsByGrade) {
    const int grades[] = {-9, -3, -2, -1, 0, 1, 2, 3, 9};
    const int steps[] = {-11, -11, -7, -4, 0, 4, 7, 11, 11};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(FormStep(grades[i]), steps[i]) << grades[i];
}

TEST(SkaterStamp, HotKindTwoGainsFullStepOnItsThreeRatingsAndHalfOnTheRest) {
    SkaterRatings r = All(50);
    r.Passing = 95;
    // Grade 3 is a step of 11. Kind 2 adds all of it to Offense, PuckControl and Passing. The
    // others get half, 5.5 rounded to 6, so 50 becomes 56.
    const SkaterRatings out = FormAdjustedRatings(r, 3, 2);
    EXPECT_EQ(out.Offense, 61);
    EXPECT_EQ(out.PuckControl, 61);
    EXPECT_EQ(out.Passing, 99);  // 95 + 11 held at 99
    EXPECT_EQ(out.Speed, 56);
    EXPECT_EQ(out.StickChecking, 56);
}

TEST(SkaterStamp, ColdKindZeroLosesTheFullStepEverywhereAndStaysAboveZero) {
    SkaterRatings r = All(60);
    r.Agility = 5;
    const SkaterRatings out = FormAdjustedRatings(r, -2, 0);
    // The step for -2 is 7, and 5 - 7 = -2 is held at 1, the lowest rating allowed.
    EXPECT_EQ(out.Agility, 1);
    for (int i = 0; i < SkaterRatings::kCount; ++i) {
        // Index 2 is Agility, already checked above.
        if (i == 2) continue;
        EXPECT_EQ(out[i], 53) << i;
    }
}

TEST(SkaterStamp, ColdHalfStepsRoundAwayFromZero) {
    const SkaterRatings out = FormAdjustedRatings(All(50), -3, 1);
    EXPECT_EQ(out.Offense, 39);
    // Half of -11 is -5.5, which rounds to -6 and gives 44; plain integer division would give 45.
    // Below, half of -4 is exactly -2, and half of 7 rounds up to 4.
    EXPECT_EQ(out.Speed, 44);
    EXPECT_EQ(FormAdjustedRatings(All(50), -1, 3).Speed, 48);
    EXPECT_EQ(FormAdjustedRatings(All(50), 2, 3).Speed, 54);
}

TEST(SkaterStamp, HotGroupOnALevelOneGoalStreakGivesMeanFiftyFour) {
    // Grade 1 is a step of 4, so the three goal ratings reach 54 and the rest 52. The hot group
    // then adds 2 to each.
    const SkaterRatings out = HotGroupRatings(FormAdjustedRatings(All(50), 1, 1));
    EXPECT_EQ(out.Offense, 56);
    EXPECT_EQ(out.ShotPower, 56);
    EXPECT_EQ(out.ShotAccuracy, 56);
    EXPECT_EQ(out.Speed, 54);
    EXPECT_EQ(out.Defense, 54);
    EXPECT_EQ(SkaterOverall(out), 54);
}

TEST(SkaterStamp, DamagedRatingsNeitherOverflowNorEscapeTheRange) {
    // Adding a step to the largest int, or taking one from the smallest, would overflow, which is
    // undefined for signed numbers. The values have to be held in range before any arithmetic.
    SkaterRatings r = All(2147483647);
    r.Speed = -2147483647 - 1;
    const SkaterRatings hot = HotGroupRatings(FormAdjustedRatings(r, 3, 0));
    EXPECT_EQ(hot.Offense, 99);
    EXPECT_EQ(hot.Speed, 3);  // held at 1, then the hot group's +2
    const SkaterRatings boosted = ClutchBoostedRatings(r, 90, {77, 81}, true);
    EXPECT_EQ(boosted.Offense, 99);
    EXPECT_EQ(boosted.Endurance, 2147483647);  // never boosted, so untouched
}

// An overall above 81 gains 7 and one above 77 gains 4. The limits themselves belong to the lower
// step, and before the late game nobody gains. Endurance stays out of the boost.
TEST(SkaterStamp, ClutchBoostByOverallAndLateness) {
    struct Case {
        int overall;
        bool late;
        int expectSpeed;
    };
    const Case cases[] = {{90, true, 57}, {82, true, 57}, {81, true, 54}, {78, true, 54},
                          {77, true, 50}, {60, true, 50}, {90, false, 50}};
    for (const Case& c : cases) {
        const SkaterRatings out = ClutchBoostedRatings(All(50), c.overall, {77, 81}, c.late);
        EXPECT_EQ(out.Speed, c.expectSpeed) << c.overall << " " << c.late;
        EXPECT_EQ(out.Endurance, 50);
    }
}

TEST(SkaterStamp, BodyTypeFromHeightAndWeight) {
    struct Case {
        int height;
        int weight;
        int body;
    };
    // Pairs of cases stand on either side of a change: 171 and 172 pounds at height 70, and
    // heights 67 and 68 or 77 and 78. Heights 0 and 91 both give build 4 at a weight of 200.
    const Case cases[] = {{70, 210, 5}, {0, 200, 4},  {80, 0, 7},   {91, 200, 4}, {55, 100, 0},
                          {67, 200, 2}, {68, 166, 3}, {77, 224, 5}, {78, 170, 6}, {90, 400, 7},
                          {70, 171, 3}, {70, 172, 4}, {70, 205, 5}};
    for (const Case& c : cases) EXPECT_EQ(BodyTypeFor(c.height, c.weight), c.body) << c.height << "/" << c.weight;
}

TEST(SkaterStamp, RatedValuesFromTheFinalRatings) {
    SkaterRatings r = All(50);
    r.Speed = 99;
    r.Agility = 100;
    OnIceSkater s;
    StampAbilities(s, r, AbilityBases{});
    // This is 190 + 0.7 * 99; 190 is also what a negative speed gives in the next test.
    EXPECT_NEAR(s.ratedMaxSpeed, 259.3f, 1e-4f);
    EXPECT_NEAR(s.ratedDrag, 3.6f, 1e-5f);
    // The component starts with the same speed and drag as the rated values, so both copies have
    // to be stamped together.
    EXPECT_FLOAT_EQ(s.component.maxSpeed, s.ratedMaxSpeed);
    EXPECT_FLOAT_EQ(s.component.drag, s.ratedDrag);
    EXPECT_FLOAT_EQ(s.ratedAccel, 625.0f);
    // At a rating of 50 the factor is 0.85 + 0.15 = 1, so the reach equals its base of 150.
    EXPECT_FLOAT_EQ(s.shotReach, 150.0f * (0.85f + 0.3f * 0.5f));
    EXPECT_FLOAT_EQ(s.offenseSkill, 0.5f);
    // (100 + 50) / 2 = 75 for turn loss; (99 + 50) / 2 = 74 for carrying.
    EXPECT_FLOAT_EQ(s.turnLoss, 95.0f - 30.0f * 0.75f);
    // The mean is an integer division, 149 / 2 = 74, so using 74.5 would miss the expected 1.072.
    EXPECT_FLOAT_EQ(s.carryScale, 0.85f + 0.3f * 0.74f);
}

TEST(SkaterStamp, NegativeRatingsTakeTheFallbacksAndLargeOnesAreCapped) {
    SkaterRatings r = All(-5);
    r.Offense = 400;
    OnIceSkater s;
    // The bases are shot reach, shot spread, reaction time and poke reach in that order, as the
    // checks below show.
    StampAbilities(s, r, AbilityBases{110.0f, 0.6f, 90.0f, 16.0f});
    EXPECT_FLOAT_EQ(s.ratedMaxSpeed, 190.0f);
    // A negative rating counts as 0: spread and reaction time grow to their worst factors, while
    // poke reach shrinks to 0.85 of its base.
    EXPECT_FLOAT_EQ(s.shotSpread, 0.6f * 1.2f);
    EXPECT_FLOAT_EQ(s.reactionTime, 90.0f * 1.1f);
    EXPECT_FLOAT_EQ(s.pokeReach, 16.0f * 0.85f);
    EXPECT_FLOAT_EQ(s.defenseSkill, 0.0f);
    EXPECT_FLOAT_EQ(s.turnLoss, 95.0f);
    EXPECT_FLOAT_EQ(s.carryScale, 0.85f);
    EXPECT_FLOAT_EQ(s.shotReach, 110.0f * 1.15f);  // capped at 100
    // Offense 400 counts as 100, so the skill stops at 1.
    EXPECT_FLOAT_EQ(s.offenseSkill, 1.0f);
}

}  // namespace
