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
#include "franchise/futurePicks.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

namespace {

bool AmateurLeague(const std::string& league) { return LeagueIsAmateur(league); }

using PlayerId = std::pair<uint64_t, std::string>;  // key and name: one player

// One sighting of a player on a club's roster in the walk of every roster,
// pointing into the lists, which stay as they are until the sightings are read.
struct Sighting {
    uint64_t key = 0;
    const std::string* name = nullptr;
    const std::string* club = nullptr;
    bool contracted = false;   // anything but a rights-only hold
    bool holdsRights = false;  // the club holds his first right (no right: the club id is empty)
};

// True when the sighting beats the best so far.
bool Beats(const Sighting& c, const Sighting& best) {
    if (c.contracted != best.contracted) return c.contracted;
    if (c.holdsRights != best.holdsRights) return c.holdsRights;
    return *c.club < *best.club;
}

bool IdBefore(uint64_t key, const std::string& name, uint64_t otherKey, const std::string& otherName) {
    return key != otherKey ? key < otherKey : name < otherName;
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

template <class Entry, class OnRosters>
void LeavePoolWhenOnRoster(std::vector<Entry>& pool, const OnRosters& onRosters, Franchise& f) {
    for (size_t i = pool.size(); i-- > 0;) {
        if (!onRosters(pool[i].player.key, pool[i].player.name)) continue;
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

    // Every player's sightings side by side, in walk order within a player: a
    // load walks some thirteen thousand players, nearly all seen once, and a
    // tree of copies per player cost more than the rest of the repair.
    std::vector<Sighting> sightings;
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& entry) {
            const auto right = firstHolder.find(entry.player.key);
            const bool holds = right == firstHolder.end() ? club.empty() : *right->second == club;
            sightings.push_back(
                Sighting{entry.player.key, &entry.player.name, &club, !IsRightsOnly(entry.contract), holds});
        });
    });
    std::stable_sort(sightings.begin(), sightings.end(), [](const Sighting& a, const Sighting& b) {
        return IdBefore(a.key, *a.name, b.key, *b.name);
    });
    auto sameId = [](const Sighting& a, const Sighting& b) { return a.key == b.key && *a.name == *b.name; };

    std::map<PlayerId, std::string> winners;
    for (size_t first = 0; first < sightings.size();) {
        size_t end = first + 1;
        while (end < sightings.size() && sameId(sightings[end], sightings[first])) ++end;
        if (end - first >= 2) {
            const Sighting* best = &sightings[first];
            for (size_t i = first; i < end; ++i) {
                const Sighting& c = sightings[i];
                if (Beats(c, *best)) best = &c;
            }
            winners.emplace(PlayerId{best->key, *best->name}, *best->club);
        }
        first = end;
    }

    const bool poolHeld = !f.freeAgentPool.mainSkaters.empty() || !f.freeAgentPool.mainGoalies.empty();
    // The clean-up below erases entries the sightings point into: with copies
    // to remove, the players seen are kept by value first.
    std::set<PlayerId> seenBeforeCleanUp;
    if (!winners.empty() && poolHeld)
        for (const Sighting& c : sightings) seenBeforeCleanUp.emplace(c.key, *c.name);

    int removed = 0;
    if (!winners.empty()) {
        ForEachRoster(f, [&](const std::string& club, FranchiseRoster& roster) {
            std::set<PlayerId> kept;
            for (Squad squad : kSquadOrder) removed += CleanList(SkatersOf(roster, squad), club, winners, kept, roster);
            for (Squad squad : kSquadOrder) removed += CleanList(GoaliesOf(roster, squad), club, winners, kept, roster);
        });
    }

    if (poolHeld) {
        auto onRosters = [&](uint64_t key, const std::string& name) {
            if (!winners.empty()) return seenBeforeCleanUp.count(PlayerId{key, name}) != 0;
            const auto it = std::lower_bound(sightings.begin(), sightings.end(), key,
                                             [&](const Sighting& c, uint64_t) { return IdBefore(c.key, *c.name, key, name); });
            return it != sightings.end() && it->key == key && *it->name == name;
        };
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
    // A pick of a draft already held can be neither used nor traded.
    DropPicksOfHeldDrafts(f);
}
