// College recruiting.
#include "franchise/development/recruiting.h"

#include <algorithm>
#include <map>
#include <set>

#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/market/signing.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "league/leagueRules.h"

namespace {

// Lists the players a college club can recruit and signs the user's picks in the order given.
// RecruitCandidates draws rows from the free-agent pool and from junior and European clubs,
// filters them through RecruitEligible and sorts them by score. ResolveRecruiting builds that list
// again, so a pick counts only if he is a candidate at that moment; he then needs an open place,
// the will to come and a transfer that succeeds.
constexpr int32_t kOrganisationPlaces = 26;

// Junior and European clubs of the franchise's gender supply recruits.
bool SuppliesRecruits(const std::string& clubLeague, bool women) {
    if (IsWomenLeague(clubLeague) != women) return false;
    return IsJuniorLeague(clubLeague) || LeagueOf(clubLeague).Euro();
}

std::string StyleOf(Archetype archetype) {
    const int v = static_cast<int>(archetype);
    // An archetype outside the table is shown as "F" and never reaches the label lookup.
    if (v < 0 || v >= kArchetypeCount) return "F";
    return ArchetypeLabel(archetype);
}

Recruit RowOf(const FranchisePlayer& p, const std::string& club) {
    Recruit r;
    r.key = p.player.key;
    r.name = p.player.name;
    r.position = SkaterPositionLabel(p.player.role);
    r.overall = SkaterOverallOf(p);
    r.style = StyleOf(p.player.archetype);
    r.club = club;
    r.age = p.player.age;
    return r;
}

Recruit RowOf(const FranchiseGoalie& g, const std::string& club) {
    Recruit r;
    r.key = g.player.key;
    r.name = g.player.name;
    r.position = GoaliePositionLabel();
    r.overall = GoalieOverallOf(g);
    r.style = "Goalie";
    r.club = club;
    r.age = g.player.age;
    r.goalie = true;
    return r;
}

template <class Entry>
void AddRows(const Franchise& f, const std::vector<Entry>& list, const std::string& club, ProSeasonIndex& index,
             std::vector<Recruit>& rows) {
    for (const Entry& e : list) {
        if (e.injury.daysLeft > 0) continue;
        if (!RecruitEligible(f, e.player.key, e.player.age, ProfessionalGames(e), index)) continue;
        rows.push_back(RowOf(e, club));
    }
}

// Finds the squad the transfer must take him from. Main is also the answer when the key is in none
// of the lists.
Squad OriginSquad(const FranchiseRoster& roster, uint64_t key) {
    auto holds = [key](const auto& list) {
        return std::any_of(list.begin(), list.end(), [key](const auto& e) { return e.player.key == key; });
    };
    if (holds(roster.scratchedSkaters) || holds(roster.scratchedGoalies)) return Squad::Scratched;
    if (holds(roster.farmSkaters) || holds(roster.farmGoalies)) return Squad::Farm;
    return Squad::Main;
}

bool Sign(Franchise& f, const Recruit& row, int32_t year, int32_t day) {
    // An empty club marks a row from the free-agent pool. Either way the recruit joins as
    // scratched.
    if (row.club.empty())
        return TransferFromPool(f, row.key, f.playerTeam, Squad::Scratched, TransactionType::Signing, year, day);
    const FranchiseRoster* from =
        row.club == f.playerTeam ? &f.roster : WorldRosterFor(static_cast<const Franchise&>(f), row.club);
    if (from == nullptr) return false;
    return TransferPlayer(f, row.key, row.club, OriginSquad(*from, row.key), f.playerTeam, Squad::Scratched,
                          TransactionType::Transfer, year, day);
}

// A recruit plays without a contract.
void ClearContracts(FranchiseRoster& roster, uint64_t key) {
    auto clear = [key](auto& list) {
        for (auto& e : list) {
            if (e.player.key != key) continue;
            e.contract = Contract{};
            e.contract.type = static_cast<int32_t>(ContractType::Standard);
        }
    };
    for (Squad squad : kSquadOrder) {
        clear(SkatersOf(roster, squad));
        clear(GoaliesOf(roster, squad));
    }
}

}  // namespace

bool RecruitEligible(const Franchise& f, uint64_t key, int32_t age, int32_t games, ProSeasonIndex& index) {
    // The cheap tests come first, so the index is updated only for players who pass them.
    if (age < 18 || age > 21 || games > 0) return false;
    index.Update(f);
    if (index.count(key) > 0) return false;
    const auto it = f.collegeSeasons.find(key);
    // Fewer than 4 college seasons are allowed: a player with 3 still qualifies, one with 4 does
    // not.
    return it == f.collegeSeasons.end() || it->second < 4;
}

