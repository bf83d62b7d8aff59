// Repairs of a franchise world: club membership, amateur deals and the
// graduation of spent college players.
#include "franchise/franchiseRepairs.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "franchise/countMath.h"
#include "franchise/departedRecords.h"
#include "franchise/franchise.h"
#include "franchise/franchiseContracts.h"
#include "franchise/franchiseLog.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

bool AmateurLeague(const std::string& league) { return LeagueIsAmateur(league); }

using PlayerId = std::pair<uint64_t, std::string>;  // key and name: one player

// One sighting of a player on a club's roster.
struct MembershipCopy {
    std::string club;
    bool contracted = false;  // anything but a rights-only hold
    bool holdsRights = false; // the club holds his first right (no right: the club id is empty)
};

// True when the sighting beats the best so far.
bool Beats(const MembershipCopy& c, const MembershipCopy& best) {
    if (c.contracted != best.contracted) return c.contracted;
    if (c.holdsRights != best.holdsRights) return c.holdsRights;
    return c.club < best.club;
}

// The clean-up of one list, last entry first: a copy away from the winning
// club goes, and so does a second copy at the winning club.
template <class Entry>
int CleanList(std::vector<Entry>& list, const std::string& club, const std::map<PlayerId, std::string>& winners,
              std::set<PlayerId>& kept, FranchiseRoster& roster) {
    int removed = 0;
    for (size_t i = list.size(); i-- > 0;) {
        PlayerId id{list[i].player.key, list[i].player.name};
        const auto w = winners.find(id);
        if (w == winners.end()) continue;
        if (w->second == club && kept.insert(std::move(id)).second) continue;
        StripLeadership(roster, list[i].player.key);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ++removed;
    }
    return removed;
}

template <class Entry>
void LeavePoolWhenOnRoster(std::vector<Entry>& pool, const std::set<PlayerId>& onRosters, Franchise& f) {
    for (size_t i = pool.size(); i-- > 0;) {
        if (onRosters.count(PlayerId{pool[i].player.key, pool[i].player.name}) == 0) continue;
        f.freeAgentSince.erase(pool[i].player.key);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ReplaceByRightsHold(Contract& c, int age, int32_t year) {
    const auto years = static_cast<int32_t>(std::clamp<int64_t>(23 - int64_t{age}, 1, INT32_MAX));
    c = Contract{};
    c.id = -1;
    c.years = years;
    c.type = static_cast<int32_t>(ContractType::RightsOnly);
    c.firstSeason = year;
    c.lastSeason = static_cast<int32_t>(std::clamp<int64_t>(int64_t{year} + years - 1, INT32_MIN, INT32_MAX));
}

// The keys the alumni list marks graduated, whatever the season or name.
std::unordered_set<uint64_t> GraduatedKeys(const Franchise& f) {
    std::unordered_set<uint64_t> keys;
    for (const AlumniRecord& r : f.alumni)
        if (r.reason == AlumniReason::Graduated) keys.insert(r.key);
    return keys;
}

bool Spent(const Franchise& f, const std::unordered_set<uint64_t>& graduated, uint64_t key) {
    if (graduated.count(key) > 0) return true;
    const auto it = f.collegeSeasons.find(key);
    return it != f.collegeSeasons.end() && it->second > 3;
}

const char* PositionOf(const FranchisePlayer& p) { return SkaterPositionLabel(p.player.role); }
const char* PositionOf(const FranchiseGoalie&) { return GoaliePositionLabel(); }

// One list of a college club, last entry first.
template <class Entry, class Release>
void GraduateList(Franchise& f, std::vector<Entry>& list, const std::unordered_set<uint64_t>& graduated,
                  std::vector<Graduate>* graduates, Release&& release) {
    for (size_t i = list.size(); i-- > 0;) {
        if (!Spent(f, graduated, list[i].player.key)) continue;
        Entry leaving = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (graduates != nullptr) {
            graduates->push_back({leaving.player.key, leaving.player.name, PositionOf(leaving), leaving.player.age});
        }
        leaving.contract = Contract{};
        release(std::move(leaving));
    }
}

void GraduateClub(Franchise& f, const std::string& club, FranchiseRoster& roster,
                  const std::unordered_set<uint64_t>& graduated, int32_t year, int32_t day,
                  std::vector<Graduate>* graduates) {
    auto releaseSkater = [&](FranchisePlayer p) { ReleaseSkaterToFreeAgency(f, std::move(p), year, club, day); };
    auto releaseGoalie = [&](FranchiseGoalie g) { ReleaseGoalieToFreeAgency(f, std::move(g), year, club, day); };
    for (Squad squad : kSquadOrder)
        GraduateList(f, SkatersOf(roster, squad), graduated, graduates, releaseSkater);
    for (Squad squad : kSquadOrder)
        GraduateList(f, GoaliesOf(roster, squad), graduated, graduates, releaseGoalie);
}

}  // namespace

int RepairClubMembership(Franchise& f) {
    std::unordered_map<uint64_t, const std::string*> firstHolder;
    for (const DraftRight& r : f.draftRights) firstHolder.emplace(r.playerKey, &r.holder);

    std::map<PlayerId, std::vector<MembershipCopy>> sightings;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& entry) {
            const auto right = firstHolder.find(entry.player.key);
            const bool holds = right == firstHolder.end() ? club.empty() : *right->second == club;
            sightings[PlayerId{entry.player.key, entry.player.name}].push_back(
                MembershipCopy{club, !IsRightsOnly(entry.contract), holds});
        });
    });

    std::map<PlayerId, std::string> winners;
    for (const auto& [id, copies] : sightings) {
        if (copies.size() < 2) continue;
        const MembershipCopy* best = &copies.front();
        for (const MembershipCopy& c : copies)
            if (Beats(c, *best)) best = &c;
        winners.emplace(id, best->club);
    }

    int removed = 0;
    if (!winners.empty()) {
        ForEachRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
            std::set<PlayerId> kept;
            for (Squad squad : kSquadOrder) removed += CleanList(SkatersOf(roster, squad), club, winners, kept, roster);
            for (Squad squad : kSquadOrder) removed += CleanList(GoaliesOf(roster, squad), club, winners, kept, roster);
        });
    }

    if (!f.freeAgentPool.mainSkaters.empty() || !f.freeAgentPool.mainGoalies.empty()) {
        std::set<PlayerId> onRosters;
        for (const auto& [id, copies] : sightings) onRosters.insert(id);
        LeavePoolWhenOnRoster(f.freeAgentPool.mainSkaters, onRosters, f);
        LeavePoolWhenOnRoster(f.freeAgentPool.mainGoalies, onRosters, f);
    }
    return removed;
}

