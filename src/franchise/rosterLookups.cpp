// Roster and player look-ups over a franchise.
#include "franchise/rosterLookups.h"

#include "franchise/franchise.h"
#include "league/leagueRules.h"

FranchiseRoster* RosterForClub(Franchise& f, const std::string& club) {
    if (club == f.playerTeam) return &f.roster;
    const auto it = f.clubRosters.find(club);
    return it == f.clubRosters.end() ? nullptr : &it->second;
}

const FranchiseRoster* RosterForClub(const Franchise& f, const std::string& club) {
    return RosterForClub(const_cast<Franchise&>(f), club);
}

FranchiseRoster* WorldRosterFor(Franchise& f, const std::string& club) {
    if (club == f.playerTeam) return nullptr;
    const auto it = f.clubRosters.find(club);
    return it == f.clubRosters.end() ? nullptr : &it->second;
}

const FranchiseRoster* WorldRosterFor(const Franchise& f, const std::string& club) {
    return WorldRosterFor(const_cast<Franchise&>(f), club);
}

namespace {

// Calls visit(squad, goalie, key) for every entry of a roster in search order
// until it returns true; returns whether it did.
template <typename Visit>
bool WalkRoster(const FranchiseRoster& roster, Visit&& visit) {
    for (Squad squad : kSquadOrder)
        for (const auto& p : SkatersOf(roster, squad))
            if (visit(squad, false, p.player.key)) return true;
    for (Squad squad : kSquadOrder)
        for (const auto& g : GoaliesOf(roster, squad))
            if (visit(squad, true, g.player.key)) return true;
    return false;
}

// The user's roster, then every world roster by club id.
template <typename Visit>
void WalkWorld(const Franchise& f, Visit&& visitRoster) {
    if (visitRoster(f.playerTeam, f.roster)) return;
    for (const auto& [id, roster] : f.clubRosters) {
        // The user's id in the world map is shadowed by the user's roster.
        if (id == f.playerTeam) continue;
        if (visitRoster(id, roster)) return;
    }
}

}  // namespace

bool LocateOnRoster(const Franchise& f, uint64_t key, std::string& club, Squad& squad, bool& goalie) {
    bool found = false;
    WalkWorld(f, [&](const std::string& id, const FranchiseRoster& roster) {
        return WalkRoster(roster, [&](Squad s, bool g, uint64_t k) {
            if (k != key) return false;
            club = id;
            squad = s;
            goalie = g;
            found = true;
            return true;
        });
    });
    return found;
}

bool InjuredOnRoster(const FranchiseRoster& roster, uint64_t key) {
    for (Squad squad : kSquadOrder)
        for (const auto& p : SkatersOf(roster, squad))
            if (p.player.key == key) return p.injury.daysLeft > 0;
    for (Squad squad : kSquadOrder)
        for (const auto& g : GoaliesOf(roster, squad))
            if (g.player.key == key) return g.injury.daysLeft > 0;
    return false;
}

std::vector<Graduate> ListRoster(const FranchiseRoster& roster) {
    std::vector<Graduate> rows;
    for (Squad squad : kSquadOrder)
        for (const auto& p : SkatersOf(roster, squad))
            rows.push_back({p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age});
    for (Squad squad : kSquadOrder)
        for (const auto& g : GoaliesOf(roster, squad))
            rows.push_back({g.player.key, g.player.name, GoaliePositionLabel(), g.player.age});
    return rows;
}

bool LowerLeagueRosterAtCeiling(const Franchise& f, const std::string& club) {
    const std::string league = LeagueForTeam(club);
    if (league == "TOP_LEAGUE" || league == "WOMEN_TOP_LEAGUE" || league == "FARM_LEAGUE_TIER_1" ||
        league == "FARM_LEAGUE_TIER_2")
        return false;
    const FranchiseRoster* roster = RosterForClub(f, club);
    if (!roster) return false;
    int healthy = 0;
    for (const auto& p : roster->mainSkaters) healthy += IsHealthy(p.injury) ? 1 : 0;
    for (const auto& p : roster->scratchedSkaters) healthy += IsHealthy(p.injury) ? 1 : 0;
    for (const auto& g : roster->mainGoalies) healthy += IsHealthy(g.injury) ? 1 : 0;
    return healthy >= 26;
}

void RosterIndex::Build(const Franchise& f) {
    clubs_.clear();
    where_.clear();
    size_t players = 0;
    auto count = [](const FranchiseRoster& r) {
        return r.mainSkaters.size() + r.scratchedSkaters.size() + r.farmSkaters.size() + r.mainGoalies.size() +
               r.scratchedGoalies.size() + r.farmGoalies.size();
    };
    players += count(f.roster);
    for (const auto& entry : f.clubRosters) players += count(entry.second);
    where_.reserve(players);
    clubs_.reserve(f.clubRosters.size() + 1);
    WalkWorld(f, [&](const std::string& id, const FranchiseRoster& roster) {
        const uint32_t clubIndex = static_cast<uint32_t>(clubs_.size());
        clubs_.push_back(id);
        WalkRoster(roster, [&](Squad s, bool g, uint64_t k) {
            // The first sighting in search order wins, as in LocateOnRoster.
            where_.emplace(k, Place{clubIndex, s, g});
            return false;
        });
        return false;
    });
}

bool RosterIndex::Locate(uint64_t key, std::string& club, Squad& squad, bool& goalie) const {
    const auto it = where_.find(key);
    if (it == where_.end()) return false;
    club = clubs_[it->second.club];
    squad = it->second.squad;
    goalie = it->second.goalie;
    return true;
}
