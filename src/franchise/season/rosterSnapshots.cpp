// Roster and injury snapshots and the comparisons that log unrecorded changes.
#include "franchise/season/rosterSnapshots.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_set>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// The union of two snapshots' keys, ascending, with the two values (null when absent).
template <class Snapshot, class Fn>
void MergeKeys(const Snapshot& a, const Snapshot& b, Fn&& fn) {
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() || j != b.end()) {
        if (j == b.end() || (i != a.end() && i->first < j->first)) {
            fn(i->first, &i->second, nullptr);
            ++i;
        } else if (i == a.end() || j->first < i->first) {
            fn(j->first, nullptr, &j->second);
            ++j;
        } else {
            fn(i->first, &i->second, &j->second);
            ++i;
            ++j;
        }
    }
}

// The keys of a roster walk with the club each stands at, in walk order. The
// club names are the walk's own, so only the survivors of sealing are copied.
using ClubMarks = std::vector<std::pair<uint64_t, const std::string*>>;

void MarkClub(const FranchiseRoster& roster, const std::string& club, ClubMarks& marks) {
    ForEachEntry(roster, [&](const auto& entry) {
        if (entry.player.key != 0) marks.emplace_back(entry.player.key, &club);
    });
}

void AppendMarks(ClubMarks& marks, RosterSnapshot& snapshot) {
    // Stable, so that of equal keys the last one seen stays last.
    StableSortByKey(marks);
    for (size_t i = 0; i < marks.size(); ++i) {
        if (i + 1 < marks.size() && marks[i + 1].first == marks[i].first) continue;
        snapshot.Append(marks[i].first, *marks[i].second);
    }
}

}  // namespace

void SnapshotClubInto(const FranchiseRoster& roster, const std::string& club, RosterSnapshot& snapshot) {
    ClubMarks marks;
    MarkClub(roster, club, marks);
    AppendMarks(marks, snapshot);
    snapshot.Seal();
}

RosterSnapshot TakeRosterSnapshot(const Franchise& franchise) {
    ClubMarks marks;
    ForEachRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        MarkClub(roster, club, marks);
    });
    RosterSnapshot snapshot;
    snapshot.Reserve(marks.size());
    AppendMarks(marks, snapshot);
    return snapshot;
}

namespace {

// Every injury count in photograph order: the skaters of the user's club,
// the world clubs and the pool, then their goalies.
template <class Fn>
void ForEachInjuryCount(const Franchise& franchise, Fn&& fn) {
    auto skaters = [&](const FranchiseRoster& roster) {
        for (Squad squad : kSquadOrder)
            for (const FranchisePlayer& p : SkatersOf(roster, squad)) fn(p.player.key, p.injury.daysLeft);
    };
    auto goalies = [&](const FranchiseRoster& roster) {
        for (Squad squad : kSquadOrder)
            for (const FranchiseGoalie& g : GoaliesOf(roster, squad)) fn(g.player.key, g.injury.daysLeft);
    };
    ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) { skaters(roster); });
    skaters(franchise.freeAgentPool);
    ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) { goalies(roster); });
    goalies(franchise.freeAgentPool);
}

}  // namespace

InjurySnapshot TakeInjurySnapshot(const Franchise& franchise) {
    InjurySnapshot snapshot;
    ForEachInjuryCount(franchise, [&](uint64_t key, int32_t days) { snapshot.Append(key, days); });
    snapshot.Seal();
    return snapshot;
}

InjurySnapshot TakeHurtSnapshot(const Franchise& franchise) {
    // The healthy far outnumber the hurt, and sealing sorts every entry.
    // Zero counts are left out, except one seen after a non-zero count of
    // the same key, which must still win as the last value seen.
    // A bit per hash of the counted keys answers most healthy players without
    // a look-up in the set: asked of every healthy player, twice a day.
    InjurySnapshot snapshot;
    std::unordered_set<uint64_t> counted;
    std::vector<uint64_t> maybeCounted(1024, 0);
    auto bitOf = [](uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 48); };
    ForEachInjuryCount(franchise, [&](uint64_t key, int32_t days) {
        const size_t bit = bitOf(key);
        if (days != 0) {
            snapshot.Append(key, days);
            counted.insert(key);
            maybeCounted[bit >> 6] |= uint64_t{1} << (bit & 63);
        } else if ((maybeCounted[bit >> 6] >> (bit & 63) & 1) != 0 && counted.count(key) != 0) {
            snapshot.Append(key, 0);
        }
    });
    snapshot.Seal();
    return snapshot;
}

