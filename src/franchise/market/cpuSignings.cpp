// The computer clubs' daily market pass.
#include "franchise/market/cpuSignings.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/market/freeAgentPool.h"
#include "franchise/market/marketSalary.h"
#include "franchise/market/restrictedFreeAgents.h"
#include "franchise/market/signing.h"
#include "franchise/market/waiverProtection.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

// The tier of a farm league (1 is the highest); 0 for any other code.
int FarmTier(const LeagueRow& row) { return row.Farm() ? row.tier : 0; }

// A player listed with a club of another league may come up, never down:
// a farm club takes only players of a lower farm tier.
bool ListedClubAllows(const std::string& listedLeague, const LeagueRow& listedRow, const std::string& signingLeague,
                      const LeagueRow& signingRow) {
    if (listedLeague == signingLeague) return false;
    const int n = FarmTier(signingRow);
    if (n == 0) return true;
    const int m = FarmTier(listedRow);
    return m > 0 && n < m;
}

struct Pick {
    uint64_t key = 0;
    int overall = 0;
    bool defence = false;
    int32_t market = 0;
    bool held = false;
    bool listedAllows = true;
    bool listedFarm = false;  // listed with a farm club
};

struct Slot {
    int value = -1;  // overall of the last player keeping his place; -1 when the group is short
    bool goalie = false;
    bool defence = false;
};

// The n-th best of the overalls (1-based), or -1 when there are fewer.
int NthBest(std::vector<int> overalls, size_t n) {
    if (overalls.size() < n) return -1;
    std::sort(overalls.begin(), overalls.end(), std::greater<int>());
    return overalls[n - 1];
}

}  // namespace

