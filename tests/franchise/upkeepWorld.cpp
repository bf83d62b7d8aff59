// The generated men's world and the day's roster upkeep the franchise tests
// and benchmarks run on it, built here once.
#include "upkeepWorld.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/randomSeam.h"
#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/development/loans.h"
#include "franchise/development/rosterNormalisation.h"
#include "franchise/franchise.h"
#include "franchise/franchiseLeagueRules.h"
#include "franchise/leagueWorld.h"
#include "franchise/market/cpuSignings.h"
#include "franchise/market/cpuTrades.h"
#include "franchise/market/crowdedClubs.h"
#include "franchise/market/waivers.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"
#include "franchise/season/dayAdvance.h"
#include "franchise/season/injuries.h"
#include "franchise/season/rosterSnapshots.h"
#include "franchise/season/seasonStart.h"
#include "league/defaultTeams.h"
#include "league/rosterGenerator.h"

namespace upkeep {

// The function-local static is parsed on the first call and lives until the program ends, so the
// reference stays valid for its holders and later calls skip the parse.
const AffiliationMap& Affiliations() {
    static const AffiliationMap map = ParseAffiliations(DefaultAffiliationsText());
    return map;
}

// Members are built in declaration order, so the world is generated before the constructor body
// installs the clock seed source and starts the run.
PlayedRun::PlayedRun(int32_t gameDays, uint32_t seed) : stream(seed), franchise(MensWorld()) {
    // The lambda keeps this object's address and steps `stream` on each call, wrapping in 32 bits.
    // The object must therefore stay where it is, which the deleted copy operations ensure.
    norvik::SetClockSeedSource([this] { return stream = stream * 1664525u + 1013904223u; });
    run = StartSeasonRun(franchise, DefaultTeams(), Affiliations(), seed, SeasonRunRules{});
    PlayRegularSeason(franchise, run, gameDays);
}

// Puts an empty source in place of the lambda, which would otherwise outlive the object it points
// to.
PlayedRun::~PlayedRun() { norvik::SetClockSeedSource({}); }

namespace {

// The league, user's club, start year and user's roster are filled in before the world is built
// around them. All rosters come from the same generator call with only the club id changing.
Franchise GeneratedWorld(const std::string& league, const std::string& club) {
    Franchise f;
    f.league = league;
    f.playerTeam = club;
    f.startYear = 2031;
    f.roster = FromGameRoster(GenerateRoster(club, TeamTemplate(club), 1, nullptr));
    const ClubRosterLoader load = [](const std::string& id) {
        return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
    };
    BuildLeagueWorldFrom(f, DefaultTeams(), load, Affiliations(), {});
    return f;
}

}  // namespace

Franchise MensWorld() { return GeneratedWorld("TOP_LEAGUE", "anaheim"); }

Franchise WomensWorld() { return GeneratedWorld("WOMEN_TOP_LEAGUE", "wtl_boston"); }

Franchise PlayedMensWorld(int32_t gameDays) {
    Franchise f = MensWorld();
    NormalizeAllRosters(f, Affiliations(), 0, nullptr, CapSwitch::On);
    std::vector<std::string> clubs = ClubsByLeagueIn(f)["TOP_LEAGUE"];
    // The user's club is added by hand, and the sort then makes the order given to StartSeason
    // independent of where it was appended.
    clubs.push_back(f.playerTeam);
    std::sort(clubs.begin(), clubs.end());
    f.season = StartSeason("TOP_LEAGUE", f.playerTeam, clubs, 82, 0xBE7Cu, f.startYear, 0);
    // The test is strict: with `gameDays` at 5, games of day 4 are played and those of day 5 are
    // not. `game` refers into the schedule, so Advance must leave that vector in place.
    for (const ScheduledGame& game : f.season.schedule)
        if (game.day < gameDays) f.season.Advance({game.home, game.away, 3, 2, false, 3});
    return f;
}

void ChurnOffSeason(Franchise& f) {
    // One counter runs through the skaters and goalies of all clubs, so the pattern does not
    // restart with each roster.
    int n = 0;
    ForEachRoster(f, [&](const std::string&, FranchiseRoster& r) {
        for (auto* list : {&r.mainSkaters, &r.scratchedSkaters}) {
            std::vector<FranchisePlayer> kept;
            for (FranchisePlayer& p : *list) {
                if (++n % 4 == 0) continue;
                // Only players who were kept get here: counts 10 and 30 are hurt, while 20 and 40
                // are multiples of four and already gone.
                if (n % 10 == 0) p.injury.daysLeft = 12;
                kept.push_back(std::move(p));
            }
            *list = std::move(kept);
        }
        std::vector<FranchiseGoalie> goalies;
        for (FranchiseGoalie& g : r.mainGoalies)
            if (++n % 3 != 0) goalies.push_back(std::move(g));
        r.mainGoalies = std::move(goalies);
    });
}

void RunUpkeepDay(Franchise& f, uint32_t seed, int32_t d, int32_t injuryRate) {
    const AffiliationMap& map = Affiliations();
    const int32_t year = SeasonYear(f);
    uint32_t state = SaltedDaySeed(seed, d, 0x494A);
    // The names are gathered first, so the roster walk has ended before the rolls receive both a
    // roster and the whole franchise.
    std::vector<std::string> clubs;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster&) { clubs.push_back(club); });
    for (const std::string& club : clubs) {
        // The state steps before the lookup, so a club whose roster is not found still uses up its
        // draw.
        state = state * 1664525u + 1013904223u;
        if (FranchiseRoster* r = RosterForClub(f, club)) RollClubInjuries(*r, state, injuryRate, f, d, false, CapSwitch::On);
    }
    // The snapshots follow the injury rolls, so the comparisons below start from a world that
    // already has the day's new injuries.
    const RosterSnapshot before = TakeRosterSnapshot(f);
    // An index is kept because appending to the log can invalidate iterators: with 40 entries here
    // and 43 later, the last three are today's.
    const size_t logged = f.transactions.size();
    const InjurySnapshot hurtBefore = TakeInjurySnapshot(f);
    if (LoanOverCapContractsToEurope(f, year, d, true, CapSwitch::On) > 0)
        NormalizeAllRosters(f, map, d, nullptr, CapSwitch::On);
    HealFranchise(f, 1, year, d);
    std::set<std::string> names = WorldPlayerNames(f);
    NormalizeAllRosters(f, map, d, &names, CapSwitch::On);
    SignCpuFreeAgents(f, map, year, d, CapSwitch::On);
    ProcessWaivers(f, map, year, d, {});
    const RosterSnapshot after = TakeRosterSnapshot(f);
    const InjurySnapshot hurtAfter = TakeInjurySnapshot(f);
    const std::vector<Transaction> today(f.transactions.begin() + static_cast<std::ptrdiff_t>(logged), f.transactions.end());
    // The comparison gets the entries already logged today, and the trades run after it, so their
    // moves are not part of `after`.
    for (Transaction& t : DiffUnrecorded(before, after, today, f, year, d)) f.transactions.push_back(std::move(t));
    for (InjuryEvent& e : DiffInjured(hurtBefore, hurtAfter, f, year, d)) f.injuryEvents.push_back(std::move(e));
    const uint32_t deals = SaltedDaySeed(seed, d, 0x7ADE);
    RunCpuTrades(f, map, deals, d, year, false, 0, CapSwitch::On);
    RunRosterCrowdTrades(f, map, deals, d, year, false, CapSwitch::On);
    GenerateLoanRequest(f, deals, d);
}

}  // namespace upkeep
