// Pass scoring and aiming.
#include <gtest/gtest.h>

#include <cmath>

#include "match/passAim.h"

namespace {

// Checks pass scoring, aiming and travel time as plain functions of positions, speeds and a seed,
// so no match is built and results can be worked out by hand. PassCandidateScore rates one
// receiver, with opponents given as a pointer and a count. AimPassAtMoving picks a receiver along
// the stick and adds an error drawn from the seed. PassTravelTime reports failure through its
// return value and the time through its last argument.
TEST(PassAim, StillReceiverStraightAtTheNetScoresThreePointEight) {
    PassParams p;
    p.ownBlueY = 480.0f;
    const glm::vec2 from{260, 300}, goal{260, 100};
    // The receiver is 100 nearer the goal, giving 0.025 x 100 = 2.5, and lies straight toward it,
    // giving 0.8. The remaining 0.5 of the 3.8 comes from the other terms.
    const PassCandidate c{{260, 200}, {0, 0}, 2};
    // Attacking zone: beyond the attacking blue line at 400 toward the net (dirSign -1).
    EXPECT_NEAR(PassCandidateScore(from, goal, c, nullptr, 0, p, 400.0f, -1.0f), 3.8f, 1e-5f);
}

TEST(PassAim, LongNeutralZonePassAcross) {
    PassParams p;
    p.ownBlueY = 480.0f;
    const glm::vec2 from{100, 400}, goal{100, 100};
    const PassCandidate c{{410, 400}, {0, 0}, 2};
    // Neutral zone (between the lines 276 and 480, attacking toward low y).
    const float score = PassCandidateScore(from, goal, c, nullptr, 0, p, 276.0f, -1.0f);
    // base: 0.025 * (300 - |(310,-300)|) + 0.8 * 0; lateral -0.4; long-pass -1; distance -0.4.
    const float base = 0.025f * (300.0f - std::sqrt(310.0f * 310.0f + 300.0f * 300.0f));
    // The base is 0.025 x (300 - 431.4), about -3.28, so the score is about -5.08.
    EXPECT_NEAR(score, base - 0.4f - 1.0f - 0.4f, 1e-4f);
}

TEST(PassAim, CandidateOnThePasserIsNeverChosen) {
    PassParams p;
    const PassCandidate c{{100, 100}, {0, 0}, 2};
    // Exact equality works because this is a fixed marker for "unusable", not a computed score.
    EXPECT_EQ(PassCandidateScore({100, 100}, {100, 0}, c, nullptr, 0, p, 0, 1), -1.0e9f);
}

TEST(PassAim, OpponentNearTheStartOfTheLaneIsNoLaneThreat) {
    PassParams p;
    p.passSpeed = 0.0f;  // no interception margin
    const glm::vec2 from{100, 400}, goal{100, 100};
    const PassCandidate c{{100, 200}, {0, 0}, 2};
    // He stands exactly on the line of the pass, so a lane check that included the start would
    // lower the score.
    const glm::vec2 early{100, 390};  // 5 % of the lane
    const float alone = PassCandidateScore(from, goal, c, nullptr, 0, p, 276.0f, -1.0f);
    const float with = PassCandidateScore(from, goal, c, &early, 1, p, 276.0f, -1.0f);
    EXPECT_FLOAT_EQ(alone, with);
}

TEST(PassAim, AimErrorVanishesAtFullAccuracyAndPeaksAtZero) {
    // No target, standing passer, the largest noise (999 -> 0.998).
    const std::uint32_t seed = 999u << 8;
    const AimedPass exact = AimPassAtMoving({1, 0}, {0, 0}, {0, 0}, nullptr, 0, 100, 300, seed, true, -1);
    EXPECT_NEAR(exact.dir.x, 1.0f, 1e-6f);
    EXPECT_NEAR(exact.dir.y, 0.0f, 1e-6f);
    const AimedPass wild = AimPassAtMoving({1, 0}, {0, 0}, {0, 0}, nullptr, 0, 0, 300, seed, true, -1);
    // The full error is 0.35 radians, scaled here by 0.998 to about 0.349.
    EXPECT_NEAR(std::atan2(wild.dir.y, wild.dir.x), 0.998f * 0.35f, 1e-5f);
    EXPECT_EQ(wild.target, -1);
    EXPECT_NEAR(wild.aimPoint.x, 100.0f, 1e-4f);  // along the stick, not rotated
    EXPECT_NEAR(wild.aimPoint.y, 0.0f, 1e-4f);
}

TEST(PassAim, CandidatesBehindTheStickLeaveNoTarget) {
    // One lies directly behind and one at a right angle, so sideways is already too far off the
    // stick.
    const PassCandidate c[2] = {{{-100, 0}, {0, 0}, 1}, {{0, 100}, {0, 0}, 3}};
    const AimedPass a = AimPassAtMoving({1, 0}, {0, 0}, {0, 0}, c, 2, 100, 300, 0, true, -1);
    EXPECT_EQ(a.target, -1);
}

TEST(PassAim, AutoAimPicksTheMateAlongTheStick) {
    const PassCandidate c[2] = {{{0, 100}, {0, 0}, 1}, {{100, 10}, {0, 0}, 3}};
    const AimedPass a = AimPassAtMoving({1, 0}, {0, 0}, {0, 0}, c, 2, 100, 300, 0, true, -1);
    // The target is the index into the array, not the candidate's last field, which is 3 here.
    EXPECT_EQ(a.target, 1);
    EXPECT_NEAR(a.aimPoint.x, 100.0f, 1e-4f);
}

TEST(PassAim, TravelTimeGivesUpForASlowPuck) {
    float t = 0.0f;
    EXPECT_FALSE(PassTravelTime(0.5f, {1, 0}, {0, 0}, 10.0f, t));
    // With a decay of 0.75 the puck could reach 100 / 0.75 = 133, yet 130 is refused: the cut-off
    // comes before the theoretical limit.
    EXPECT_FALSE(PassTravelTime(100.0f, {1, 0}, {0, 0}, 130.0f, t));
    ASSERT_TRUE(PassTravelTime(300.0f, {1, 0}, {0, 0}, 100.0f, t));
    // Here 0.25 is 100 x 0.75 / 300, which gives a time of about 0.384.
    EXPECT_NEAR(t, -std::log(1.0f - 0.25f) / 0.75f, 1e-5f);
}

}  // namespace