int SignCpuFreeAgents(Franchise& f, const AffiliationMap& affiliations, int32_t year, int32_t day,
                      CapSwitch capSwitch) {
    if (f.clubRosters.empty()) return 0;
    const std::string league = f.league;
    // Only clubs of the user's league sign, and only in a professional one.
    if (!LeagueIsProfessional(league)) return 0;
    int gamesPlayed = 0;
    for (const StandingsRow& row : f.season.standings.rows) gamesPlayed = std::max(gamesPlayed, row.gamesPlayed);
    const int seasonGames = LeagueSeasonGames(league);
    const LeagueFinances finances = LeagueFinancesFor(f, league);

    // One index for the gather and every signing of the pass: a signing moves
    // only its own player (then dropped from the lists) and a send-down only
    // a top-club player, so what it says of the others stays true.
    const FreeAgentWorldIndex index = BuildFreeAgentWorldIndex(f);
    // The clubs' buried minor-league pay for the cap questions, walked when
    // first asked (most days no club finds anyone) and again after a move
    // that touches a farm club.
    std::optional<BuriedMinors> buried;
    auto buriedNow = [&]() -> const BuriedMinors& {
        if (!buried) buried.emplace(f);
        return *buried;
    };
    const LeagueRow& leagueRow = LeagueOf(league);
    const bool farmLeague = leagueRow.Farm();
    std::vector<Pick> skaters, goalies;
    // Read where they stand: the pass needs a few numbers of each, not copies.
    for (const FreeAgentCandidateRef& c : FreeAgentCandidateRefs(f, year, false, index)) {
        const bool isGoalie = c.goalie != nullptr;
        Pick p;
        p.key = isGoalie ? c.goalie->player.key : c.skater->player.key;
        p.overall = isGoalie ? GoalieOverallOf(*c.goalie) : SkaterOverallOf(*c.skater);
        p.defence = !isGoalie && IsDefenceman(*c.skater);
        p.market = MarketSalary(p.overall, finances.salaryScale);
        p.held = HeldToContract(isGoalie ? c.goalie->contract : c.skater->contract, p.market);
        p.listedFarm = false;
        if (!c.club->empty()) {
            const FreeAgentWorldIndex::Player* where = index.Find(p.key);
            const std::string& listed = where ? index.ClubLeague(where->whereabouts) : LeagueForTeam(*c.club);
            const LeagueRow& listedRow = where ? index.ClubLeagueRow(where->whereabouts) : LeagueOf(listed);
            p.listedAllows = ListedClubAllows(listed, listedRow, league, leagueRow);
            p.listedFarm = listedRow.Farm();
        }
        (isGoalie ? goalies : skaters).push_back(p);
    }
    auto order = [](const Pick& a, const Pick& b) {
        return a.overall != b.overall ? a.overall > b.overall : a.key < b.key;
    };
    std::sort(skaters.begin(), skaters.end(), order);
    std::sort(goalies.begin(), goalies.end(), order);

    // The world clubs of the league, by id (the index holds their leagues in that order).
    std::vector<std::string> clubs;
    for (const FreeAgentWorldIndex::Club& club : index.clubs)
        if (!club.id.empty() && club.id != f.playerTeam && club.league == league) clubs.push_back(club.id);

    int signed_ = 0;
    for (const std::string& club : clubs) {
        FranchiseRoster* roster = RosterForClub(f, club);
        if (!roster) continue;
        std::vector<int> fwd, def, gol;
        for (const auto* list : {&roster->mainSkaters, &roster->scratchedSkaters})
            for (const FranchisePlayer& p : *list)
                if (IsHealthy(p.injury)) (IsDefenceman(p) ? def : fwd).push_back(SkaterOverallOf(p));
        for (const auto* list : {&roster->mainGoalies, &roster->scratchedGoalies})
            for (const FranchiseGoalie& g : *list)
                if (IsHealthy(g.injury)) gol.push_back(GoalieOverallOf(g));
        // Listed goalie, defence, forwards: a stable sort keeps that order on equal values.
        Slot slots[3] = {{NthBest(gol, 2), true, false}, {NthBest(def, 6), false, true}, {NthBest(fwd, 12), false, false}};
        std::stable_sort(std::begin(slots), std::end(slots), [](const Slot& a, const Slot& b) { return a.value < b.value; });

        // Asked only once a candidate needs it: most clubs find nobody good enough.
        std::optional<int64_t> room;
        auto capRoom = [&] {
            if (!room) {
                room = CapRoomFor(f, club, capSwitch, buriedNow());
                if (*room != kUnlimitedCapRoom && *room < 0) room = 0;
            }
            return *room;
        };

        const Slot* slot = nullptr;
        std::vector<Pick>* list = nullptr;
        size_t chosen = 0;
        for (const Slot& s : slots) {
            std::vector<Pick>& from = s.goalie ? goalies : skaters;
            for (size_t i = 0; i < from.size(); ++i) {
                const Pick& c = from[i];
                if (!s.goalie && c.defence != s.defence) continue;
                // Sorted best first: once one is not good enough, none after him is.
                if (s.value != -1 && int64_t{c.overall} <= int64_t{s.value} + 2) break;
                if (c.held || !c.listedAllows) continue;
                if (finances.capEnabled && c.market > capRoom()) continue;
                if (!MayPassOverContestedRfa(f, c.key, club, year)) continue;
                slot = &s;
                list = &from;
                chosen = i;
                break;
            }
            if (slot) break;
        }
        if (!slot) continue;

        std::string farm;
        DemotableSkater down;
        if (OrganisationCount(*roster) >= OrgRosterCapFor(league)) {
            if (slot->value != -1) continue;
            farm = T1Affiliate(affiliations, club);
            if (!farm.empty()) down = LowestDemotableOnTeam(*roster, CpuProtectedKeys(f, *roster, club));
        }
        const Pick pick = (*list)[chosen];
        const SigningResult result = SignFreeAgentFromPool(f, pick.key, club, year, day, Squad::Scratched, false,
                                                           gamesPlayed, seasonGames, MarketLookups{&index, &buriedNow()});
        if (!result.success) continue;
        if (down.key != 0)
            TransferPlayer(f, down.key, club, down.onMain ? Squad::Main : Squad::Scratched, farm, Squad::Main,
                           TransactionType::SendDown, year, day);
        ++signed_;
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(chosen));
        if (farmLeague || pick.listedFarm || down.key != 0) buried.reset();
    }
    return signed_;
}
