// Trade look-ups by player key.
#include "franchise/market/tradeLookup.h"

#include "franchise/franchise.h"
#include "franchise/keySort.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "franchise/rosterMoves.h"

namespace {

// The first entry with the key on one list of the roster.
void FindOnList(const FranchiseRoster& roster, Squad squad, bool goalie, uint64_t key, TradeEntry& out) {
    if (goalie) {
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad))
            if (g.player.key == key) {
                // The result points at the roster's own record, so it is usable only while that
                // list stays unchanged.
                out.goalie = &g;
                return;
            }
        return;
    }
    for (const FranchisePlayer& p : SkatersOf(roster, squad))
        if (p.player.key == key) {
            out.skater = &p;
            return;
        }
}

}  // namespace

// The place is found first, by index or by scan, and the record is then read from that place. The
// entry returned borrows pointers into the franchise's lists, so look the player up again after
// any move that changes them.
TradeEntry FindTradeEntry(const Franchise& f, uint64_t key, const TradeLookups& lookups) {
    TradeEntry out;
    if (key == 0) return out;
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
    const bool located = lookups.roster ? lookups.roster->Locate(key, club, squad, goalie)
                                        : LocateOnRoster(f, key, club, squad, goalie);
    // Turns the located club, squad and kind into a record. Club and squad are copied out only
    // when the record is really there, so a failed attempt leaves the result empty for the next
    // one.
    auto take = [&]() {
        const FranchiseRoster* roster = RosterForClub(f, club);
        if (roster) FindOnList(*roster, squad, goalie, key, out);
        if (out.Found()) {
            out.club = club;
            out.squad = squad;
        }
        return out.Found();
    };
    if (located && take()) return out;
    // An index that no longer matches the world is not trusted: one scan decides.
    if (lookups.roster && LocateOnRoster(f, key, club, squad, goalie) && take()) return out;
    // The pool is tried last, and its entries leave the club name empty, which is how callers tell
    // them from club players.
    ForEachEntry(f.freeAgentPool, [&](const auto& entry, Squad s) {
        if (entry.player.key != key) return false;
        // The walk passes both record types through this one lambda. The branch must be chosen at
        // compile time, because the other assignment would not compile for the wrong type.
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, FranchisePlayer>)
            out.skater = &entry;
        else
            out.goalie = &entry;
        out.squad = s;
        return true;
    });
    return out;
}

std::vector<uint64_t> SharedKeys(const Franchise& f) {
    std::vector<uint64_t> keys;
    auto collect = [&](const FranchiseRoster& roster) {
        ForEachEntry(roster, [&](const auto& e) { keys.push_back(e.player.key); });
    };
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) { collect(roster); });
    collect(f.freeAgentPool);
    SortKeys(keys);
    std::vector<uint64_t> shared;
    // Sorting has put equal keys side by side. The test against the last key stored keeps a triple
    // from being listed twice: 5, 5, 5, 8 gives just 5.
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] == keys[i - 1] && (shared.empty() || shared.back() != keys[i])) shared.push_back(keys[i]);
    return shared;
}

std::vector<uint64_t> SharedKeys(const Franchise& f, const RosterIndex& clubs,
                                 const std::vector<uint64_t>& repeatedOnClubs) {
    std::vector<uint64_t> pool;
    ForEachEntry(f.freeAgentPool, [&](const auto& e) { pool.push_back(e.player.key); });
    SortKeys(pool);
    // A pool key is shared when the pool holds it twice or a club holds it too.
    std::vector<uint64_t> twice;
    for (size_t i = 1; i < pool.size(); ++i)
        if (pool[i] == pool[i - 1] && (twice.empty() || twice.back() != pool[i])) twice.push_back(pool[i]);
    // The repeats are already saved in `twice`, so they can be dropped here; std::unique relies on
    // the sort above.
    pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
    const std::vector<uint64_t> onClubs = clubs.HeldAmong(pool);
    std::vector<uint64_t> inPool;
    inPool.reserve(twice.size() + onClubs.size());
    // Both inputs must be sorted for the union, and a key in both comes out once. With a pool of
    // 3, 3, 7, 9 and clubs holding 3 and 7, `twice` is 3, `onClubs` is 3, 7 and the result is 3,
    // 7.
    std::set_union(twice.begin(), twice.end(), onClubs.begin(), onClubs.end(), std::back_inserter(inPool));
    std::vector<uint64_t> shared;
    shared.reserve(repeatedOnClubs.size() + inPool.size());
    std::set_union(repeatedOnClubs.begin(), repeatedOnClubs.end(), inPool.begin(), inPool.end(),
                   std::back_inserter(shared));
    return shared;
}

bool PlayerInjuredOrLoaned(const Franchise& f, uint64_t key, const TradeLookups& lookups) {
    // Entries sharing a key may differ in their injuries, so a single entry cannot answer for
    // them. The binary search needs the shared keys in ascending order.
    if (key == 0 || !lookups.roster || !lookups.sharedKeys ||
        std::binary_search(lookups.sharedKeys->begin(), lookups.sharedKeys->end(), key))
        return PlayerInjuredOrLoaned(f, key);
    // Loans are matched by key alone, so a loaned player counts even when no entry of his is
    // found.
    if (std::any_of(f.loans.begin(), f.loans.end(), [&](const Loan& l) { return l.playerKey == key; })) return true;
    const TradeEntry entry = FindTradeEntry(f, key, lookups);
    return entry.Found() && entry.InjuryOf().daysLeft > 0;
}
