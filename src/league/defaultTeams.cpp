// The built-in club table: assembles the runs of literal rows into the one
// list of every club, in the fixed order every caller relies on.
#include "league/defaultTeams.h"

#include "league/defaultTeamRows.h"

namespace {

struct ClubRun {
    const char* league;
    std::span<const clubtable::ClubRow> rows;
};

std::vector<TeamInfo> BuildTeams() {
    using namespace clubtable;
    // Four leagues stand in two runs each; the order of the runs is part of
    // the table, so a walk of one league meets its clubs in a fixed order.
    const ClubRun runs[] = {
        {"TOP_LEAGUE", TopLeagueRows()},
        {"FARM_LEAGUE_TIER_1", FarmTier1Rows()},
        {"FARM_LEAGUE_TIER_2", FarmTier2Rows()},
        {"FARM_LEAGUE_TIER_3", FarmTier3Rows()},
        {"FARM_LEAGUE_TIER_4", FarmTier4Rows()},
        {"JUNIOR_TIER_1", JuniorTier1Rows()},
        {"JUNIOR_TIER_2", JuniorTier2Part1Rows()},
        {"COLLEGE_TIER_1", CollegeTier1Rows()},
        {"COLLEGE_TIER_2", CollegeTier2Part1Rows()},
        {"EURO", EuroPart1Rows()},
        {"OTHER", OtherPart1Rows()},
        {"EURO", EuroPart2Rows()},
        {"JUNIOR_TIER_2", JuniorTier2Part2Rows()},
        {"COLLEGE_TIER_2", CollegeTier2Part2Rows()},
        {"OTHER", OtherPart2Rows()},
        {"WOMEN_TOP_LEAGUE", WomenTopLeagueRows()},
        {"WOMEN_JUNIOR_TIER_1", WomenJuniorTier1Rows()},
        {"WOMEN_EURO", WomenEuroRows()},
        {"WOMEN_COLLEGE_TIER_1", WomenCollegeTier1Rows()},
        {"WOMEN_COLLEGE_TIER_2", WomenCollegeTier2Rows()},
        {"WOMEN_OTHER", WomenOtherRows()},
        {"INTL", NationsRows()},
        {"WOMEN_INTL", WomenNationsRows()},
    };
    std::size_t count = 0;
    for (const ClubRun& run : runs) count += run.rows.size();
    std::vector<TeamInfo> teams;
    teams.reserve(count);
    for (const ClubRun& run : runs)
        for (const ClubRow& row : run.rows)
            teams.push_back({row.teamId, row.name, row.abbr, run.league, row.primaryColor, row.secondaryColor});
    return teams;
}

}  // namespace

const std::vector<TeamInfo>& DefaultTeams() {
    // A static local: built once, and should the first build run out of
    // memory, the next call simply tries again.
    static const std::vector<TeamInfo> kTeams = BuildTeams();
    return kTeams;
}
