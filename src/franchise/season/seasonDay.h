// The fixtures of the user's league decided by quick simulation, without a
// screen: the fixture's seed, the match rosters of any club, the stat lines
// folded into the league's table (and kept for the history archive when
// asked) and credited to the clubs' players, and the other leagues' seasons
// of the world created when missing. The season hub's day loop and the
// headless season runner share these steps, for a franchise's season and for
// a single season without a franchise alike.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "franchise/season/archivedGame.h"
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
    // The last day the franchise world was advanced over; the next advance
    // begins the day after. Start it at the season's last completed day.
    int32_t lastAdvancedDay = -1;
    // A single season looks its club's farm club up once, whatever the cache does.
    bool farmLookedUp = false;
    // When set, every decided game's lines also go to `archive`, for the
    // caller to write in one go.
    bool keepArchiveLines = false;
    std::vector<ArchivedGame> archive;
};

// The game's lines alone, as the archive stores them.
ArchivedGame ArchivedGameOf(const GameStats& stats, const GameResult& result, int32_t index, GamePhase phase,
                            const Roster& homeRoster, const Roster& awayRoster);

// Whether a league's stat lines may hold fights with the setting on: never
// in the women's or the lower college leagues.
bool FightsAllowedIn(const std::string& league, bool fighting);

// The seed of the fixture at index `index` of a season seeded `seasonSeed`.
uint32_t FixtureSeed(uint32_t seasonSeed, int32_t index);

// Fills the user's roster when it holds no skater at all (a franchise begun
// without one): the club's roster from the league database, which generates
// the club's players and stores them there the first time the club is loaded,
// with initial contracts. A roster with players is left as it is.
void SeedEmptyUserRoster(Franchise& franchise);

// Fills a single season's squad block of the user's club where it lacks
// players: the authored roster into empty main skaters (and empty main
// goalies), the six generated spares into empty scratched lists, and, once
// per state, the club's farm club's roster into the farm lists unless they
// were loaded already. Nothing changes for a block that has them all.
void SeedSingleSeasonRoster(Season& season, SeasonDayState& state);

// The cached match roster of a club and side; built on first use from the
// user's roster and lines (the franchise's, or a single season's squad
// block), a world roster, or, for a club outside the world, the league
// database (whose first load of a club stores its generated players). Seed
// an empty user roster first: this never changes the franchise or season.
// `franchise` is null for a single season; else `season` is its season.
const Roster& RosterFor(const Season& season, const Franchise* franchise, SeasonDayState& state,
                        const std::string& club, bool home);
const Roster& RosterFor(const Franchise& franchise, SeasonDayState& state, const std::string& club, bool home);

// Decides the fixture at the season's next game index by quick simulation:
// its lines go into the state's table and, with a franchise, the game is
// credited to both clubs' players. The caller records the result with
// Season::Advance. A single season rates clubs by their templates.
GameResult DecideFixture(Season& season, Franchise* franchise, SeasonDayState& state, const ScheduledGame& fixture,
                         bool fighting);
GameResult DecideFixture(Franchise& franchise, SeasonDayState& state, const ScheduledGame& fixture, bool fighting);

// Decides and records every fixture of the day of the next fixture; returns
// the games decided (0 once the schedule is played).
int DecideNextDay(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting);
int DecideNextDay(Franchise& franchise, SeasonDayState& state, bool fighting);

// Decides and records fixture after fixture until the next one is the user
// club's or the schedule is played; returns the games decided.
int DecideUntilUserFixture(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting);

// A user's game left unplayed does not hold up the rest of its day: his
// fixture at the next game index moves behind the other fixtures of that
// day, and those are decided and recorded, each from the seed of the place
// it had, so every one ends as it would have with his game played. The
// user's fixture is then the next one again. Returns the games decided (0
// when his was already the day's last, or the next fixture is not his).
int DecideDayAroundUserFixture(Season& season, Franchise* franchise, SeasonDayState& state, bool fighting);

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
