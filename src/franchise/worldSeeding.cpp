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
#include "franchise/leagueWorld.h"
#include "franchise/rosterWalk.h"
#include "franchise/season/rosterSnapshots.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"

namespace {

bool IsFarmLeague(const std::string& league) { return LeagueOf(league).Farm(); }

// The top bit marks keys minted here, which keeps them apart from any key that has that bit clear.
constexpr uint64_t kMintedKeyBit = 1ull << 63;
constexpr int32_t kEuroGoalieShift = -14;
constexpr int32_t kTopOwnedMinorFloor = 700;

// Where the first rights entry of each key stands in the franchise's list.
// Kept up to date by the one function here that appends.
class FirstRights {
public:
    // emplace ignores a key that is already present, so with duplicate entries the earliest index
    // wins. The map stores indexes rather than pointers because the list may move in memory as it
    // grows.
    explicit FirstRights(Franchise& franchise) : franchise_(franchise) {
        at_.reserve(franchise.draftRights.size() * 2 + 1024);
        for (size_t i = 0; i < franchise.draftRights.size(); ++i) at_.emplace(franchise.draftRights[i].playerKey, i);
    }
    // Returns null for an unknown key. The pointer leads into the rights vector and is good only
    // until the next Append, which may reallocate it.
    DraftRight* Find(uint64_t key) {
        const auto it = at_.find(key);
        return it == at_.end() ? nullptr : &franchise_.draftRights[it->second];
    }
    void Append(const DraftRight& right) {
        // The index is taken before push_back, when size() is still the position the new entry
        // will get; the other way round it would point one past it.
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
    // Looks a club's league up once and answers from the map afterwards. The returned reference
    // stays valid while other clubs are added, since unordered_map does not move its elements on a
    // rehash; SeedInitialContracts keeps a pointer to it.
    const std::string& Of(const std::string& club) {
        auto it = leagues_.find(club);
        if (it == leagues_.end()) it = leagues_.emplace(club, LeagueForTeam(club)).first;
        return it->second;
    }

private:
    std::unordered_map<std::string, std::string> leagues_;
};

// A league's finances entry, added from the built-in rules when missing. A
// club the built-in table lacks has no league code; the save reader drops an
// entry without a code, so none is made for it.
void SeedEntry(Franchise& franchise, const std::string& league) {
    if (!league.empty()) SeedLeagueFinances(franchise, league);
}

// The salary scale of a league, its entry seeded on the way.
int32_t SeededScale(Franchise& franchise, const std::string& league) {
    // Seeding comes first because the look-up on the next line does not add a missing entry.
    SeedEntry(franchise, league);
    return LeagueFinancesFor(franchise, league).salaryScale;
}

// The contract rule with the drafted flag already known.
bool ApplyContractRule(Franchise& franchise, Contract& contract, PlayerPreference& preference, uint64_t key, int age,
                       int overall, const std::string& league, bool drafted, int32_t scale, int32_t firstSeason) {
    const ArrivalResult result =
        MakeArrivalContract(contract, preference, key, age, overall, league, drafted, scale, firstSeason);
    // Only a professional deal uses up a contract id; other new deals also return true but leave
    // the id sequence untouched.
    if (result == ArrivalResult::Professional) contract.id = TakeContractId(franchise);
    return result != ArrivalResult::Unchanged;
}

void AddDepthSkaters(const std::string& club, FranchiseRoster& roster) {
    // A single scratched skater is enough to skip the club, so a repeated run adds nobody.
    if (club.empty() || !roster.scratchedSkaters.empty()) return;
    // One flag for each number from 0 to 99; mark ignores jerseys outside that range instead of
    // writing past the array.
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
        // The start number comes from the key and always falls in 2 to 97: for i = 1 and key 200,
        // 207 % 96 + 2 = 17.
        uint64_t n = (7ull * static_cast<uint64_t>(i) + player.key) % 96 + 2;
        // Each step moves to the next number up, 17 to 18, and 97 wraps round to 2. The limit of
        // 100 steps covers all 96 candidates and ends the search even if every one is taken.
        for (int step = 0; step < 100 && taken[n]; ++step) n = (n - 1) % 96 + 2;
        // Marked at once so that the next generated skater of this club cannot get the same
        // number.
        taken[n] = true;
        player.jersey = static_cast<int32_t>(n);

        FranchisePlayer depth;
        depth.player = std::move(player);
        // Read from depth.player, as the local player has just been moved from.
        depth.seasons = depth.player.experienceYears;
        depth.contract = Contract{};  // an empty standard deal
        depth.preference = 0;
        roster.scratchedSkaters.push_back(std::move(depth));
    }
}

void AddEuroGoalies(Franchise& franchise) {
    // One name set serves the whole walk, starting from the names already in the world, and is
    // handed to the generator for each goalie.
    std::set<std::string> usedNames = WorldPlayerNames(franchise);
    int generated = 0;
    ForEachWorldRoster(franchise, [&](const std::string& club, FranchiseRoster& roster) {
        const std::string league = LeagueForTeam(club);
        if (!LeagueOf(league).Is(LeagueKind::Euro, false)) return;
        // The goalie added here counts on a later run: a club that had one now has two and would
        // still qualify, while a club that had two has three and would not.
        if (roster.mainGoalies.size() != 1 && roster.mainGoalies.size() != 2) return;
        Goalie goalie = GenerateGoalieAtSlot(club, TeamTemplate(club), league, IsCanadianCollege(club), 1,
                                             105 + generated % 8, &usedNames);
        ++generated;
        for (int j = 0; j < GoalieRatings::kCount; ++j) {
            // Every rating drops by 14 but stays within 1 to 99: 80 becomes 66, and 10 becomes 1
            // rather than -4.
            goalie.ratings[j] = std::clamp(goalie.ratings[j] + kEuroGoalieShift, 1, 99);
        }
        franchise.mintCounter += 1;
        // The minted key replaces the one the generator gave. The counter is stepped first and
        // lives in the franchise, so each goalie gets a different key.
        goalie.key = franchise.mintCounter | kMintedKeyBit;
        // The number is settled before the goalie joins the roster, so his own entry is not there
        // to be counted against him.
        goalie.jersey = AssignFreeNumber(roster, goalie.jersey);

        FranchiseGoalie entry;
        entry.player = std::move(goalie);
        entry.seasons = entry.player.experienceYears;
        entry.contract = Contract{};
        roster.mainGoalies.push_back(std::move(entry));
    });
}

void SeedClubRights(FirstRights& rights, const std::vector<std::string>* parents, const std::string& club,
                    FranchiseRoster& roster, int32_t year) {
    auto seed = [&](uint64_t key, int age, bool goalie) {
        const std::string holder = DefaultRightsHolder(parents, club, age, goalie);
        // The year is set only when a parent takes the right; a club holding its own player gets
        // 0. The contract code later reads a draft year above 0 as drafted, so this choice affects
        // which terms the player can get.
        const int32_t mark = holder != club ? year : 0;
        if (DraftRight* right = rights.Find(key)) {
            // An entry that has a holder is left alone. One with an empty holder is filled in
            // place below rather than appended, so the key does not gain a second entry.
            if (!right->holder.empty()) return;
            right->holder = holder;
            right->draftYear = mark;
            right->pickNumber = 0;
            right->round = 0;
            return;
        }
        rights.Append(DraftRight{key, holder, mark, 0, 0});
    };
    const FranchiseRoster& players = roster;
    ForEachEntry(
        players,
        [&](const FranchisePlayer& p, Squad squad) {
            if (squad != Squad::Farm) seed(p.player.key, p.player.age, false);
        },
        [&](const FranchiseGoalie& g, Squad squad) {
            if (squad != Squad::Farm) seed(g.player.key, g.player.age, true);
        });
}

}  // namespace

