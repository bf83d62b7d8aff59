// The rows of the 19 league codes and the defaults of every other code.
#include "league/leagueTable.h"

#include <array>
#include <cstddef>

#include "engine/textCompare.h"

namespace {

using K = LeagueKind;
using norvik::Contains;
using norvik::StartsWith;

constexpr LeagueFinances kNoCap{};

// One row per league, in LeagueOrder. Columns: code, kind, women, tier,
// season games, may mint, draft producing, amateur, fights, two-line pass,
// ages, talent, skater band, goalie band, money rules, next league down.
constexpr LeagueRow kRows[] = {
    {"TOP_LEAGUE", K::Top, false, 0, 82, false, false, false, true, false, {19, 35}, {7, 7, 5}, {62, 71, 78},
     {66, 73, 80}, {true, 95000, true, 40000, 120000, 150}, "FARM_LEAGUE_TIER_1"},
    {"FARM_LEAGUE_TIER_1", K::Farm, false, 1, 72, false, false, false, true, false, {20, 34}, {-7, 0, 5},
     {48, 57, 71}, {50, 55, 63}, {true, 12000, false, 0, 15000, 30}, "FARM_LEAGUE_TIER_2"},
    {"FARM_LEAGUE_TIER_2", K::Farm, false, 2, 72, false, false, false, true, false, {20, 34}, {-14, -7, 5},
     {42, 51, 65}, {45, 49, 54}, {true, 4000, false, 0, 15000, 14}, "FARM_LEAGUE_TIER_3"},
    {"FARM_LEAGUE_TIER_3", K::Farm, false, 3, 56, false, false, false, true, false, {20, 34}, {-21, -14, 5},
     {36, 44, 58}, {35, 42, 47}, {true, 2000, false, 0, 15000, 11}, "FARM_LEAGUE_TIER_4"},
    {"FARM_LEAGUE_TIER_4", K::Farm, false, 4, 56, false, false, false, true, false, {20, 34}, {-28, -21, 5},
     {30, 39, 51}, {30, 36, 41}, {true, 1000, false, 0, 15000, 5}, ""},
    {"JUNIOR_TIER_1", K::Junior, false, 1, 62, true, true, true, true, false, {16, 21}, {-28, -7, 5}, {29, 38, 64},
     {29, 36, 40}, kNoCap, ""},
    {"JUNIOR_TIER_2", K::Junior, false, 2, 54, true, true, true, true, false, {16, 21}, {-35, -28, 5},
     {23, 32, 45}, {22, 29, 34}, kNoCap, ""},
    {"COLLEGE_TIER_1", K::College, false, 1, 34, false, true, true, false, false, {18, 24}, {-21, -7, 5},
     {36, 45, 64}, {36, 42, 48}, kNoCap, ""},
    {"COLLEGE_TIER_2", K::College, false, 2, 25, false, true, true, false, false, {18, 24}, {-28, -21, 5},
     {29, 38, 51}, {29, 35, 40}, kNoCap, ""},
    {"EURO", K::Euro, false, 0, 52, true, true, false, true, true, {19, 36}, {-14, -7, 5}, {43, 51, 64},
     {43, 49, 54}, {true, 8000, false, 0, 15000, 28}, ""},
    {"OTHER", K::Other, false, 0, 30, false, false, false, true, true, {19, 34}, {-28, -21, 5}, {29, 37, 53},
     {31, 35, 38}, kNoCap, ""},
    {"WOMEN_TOP_LEAGUE", K::Top, true, 0, 32, false, false, false, false, false, {19, 35}, {3, 5, 5},
     {59, 67, 75}, {60, 65, 70}, {true, 55000, true, 22000, 42000, 100}, ""},
    {"WOMEN_JUNIOR_TIER_1", K::Junior, true, 1, 50, true, false, true, false, false, {15, 18}, {-32, -10, 5},
     {26, 35, 62}, {27, 32, 37}, kNoCap, ""},
    {"WOMEN_EURO", K::Euro, true, 0, 36, true, true, false, false, true, {19, 36}, {-18, -10, 5}, {39, 48, 62},
     {37, 44, 50}, {true, 8000, false, 0, 15000, 35}, ""},
    {"WOMEN_COLLEGE_TIER_1", K::College, true, 1, 34, false, true, true, false, false, {18, 24}, {-23, -8, 5},
     {34, 42, 63}, {33, 37, 44}, kNoCap, ""},
    {"WOMEN_COLLEGE_TIER_2", K::College, true, 2, 25, false, true, true, false, false, {18, 24}, {-30, -22, 5},
     {28, 36, 51}, {27, 32, 38}, kNoCap, ""},
    {"WOMEN_OTHER", K::Other, true, 0, 26, false, false, false, false, false, {19, 35}, {-32, -24, 5},
     {26, 34, 49}, {26, 30, 36}, kNoCap, ""},
    {"INTL", K::National, false, 0, 36, false, false, false, true, true, {19, 35}, {-14, -7, 5}, {43, 51, 64},
     {45, 49, 55}, kNoCap, ""},
    {"WOMEN_INTL", K::National, true, 0, 36, false, false, false, false, true, {19, 35}, {-18, -10, 5},
     {39, 47, 62}, {39, 45, 50}, kNoCap, ""},
};

// The rows of the codes outside the table, one for every way such a code can
// read; its index holds the bits OutsideIndex takes from the code: 1 women,
// 2 and 4 the family (farm, junior, college), 8 amateur, 16 "COLLEGE_TIER_",
// 32 the empty code.
constexpr int kOutsideReadings = 64;

constexpr LeagueRow OutsideRow(int index) {
    constexpr K kFamilies[] = {K::Unknown, K::Farm, K::Junior, K::College};
    LeagueRow row;
    row.women = (index & 1) != 0;
    row.kind = kFamilies[(index >> 1) & 3];
    if (row.kind == K::Farm) row.ages = {20, 34};
    if (row.kind == K::Junior && !row.women) row.ages = {16, 21};
    if (row.kind == K::College && !row.women) row.ages = {18, 24};
    row.amateur = (index & 8) != 0;
    row.fights = !row.women && (index & 16) == 0;
    row.twoLinePass = (index & 32) == 0 && !row.women && row.kind == K::Unknown;
    return row;
}

constexpr auto kOutsideRows = [] {
    std::array<LeagueRow, kOutsideReadings> rows{};
    for (int i = 0; i < kOutsideReadings; ++i) rows[static_cast<std::size_t>(i)] = OutsideRow(i);
    return rows;
}();

int OutsideIndex(std::string_view code) {
    const bool women = StartsWith(code, "WOMEN_");
    const std::string_view rest = women ? code.substr(6) : code;
    int family = 0;
    if (StartsWith(code, "FARM_LEAGUE")) {
        family = 1;
    } else if (StartsWith(rest, "JUNIOR")) {
        family = 2;
    } else if (StartsWith(rest, "COLLEGE")) {
        family = 3;
    }
    const bool amateur = Contains(code, "JUNIOR") || Contains(code, "COLLEGE");
    return (women ? 1 : 0) | family << 1 | (amateur ? 8 : 0) | (StartsWith(code, "COLLEGE_TIER_") ? 16 : 0) |
           (code.empty() ? 32 : 0);
}

}  // namespace

const std::vector<std::string>& LeagueOrder() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> codes;
        for (const LeagueRow& row : kRows) codes.emplace_back(row.code);
        return codes;
    }();
    return order;
}

const LeagueRow& LeagueOf(std::string_view code) {
    // Asked for nearly every player of every club each day: the length and
    // the last letter (the tier digit of the farm codes) set aside almost
    // every other row before any text is compared.
    for (const LeagueRow& row : kRows)
        if (row.code.size() == code.size() && (code.empty() || row.code.back() == code.back()) && row.code == code)
            return row;
    return kOutsideRows[static_cast<std::size_t>(OutsideIndex(code))];
}

std::string_view LeagueCodeOf(LeagueKind kind, bool women, int tier) {
    for (const LeagueRow& row : kRows)
        if (row.kind == kind && row.women == women && row.tier == tier) return row.code;
    return {};
}
