// World seeding of a new franchise: depth players, European goalies, default
// rights, initial contracts and the pay floor of top-owned minor leaguers.
#include "franchise/worldSeeding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

#include "franchise/affiliations.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/jerseyNumbers.h"
#include "franchise/leagueTiers.h"
#include "franchise/leagueWorld.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
bool IsFarmLeague(const std::string& league) { return StartsWith(league, "FARM_LEAGUE"); }

constexpr uint64_t kMintedKeyBit = 1ull << 63;
constexpr int32_t kEuroGoalieShift = -14;
constexpr int32_t kTopOwnedMinorFloor = 700;

// Where the first rights entry of each key stands in the franchise's list.
// Kept up to date by the one function here that appends.
class FirstRights {
public:
    explicit FirstRights(Franchise& franchise) : franchise_(franchise) {
        at_.reserve(franchise.draftRights.size() * 2 + 1024);
        for (size_t i = 0; i < franchise.draftRights.size(); ++i) at_.emplace(franchise.draftRights[i].playerKey, i);
    }
    DraftRight* Find(uint64_t key) {
        const auto it = at_.find(key);
        return it == at_.end() ? nullptr : &franchise_.draftRights[it->second];
    }
    void Append(const DraftRight& right) {
        at_.emplace(right.playerKey, franchise_.draftRights.size());
        franchise_.draftRights.push_back(right);
    }

private:
    Franchise& franchise_;
    std::unordered_map<uint64_t, size_t> at_;
};

// Club leagues asked many times over (a rights holder per player).
class LeagueCache {
public:
    const std::string& Of(const std::string& club) {
        auto it = leagues_.find(club);
        if (it == leagues_.end()) it = leagues_.emplace(club, LeagueForTeam(club)).first;
        return it->second;
    }

private:
    std::unordered_map<std::string, std::string> leagues_;
};

// Walks the six lists in squad order: skaters main, scratched, farm, then
// goalies main, scratched, farm.
template <class SkaterFn, class GoalieFn>
void ForEachPlayer(FranchiseRoster& roster, SkaterFn skater, GoalieFn goalie) {
    for (Squad squad : kSquadOrder) {
        for (FranchisePlayer& p : SkatersOf(roster, squad)) skater(p);
    }
    for (Squad squad : kSquadOrder) {
        for (FranchiseGoalie& g : GoaliesOf(roster, squad)) goalie(g);
    }
}

// The contract rule with the drafted flag already known.
bool ApplyContractRule(Franchise& franchise, Contract& contract, PlayerPreference& preference, uint64_t key, int age,
                       int overall, const std::string& league, bool drafted, int32_t scale, int32_t firstSeason) {
    const ArrivalResult result =
        MakeArrivalContract(contract, preference, key, age, overall, league, drafted, scale, firstSeason);
    if (result == ArrivalResult::Professional) contract.id = TakeContractId(franchise);
    return result != ArrivalResult::Unchanged;
}

void AddDepthSkaters(const std::string& club, FranchiseRoster& roster) {
    if (club.empty() || !roster.scratchedSkaters.empty()) return;
    std::array<bool, 100> taken{};
    auto mark = [&](int n) {
        if (n >= 0 && n < static_cast<int>(taken.size())) taken[static_cast<size_t>(n)] = true;
    };
    for (const FranchisePlayer& p : roster.mainSkaters) mark(p.player.jersey);
    for (const FranchiseGoalie& g : roster.mainGoalies) mark(g.player.jersey);

    const std::string league = LeagueForTeam(club);
    const TeamRosterTemplate tmpl = TeamTemplate(club);
    const bool canadianCollege = IsCanadianCollege(club);
    constexpr LineupRole kRoles[3] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::LeftDefence};
    constexpr int kDepth[3] = {3, 3, 2};
    for (int i = 0; i < 3; ++i) {
        Player player = GenerateSkaterAtSlot(club, tmpl, league, canadianCollege, kRoles[i], kDepth[i], 100 + i,
                                             nullptr);
        uint64_t n = (7ull * static_cast<uint64_t>(i) + player.key) % 96 + 2;
        for (int step = 0; step < 100 && taken[n]; ++step) n = (n - 1) % 96 + 2;
        taken[n] = true;
        player.jersey = static_cast<int32_t>(n);

        FranchisePlayer depth;
        depth.player = std::move(player);
        depth.seasons = depth.player.experienceYears;
        depth.contract = Contract{};  // an empty standard deal
        depth.preference = 0;
        roster.scratchedSkaters.push_back(std::move(depth));
    }
}

