// Goalie ratings to goalie values. Sums are taken in 64 bits so damaged
// ratings cannot overflow; the integer divisions come first, the division by
// 100 is a real one, so every point of rating still moves the result.
#include "match/goalieChoice.h"

#include <algorithm>

#include "league/starTiers.h"
#include "match/skaterStamp.h"

namespace {

std::int64_t Sum(const GoalieRatings& r) {
    std::int64_t s = 0;
    for (int i = 0; i < GoalieRatings::kCount; ++i) s += r[i];
    return s;
}

}  // namespace

GoalieRatings FormSteppedGoalie(const GoalieRatings& ratings, int grade) {
    const int step = FormStep(grade);
    if (step == 0) return ratings;
    GoalieRatings out = ratings;
    for (int i = 0; i < GoalieRatings::kCount; ++i)
        out[i] = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(ratings[i]) + step, 1, 99));
    return out;
}

GoalieStamp GoalieStampFor(const GoalieRatings& stepped, float baseReaction) {
    const std::int64_t r = stepped.Reflexes;
    const std::int64_t p = stepped.Positioning;
    const std::int64_t a = stepped.Angles;
    GoalieStamp g;
    g.ratings = stepped;
    const std::int64_t angled = a + 2 * p;
    g.reach = angled < -2 ? 13.0f * 0.9f
                          : 13.0f * (0.9f + static_cast<float>(std::min<std::int64_t>(angled / 3, 100)) / 100.0f * 0.35f);
    const std::int64_t moving = p + r;
    g.speed = moving < -1 ? 210.0f * 0.85f
                          : 210.0f * (0.85f + static_cast<float>(std::min<std::int64_t>(moving / 2, 100)) / 100.0f * 0.5f);
    g.reactionTime = r < 0 ? 1.15f * baseReaction
                           : baseReaction * (1.15f - static_cast<float>(std::min<std::int64_t>(r, 100)) / 100.0f * 0.4f);
    g.outDepth = a < 0 ? 0.0f : static_cast<float>(std::min<std::int64_t>(a, 100)) / 100.0f;
    return g;
}

std::int32_t GoalieStarTier(const GoalieRatings& unstepped, std::string_view leagueCode) {
    const std::int64_t mean = Sum(unstepped) / GoalieRatings::kCount;
    const StarThresholds skater = StarTierFor(leagueCode);
    const StarThresholds goalie = GoalieStarTierPercentileFor(leagueCode);
    if (mean > std::min(skater.high, goalie.high)) return 2;
    if (mean > std::min(skater.low, goalie.low)) return 1;
    return 0;
}

int ChooseStartingGoalieByGrades(const Roster& roster, int grade0, int grade1, int requested) {
    const bool present[2] = {roster.goalies[0].id >= 0, roster.goalies[1].id >= 0};
    if ((requested == 0 || requested == 1) && present[requested]) return requested;
    if (present[0] && present[1] && grade0 <= -2 && grade1 >= -1) return 1;
    if (!present[0] && !present[1]) return 0;
    // With one goalie dressed he starts: the empty place must never be in net.
    if (present[0] != present[1]) return present[0] ? 0 : 1;
    const std::int64_t sum0 = Sum(FormSteppedGoalie(roster.goalies[0].ratings, grade0));
    const std::int64_t sum1 = Sum(FormSteppedGoalie(roster.goalies[1].ratings, grade1));
    return sum1 > sum0 ? 1 : 0;
}

int PracticeStartingGoalie(const Roster& roster) {
    // A dressed goalie always beats an empty place, whatever its stored ratings.
    const bool present0 = roster.goalies[0].id >= 0;
    const bool present1 = roster.goalies[1].id >= 0;
    if (present0 != present1) return present0 ? 0 : 1;
    const std::int64_t mean0 = Sum(roster.goalies[0].ratings) / GoalieRatings::kCount;
    const std::int64_t mean1 = Sum(roster.goalies[1].ratings) / GoalieRatings::kCount;
    return mean1 > mean0 ? 1 : 0;
}
