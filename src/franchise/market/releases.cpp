// Crowd releases, release permission and mid-season departures.
#include "franchise/market/releases.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

// Only a hit writes `out`: the entry is moved out before its slot is erased, and a miss leaves
// both `list` and `out` untouched. ReleaseCrowdSurplus relies on that to try two lists in a row
// with the same variable.
template <class Entry>
bool TakeFrom(std::vector<Entry>& list, uint64_t key, Entry& out) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.player.key == key; });
    if (it == list.end()) return false;
    out = std::move(*it);
    list.erase(it);
    return true;
}


// Matches by club and name, not by key, and a line with zero games does not count as having
// played.
template <class Line>
bool PlayedForUser(const std::vector<Line>& lines, const std::string& club, const std::string& name) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
        return l.club == club && l.name == name && l.gamesPlayed > 0;
    });
}

}  // namespace

bool ReleaseCrowdSurplus(Franchise& f, const std::string& club, uint64_t key, int32_t year, int32_t day) {
    FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster || key == 0) return false;
    FranchisePlayer skater;
    // The `||` stops at the first hit, so the main list is touched only when the scratched one
    // lacks the key. By the time the release runs, the player is already off the roster.
    if (TakeFrom(roster->scratchedSkaters, key, skater) || TakeFrom(roster->mainSkaters, key, skater)) {
        ReleaseSkaterToFreeAgency(f, std::move(skater), year, club, day);
        return true;
    }
    FranchiseGoalie goalie;
    if (TakeFrom(roster->scratchedGoalies, key, goalie) || TakeFrom(roster->mainGoalies, key, goalie)) {
        ReleaseGoalieToFreeAgency(f, std::move(goalie), year, club, day);
        return true;
    }
    return false;
}

bool ClubMayReleasePlayer(const Franchise& f, const std::string& club, uint64_t key) {
    if (!LeagueIsProfessional(LeagueForTeam(club))) return true;
    const std::string holder = RightsHolder(f, key);
    return holder.empty() || holder == club;
}

void RecordMidSeasonDeparture(Franchise& f, uint64_t key, const std::string& name, const std::string& position,
                              int32_t value, AlumniReason reason, int32_t year) {
    // In these leagues the name is the only link to the season statistics, so an empty name or an
    // absent table ends the call with nothing filed. Other leagues skip the games test altogether.
    if (IsJuniorLeague(f.league) || IsCollegeLeague(f.league)) {
        if (name.empty()) return;
        const SeasonStatTable* stats = SeasonStatsForLeague(f, f.league);
        if (!stats) return;
        if (!PlayedForUser(stats->skaters, f.playerTeam, name) && !PlayedForUser(stats->goalies, f.playerTeam, name))
            return;
    }
    FileAlumnus(f, year, key, name, position, value, reason);
}
