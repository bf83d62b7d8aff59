// The roster upkeep's memo: repair facts and the world's name census.
#include "franchise/development/rosterUpkeepMemo.h"

#include <algorithm>
#include <iterator>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

uint64_t StateWord(int overall, bool hurt, bool emergency, bool goalie, Squad squad) {
    return static_cast<uint64_t>(static_cast<uint32_t>(overall)) | (uint64_t{hurt} << 32) |
           (uint64_t{emergency} << 33) | (uint64_t{goalie} << 34) |
           (static_cast<uint64_t>(static_cast<uint32_t>(squad)) << 35);
}

uint64_t KindWord(int64_t role, int64_t archetype) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(role)) << 32) | static_cast<uint32_t>(archetype);
}

// The pool's farm lists hold no names in use.
bool NameCounts(bool pool, Squad squad) { return !pool || squad != Squad::Farm; }

void GatherNames(const FranchiseRoster& roster, bool pool, std::vector<std::string>& names) {
    names.clear();
    ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        if (NameCounts(pool, squad) && !entry.player.name.empty()) names.push_back(entry.player.name);
    });
}

bool SameNames(const FranchiseRoster& roster, bool pool, const std::vector<std::string>& seen) {
    size_t at = 0;
    const bool differs = ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        const std::string& name = entry.player.name;
        if (!NameCounts(pool, squad) || name.empty()) return false;
        if (at >= seen.size() || seen[at] != name) return true;
        ++at;
        return false;
    });
    return !differs && at == seen.size();
}

// The lists the census counts, in its group order: the user's club, the
// world clubs by id, the pool. Stops when the visitor returns true.
template <class Fn>
bool ForEachNameGroup(const Franchise& franchise, Fn&& visit) {
    if (visit(franchise.playerTeam, franchise.roster, false)) return true;
    if (ForEachWorldRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
            return visit(club, roster, false);
        }))
        return true;
    static const std::string kPool;
    return visit(kPool, franchise.freeAgentPool, true);
}

}  // namespace

void RosterRepairFacts(const FranchiseRoster& roster, std::vector<uint64_t>& facts) {
    facts.clear();
    ForEachEntry(
        roster,
        [&](const FranchisePlayer& p, Squad squad) {
            facts.push_back(p.player.key);
            facts.push_back(StateWord(SkaterOverallOf(p), p.injury.daysLeft > 0, IsEmergency(p.contract), false, squad));
            facts.push_back(KindWord(static_cast<int64_t>(p.player.role), static_cast<int64_t>(p.player.archetype)));
        },
        [&](const FranchiseGoalie& g, Squad squad) {
            facts.push_back(g.player.key);
            facts.push_back(StateWord(GoalieOverallOf(g), g.injury.daysLeft > 0, IsEmergency(g.contract), true, squad));
            facts.push_back(KindWord(0, 0));
        });
}

void WorldNameCensus::Count(const std::string& name, int delta) {
    if (delta > 0) {
        auto [at, fresh] = holders_.try_emplace(name, 0);
        if (++at->second == 1) names_.insert(name);
        return;
    }
    const auto at = holders_.find(name);
    if (at == holders_.end()) return;
    if (--at->second <= 0) {
        holders_.erase(at);
        names_.erase(name);
    }
}

void WorldNameCensus::Rebuild(const Franchise& franchise) {
    groups_.clear();
    holders_.clear();
    names_.clear();
    ForEachNameGroup(franchise, [&](const std::string& club, const FranchiseRoster& roster, bool pool) {
        Group group{club, {}};
        GatherNames(roster, pool, group.names);
        for (const std::string& name : group.names) Count(name, +1);
        groups_.push_back(std::move(group));
        return false;
    });
    built_ = true;
}

void WorldNameCensus::Follow(Group& group, const FranchiseRoster& roster, bool pool) {
    // A list changes by a few entries between two calls (a signing, a
    // release, a player sent between two squads, a trade), where recounting
    // it whole would look up every name of it twice: the pool alone holds
    // thousands. So each name of the list now is matched with the next one
    // seen, or one a few places further on (the names passed over were
    // lost); a name matched with none was gained. Any matching counts right,
    // as a matched name is held by the list before and now; one that fails
    // on a list rearranged at large only counts more names in and out.
    constexpr size_t kLookAhead = 8;
    std::vector<std::string>& seen = group.names;
    std::vector<std::string> now;
    now.reserve(seen.size() + kLookAhead);
    std::vector<size_t> gained;  // places in `now`
    std::vector<size_t> lost;    // places in `seen`, never moved from
    size_t at = 0;
    ForEachEntry(roster, [&](const auto& entry, Squad squad) {
        const std::string& name = entry.player.name;
        if (!NameCounts(pool, squad) || name.empty()) return;
        size_t ahead = 0;
        while (ahead <= kLookAhead && at + ahead < seen.size() && seen[at + ahead] != name) ++ahead;
        if (ahead > kLookAhead || at + ahead >= seen.size()) {
            gained.push_back(now.size());
            now.push_back(name);
            return;
        }
        for (size_t k = at; k < at + ahead; ++k) lost.push_back(k);
        now.push_back(std::move(seen[at + ahead]));
        at += ahead + 1;
    });
    for (size_t k = at; k < seen.size(); ++k) lost.push_back(k);
    // New names first, so that a name kept by the list is never dropped on the way.
    for (size_t k : gained) Count(now[k], +1);
    for (size_t k : lost) Count(seen[k], -1);
    seen.swap(now);
}

