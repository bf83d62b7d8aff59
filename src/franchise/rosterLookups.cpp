// Roster and player look-ups over a franchise.
#include "franchise/rosterLookups.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "franchise/franchise.h"
#include "franchise/keySort.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterWalk.h"
#include "league/leagueRules.h"

// The user's club is kept in f.roster, apart from the world clubs, so its id is compared first and
// wins over any map entry under the same id. An unknown club gives null.
const FranchiseRoster* RosterForClub(const Franchise& f, const std::string& club) {
    if (club == f.playerTeam) return &f.roster;
    const auto it = f.clubRosters.find(club);
    return it == f.clubRosters.end() ? nullptr : &it->second;
}

FranchiseRoster* RosterForClub(Franchise& f, const std::string& club) {
    // Casting const away is sound here because the franchise came in as non-const; the look-up
    // itself stays in one place.
    return const_cast<FranchiseRoster*>(RosterForClub(static_cast<const Franchise&>(f), club));
}

const FranchiseRoster* WorldRosterFor(const Franchise& f, const std::string& club) {
    // The user's club counts as no world club, so callers get null for it even if the map has an
    // entry under its id.
    if (club == f.playerTeam) return nullptr;
    const auto it = f.clubRosters.find(club);
    return it == f.clubRosters.end() ? nullptr : &it->second;
}

FranchiseRoster* WorldRosterFor(Franchise& f, const std::string& club) {
    return const_cast<FranchiseRoster*>(WorldRosterFor(static_cast<const Franchise&>(f), club));
}

// A callback that returns true ends the walk, and that result is passed up through both levels.
// The first holder in walk order wins, and the three outputs are untouched when nobody holds the
// key.
bool LocateOnRoster(const Franchise& f, uint64_t key, std::string& club, Squad& squad, bool& goalie) {
    return ForEachRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        return ForEachEntry(roster, [&](const auto& entry, Squad s) {
            if (entry.player.key != key) return false;
            club = id;
            squad = s;
            goalie = std::is_same_v<std::decay_t<decltype(entry)>, FranchiseGoalie>;
            return true;
        });
    });
}

bool InjuredOnRoster(const FranchiseRoster& roster, uint64_t key) {
    bool injured = false;
    ForEachEntry(roster, [&](const auto& entry) {
        // The first entry with the key settles the answer; a key that is not on the roster counts
        // as not injured.
        if (entry.player.key != key) return false;
        injured = entry.injury.daysLeft > 0;
        return true;
    });
    return injured;
}

std::vector<Graduate> ListRoster(const FranchiseRoster& roster) {
    std::vector<Graduate> rows;
    ForEachEntry(
        roster,
        [&](const FranchisePlayer& p) {
            rows.push_back({p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age});
        },
        [&](const FranchiseGoalie& g) {
            rows.push_back({g.player.key, g.player.name, GoaliePositionLabel(), g.player.age});
        });
    return rows;
}

bool LowerLeagueRosterAtCeiling(const Franchise& f, const std::string& club) {
    const LeagueRow& row = LeagueOf(LeagueForTeam(club));
    // Top leagues and farm tiers 1 and 2 have no ceiling here, so the answer for their clubs is
    // false whatever their size.
    if (row.Top() || row.IsFarmTier(1) || row.IsFarmTier(2)) return false;
    const FranchiseRoster* roster = RosterForClub(f, club);
    // At 25 players there is still room, at 26 there is none. A club without a roster is never at
    // the ceiling.
    return roster != nullptr && OrganisationCount(*roster) >= 26;
}

// Stable, by a radix sort: the index is built after every computer trade,
// and a comparison sort of a world's places cost more than the look-ups it
// served.
void RosterIndex::SortPlacesByKey(std::vector<Place>& places) {
    RadixSortByKey(places, [](const Place& p) { return p.key; });
}

void RosterIndex::Build(const Franchise& f, std::vector<uint64_t>* repeated) {
    clubs_.clear();
    where_.clear();
    size_t players = 0;
    auto count = [](const FranchiseRoster& r) {
        return r.mainSkaters.size() + r.scratchedSkaters.size() + r.farmSkaters.size() + r.mainGoalies.size() +
               r.scratchedGoalies.size() + r.farmGoalies.size();
    };
    // These totals only size the reservation; the places themselves come from the walk below.
    players += count(f.roster);
    for (const auto& entry : f.clubRosters) players += count(entry.second);
    where_.reserve(players);
    clubs_.reserve(f.clubRosters.size() + 1);
    ForEachRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        // Taken before the push, so it is the position the club is about to get in clubs_, and
        // each place can store a number instead of an id.
        const uint32_t clubIndex = static_cast<uint32_t>(clubs_.size());
        clubs_.push_back(id);
        auto seen = [&](uint64_t key, Squad s, bool goalie) {
            where_.push_back({key, clubIndex, s, goalie});
        };
        ForEachEntry(
            roster, [&](const FranchisePlayer& p, Squad s) { seen(p.player.key, s, false); },
            [&](const FranchiseGoalie& g, Squad s) { seen(g.player.key, s, true); });
    });
    // The first sighting in search order wins, as in LocateOnRoster: sorted
    // by key, a key's places in the order the walk met them, the first of
    // each key is kept.
    SortPlacesByKey(where_);
    // Has to run before the duplicates are erased below, while a key's places still stand side by
    // side. Sorted keys 5, 5, 5, 8 report 5 once.
    if (repeated != nullptr) {
        repeated->clear();
        for (size_t i = 1; i < where_.size(); ++i)
            if (where_[i].key == where_[i - 1].key && (repeated->empty() || repeated->back() != where_[i].key))
                repeated->push_back(where_[i].key);
    }
    // Leaves one place per key in strictly ascending order, which the binary searches in Store and
    // Locate and the sweep in HeldAmong depend on.
    where_.erase(std::unique(where_.begin(), where_.end(), [](const Place& a, const Place& b) { return a.key == b.key; }),
                 where_.end());
}

