// Quick game scores from club ratings and a seed.
#include "franchise/season/quickGame.h"

#include "franchise/franchise.h"
#include "franchise/season/seasonRandom.h"
#include "league/rosterGenerator.h"

namespace {

constexpr int kMostGoals = 15;
constexpr int kOvertimePeriods = 24;
// A 24-bit integer fits a float exactly, so the scaled draw lies from 0 up to but not including 1.
constexpr float kUnitBelow24Bits = 1.0f / 16777216.0f;  // 2^-24

// Sums in 64 bits: ratings from a save may hold any int.
float AttackStrength(const TeamRatings& r) {
    // Each term is widened before the sum is formed, so even doubling the largest int cannot
    // overflow.
    const int64_t sum = static_cast<int64_t>(r.passing) + 2 * static_cast<int64_t>(r.scoring) + r.speed;
    return static_cast<float>(sum) * 0.25f;
}

float DefenceStrength(const TeamRatings& r) {
    const int64_t sum = static_cast<int64_t>(r.defense) + r.goaltending;
    return static_cast<float>(sum) * 0.5f;
}

// 16.16 fixed-point e^-lambda, as an integer 0..65536.
int64_t FixedExpNegUnits(float lambda) {
    // The first test below is negated so that NaN also takes the early return, along with negative
    // and tiny values.
    const float scaled = lambda * 65536.0f;
    // Decided in float before converting, so no value converts out of range;
    // trunc(scaled) > 720895 exactly when scaled >= 720896.
    if (!(scaled >= 1.0f)) return 65536;
    if (!(scaled < 720896.0f)) return 0;
    const int64_t n = static_cast<int64_t>(scaled);
    // Splits the exponent into q whole eighths and a remainder r below one eighth (8192 of 65536).
    // A lambda of 1.0 gives n = 65536, q = 8, r = 0.
    const int64_t q = n >> 13;
    const int64_t r = n & 8191;
    int64_t e = 65536;
    // 57836 / 65536 is about e^-0.125; adding 32768 before the shift rounds to nearest.
    for (int64_t i = 0; i < q; ++i) e = (e * 57836 + 32768) >> 16;
    // The series 1 - x + x^2/2 - x^3/6 for x = r / 65536, where the last divisor is 6 x 2^32. It
    // needs no further terms because x stays below 0.125.
    const int64_t p = 65536 - r + ((r * r) >> 17) - (r * r * r) / 25769803776LL;
    return (e * p + 32768) >> 16;
}

}  // namespace

namespace {

// Goals of two equal sides away from home: the overtime rates keep the
// livelier figure, so sudden death ends as often as it always has, while
// regulation scores as real leagues do (about three a side).
constexpr float kOvertimeBase = 3.45f;
constexpr float kRegulationBase = 2.85f;

float ExpectedGoalsFrom(const TeamRatings& attack, const TeamRatings& defence, bool home, float base) {
    const float d = DefenceStrength(defence);
    // A defence below 1 never becomes a divisor, which rules out division by zero and a sign flip.
    const float ratio = d < 1.0f ? 2.0f : AttackStrength(attack) / d;
    // Halving the distance from 1 softens mismatches: attack 90 against defence 60 is a ratio of
    // 1.5, a factor of 1.25 and, from base 2.85, about 3.56 goals.
    float lambda = ((ratio - 1.0f) * 0.5f + 1.0f) * base;
    if (home) lambda = lambda * 1.1f;
    // Applied after the home bonus, so a negative attack rating still ends at exactly 0.2 on
    // either side.
    if (lambda < 0.2f) lambda = 0.2f;
    return lambda;
}

}  // namespace

float ExpectedGoals(const TeamRatings& attack, const TeamRatings& defence, bool home) {
    return ExpectedGoalsFrom(attack, defence, home, kOvertimeBase);
}

float RegulationExpectedGoals(const TeamRatings& attack, const TeamRatings& defence, bool home) {
    return ExpectedGoalsFrom(attack, defence, home, kRegulationBase);
}

float FixedExpNeg(float lambda) {
    return static_cast<float>(FixedExpNegUnits(lambda)) * (1.0f / 65536.0f);
}

