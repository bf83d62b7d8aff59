// The other leagues of a franchise world brought to the user's date: every
// game dated on or before it decided by quick simulation, each league's
// playoffs started once its regular season is over and played to the end in
// the same call, and loans into a league ended when its playoffs are. Every
// seed comes from the franchise's season seed, the game and the two clubs, so
// every peer that advances to the same date holds the same world.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "franchise/salaryCap.h"
#include "franchise/season/seasonCalendar.h"
#include "franchise/season/simLines.h"
#include "franchise/seasonStats.h"
#include "franchise/standings.h"
#include "league/roster.h"

struct Franchise;
struct FranchiseRoster;

// Where a playoff game stands in its bracket: the round, the series' place in
// the round and the games the series has already had.
struct PlayoffGamePlace {
    int32_t round = 0;
    int32_t series = 0;
    int32_t played = 0;
};

// Decides one game of `league`; `playoff` is null for a regular-season game.
using WorldGameStep =
    std::function<GameResult(const ScheduledGame& game, const PlayoffGamePlace* playoff, const std::string& league)>;

// A club's match roster for clubs the franchise holds no roster of.
using WorldRosterProvider = std::function<Roster(const std::string& club, bool home)>;

struct WorldAdvanceOptions;

// Match rosters of world clubs built from their franchise rosters, each kept
// with the healthy main-squad players it was built from: a club whose
// healthy main squad is the same as at its last game is not built again,
// and any change (an injury, a move, a signing) builds it afresh, so a
// cached roster is always the one a build would give.
// Beside each roster it keeps where the roster's players found their lines
// in the league's table, and it holds the room the games' lines are dealt
// into, so a season of world games allocates little beyond its new lines.
class WorldRosterCache {
public:
    struct Kept {
        const Roster& roster;   // WorldGameRosterFor's, valid until the next call for the same side
        StatLineHints& hints;   // the roster's stat-line hints
    };

    // The match roster of `club` on one side; `roster` is the club's
    // franchise roster (RosterForClub's), null for a club outside the world.
    Kept Keep(const Franchise& franchise, const FranchiseRoster* roster, const std::string& club, bool home,
              const WorldAdvanceOptions& options);
    SimLinesScratch& Lines() { return lines_; }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::vector<Player> skaters;
        std::vector<Goalie> goalies;
        Roster roster;
        StatLineHints hints;
    };
    // By club, then home (0) or away (1).
    std::map<std::string, std::array<Entry, 2>, std::less<>> entries_;
    Entry provided_[2];  // clubs outside the world, by side
    SimLinesScratch lines_;
};

// What the caller (the season hub, a peer's event reducer, the season runner)
// hands the world advance.
struct WorldAdvanceOptions {
    uint32_t seed = 0;             // the franchise season's seed
    bool fighting = true;          // fights in the stat lines (never in women's or lower college leagues)
    WorldRosterProvider rosters;   // may be empty
    int32_t injuryRate = 0;        // of 10,000 per eligible player and game; 0 or less: none
    int32_t lastCompletedDay = -1; // the user's last completed day: the day injuries are stamped with
    CapSwitch capSwitch = CapSwitch::On;
    int64_t* gamesDecided = nullptr;  // raised once per regular-season game when given
    WorldRosterCache* rosterCache = nullptr;  // the caller's, kept from call to call; none: built every game
};

// Plays every other league up to `date` with `step`; returns the games
// decided (regular season and playoffs). A refused result or a tied playoff
// game stops that league for this call.
int AdvanceWorldToDate(Franchise& franchise, const CalendarDate& date, const WorldGameStep& step);

// The same with the quick-simulation step: regular-season games get stat
// lines in the league's world table, credits and injury rolls; playoff games
// only a score.
int AdvanceWorldPure(Franchise& franchise, const CalendarDate& date, const WorldAdvanceOptions& options);

// The seed of one world game. A playoff game mixes in its place, so the games
// of one series at one rink differ.
uint32_t WorldGameSeed(uint32_t seasonSeed, const ScheduledGame& game, const PlayoffGamePlace* playoff);

// The match roster of a club: built from the franchise's roster (home from 1,
// away from 1000), else the provider's, else an empty roster.
Roster WorldGameRosterFor(const Franchise& franchise, const std::string& club, bool home,
                          const WorldRosterProvider& provider);
