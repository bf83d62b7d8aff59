// Trade look-ups by player key.
#include "franchise/market/tradeLookup.h"

#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"

#include <type_traits>

namespace {

// The first entry with the key on one list of the roster.
void FindOnList(const FranchiseRoster& roster, Squad squad, bool goalie, uint64_t key, TradeEntry& out) {
    if (goalie) {
        for (const FranchiseGoalie& g : GoaliesOf(roster, squad))
            if (g.player.key == key) {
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

TradeEntry FindTradeEntry(const Franchise& f, uint64_t key, const TradeLookups& lookups) {
    TradeEntry out;
    if (key == 0) return out;
    std::string club;
    Squad squad = Squad::Main;
    bool goalie = false;
    const bool located = lookups.roster ? lookups.roster->Locate(key, club, squad, goalie)
                                        : LocateOnRoster(f, key, club, squad, goalie);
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
    ForEachEntry(f.freeAgentPool, [&](const auto& entry, Squad s) {
        if (entry.player.key != key) return false;
        if constexpr (std::is_same_v<std::decay_t<decltype(entry)>, FranchisePlayer>)
            out.skater = &entry;
        else
            out.goalie = &entry;
        out.squad = s;
        return true;
    });
    return out;
}