std::unordered_map<std::string, std::vector<std::string>> ParentsByTier1(const AffiliationMap& affiliations) {
    std::unordered_map<std::string, std::vector<std::string>> parents;
    // Turns the parent-to-farm map round into farm-to-parents. Each list is then sorted because
    // DefaultRightsHolder picks parents by position.
    for (const auto& [parent, tier1] : affiliations.tier1) parents[tier1].push_back(parent);
    for (auto& [club, list] : parents) std::sort(list.begin(), list.end(), ParentBefore);
    return parents;
}

// With parents A and B, a skater of 24 goes to A and a goalie of 28 to B, while a skater of 26 or
// a goalie of 31 stays with the club. A null or empty parent list also gives the club itself.
std::string DefaultRightsHolder(const std::vector<std::string>* parents, const std::string& club, int age,
                                bool goalie) {
    // A shared tier-1 club sends its young goalies to the second parent.
    if (parents != nullptr && !parents->empty() && age <= (goalie ? 30 : 25))
        return goalie && parents->size() >= 2 ? (*parents)[1] : parents->front();
    return club;
}

void SeedScratchedSkaters(Franchise& franchise) {
    ForEachRoster(franchise, AddDepthSkaters, UserClub::Last);
    AddEuroGoalies(franchise);
}

