// The star threshold tables, one row per league code.
#include "league/starTiers.h"

#include <array>

namespace {

// Both tables are built at compile time, and the code views point at string literals, so a row
// owns nothing and can't dangle. The inner pair is low, then high.
struct TierRow {
    std::string_view code;
    StarThresholds tiers;
};

// The size must match the rows: a missing one would leave a blank entry with an empty code, which
// an empty league code would then match.
constexpr std::array<TierRow, 19> kSkaterTiers{{
    {"TOP_LEAGUE", {77, 81}},
    {"FARM_LEAGUE_TIER_1", {68, 72}},
    {"FARM_LEAGUE_TIER_2", {62, 66}},
    {"FARM_LEAGUE_TIER_3", {54, 58}},
    {"FARM_LEAGUE_TIER_4", {47, 51}},
    {"JUNIOR_TIER_1", {63, 67}},
    {"JUNIOR_TIER_2", {44, 48}},
    {"COLLEGE_TIER_1", {63, 67}},
    {"COLLEGE_TIER_2", {50, 54}},
    {"EURO", {64, 68}},
    {"OTHER", {48, 52}},
    {"INTL", {64, 68}},
    {"WOMEN_INTL", {60, 64}},
    {"WOMEN_TOP_LEAGUE", {74, 78}},
    {"WOMEN_JUNIOR_TIER_1", {58, 62}},
    {"WOMEN_EURO", {60, 64}},
    {"WOMEN_COLLEGE_TIER_1", {60, 64}},
    {"WOMEN_COLLEGE_TIER_2", {48, 52}},
    {"WOMEN_OTHER", {44, 48}},
}};

// INTL and WOMEN_INTL sit last here, unlike in the skater table, so a row index can't be shared
// between the two. With {47, 48}, a mean of 48 gives tier 1 and 49 already gives 2.
constexpr std::array<TierRow, 19> kGoalieTiers{{
    {"TOP_LEAGUE", {79, 82}},
    {"FARM_LEAGUE_TIER_1", {62, 66}},
    {"FARM_LEAGUE_TIER_2", {53, 56}},
    {"FARM_LEAGUE_TIER_3", {47, 48}},
    {"FARM_LEAGUE_TIER_4", {37, 41}},
    {"JUNIOR_TIER_1", {39, 44}},
    {"JUNIOR_TIER_2", {34, 37}},
    {"COLLEGE_TIER_1", {47, 52}},
    {"COLLEGE_TIER_2", {39, 43}},
    {"EURO", {54, 57}},
    {"OTHER", {37, 40}},
    {"WOMEN_TOP_LEAGUE", {71, 76}},
    {"WOMEN_JUNIOR_TIER_1", {35, 38}},
    {"WOMEN_EURO", {50, 53}},
    {"WOMEN_COLLEGE_TIER_1", {42, 47}},
    {"WOMEN_COLLEGE_TIER_2", {37, 40}},
    {"WOMEN_OTHER", {33, 36}},
    {"INTL", {50, 54}},
    {"WOMEN_INTL", {46, 50}},
}};

template <std::size_t N>
StarThresholds Find(const std::array<TierRow, N>& table, std::string_view code) {
    for (const TierRow& row : table)
        if (row.code == code) return row.tiers;
    // TOP_LEAGUE must stay first in both tables, since row 0 is the fallback; the order of the
    // others doesn't matter.
    return table[0].tiers;
}

}  // namespace

StarThresholds StarTierFor(std::string_view leagueCode) { return Find(kSkaterTiers, leagueCode); }

StarThresholds GoalieStarTierPercentileFor(std::string_view leagueCode) { return Find(kGoalieTiers, leagueCode); }