std::set<std::string>& WorldNameCensus::Sync(const Franchise& franchise) {
    if (!built_) {
        Rebuild(franchise);
        return names_;
    }
    size_t at = 0;
    const bool otherClubs = ForEachNameGroup(franchise, [&](const std::string& club, const FranchiseRoster& roster,
                                                            bool pool) {
        if (at >= groups_.size() || groups_[at].club != club) return true;
        Group& group = groups_[at++];
        if (!SameNames(roster, pool, group.names)) Follow(group, roster, pool);
        return false;
    });
    if (otherClubs || at != groups_.size()) {
        Rebuild(franchise);
        return names_;
    }
    // A name claimed for a generated player who then left every counted list
    // is in the set with no holder.
    if (names_.size() != holders_.size()) {
        for (auto it = names_.begin(); it != names_.end();)
            it = holders_.count(*it) != 0 ? std::next(it) : names_.erase(it);
    }
    return names_;
}

namespace {

void GatherKeys(const FranchiseRoster& roster, std::vector<uint64_t>& keys) {
    keys.clear();
    ForEachEntry(roster, [&](const auto& entry) {
        if (entry.player.key != 0) keys.push_back(entry.player.key);
    });
}

bool SameKeys(const FranchiseRoster& roster, const std::vector<uint64_t>& seen) {
    size_t at = 0;
    const bool differs = ForEachEntry(roster, [&](const auto& entry) {
        const uint64_t key = entry.player.key;
        if (key == 0) return false;
        if (at >= seen.size() || seen[at] != key) return true;
        ++at;
        return false;
    });
    return !differs && at == seen.size();
}

}  // namespace

const RosterSnapshot& RosterSnapshotMemo::Rebuild(const Franchise& franchise) {
    last_ = 1 - last_;
    RosterSnapshot& shot = shots_[last_];
    shot = TakeRosterSnapshot(franchise);
    groups_.clear();
    size_t keys = 0;
    ForEachRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        Group group{club, {}};
        GatherKeys(roster, group.keys);
        keys += group.keys.size();
        groups_.push_back(std::move(group));
    });
    unique_ = shot.size() == keys;
    built_ = true;
    return shot;
}

bool RosterSnapshotMemo::Mend(const std::vector<size_t>& changed, const std::vector<const FranchiseRoster*>& rosters) {
    // With every key on one list, a key of a changed club's last keys stands
    // in the last snapshot for that club alone, and a key of its keys now
    // stands nowhere else.
    std::vector<uint64_t> gone;
    std::vector<std::pair<uint64_t, const std::string*>> fresh;
    std::vector<std::vector<uint64_t>> now(changed.size());
    for (size_t i = 0; i < changed.size(); ++i) {
        const Group& group = groups_[changed[i]];
        gone.insert(gone.end(), group.keys.begin(), group.keys.end());
        GatherKeys(*rosters[i], now[i]);
        for (uint64_t key : now[i]) fresh.emplace_back(key, &group.club);
    }
    std::sort(gone.begin(), gone.end());
    std::sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < fresh.size(); ++i)
        if (fresh[i].first == fresh[i - 1].first) return false;
    const RosterSnapshot& base = shots_[last_];
    RosterSnapshot mended;
    mended.Reserve(base.size() - std::min(base.size(), gone.size()) + fresh.size());
    auto g = gone.begin();
    auto n = fresh.begin();
    for (const auto& [key, club] : base) {
        while (g != gone.end() && *g < key) ++g;
        const bool dropped = g != gone.end() && *g == key;
        for (; n != fresh.end() && n->first <= key; ++n) {
            if (n->first == key && !dropped) return false;  // on an unchanged club's list too
            mended.Append(n->first, *n->second);
        }
        if (!dropped) mended.Append(key, club);
    }
    for (; n != fresh.end(); ++n) mended.Append(n->first, *n->second);
    last_ = 1 - last_;
    shots_[last_] = std::move(mended);
    for (size_t i = 0; i < changed.size(); ++i) groups_[changed[i]].keys.swap(now[i]);
    return true;
}

const RosterSnapshot& RosterSnapshotMemo::Take(const Franchise& franchise) {
    if (!built_ || !unique_) return Rebuild(franchise);
    size_t at = 0;
    std::vector<size_t> changed;
    std::vector<const FranchiseRoster*> rosters;
    const bool otherClubs = ForEachRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        if (at >= groups_.size() || groups_[at].club != club) return true;
        if (!SameKeys(roster, groups_[at].keys)) {
            changed.push_back(at);
            rosters.push_back(&roster);
        }
        ++at;
        return false;
    });
    if (otherClubs || at != groups_.size()) return Rebuild(franchise);
    if (changed.empty()) return shots_[last_];
    // Past a quarter of the clubs a fresh photograph costs less than mending.
    if (changed.size() * 4 > groups_.size() || !Mend(changed, rosters)) return Rebuild(franchise);
    return shots_[last_];
}
