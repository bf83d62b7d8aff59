// The franchise being played and everything that plays it, as one value: the
// franchise, the run that carries its season from day to day, its save slot
// and file, and whether it changed since it was written. The screen that
// reads or makes a franchise opens its session and hands it on; the screen
// holding it is its one owner (the screens it opens work on it by
// reference). The day and year steps take the session whole, so that a step
// marks it changed and the next save writes it.
#pragma once

#include <memory>
#include <string>

#include "franchise/franchise.h"
#include "franchise/seasonRunner.h"

struct FranchiseYearEnd;
struct RuleSettings;

struct FranchiseSession {
    Franchise franchise;
    SeasonRun run;         // clubs, organisations, rules and the day-to-day state of the season
    int slot = 0;          // the save slot; 0 or less: the single save of older versions
    std::string savePath;  // where SaveSession writes
    bool dirty = false;    // changed since it was last written
};

// The rules of the game settings, as a run plays with them.
SeasonRunRules SessionRules(const RuleSettings& settings);

// The run a session of the game plays with: the game's clubs (LoadTeams),
// its organisations (LoadAffiliations) and the settings' rules; nothing played.
SeasonRun SessionRun(const RuleSettings& settings);

// A session over a franchise read or made elsewhere, in the franchise's own
// slot and save path, played with `run` from the season's last completed day
// on (the days before it count as advanced); not dirty. Sessions move from screen
// to screen as this one pointer, so the franchise keeps its address.
std::unique_ptr<FranchiseSession> OpenSession(Franchise franchise, SeasonRun run);

// The franchise of a slot's save (its current or older location) in a new
// session played with `run`. Null, with one log line, when the slot holds no
// save or its save does not read.
std::unique_ptr<FranchiseSession> LoadSession(int slot, SeasonRun run);

// Writes the franchise to the session's save path (temporary file, then
// rename). True clears the dirty flag; false keeps it, with one log line, and
// the file that was there stays as it was.
bool SaveSession(FranchiseSession& session);

// PlaySeasonDay and AdvanceFranchiseYearHeadless on the session's franchise
// and run. A day played, or a year ended, makes the session dirty.
int PlaySeasonDay(FranchiseSession& session);
FranchiseYearEnd AdvanceFranchiseYearHeadless(FranchiseSession& session);
