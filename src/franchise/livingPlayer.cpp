// The living-player look-up over the whole franchise world.
#include "franchise/livingPlayer.h"

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"
#include "league/nationality.h"

namespace {

// Builds a player's identity from a skater or goalie record and finds players by key.
// FindLivingPlayer searches roster by roster and stops at the first match, while FindLivingPlayers
// gathers many keys in one full walk and keeps the first sighting of each. Both replace the
// experience years set by the fill with the seasons count of the franchise entry.
template <class Record>
void FillCommon(const Record& p, const std::string& club, LivingPlayerIdentity& id) {
    id.name = p.name;
    id.jerseyNumber = p.jersey;
    id.age = p.age;
    id.height = p.height;
    id.weight = p.weight;
    // Going through unsigned char keeps the code from being negative; 'L' becomes 76.
    id.handedness = static_cast<unsigned char>(p.hand);
    id.nationality = NationalityCode(p.nationality);
    id.club = club;
    id.skinTone = p.skinTone;
}

}  // namespace

void FillLivingIdentityFromSkater(const Player& p, const std::string& club, LivingPlayerIdentity& id) {
    FillCommon(p, club, id);
    id.overall = SkaterOverall(p.ratings);
    const char* label = ArchetypeLabel(p.archetype);
    // An archetype without a label shows as a plain forward.
    id.archetypeLabel = *label ? label : "F";
    id.archetypeCode = ArchetypeCode(p.archetype);
    id.position = SkaterPositionLabel(p.role);
    id.isGoalie = 0;
    id.seasons = p.experienceYears;
}

void FillLivingIdentityFromGoalie(const Goalie& g, const std::string& club, LivingPlayerIdentity& id) {
    FillCommon(g, club, id);
    id.overall = GoalieOverall(g.ratings);
    // The caller may pass an identity filled before, so a skater's label must not remain.
    id.archetypeLabel.clear();
    id.archetypeCode = "GOL";
    id.position = GoaliePositionLabel();
    id.isGoalie = 1;
    id.seasons = g.experienceYears;
}

bool FindInFranchiseRoster(const FranchiseRoster& roster, const std::string& club, uint64_t key,
                           LivingPlayerIdentity& identity) {
    // A visitor that returns true ends the walk, and that result is passed on as the answer. The
    // identity is written only after the key matches.
    return ForEachEntry(
        roster,
        [&](const FranchisePlayer& p) {
            if (p.player.key != key) return false;
            FillLivingIdentityFromSkater(p.player, club, identity);
            identity.seasons = p.seasons;
            return true;
        },
        [&](const FranchiseGoalie& g) {
            if (g.player.key != key) return false;
            FillLivingIdentityFromGoalie(g.player, club, identity);
            identity.seasons = g.seasons;
            return true;
        });
}

bool FindLivingPlayer(const Franchise& f, uint64_t key, LivingPlayerIdentity& identity) {
    // Without this, a record whose key is 0 would match.
    if (key == 0) return false;
    // A true result from one roster stops the walk, so the pool is searched only when no club has
    // him.
    if (ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
            return FindInFranchiseRoster(roster, club, key, identity);
        }))
        return true;
    return FindInFranchiseRoster(f.freeAgentPool, "", key, identity);
}

std::unordered_map<uint64_t, LivingPlayerIdentity> FindLivingPlayers(const Franchise& f,
                                                                     const std::unordered_set<uint64_t>& keys) {
    std::unordered_map<uint64_t, LivingPlayerIdentity> found;
    // The first sighting in FindLivingPlayer's order wins: clubs, then the pool.
    const auto search = [&](const std::string& club, const FranchiseRoster& roster) {
        ForEachEntry(
            roster,
            [&](const FranchisePlayer& p) {
                // The test on found must come before the insertion below, or a later sighting
                // would overwrite the first. A key seen at a club and again in the pool keeps the
                // club.
                if (p.player.key == 0 || !keys.count(p.player.key) || found.count(p.player.key)) return;
                LivingPlayerIdentity& identity = found[p.player.key];
                FillLivingIdentityFromSkater(p.player, club, identity);
                identity.seasons = p.seasons;
            },
            [&](const FranchiseGoalie& g) {
                if (g.player.key == 0 || !keys.count(g.player.key) || found.count(g.player.key)) return;
                LivingPlayerIdentity& identity = found[g.player.key];
                FillLivingIdentityFromGoalie(g.player, club, identity);
                identity.seasons = g.seasons;
            });
    };
    ForEachRoster(f, search);
    // The empty club name marks free agents, as in FindLivingPlayer.
    search("", f.freeAgentPool);
    return found;
}
