// The rosters of each league's world clubs, found once for a run.
#include "franchise/leagueRosters.h"

#include "franchise/franchise.h"

// Answers from found_ when the league was asked before. Otherwise it looks each listed club id up
// in the world's roster map once and keeps pointers to those found.
const std::vector<LeagueRosters::Club>& LeagueRosters::Of(const std::string& league) {
    const auto known = found_.find(league);
    if (known != found_.end()) return known->second;
    // Made before either look-up, so a league without a list is remembered as empty.
    std::vector<Club>& clubs = found_[league];
    const auto ids = clubsByLeague_.find(league);
    if (ids == clubsByLeague_.end()) return clubs;
    clubs.reserve(ids->second.size());
    for (const std::string& id : ids->second)
        if (const auto at = franchise_.clubRosters.find(id); at != franchise_.clubRosters.end())
            clubs.push_back({&at->first, &at->second});
    return clubs;
}
