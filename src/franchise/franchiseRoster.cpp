// Squad access and game crediting on a club roster.
#include "franchise/franchiseRoster.h"

#include "league/leagueTable.h"

// Gives a club roster its squad lists, its game counting and the records its retiring players
// leave. The squad accessors hand out the roster's own lists, so callers add and erase in place; a
// retirement record is a separate copy and leaves the roster untouched. The copies and comparisons
// defaulted here work member by member, so a field added to one of these structs takes part in
// both without a change here.
FranchisePlayer::FranchisePlayer() = default;
FranchisePlayer::FranchisePlayer(const FranchisePlayer&) = default;
FranchisePlayer::FranchisePlayer(FranchisePlayer&&) noexcept = default;
FranchisePlayer& FranchisePlayer::operator=(const FranchisePlayer&) = default;
FranchisePlayer& FranchisePlayer::operator=(FranchisePlayer&&) noexcept = default;
FranchisePlayer::~FranchisePlayer() = default;
bool FranchisePlayer::operator==(const FranchisePlayer&) const = default;

FranchiseGoalie::FranchiseGoalie() = default;
FranchiseGoalie::FranchiseGoalie(const FranchiseGoalie&) = default;
FranchiseGoalie::FranchiseGoalie(FranchiseGoalie&&) noexcept = default;
FranchiseGoalie& FranchiseGoalie::operator=(const FranchiseGoalie&) = default;
FranchiseGoalie& FranchiseGoalie::operator=(FranchiseGoalie&&) noexcept = default;
FranchiseGoalie::~FranchiseGoalie() = default;
bool FranchiseGoalie::operator==(const FranchiseGoalie&) const = default;

FranchiseRoster::FranchiseRoster() noexcept = default;
FranchiseRoster::FranchiseRoster(const FranchiseRoster&) = default;
FranchiseRoster::FranchiseRoster(FranchiseRoster&&) noexcept = default;
FranchiseRoster& FranchiseRoster::operator=(const FranchiseRoster&) = default;
FranchiseRoster& FranchiseRoster::operator=(FranchiseRoster&&) noexcept = default;
FranchiseRoster::~FranchiseRoster() = default;
bool FranchiseRoster::operator==(const FranchiseRoster&) const = default;

std::vector<FranchisePlayer>& SkatersOf(FranchiseRoster& r, Squad squad) {
    switch (squad) {
        case Squad::Scratched: return r.scratchedSkaters;
        case Squad::Farm: return r.farmSkaters;
        default: return r.mainSkaters;
    }
}

// The cast picks the overload above; without it this function would call itself without end. That
// overload only chooses a list and writes nothing, and the result is const again for the caller.
const std::vector<FranchisePlayer>& SkatersOf(const FranchiseRoster& r, Squad squad) {
    return SkatersOf(const_cast<FranchiseRoster&>(r), squad);
}

std::vector<FranchiseGoalie>& GoaliesOf(FranchiseRoster& r, Squad squad) {
    switch (squad) {
        case Squad::Scratched: return r.scratchedGoalies;
        case Squad::Farm: return r.farmGoalies;
        default: return r.mainGoalies;
    }
}

const std::vector<FranchiseGoalie>& GoaliesOf(const FranchiseRoster& r, Squad squad) {
    return GoaliesOf(const_cast<FranchiseRoster&>(r), squad);
}

const char* SkaterPositionLabel(LineupRole role) {
    // Switching on the number lets a role outside 0 to 4 fall through to the empty label.
    switch (static_cast<int32_t>(role)) {
        case 0: return "LW";
        case 1: return "C";
        case 2: return "RW";
        case 3: return "LD";
        case 4: return "RD";
        default: return "";
    }
}

void CreditGamePlayed(FranchiseRoster& roster, const std::string& league) {
    const LeagueRow& row = LeagueOf(league);
    const bool top = row.Top();
    const bool pro = row.Professional();
    // This test comes before the choice of counter, so a row must count as professional before its
    // top flag matters.
    if (!pro) return;
    // The conditional yields the chosen counter itself, not a copy, so AddToCount raises the field
    // in the player's record. Scratched and farm players get no credit.
    for (auto& p : roster.mainSkaters) AddToCount(top ? p.topLeagueGames : p.proGames, 1);
    for (auto& g : roster.mainGoalies) AddToCount(top ? g.topLeagueGames : g.proGames, 1);
}

namespace {

// Fills what both kinds of record share; overall, role, archetype and the goalie flag stay at
// their defaults for the callers to set.
template <class Entry>
RetiredPlayer RetiredRecordBase(const Entry& e, const std::string& club, int32_t season) {
    RetiredPlayer r;
    r.key = e.player.key;
    r.name = e.player.name;
    r.club = club;
    r.nationality = e.player.nationality;
    r.age = e.player.age;
    r.seasons = e.seasons;
    r.season = season;
    return r;
}

}  // namespace

RetiredPlayer RetiredRecordOf(const FranchisePlayer& p, const std::string& club, int32_t season) {
    RetiredPlayer r = RetiredRecordBase(p, club, season);
    r.overall = SkaterOverallOf(p);
    r.role = static_cast<int32_t>(p.player.role);
    r.archetype = p.player.archetype;
    return r;
}

RetiredPlayer RetiredRecordOf(const FranchiseGoalie& g, const std::string& club, int32_t season) {
    RetiredPlayer r = RetiredRecordBase(g, club, season);
    r.overall = GoalieOverallOf(g);
    // Role stays 1, which is also a centre's number, so only this flag tells a retired goalie from
    // a centre.
    r.goalie = true;
    return r;
}