std::set<std::string> NamesInUse(const Franchise& franchise) {
    std::set<std::string> names;
    auto add = [&](const std::string& name) {
        if (!name.empty()) names.insert(name);
    };
    auto addRoster = [&](const FranchiseRoster& roster) {
        for (Squad squad : kSquadOrder) {
            for (const FranchisePlayer& p : SkatersOf(roster, squad)) add(p.player.name);
            for (const FranchiseGoalie& g : GoaliesOf(roster, squad)) add(g.player.name);
        }
    };
    addRoster(franchise.roster);
    for (const auto& [club, roster] : franchise.clubRosters) addRoster(roster);
    const FranchiseRoster& pool = franchise.freeAgentPool;
    for (const auto* list : {&pool.mainSkaters, &pool.scratchedSkaters}) {
        for (const FranchisePlayer& p : *list) add(p.player.name);
    }
    for (const auto* list : {&pool.mainGoalies, &pool.scratchedGoalies}) {
        for (const FranchiseGoalie& g : *list) add(g.player.name);
    }
    return names;
}

void AddEuroGoalies(Franchise& franchise) {
    std::set<std::string> usedNames = NamesInUse(franchise);
    int generated = 0;
    for (auto& [club, roster] : franchise.clubRosters) {
        const std::string league = LeagueForTeam(club);
        if (league != "EURO") continue;
        if (roster.mainGoalies.size() != 1 && roster.mainGoalies.size() != 2) continue;
        Goalie goalie = GenerateGoalieAtSlot(club, TeamTemplate(club), league, IsCanadianCollege(club), 1,
                                             105 + generated % 8, &usedNames);
        ++generated;
        for (int j = 0; j < GoalieRatings::kCount; ++j) {
            goalie.ratings[j] = std::clamp(goalie.ratings[j] + kEuroGoalieShift, 1, 99);
        }
        franchise.mintCounter += 1;
        goalie.key = franchise.mintCounter | kMintedKeyBit;
        goalie.jersey = AssignFreeNumber(roster, goalie.jersey);

        FranchiseGoalie entry;
        entry.player = std::move(goalie);
        entry.seasons = entry.player.experienceYears;
        entry.contract = Contract{};
        roster.mainGoalies.push_back(std::move(entry));
    }
}

// Every parent club of each tier-1 farm club, in ParentBefore order.
std::unordered_map<std::string, std::vector<std::string>> ParentsByTier1(const AffiliationMap& affiliations) {
    std::unordered_map<std::string, std::vector<std::string>> parents;
    for (const auto& [parent, tier1] : affiliations.tier1) parents[tier1].push_back(parent);
    for (auto& [club, list] : parents) std::sort(list.begin(), list.end(), ParentBefore);
    return parents;
}

void SeedClubRights(FirstRights& rights, const std::vector<std::string>* parents, const std::string& club,
                    FranchiseRoster& roster, int32_t year) {
    auto seed = [&](uint64_t key, int age, bool goalie) {
        std::string holder = club;
        // A shared tier-1 club sends its young goalies to the second parent,
        // as the later claim of unowned professionals does, so a goalie's
        // rights land where that claim would put them.
        if (parents != nullptr && !parents->empty() && age <= (goalie ? 30 : 25)) {
            holder = goalie && parents->size() >= 2 ? (*parents)[1] : parents->front();
        }
        const int32_t mark = holder != club ? year : 0;
        if (DraftRight* right = rights.Find(key)) {
            if (!right->holder.empty()) return;
            right->holder = holder;
            right->draftYear = mark;
            right->pickNumber = 0;
            right->round = 0;
            return;
        }
        rights.Append(DraftRight{key, holder, mark, 0, 0});
    };
    for (const FranchisePlayer& p : roster.mainSkaters) seed(p.player.key, p.player.age, false);
    for (const FranchisePlayer& p : roster.scratchedSkaters) seed(p.player.key, p.player.age, false);
    for (const FranchiseGoalie& g : roster.mainGoalies) seed(g.player.key, g.player.age, true);
    for (const FranchiseGoalie& g : roster.scratchedGoalies) seed(g.player.key, g.player.age, true);
}

}  // namespace

void SeedScratchedSkaters(Franchise& franchise) {
    for (auto& [club, roster] : franchise.clubRosters) AddDepthSkaters(club, roster);
    AddDepthSkaters(franchise.playerTeam, franchise.roster);
    AddEuroGoalies(franchise);
}

