// Making what the user starts from a chosen club: a new single season, a new
// franchise in a save slot, or a new online league hosted in slot 5. Each is
// built, given a run of the history archive and saved; what went wrong is
// reported back for the caller to log, and never stops the start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Franchise;
struct Season;

// What a creation is made from.
struct NewGameChoice {
    std::string league;              // the chosen club's league
    std::string club;                // the chosen club
    std::vector<std::string> clubs;  // every club of that league, in club-list order
    int divisions = 0;               // 0: the league's own alignment
    uint32_t seed = 0;
    int32_t startYear = 0;
};

// Opens a run of the history archive for (mode, league, club, start year):
// no value when the archive cannot be opened, else the id the archive gave
// (0 or less when it gave none).
using RunOpener = std::function<std::optional<int32_t>(const std::string& mode, const std::string& league,
                                                       const std::string& club, int32_t startYear)>;

struct CreationReport {
    bool runFailed = false;        // the archive opened but gave no run; the run id is 0
    bool saveFailed = false;       // the save file could not be written
    bool hostSeatRefused = false;  // the online league already had a seat
    bool logNotCleared = false;    // an old online league log is still there
};

inline constexpr int kNewFranchisePickYears = 4;

// The season of flow "new season": StartSeason with the choice, its run
// ("season"), written to kSeasonSavePath.
CreationReport CreateNewSeason(const NewGameChoice& choice, const RunOpener& openRun, Season& season);

// A new franchise in `slot`: the franchise is reset and filled (season,
// future picks, own roster, initial contracts, college class years, run
// "franchise"), then saved to the slot. Its world is left for the season
// hub to build.
CreationReport CreateNewFranchise(const NewGameChoice& choice, int slot, const RunOpener& openRun,
                                  Franchise& franchise);

// A new online league in slot 5: as a franchise, with its world built, the
// host's seat, the slot-5 save written and the slot's event log removed.
CreationReport CreateOnlineLeague(const NewGameChoice& choice, const RunOpener& openRun, Franchise& franchise);

// Whether slot 5 holds an online league worth asking about: its event log
// opens for reading or a franchise save is found there.
bool OnlineLeagueSaved();

// The college class year (0 freshman .. 3 senior) of a player of that age:
// the band max(0, age - 21) .. min(3, age - 18), picked inside it by the key
// (golden-ratio multiply, top bits); outside any band 3 from 18 up, else 0.
int32_t CollegeClassYear(int32_t age, uint64_t key);
// Gives every player of the franchise's own roster (skaters of the main,
// scratched and farm squads, then their goalies) a class year, keeping
// entries that exist. Only for college leagues.
void SeedCollegeClassYears(Franchise& franchise);
