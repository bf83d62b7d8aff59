// Renaming minted players who copy another player's name.
#include "franchise/renameClonedPlayers.h"

#include <set>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "league/playerNames.h"

namespace {

struct Ref {
    std::string* name;
    uint64_t key;
    const std::string* club;
};

void Gather(FranchiseRoster& roster, const std::string* club, std::vector<Ref>& refs) {
    for (Squad squad : kSquadOrder)
        for (auto& p : SkatersOf(roster, squad)) refs.push_back({&p.player.name, p.player.key, club});
    for (Squad squad : kSquadOrder)
        for (auto& g : GoaliesOf(roster, squad)) refs.push_back({&g.player.name, g.player.key, club});
}

bool Minted(uint64_t key) { return (key >> 62) == 2u; }

}  // namespace

int RenameClonedPlayers(Franchise& f) {
    static const std::string kPool = kRenamePoolClubId;
    std::vector<Ref> refs;
    for (auto& [id, roster] : f.clubRosters) Gather(roster, &id, refs);
    Gather(f.roster, &f.playerTeam, refs);
    Gather(f.freeAgentPool, &kPool, refs);

    std::set<std::string> taken;
    for (const Ref& r : refs) taken.insert(*r.name);
    for (const auto& [id, roster] : f.clubRosters)
        for (const auto& retired : roster.retired) taken.insert(retired.name);
    for (const auto& retired : f.roster.retired) taken.insert(retired.name);

    std::set<std::string> seen;
    for (const Ref& r : refs)
        if (!Minted(r.key) && !r.name->empty()) seen.insert(*r.name);

    int count = 0;
    for (const Ref& r : refs) {
        if (!Minted(r.key) || r.name->empty()) continue;
        if (seen.insert(*r.name).second) continue;
        const GeneratedName g = SynthUniquePlayerName(*r.club, 900 + count, taken);
        *r.name = g.first + " " + g.last;
        taken.insert(*r.name);
        seen.insert(*r.name);
        ++count;
    }
    return count;
}
