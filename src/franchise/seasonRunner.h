// A franchise season played headless, day by day, the way the season hub's
// SIM DAY plays it: the user league's fixtures of a day by quick simulation,
// the franchise world advanced over the day, then the other leagues brought
// to the same date. No user choices are made and nothing is archived. Tests,
// benchmarks and the season-run tool drive it; every result follows from the
// franchise and the seeds given, never from a clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/development/rosterUpkeepMemo.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/market/waivers.h"
#include "franchise/salaryCap.h"
#include "franchise/season/seasonDay.h"
#include "franchise/season/worldAdvance.h"
#include "league/teamInfo.h"

struct Franchise;

// The game settings a run plays with.
struct SeasonRunRules {
    bool injuries = true;
    int32_t injuryFrequency = 100;  // the settings' injury level
    bool fighting = true;
    CapSwitch capSwitch = CapSwitch::On;
};

// The random-injury rate of the settings, per 10,000: (level x 35 + 50) / 100
// with injuries on, else 0.
int32_t SeasonInjuryRate(const SeasonRunRules& rules);

// Seconds spent in each of a day's stages, summed over the run.
struct SeasonRunSplit {
    double fixtures = 0.0;      // the user league's fixtures
    double dayAdvance = 0.0;    // the franchise world over the day
    double worldAdvance = 0.0;  // the other leagues to the date, and the letters
    double archive = 0.0;       // the games' lines written to the history archive (the season hub's)
    double save = 0.0;          // the save files written (the season hub's)
};

// What a run carries from day to day.
struct SeasonRun {
    SeasonRunRules rules;
    std::vector<TeamInfo> clubs;  // the club list the world's leagues are grouped from
    AffiliationMap affiliations;
    WorldRosterProvider rosters;  // for clubs the franchise holds no roster of; may be empty
    std::function<std::string(const std::string&)> clubLabel;  // how mail names clubs; empty: the id
    SeasonDayState day;
    WorldRosterCache worldRosters;  // the other leagues' match rosters, kept from day to day
    RosterUpkeepMemo upkeep;        // the day advance's settled clubs and name census, kept from day to day
    std::vector<WaiverIntent> waiverIntents;  // the user's claims, for the next advance that covers a day
    int32_t unreadMail = 0;  // of the franchise's letters and moves, those not yet read
    DeadlineDayResult deadline;  // of the last deadline day held
    bool deadlineHeld = false;   // a deadline day was held and its deals wait to be shown
    int32_t days = 0;   // game days played this season
    int64_t games = 0;  // games decided in the whole world this season
    std::function<double()> clock;  // seconds, for the split; empty: no timing
    SeasonRunSplit split;
};

// Starts the franchise's season of its league (clubs of the list in list
// order, the league's games per club and alignment, the season year) from
// `seed`, then the other leagues' seasons. Returns the run state.
SeasonRun StartSeasonRun(Franchise& franchise, std::vector<TeamInfo> clubs, AffiliationMap affiliations,
                         uint32_t seed, const SeasonRunRules& rules);

// Clears a run's per-season state (tables, caches, counters) for a season the
// caller has started itself, keeping its rules, clubs and hooks.
void ResetSeasonRun(SeasonRun& run);

// The franchise world advanced over the days completed since the last
// advance (the day after the run's last advanced day to the season's last
// completed day; nothing when none completed since), then the other leagues
// to the date reached. `playedHome` and `playedAway` name the clubs of a game
// the user played; empty after simulated days. The run's waiver intents go to
// the first day and are used up. Returns the other leagues' games decided.
int AdvanceWorld(Franchise& franchise, SeasonRun& run, const std::string& playedHome = {},
                 const std::string& playedAway = {});

// One game day: every fixture of the next day, then AdvanceWorld. Returns the
// games decided in the world that day, or -1 when the user's schedule is
// already played (nothing changes then).
int PlaySeasonDay(Franchise& franchise, SeasonRun& run);

// Plays day after day until the user's regular season is over, or `maxDays`
// days when that is 0 or more. Returns the days played.
int32_t PlayRegularSeason(Franchise& franchise, SeasonRun& run, int32_t maxDays = -1);