void RosterIndex::Relocate(const Franchise& f, uint64_t key) {
    Place place{key, 0, Squad::Main, false};
    uint32_t clubIndex = 0;
    bool found = false;
    bool sameClubs = true;
    ForEachRoster(f, [&](const std::string& id, const FranchiseRoster& roster) {
        // While looking for the player, the walk compares each club it meets with the one stored
        // at that position, since a place's club number means nothing if the clubs have shifted.
        // Returning true on a mismatch only ends the walk.
        if (clubIndex >= clubs_.size() || clubs_[clubIndex] != id) {
            sameClubs = false;
            return true;
        }
        found = ForEachEntry(
            roster,
            [&](const FranchisePlayer& p, Squad s) {
                if (p.player.key != key) return false;
                place = {key, clubIndex, s, false};
                return true;
            },
            [&](const FranchiseGoalie& g, Squad s) {
                if (g.player.key != key) return false;
                place = {key, clubIndex, s, true};
                return true;
            });
        ++clubIndex;
        return found;
    });
    // The clubs are not those the index was built over: built anew.
    if (!sameClubs) {
        Build(f);
        return;
    }
    // When the walk found nobody, Store drops the key from the index.
    Store(place, found);
}

void RosterIndex::Store(const Place& place, bool found) {
    // The search gives either the key's own place or the spot where it belongs, so inserting there
    // keeps the order. A found player is replaced or inserted, one not found is erased if listed,
    // and otherwise nothing changes.
    const auto it = std::lower_bound(where_.begin(), where_.end(), place.key,
                                     [](const Place& p, uint64_t k) { return p.key < k; });
    const bool listed = it != where_.end() && it->key == place.key;
    if (found && listed) {
        *it = place;
    } else if (found) {
        where_.insert(it, place);
    } else if (listed) {
        where_.erase(it);
    }
}

void RosterIndex::RelocateOnClub(const Franchise& f, uint64_t key, const std::string& club) {
    // clubs_ holds the user's club, then the world clubs in ascending id, as
    // the walk met them; the same count means no club came or went.
    const size_t world = f.clubRosters.size() - f.clubRosters.count(f.playerTeam);
    const FranchiseRoster* roster = RosterForClub(f, club);
    // The short way needs the club's roster and a club list of unchanged length; in any other case
    // the full walk decides.
    if (roster == nullptr || clubs_.empty() || clubs_.size() != world + 1) {
        Relocate(f, key);
        return;
    }
    auto at = clubs_.begin();
    // Slot 0 is the user's club and need not sort with the rest, so the search starts after it.
    // With clubs_ M, A, C, Z and M the user's, "C" is looked for among A, C, Z and found at
    // position 2.
    if (club != f.playerTeam) at = std::lower_bound(clubs_.begin() + 1, clubs_.end(), club);
    if (at == clubs_.end() || *at != club) {
        Relocate(f, key);
        return;
    }
    Place place{key, static_cast<uint32_t>(at - clubs_.begin()), Squad::Main, false};
    const bool found = ForEachEntry(
        *roster,
        [&](const FranchisePlayer& p, Squad s) {
            if (p.player.key != key) return false;
            place.squad = s;
            return true;
        },
        [&](const FranchiseGoalie& g, Squad s) {
            if (g.player.key != key) return false;
            place.squad = s;
            place.goalie = true;
            return true;
        });
    // The player may have moved to another club or left them all, and only the full walk can tell
    // which.
    if (!found) {
        Relocate(f, key);
        return;
    }
    // Stored without a look at other clubs, whereas Relocate takes the first holder in walk order.
    // The two agree as long as a key stands on one club only.
    Store(place, true);
}

bool RosterIndex::Locate(uint64_t key, std::string& club, Squad& squad, bool& goalie) const {
    const auto it =
        std::lower_bound(where_.begin(), where_.end(), key, [](const Place& p, uint64_t k) { return p.key < k; });
    // The outputs are left alone when the key is not listed. The answer is as of the last Build or
    // relocation, so a roster move has to be followed by one of them.
    if (it == where_.end() || it->key != key) return false;
    club = clubs_[it->club];
    squad = it->squad;
    goalie = it->goalie;
    return true;
}

std::vector<uint64_t> RosterIndex::HeldAmong(const std::vector<uint64_t>& ascending) const {
    std::vector<uint64_t> held;
    // Both lists ascend, so one cursor passes over the index once for all the keys. With 2, 5, 9
    // indexed, asking for 5, 6, 9 gives 5, 9. A key out of order would be missed, because the
    // cursor never goes back; a key asked for twice is returned twice.
    auto it = where_.begin();
    for (uint64_t key : ascending) {
        while (it != where_.end() && it->key < key) ++it;
        // Every indexed key is smaller than this one, so no later key can be held either.
        if (it == where_.end()) break;
        if (it->key == key) held.push_back(key);
    }
    return held;
}
