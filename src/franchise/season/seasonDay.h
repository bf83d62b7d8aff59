// The fixtures of the user's league decided by quick simulation, without a
// screen: the fixture's seed, the match rosters of any club, the stat lines
// folded into the league's table and credited to the clubs' players, and the
// other leagues' seasons of the world created when missing. The season hub's
// day loop and the headless season runner share these steps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "franchise/season/seasonCalendar.h"
#include "franchise/seasonStats.h"
#include "franchise/standings.h"
#include "league/roster.h"
#include "league/teamInfo.h"

struct Franchise;
struct Season;

// What deciding the user league's fixtures keeps between games.
struct SeasonDayState {
    SeasonStatTable seasonStats;  // the user's league, regular season
    // One match roster per club and side: home players are numbered from 1,
    // away players from 1000, so a club has one entry for each.
    std::map<std::pair<std::string, bool>, Roster> rosterCache;
    int32_t lastAdvancedDay = -1;  // the last day the franchise world was advanced over
};

// The seed of the fixture at index `index` of a season seeded `seasonSeed`.
uint32_t FixtureSeed(uint32_t seasonSeed, int32_t index);

// Fills the user's roster when it holds no skater at all (a franchise begun
// without one): the club's roster from the league database, which generates
// the club's players and stores them there the first time the club is loaded,
// with initial contracts. A roster with players is left as it is.
void SeedEmptyUserRoster(Franchise& franchise);

// The cached match roster of a club and side; built on first use from the
// user's roster and lines, a world roster, or, for a club outside the world,
// the league database (whose first load of a club stores its generated
// players). Seed an empty user roster first: this never changes the franchise.
const Roster& RosterFor(const Franchise& franchise, SeasonDayState& state, const std::string& club, bool home);

// Decides the fixture at the season's next game index by quick simulation:
// its lines go into the state's table and the game is credited to both
// clubs' players. The caller records the result with Season::Advance.
GameResult DecideFixture(Franchise& franchise, SeasonDayState& state, const ScheduledGame& fixture, bool fighting);

// Decides and records every fixture of the day of the next fixture; returns
// the games decided (0 once the schedule is played).
int DecideNextDay(Franchise& franchise, SeasonDayState& state, bool fighting);

// The user league's table copied where the roster rules read it (the
// franchise's world table of its own league).
void PublishLeagueMinutes(Franchise& franchise, const SeasonDayState& state);

// The seed the other leagues' seasons of the current year are built from.
uint32_t WorldSeasonSeed(uint32_t seasonSeed, int32_t seasonYear);

// Gives every other league of the user's gender in `clubs` (the club list)
// its season of the current year, where it has none yet; the rest-of-world
// and national leagues have none.
void EnsureWorldSeasons(Franchise& franchise, const std::vector<TeamInfo>& clubs);

// The calendar date the user's season has reached once `lastCompletedDay`
// is played (1 October of the start year before the first day).
CalendarDate WorldDateFor(const Season& season, int32_t lastCompletedDay);