int RepairAmateurDealsAt(Franchise& f, const std::string& club, FranchiseRoster& roster, int32_t year) {
    if (!AmateurLeague(LeagueForTeam(club))) return 0;
    int replaced = 0;
    ForEachEntry(roster, [&](auto& entry) {
        Contract& c = entry.contract;
        if (c.salary <= 0 && c.minorSalary <= 0) return;
        ArchiveContract(f, entry.player.key, club, c);
        ReplaceByRightsHold(c, entry.player.age, year);
        ++replaced;
    });
    return replaced;
}

int RepairAmateurDeals(Franchise& f, int32_t year) {
    int replaced = 0;
    ForEachRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
        if (!club.empty()) replaced += RepairAmateurDealsAt(f, club, roster, year);
    });
    return replaced;
}

std::vector<Graduate> GraduateSpentAcrossTheWorld(Franchise& f, int32_t year, int32_t day) {
    std::vector<Graduate> graduates;
    const std::unordered_set<uint64_t> graduated = GraduatedKeys(f);
    RightsIndexScope rights(f);
    // Releases append to the pool and the logs, never to the clubs: the walk stays valid.
    ForEachRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
        if (club == f.playerTeam) {
            if (!club.empty() && IsCollegeLeague(f.league)) GraduateClub(f, club, roster, graduated, year, day, &graduates);
        } else if (IsCollegeLeague(LeagueForTeam(club))) {
            GraduateClub(f, club, roster, graduated, year, day, nullptr);
        }
    });
    return graduates;
}

void FileGraduates(Franchise& f, int32_t year, const std::vector<Graduate>& graduates) {
    for (const Graduate& g : graduates)
        FileAlumnus(f, year, g.key, g.name, g.position, g.age, AlumniReason::Graduated);
}

void RepairLoadedFranchise(Franchise& f) {
    // A save may hold any two ints here: their sum stops at the int range.
    int32_t year = f.startYear;
    AddToCount(year, f.seasonIndex);
    RepairAmateurDeals(f, year);
    FileGraduates(f, year, GraduateSpentAcrossTheWorld(f, year, 0));
    RepairClubMembership(f);
    // A save written before departed players' bookkeeping was dropped is
    // written back without it.
    DropDepartedPlayersRecords(f);
}