namespace {

// The search over the entries of one key only (their positions in the log,
// ascending): the log of a whole off-season holds thousands of moves, and
// walking all of them at every step of every changed key's search cost more
// than the rest of the comparison.
// A club entered for the first time is noted; true when it was new.
bool Enter(std::set<std::string>& visited, const std::string& club) { return visited.insert(club).second; }
// The clubs of one key's search are few: a short list of the names, which
// outlive the search, answers as a set of copies would.
bool Enter(std::vector<const std::string*>& visited, const std::string& club) {
    if (std::any_of(visited.begin(), visited.end(), [&](const std::string* seen) { return *seen == club; }))
        return false;
    visited.push_back(&club);
    return true;
}

template <class Visited>
bool ChainAmong(const std::vector<Transaction>& logged, std::span<const size_t> entries,
                std::vector<bool>& consumed, std::vector<bool>& onPath, const std::string& from,
                const std::string& target, Visited& visited) {
    if (from == target) {
        for (size_t i : entries)
            if (onPath[i]) consumed[i] = true;
        return true;
    }
    for (size_t i : entries) {
        const Transaction& t = logged[i];
        if (consumed[i] || onPath[i] || t.fromClub != from) continue;
        // Every club is entered once per key: the search ends after as many
        // steps as the log has entries, whatever cycles it holds.
        if (!Enter(visited, t.toClub)) continue;
        onPath[i] = true;
        if (ChainAmong(logged, entries, consumed, onPath, t.toClub, target, visited)) return true;
        onPath[i] = false;
    }
    return false;
}

// Names and positions of the logged moves, each from the first entry with
// its key as FindNameAndPosForUnrecorded finds it, in one walk for all of
// them: the moves are ascending by key, one per key.
void NameUnrecorded(const Franchise& franchise, std::vector<Transaction>& moves) {
    std::vector<bool> named(moves.size(), false);
    size_t left = moves.size();
    auto take = [&](uint64_t key, const std::string& name, auto position) {
        const auto it = std::lower_bound(moves.begin(), moves.end(), key,
                                         [](const Transaction& t, uint64_t k) { return t.playerKey < k; });
        if (it == moves.end() || it->playerKey != key) return false;
        const size_t at = static_cast<size_t>(it - moves.begin());
        if (named[at]) return false;
        named[at] = true;
        it->playerName = name;
        it->position = position();
        return --left == 0;
    };
    auto find = [&](const FranchiseRoster& roster) {
        return ForEachEntry(
            roster,
            [&](const FranchisePlayer& p) {
                return take(p.player.key, p.player.name, [&] { return SkaterPositionLabel(p.player.role); });
            },
            [&](const FranchiseGoalie& g) {
                return take(g.player.key, g.player.name, []() -> std::string { return GoaliePositionLabel(); });
            });
    };
    if (left == 0 || ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& r) { return find(r); }))
        return;
    find(franchise.freeAgentPool);
}

}  // namespace

bool ChainExplainsFrom(const std::vector<Transaction>& logged, std::vector<bool>& consumed,
                       std::vector<bool>& onPath, uint64_t playerKey, const std::string& from,
                       const std::string& target, std::set<std::string>& visited) {
    std::vector<size_t> entries;
    for (size_t i = 0; i < logged.size(); ++i)
        if (logged[i].playerKey == playerKey) entries.push_back(i);
    return ChainAmong(logged, entries, consumed, onPath, from, target, visited);
}

void FindNameAndPosForUnrecorded(const Franchise& franchise, uint64_t playerKey, std::string& name,
                                 std::string& position) {
    auto find = [&](const FranchiseRoster& roster) {
        return ForEachEntry(
            roster,
            [&](const FranchisePlayer& p) {
                if (p.player.key != playerKey) return false;
                name = p.player.name;
                position = SkaterPositionLabel(p.player.role);
                return true;
            },
            [&](const FranchiseGoalie& g) {
                if (g.player.key != playerKey) return false;
                name = g.player.name;
                position = std::string(GoaliePositionLabel());
                return true;
            });
    };
    if (ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& r) { return find(r); })) return;
    find(franchise.freeAgentPool);
}

