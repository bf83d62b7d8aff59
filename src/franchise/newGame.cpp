// New seasons, franchises and online leagues from the chosen club.
#include "franchise/newGame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/paths.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/leagueWorld.h"
#include "franchise/save/saveSlots.h"
#include "franchise/save/seasonFile.h"
#include "franchise/season/seasonStart.h"
#include "franchise/worldSeeding.h"
#include "league/leagueLog.h"
#include "league/leagueRules.h"
#include "league/rosterLoader.h"

namespace {

// The run id for a new game and whether the archive failed to give one. An
// archive that does not open is no failure: the game is simply not archived.
int32_t OpenRun(const RunOpener& openRun, const std::string& mode, const std::string& league,
                const std::string& club, int32_t year, CreationReport& report) {
    // Calling an empty std::function throws, so a missing opener is handled first; 0 stands for a
    // game without a run.
    if (!openRun) return 0;
    const std::optional<int32_t> id = openRun(mode, league, club, year);
    if (!id) return 0;
    if (*id <= 0) {
        report.runFailed = true;
        return 0;
    }
    return *id;
}

// A single season and a franchise both start here, so the same choice, seed included, passes the
// same arguments to StartSeason either way.
Season StartChosenSeason(const NewGameChoice& c) {
    return StartSeason(c.league, c.club, c.clubs, LeagueSeasonGames(c.league), c.seed, c.startYear, c.divisions);
}

// The part a franchise and an online league share: steps up to the run.
void FillFranchise(const NewGameChoice& choice, const RunOpener& openRun, Franchise& franchise,
                   CreationReport& report) {
    // The whole object is reset, so nothing the caller's franchise held before survives. Callers
    // must set their own fields, such as the slot, after this call.
    franchise = Franchise{};
    franchise.league = choice.league;
    franchise.playerTeam = choice.club;
    franchise.startYear = choice.startYear;
    franchise.seasonIndex = 0;
    franchise.season = StartChosenSeason(choice);
    SeedFuturePicks(franchise, choice.startYear, kNewFranchisePickYears);
    // The roster has to be in place before the class years are seeded below, because
    // SeedCollegeClassYears walks its squads.
    franchise.roster = FromGameRoster(LoadRoster(choice.club, 1));
    SeedInitialContracts(franchise);
    if (IsCollegeLeague(franchise.league)) SeedCollegeClassYears(franchise);
    franchise.runId = OpenRun(openRun, "franchise", franchise.league, franchise.playerTeam, franchise.startYear, report);
    // The season carries the same run id as its franchise. Both are set before the callers save.
    franchise.season.runId = franchise.runId;
}

// Removes the slot's event log; when it cannot be removed it is emptied in
// place. False when a log with content may still be read.
bool ClearLeagueLog(int slot) {
    const std::string path = PrepareWritablePath(league::LeagueLogPath(slot));
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // Removing a file that does not exist sets no error, so a slot that never had a log counts as
    // cleared.
    if (!ec) return true;
    {
        // The inner scope closes the stream before the file is opened again to measure it.
        std::ofstream truncate(path, std::ios::binary | std::ios::trunc);
        if (!truncate.is_open()) return false;
    }
    std::ifstream read(path, std::ios::binary | std::ios::ate);
    if (!read.is_open()) return false;
    // Opened at its end, the stream's position is the file's size. A failed tellg gives -1, which
    // also counts as not cleared.
    return read.tellg() == std::streampos(0);
}

}  // namespace

CreationReport CreateNewSeason(const NewGameChoice& choice, const RunOpener& openRun, Season& season) {
    CreationReport report;
    season = StartChosenSeason(choice);
    // The run is described from the season just built, so this must follow StartChosenSeason.
    season.runId = OpenRun(openRun, "season", season.league, season.playerTeam, season.startYear, report);
    if (!SaveSeasonFile(season, kSeasonSavePath)) report.saveFailed = true;
    return report;
}

CreationReport CreateNewFranchise(const NewGameChoice& choice, int slot, const RunOpener& openRun,
                                  Franchise& franchise) {
    CreationReport report;
    FillFranchise(choice, openRun, franchise, report);
    franchise.slot = slot;
    if (!SaveFranchiseFile(franchise, slot)) report.saveFailed = true;
    return report;
}

CreationReport CreateOnlineLeague(const NewGameChoice& choice, const RunOpener& openRun, Franchise& franchise) {
    CreationReport report;
    FillFranchise(choice, openRun, franchise, report);
    franchise.slot = kOnlineLeagueSlot;
    // The world is built from the season's seed, so FillFranchise must have run; it comes before
    // the save, unlike in CreateNewFranchise.
    BuildLeagueWorld(franchise, franchise.season.seed);
    if (franchise.gmSeats.empty()) {
        franchise.gmSeats.push_back({0, "host", choice.club, false});
    } else {
        report.hostSeatRefused = true;
    }
    if (!SaveFranchiseFile(franchise, kOnlineLeagueSlot)) report.saveFailed = true;
    // The log is cleared whether or not the save succeeded, so one report can carry both failures.
    if (!ClearLeagueLog(kOnlineLeagueSlot)) report.logNotCleared = true;
    return report;
}

bool OnlineLeagueSaved() {
    std::ifstream log(ReadablePath(league::LeagueLogPath(kOnlineLeagueSlot)), std::ios::binary);
    // Opening is enough: an empty log counts too.
    if (log.is_open()) return true;
    return HasSavedFranchise(FranchiseSlotPath(kOnlineLeagueSlot));
}

int32_t CollegeClassYear(int32_t age, uint64_t key) {
    // Widened to 64 bits so that the subtractions cannot overflow for an extreme age.
    const int64_t a = age;
    const int64_t lowest = std::max<int64_t>(0, a - 21);
    const int64_t highest = std::min<int64_t>(3, a - 18);
    // Age 20 gives the band 0..2 and age 24 gives 3..3. Age 25 gives 4..3 and age 17 gives 0..-1,
    // both empty, which fall through to the last return.
    if (highest >= lowest) {
        // The unsigned product wraps and the shift keeps its top 24 bits, so a given age and key
        // always yield the same year. Key 1 gives 10368889; at age 20 the span is 3, the remainder
        // 1 and the year 1.
        const uint64_t mixed = (key * 0x9E3779B97F4A7C15ull) >> 40;
        const auto span = static_cast<uint64_t>(highest - lowest + 1);
        return static_cast<int32_t>(lowest + static_cast<int64_t>(mixed % span));
    }
    return a >= 18 ? 3 : 0;
}

void SeedCollegeClassYears(Franchise& franchise) {
    FranchiseRoster& r = franchise.roster;
    auto& years = franchise.collegeSeasons;
    // Skaters and goalies share one map by player key, and emplace never overwrites, so a key met
    // twice keeps its first year.
    for (const auto* squad : {&r.mainSkaters, &r.scratchedSkaters, &r.farmSkaters})
        for (const FranchisePlayer& p : *squad) years.emplace(p.player.key, CollegeClassYear(p.player.age, p.player.key));
    for (const auto* squad : {&r.mainGoalies, &r.scratchedGoalies, &r.farmGoalies})
        for (const FranchiseGoalie& g : *squad) years.emplace(g.player.key, CollegeClassYear(g.player.age, g.player.key));
}
