// A small online league for the league tests: six clubs of the top league
// with their world built as the team picker builds one, the host at the
// first club, and the helpers that settle its days through the reducer.
#pragma once

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/online/leagueEvent.h"

namespace onlineworld {

// Built once per test program (in the base of the first test that asks).
const Franchise& League();

// The next fixture's result as a committed event would carry it: the home
// club wins 3-1 on even schedule indices, the away club 2-1 on odd ones.
LeagueEvent NextResult(const Franchise& league);
// Every remaining fixture of the day recorded through the reducer.
void PlayDay(Franchise& league, int day);
LeagueEvent DayEvent(const Franchise& league, int day, int type = LeagueEvent::DayAdvanced);
LeagueEvent Seat(const std::string& name, uint64_t id, const std::string& club);

// A season of these clubs in the franchise's league: one day of fixtures
// c0-c1, c2-c3, ... (and the last club against c0 on a second day when the
// count is odd), all played and won by the earlier club of each pair.
void ReplaceWithPlayedSeason(Franchise& league, const std::vector<std::string>& clubs);

}  // namespace onlineworld
