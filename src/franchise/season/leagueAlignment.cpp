// The top league's built-in alignment and the default dealing of clubs.
#include "franchise/season/leagueAlignment.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "league/leagueTable.h"

namespace {

// Assigns every club of a league a conference and a division. SeasonAlignmentFor picks the path:
// AlignLeague returns the fixed table when the league kind and the club ids both match it, and
// otherwise deals with the default count, while DeriveAlignmentWith sorts the ids and cuts them
// into consecutive runs, one run a division. No state is kept between calls, and the sorting is
// done on copies, so the caller's list keeps its order.
struct AlignedClub {
    const char* club;
    int32_t conference;
    int32_t division;
};

const std::array<AlignedClub, 34>& AuthoredTopLeague() {
    static constexpr std::array<AlignedClub, 34> kRows = {{
        {"boston", 0, 0},       {"buffalo", 0, 0},      {"detroit", 0, 0},    {"florida", 0, 0},
        {"montreal", 0, 0},     {"ottawa", 0, 0},       {"tampabay", 0, 0},   {"toronto", 0, 0},
        {"atlanta", 0, 1},      {"carolina", 0, 1},     {"columbus", 0, 1},   {"longisland", 0, 1},
        {"newjersey", 0, 1},    {"newyork", 0, 1},      {"philadelphia", 0, 1}, {"pittsburgh", 0, 1},
        {"washington", 0, 1},   {"chicago", 1, 2},      {"colorado", 1, 2},   {"dallas", 1, 2},
        {"houston", 1, 2},      {"minnesota", 1, 2},    {"nashville", 1, 2},  {"stlouis", 1, 2},
        {"utah", 1, 2},         {"winnipeg", 1, 2},     {"anaheim", 1, 3},    {"calgary", 1, 3},
        {"edmonton", 1, 3},     {"losangeles", 1, 3},   {"sanjose", 1, 3},    {"seattle", 1, 3},
        {"vancouver", 1, 3},    {"vegas", 1, 3},
    }};
    return kRows;
}

// Comparing two sorted copies makes the order irrelevant but still counts duplicates: 34 entries
// with one id twice and another absent do not match.
bool HoldsExactlyTheTable(const std::vector<std::string>& clubs) {
    const auto& rows = AuthoredTopLeague();
    if (clubs.size() != rows.size()) return false;
    std::vector<std::string> given = clubs;
    std::vector<std::string> table;
    table.reserve(rows.size());
    for (const AlignedClub& row : rows) table.emplace_back(row.club);
    std::sort(given.begin(), given.end());
    std::sort(table.begin(), table.end());
    return given == table;
}

}  // namespace

// Adding 4 before dividing rounds to the nearest eight: 11 clubs give 15 / 8 = 1, 12 give 2, 34
// give 38 / 8 = 4. Below 4 clubs the quotient is 0 and is raised to 1.
int DefaultDivisionCount(size_t clubs) {
    return static_cast<int>(std::max<size_t>(1, (clubs + 4) / 8));
}

LeagueAlignment DeriveAlignmentWith(const std::vector<std::string>& clubs, int divisions) {
    LeagueAlignment alignment;
    if (clubs.empty()) return alignment;
    std::vector<std::string> ids = clubs;
    std::sort(ids.begin(), ids.end());
    const int64_t n = static_cast<int64_t>(ids.size());
    // The early return above guarantees n >= 1, which clamp needs for its bounds. With d between 1
    // and n, the divisions below never divide by zero and no division ends up empty.
    const int64_t d = std::clamp<int64_t>(divisions, 1, n);
    const int32_t conferences = d < 4 ? 1 : 2;
    alignment.teams.reserve(ids.size());
    size_t next = 0;
    for (int64_t i = 0; i < d; ++i) {
        // The remainder goes to the first divisions: 30 clubs in 4 give 8, 8, 7, 7. The sizes add
        // up to n, so `next` stays within ids.
        const int64_t size = n / d + (i < n % d ? 1 : 0);
        for (int64_t j = 0; j < size; ++j) {
            TeamAlignment team;
            team.club = std::move(ids[next++]);
            team.division = static_cast<int32_t>(i);
            // An odd division count leaves the extra one in conference 0: for d = 5 the split is
            // at 3, so divisions 0 to 2 against 3 and 4.
            team.conference = conferences == 2 && i >= (d + 1) / 2 ? 1 : 0;
            alignment.teams.push_back(std::move(team));
        }
    }
    alignment.conferences = conferences;
    alignment.divisions = static_cast<int32_t>(d);
    return alignment;
}

LeagueAlignment AlignLeague(const std::string& league, const std::vector<std::string>& clubs) {
    if (LeagueOf(league).Is(LeagueKind::Top, false) && HoldsExactlyTheTable(clubs)) {
        LeagueAlignment alignment;
        alignment.conferences = 2;
        alignment.divisions = 4;
        for (const AlignedClub& row : AuthoredTopLeague())
            alignment.teams.push_back({row.club, row.conference, row.division});
        return alignment;
    }
    return DeriveAlignmentWith(clubs, DefaultDivisionCount(clubs.size()));
}

LeagueAlignment SeasonAlignmentFor(const std::string& league, const std::vector<std::string>& clubs,
                                   int divisions) {
    // Choosing the default count has to go through AlignLeague, the one path to the fixed table:
    // with its 34 clubs, 4 gives the table and 5 deals by id.
    if (divisions < 1 || divisions == DefaultDivisionCount(clubs.size())) return AlignLeague(league, clubs);
    return DeriveAlignmentWith(clubs, divisions);
}