void SeedDefaultRights(Franchise& franchise, const AffiliationMap& affiliations, int32_t year) {
    FirstRights rights(franchise);
    const auto parents = ParentsByTier1(affiliations);
    auto seedClub = [&](const std::string& club, FranchiseRoster& roster) {
        if (club.empty()) return;
        const std::string league = LeagueForTeam(club);
        if (!LeagueIsTop(league) && !IsFarmLeague(league)) return;
        const std::vector<std::string>* clubParents = nullptr;
        if (league == "FARM_LEAGUE_TIER_1") {
            const auto it = parents.find(club);
            if (it != parents.end()) clubParents = &it->second;
        }
        SeedClubRights(rights, clubParents, club, roster, year);
    };
    for (auto& [club, roster] : franchise.clubRosters) seedClub(club, roster);
    seedClub(franchise.playerTeam, franchise.roster);
}

bool AssignArrivalContract(Franchise& franchise, Contract& contract, PlayerPreference& preference, uint64_t playerKey,
                           int age, int overall, const std::string& league, int32_t scale, int32_t firstSeason) {
    bool drafted = false;
    if (LeagueIsTop(league)) {
        for (const DraftRight& right : franchise.draftRights) {
            if (right.playerKey != playerKey) continue;
            drafted = right.draftYear > 0;
            break;
        }
    }
    return ApplyContractRule(franchise, contract, preference, playerKey, age, overall, league, drafted, scale,
                             firstSeason);
}

void SeedInitialContracts(Franchise& franchise) {
    FirstRights rights(franchise);
    LeagueCache leagues;
    const int32_t season = franchise.startYear;

    auto seedClub = [&](const std::string& clubLeague, FranchiseRoster& roster) {
        const int32_t clubScale = LeagueFinancesFor(franchise, clubLeague).salaryScale;
        const bool farm = IsFarmLeague(clubLeague);
        auto terms = [&](uint64_t key, const std::string*& league, int32_t& scale, bool& drafted) {
            league = &clubLeague;
            scale = clubScale;
            const DraftRight* right = rights.Find(key);
            if (farm && right != nullptr && !right->holder.empty()) {
                const std::string& holderLeague = leagues.Of(right->holder);
                if (LeagueIsTop(holderLeague)) {
                    league = &holderLeague;
                    scale = LeagueFinancesFor(franchise, holderLeague).salaryScale;
                }
            }
            drafted = LeagueIsTop(*league) && right != nullptr && right->draftYear > 0;
        };
        ForEachPlayer(
            roster,
            [&](FranchisePlayer& p) {
                const std::string* league = nullptr;
                int32_t scale = 0;
                bool drafted = false;
                terms(p.player.key, league, scale, drafted);
                ApplyContractRule(franchise, p.contract, p.preference, p.player.key, p.player.age,
                                  SkaterOverall(p.player.ratings), *league, drafted, scale, season);
            },
            [&](FranchiseGoalie& g) {
                const std::string* league = nullptr;
                int32_t scale = 0;
                bool drafted = false;
                terms(g.player.key, league, scale, drafted);
                ApplyContractRule(franchise, g.contract, g.preference, g.player.key, g.player.age,
                                  GoalieOverall(g.player.ratings), *league, drafted, scale, season);
            });
    };

    const std::string userLeague = franchise.league;
    seedClub(userLeague, franchise.roster);
    for (auto& [club, roster] : franchise.clubRosters) seedClub(leagues.Of(club), roster);
    LeagueFinancesFor(franchise, franchise.league);
    FloorTopOwnedMinors(franchise);
}

void FloorTopOwnedMinors(Franchise& franchise) {
    FirstRights rights(franchise);
    LeagueCache leagues;
    auto floorClub = [&](const std::string& club, FranchiseRoster& roster) {
        if (club.empty() || !IsFarmLeague(leagues.Of(club))) return;
        auto raise = [&](uint64_t key, Contract& contract) {
            if (contract.years <= 0) return;
            const DraftRight* right = rights.Find(key);
            if (right == nullptr || right->holder.empty() || !LeagueIsTop(leagues.Of(right->holder))) return;
            int32_t& pay = contract.twoWay ? contract.minorSalary : contract.salary;
            pay = std::max(pay, kTopOwnedMinorFloor);
        };
        ForEachPlayer(
            roster, [&](FranchisePlayer& p) { raise(p.player.key, p.contract); },
            [&](FranchiseGoalie& g) { raise(g.player.key, g.contract); });
    };
    floorClub(franchise.playerTeam, franchise.roster);
    for (auto& [club, roster] : franchise.clubRosters) floorClub(club, roster);
}
