// Renaming minted players who copy another player's name.
#include "franchise/renameClonedPlayers.h"

#include <set>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"
#include "league/playerNames.h"

namespace {

using Ref = struct RenameClonedPlayers::Ref;

// Each reference points at the name inside the roster, so a rename writes straight through it. No
// entry may be added, removed or moved while the list is in use.
void Gather(FranchiseRoster& roster, const std::string* club, std::vector<Ref>& refs) {
    ForEachEntry(roster, [&](auto& entry) { refs.push_back({&entry.player.name, entry.player.key, club}); });
}

bool Minted(uint64_t key) { return (key >> 62) == 2u; }

}  // namespace

int RenameClonedPlayers(Franchise& f) {
    static const std::string kPool = RenameClonedPlayers::kPool;
    std::vector<Ref> refs;
    ForEachRoster(
        f, [&](const std::string& club, FranchiseRoster& roster) { Gather(roster, &club, refs); }, UserClub::Last);
    Gather(f.freeAgentPool, &kPool, refs);

    // Every name a new one must avoid, retired players included. A retired name alone never causes
    // a rename, since it does not enter `seen`.
    std::set<std::string> taken;
    for (const Ref& r : refs) taken.insert(*r.name);
    ForEachRoster(f, [&](const std::string&, const FranchiseRoster& roster) {
        for (const auto& retired : roster.retired) taken.insert(retired.name);
    });

    std::set<std::string> seen;
    // Entered before any minted player is visited, so a minted copy gives way wherever it stands
    // in the walk.
    for (const Ref& r : refs)
        if (!Minted(r.key) && !r.name->empty()) seen.insert(*r.name);

    int count = 0;
    for (const Ref& r : refs) {
        if (!Minted(r.key) || r.name->empty()) continue;
        // A successful insert means the first holder of the name, who keeps it.
        if (seen.insert(*r.name).second) continue;
        // The number moves on with each rename: 900, then 901.
        const GeneratedName g = SynthUniquePlayerName(*r.club, 900 + count, taken);
        *r.name = g.first + " " + g.last;
        taken.insert(*r.name);
        seen.insert(*r.name);
        ++count;
    }
    return count;
}