// With chanceOfNone 0.05 and uniforms 0.5, 0.3, 0.2 the product runs 0.5, 0.15, 0.03 and two goals
// are returned. The caller's state moves one step per uniform.
int DrawPoissonGoals(uint32_t& state, float chanceOfNone) {
    float product = 1.0f;
    int goals = 0;
    while (true) {
        state = LcgStep(state);
        // The half offset keeps u strictly between 0 and 1, so a chanceOfNone of 1 gives no goals
        // at the first draw.
        const float u = (static_cast<float>((state >> 8) % 10000u) + 0.5f) / 10000.0f;
        product = product * u;
        if (chanceOfNone >= product) return goals;
        ++goals;
        if (goals == kMostGoals) return goals;
    }
}

namespace {

void DrawRegulation(GameResult& result, const TeamRatings& homeRatings, const TeamRatings& awayRatings,
                    uint32_t state) {
    // The away draw continues from the state the home draw leaves, so swapping these two lines
    // would change the scores a seed gives.
    result.homeGoals = DrawPoissonGoals(state, FixedExpNeg(RegulationExpectedGoals(homeRatings, awayRatings, true)));
    result.awayGoals = DrawPoissonGoals(state, FixedExpNeg(RegulationExpectedGoals(awayRatings, homeRatings, false)));
}

}  // namespace

GameResult SimulateGame(const std::string& home, const TeamRatings& homeRatings, const std::string& away,
                        const TeamRatings& awayRatings, uint32_t seed) {
    GameResult result;
    result.home = home;
    result.away = away;
    // Seed 0 is replaced by 1, so both seeds give the same game.
    DrawRegulation(result, homeRatings, awayRatings, seed == 0 ? 1u : seed);
    result.overtime = false;
    result.periods = 3;
    return result;
}

GameResult SimulatePlayoffGame(const std::string& home, const TeamRatings& homeRatings, const std::string& away,
                               const TeamRatings& awayRatings, uint32_t seed) {
    GameResult result;
    result.home = home;
    result.away = away;
    const uint32_t first = LcgStep(seed == 0 ? 1u : seed);
    DrawRegulation(result, homeRatings, awayRatings, first == 0 ? 1u : first);
    result.overtime = false;
    result.periods = 3;
    if (result.homeGoals != result.awayGoals) return result;

    result.overtime = true;
    const float homeRate = 0.131f * ExpectedGoals(homeRatings, awayRatings, true);
    const float awayRate = 0.131f * ExpectedGoals(awayRatings, homeRatings, false);
    const float both = homeRate + awayRate;
    // Chance that neither side scores in a period. Two equal sides have rates of about 0.497 and
    // 0.452, together 0.949, which leaves about 0.387.
    const float scoreless = FixedExpNeg(both);
    // Overtime restarts from `first`, since DrawRegulation worked on a copy; its draws do not
    // depend on how many steps regulation took.
    uint32_t state = first;
    for (int period = 1; period <= kOvertimePeriods; ++period) {
        state = LcgStep(state);
        state = LcgStep(state);
        const float u1 = static_cast<float>(state >> 8) * kUnitBelow24Bits;
        if (!(scoreless > u1)) {
            state = LcgStep(state);
            const float u2 = static_cast<float>(state >> 8) * kUnitBelow24Bits;
            // The goal goes to the home side in proportion to its share of the joint rate, about
            // 0.524 between equal sides.
            if (both > 0.0f && homeRate / both > u2) {
                ++result.homeGoals;
            } else {
                ++result.awayGoals;
            }
        }
        result.periods = 3 + period;
        if (result.homeGoals != result.awayGoals) return result;
    }
    // Reached only with the score still level, so the result always has a winner.
    ++result.homeGoals;
    result.periods = 3 + kOvertimePeriods;
    return result;
}

// A null franchise is accepted and goes straight to the template.
TeamRatings ClubRatingsNow(const Franchise* franchise, const std::string& club) {
    if (franchise != nullptr) {
        const auto it = franchise->teamRatings.find(club);
        if (it != franchise->teamRatings.end()) return it->second;
    }
    const TeamRosterTemplate t = TeamTemplate(club);
    TeamRatings ratings;
    ratings.scoring = t.offense;
    ratings.power = t.physical;
    ratings.passing = t.passing;
    ratings.speed = t.skating;
    ratings.defense = t.defense;
    ratings.goaltending = t.goaltending;
    return ratings;
}