bool RecruitEligible(const Franchise& f, uint64_t key, int32_t age, int32_t games) {
    // Repeated from the full version so that no index is built for a player who fails here.
    if (age < 18 || age > 21 || games > 0) return false;
    ProSeasonIndex index;
    return RecruitEligible(f, key, age, games, index);
}

// Maps ratings 40 to 75 onto 0 to 100: 60 gives 2000 / 35 = 57. The two bounds clamp the rest, and
// the 64-bit product cannot overflow.
int32_t RecruitScore(int32_t overall) {
    const int64_t v = 100 * static_cast<int64_t>(overall) - 4000;
    if (v < -34) return 0;
    if (v > 3534) return 100;
    return static_cast<int32_t>(v / 35);
}

// A fixed 0 to 10 derived from the key alone, so asking again about the same player never changes
// his answer.
int32_t RecruitJitter(uint64_t key) {
    return static_cast<int32_t>((((key ^ 0x5bd1e9955bd1e995ull) * 0x9E3779B97F4A7C15ull) >> 40) % 11u);
}

// A score of 57 with a jitter of 4 needs a prestige of 57 + 4 - 25 = 36.
bool RecruitWilling(const Recruit& recruit, int32_t prestige) {
    // Wide sums: a level read from a damaged save may be anything.
    return int64_t{prestige} >= int64_t{recruit.score} + int64_t{RecruitJitter(recruit.key)} - 25;
}

std::vector<Recruit> RecruitCandidates(const Franchise& f) {
    std::vector<Recruit> rows;
    if (!IsCollegeLeague(f.league)) return rows;
    ProSeasonIndex index;
    AddRows(f, f.freeAgentPool.mainSkaters, "", index, rows);
    AddRows(f, f.freeAgentPool.mainGoalies, "", index, rows);
    const bool women = IsWomenLeague(f.league);
    for (const auto& [club, roster] : f.clubRosters) {
        if (club == f.playerTeam || !SuppliesRecruits(LeagueForTeam(club), women)) continue;
        for (Squad squad : kSquadOrder) AddRows(f, SkatersOf(roster, squad), club, index, rows);
        for (Squad squad : kSquadOrder) AddRows(f, GoaliesOf(roster, squad), club, index, rows);
    }
    // Scores must be set before the sort, which orders by them.
    for (Recruit& r : rows) r.score = RecruitScore(r.overall);
    std::stable_sort(rows.begin(), rows.end(), [](const Recruit& a, const Recruit& b) {
        return a.score != b.score ? a.score > b.score : a.key < b.key;
    });
    return rows;
}

RecruitingResult ResolveRecruiting(Franchise& f, const std::vector<uint64_t>& picks, int32_t prestige, int32_t year,
                                   int32_t day) {
    RecruitingResult result;
    const std::vector<Recruit> candidates = RecruitCandidates(f);
    std::map<uint64_t, size_t> rowOf;
    // emplace keeps the first row of a repeated key, which is the higher-scored one after the
    // sort.
    for (size_t i = 0; i < candidates.size(); ++i) rowOf.emplace(candidates[i].key, i);
    // With 24 players in the organisation 2 places are open. Outside a college league there are
    // none, so each pick is declined.
    int32_t open = IsCollegeLeague(f.league) ? std::max(0, kOrganisationPlaces - OrganisationCount(f.roster)) : 0;

    std::set<uint64_t> met;
    for (uint64_t key : picks) {
        // A repeated pick is skipped and appears in neither result list a second time.
        if (!met.insert(key).second) continue;
        const auto it = rowOf.find(key);
        bool joined = false;
        if (it != rowOf.end() && open > 0) {
            const Recruit& row = candidates[it->second];
            // The transfer is tried only for a willing recruit, and a refused transfer counts as
            // declined.
            joined = RecruitWilling(row, prestige) && Sign(f, row, year, day);
        }
        if (!joined) {
            result.declined.push_back(key);
            continue;
        }
        ClearContracts(f.roster, key);
        // emplace leaves an existing count alone, so college seasons already played still count.
        f.collegeSeasons.emplace(key, 0);
        result.signedKeys.push_back(key);
        --open;
    }
    return result;
}