void SeedDefaultRights(Franchise& franchise, const AffiliationMap& affiliations, int32_t year) {
    // One index is shared by all clubs, so a right appended for one club is found when the same
    // key turns up at a later one.
    FirstRights rights(franchise);
    const auto parents = ParentsByTier1(affiliations);
    auto seedClub = [&](const std::string& club, FranchiseRoster& roster) {
        if (club.empty()) return;
        const std::string league = LeagueForTeam(club);
        if (!LeagueIsTop(league) && !IsFarmLeague(league)) return;
        // Stays null for top-league clubs, farm clubs of other tiers and tier-1 clubs without a
        // parent, whose players then fall to the club itself.
        const std::vector<std::string>* clubParents = nullptr;
        if (LeagueOf(league).IsFarmTier(1)) {
            const auto it = parents.find(club);
            if (it != parents.end()) clubParents = &it->second;
        }
        SeedClubRights(rights, clubParents, club, roster, year);
    };
    ForEachRoster(franchise, seedClub, UserClub::Last);
}

bool AssignArrivalContract(Franchise& franchise, Contract& contract, PlayerPreference& preference, uint64_t playerKey,
                           int age, int overall, const std::string& league, int32_t scale, int32_t firstSeason) {
    bool drafted = false;
    if (LeagueIsTop(league)) {
        // The first entry with the key decides, as in FirstRights; a plain scan does for one
        // player. Outside a top league the scan is skipped and drafted stays false.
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
        const int32_t clubScale = SeededScale(franchise, clubLeague);
        const bool farm = IsFarmLeague(clubLeague);
        // Works out whose terms a player signs on: his club's league by default, or the holder's
        // league when he is at a farm club and a top-league club holds his right.
        auto terms = [&](uint64_t key, const std::string*& league, int32_t& scale, bool& drafted) {
            league = &clubLeague;
            scale = clubScale;
            const DraftRight* right = rights.Find(key);
            if (farm && right != nullptr && !right->holder.empty()) {
                const std::string& holderLeague = leagues.Of(right->holder);
                if (LeagueIsTop(holderLeague)) {
                    league = &holderLeague;
                    scale = SeededScale(franchise, holderLeague);
                }
            }
            // Tested after the league may have been switched, so a farm player held by a top club
            // can count as drafted, while one held by his own farm club cannot.
            drafted = LeagueIsTop(*league) && right != nullptr && right->draftYear > 0;
        };
        ForEachEntry(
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

    // A copy, so the reference passed down does not point into the franchise while seeding changes
    // it.
    const std::string userLeague = franchise.league;
    // The user's club goes first and so takes the first contract ids; reordering the walk would
    // hand out different ids.
    seedClub(userLeague, franchise.roster);
    ForEachWorldRoster(franchise,
                       [&](const std::string& club, FranchiseRoster& roster) { seedClub(leagues.Of(club), roster); });
    SeedOwnLeagueFinances(franchise);
    // Must follow the seeding, because the floor skips players who have no contract years yet.
    FloorTopOwnedMinors(franchise);
}

void SeedOwnLeagueFinances(Franchise& franchise) { SeedEntry(franchise, franchise.league); }

void SeedWorldLeagueFinances(Franchise& franchise) {
    SeedOwnLeagueFinances(franchise);
    LeagueCache leagues;
    // Many clubs share a league; repeats do no harm, since an entry that is already there stays as
    // it is.
    ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster&) {
        SeedEntry(franchise, leagues.Of(club));
    });
}

void FloorTopOwnedMinors(Franchise& franchise) {
    FirstRights rights(franchise);
    LeagueCache leagues;
    auto floorClub = [&](const std::string& club, FranchiseRoster& roster) {
        if (club.empty() || !IsFarmLeague(leagues.Of(club))) return;
        auto raise = [&](uint64_t key, Contract& contract) {
            // No years left means no deal, so there is no pay to raise.
            if (contract.years <= 0) return;
            const DraftRight* right = rights.Find(key);
            if (right == nullptr || right->holder.empty() || !LeagueIsTop(leagues.Of(right->holder))) return;
            // A reference, so the next line writes into the contract itself: a minor salary of 550
            // becomes 700 and one of 900 stays. On a two-way deal the main salary is not touched.
            int32_t& pay = contract.twoWay ? contract.minorSalary : contract.salary;
            pay = std::max(pay, kTopOwnedMinorFloor);
        };
        // The generic lambda takes skaters and goalies alike, as both have player.key and
        // contract.
        ForEachEntry(roster, [&](auto& entry) { raise(entry.player.key, entry.contract); });
    };
    ForEachRoster(franchise, floorClub);
}