std::vector<Transaction> DiffUnrecorded(const RosterSnapshot& before, const RosterSnapshot& after,
                                        const std::vector<Transaction>& logged, const Franchise& franchise,
                                        int32_t seasonYear, int32_t day) {
    std::vector<Transaction> out;
    std::vector<bool> consumed(logged.size(), false);
    std::vector<bool> onPath(logged.size(), false);
    // Each key's entries: the log's positions sorted by key, each key's
    // ascending, from one walk of the log.
    std::vector<std::pair<uint64_t, size_t>> byKey;
    byKey.reserve(logged.size());
    for (size_t i = 0; i < logged.size(); ++i) byKey.emplace_back(logged[i].playerKey, i);
    StableSortByKey(byKey);
    std::vector<size_t> positions;
    positions.reserve(byKey.size());
    for (const auto& entry : byKey) positions.push_back(entry.second);
    static const std::string kNone;
    std::vector<const std::string*> visited;
    MergeKeys(before, after, [&](uint64_t key, const std::string* was, const std::string* now) {
        const std::string& from = was != nullptr ? *was : kNone;
        const std::string& to = now != nullptr ? *now : kNone;
        if (from == to) return;
        const auto first = std::lower_bound(byKey.begin(), byKey.end(), key,
                                            [](const auto& e, uint64_t k) { return e.first < k; });
        auto last = first;
        while (last != byKey.end() && last->first == key) ++last;
        // A key nobody logged has no chain to search.
        if (first != last) {
            const std::span<const size_t> entries(positions.data() + (first - byKey.begin()),
                                                  static_cast<size_t>(last - first));
            // Only this key's entries can be on its path.
            for (size_t i : entries) onPath[i] = false;
            visited.assign(1, &from);
            if (ChainAmong(logged, entries, consumed, onPath, from, to, visited)) return;
        }
        Transaction t;
        t.seasonYear = seasonYear;
        t.day = day;
        t.playerKey = key;
        t.fromClub = from;
        t.toClub = to;
        t.type = TransactionType::RosterMove;
        out.push_back(std::move(t));
    });
    NameUnrecorded(franchise, out);
    return out;
}

std::vector<InjuryEvent> DiffInjured(const InjurySnapshot& before, const InjurySnapshot& after,
                                     const Franchise& franchise, int32_t seasonYear, int32_t day) {
    // An event of an earlier season still waiting for the archive carries the
    // same day index; only this season's day covers a change.
    std::unordered_set<uint64_t> covered;
    for (const InjuryEvent& e : franchise.injuryEvents)
        if (e.day == day && e.seasonYear == seasonYear) covered.insert(e.playerKey);
    std::vector<InjuryEvent> out;
    MergeKeys(before, after, [&](uint64_t key, const int32_t* was, const int32_t* now) {
        const bool hurtBefore = was != nullptr && *was > 0;
        const bool hurtAfter = now != nullptr && *now > 0;
        if (hurtBefore == hurtAfter || covered.count(key) != 0) return;
        InjuryEvent e;
        e.playerKey = key;
        e.daysOut = now != nullptr ? *now : 0;
        e.seasonYear = seasonYear;
        e.day = day;
        out.push_back(std::move(e));
    });
    return out;
}

namespace {

// A name with its first eight bytes as a number that orders like them, so
// that most names are placed without reading their text; equal numbers fall
// back to the text.
using SortedName = std::pair<uint64_t, const std::string*>;

uint64_t OrderPrefix(const std::string& name) {
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return prefix;
}

}  // namespace

std::set<std::string> WorldPlayerNames(const Franchise& franchise) {
    // Gathered and sorted first, so that the set is built in order, each
    // name placed at the end without a search of the tree.
    std::vector<SortedName> gathered;
    auto add = [&](const auto& entry) {
        const std::string& name = entry.player.name;
        if (!name.empty()) gathered.emplace_back(OrderPrefix(name), &name);
    };
    ForEachWorldRoster(franchise, [&](const std::string&, const FranchiseRoster& roster) { ForEachEntry(roster, add); });
    ForEachEntry(franchise.roster, add);
    ForEachEntry(franchise.freeAgentPool, [&](const auto& entry, Squad squad) {
        if (squad != Squad::Farm) add(entry);
    });
    // The prefixes by a radix pass, then each run sharing a prefix by its text:
    // a comparison sort of the whole list spent most of the gathering.
    StableSortByKey(gathered);
    for (auto run = gathered.begin(); run != gathered.end();) {
        auto end = std::find_if(run, gathered.end(), [&](const SortedName& e) { return e.first != run->first; });
        if (end - run > 1)
            std::sort(run, end, [](const SortedName& a, const SortedName& b) { return *a.second < *b.second; });
        run = end;
    }
    std::set<std::string> names;
    for (const SortedName& entry : gathered)
        if (names.empty() || *std::prev(names.end()) != *entry.second) names.emplace_hint(names.end(), *entry.second);
    return names;
}
