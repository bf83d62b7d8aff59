// Special units from the line builder, turned from player keys back into
// the roster's in-match ids.
#include "match/plays/specialUnits.h"

#include <array>
#include <string_view>

#include "franchise/autoLines.h"
#include "league/leagueRules.h"

namespace {

// Forwards are searched before defencemen; a key of 0 or one nobody holds is -1.
int32_t IdForKey(const Roster& roster, uint64_t key) {
    // Without this test, a player whose own key is 0 would match a slot that names nobody.
    if (key == 0) return -1;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id >= 0 && p.key == key) return p.id;
    }
    return -1;
}

}  // namespace

int SpecialUnitFloorForLeague(std::string_view leagueCode) { return BandFor(leagueCode, false).floor; }

int SpecialUnitFloorFor(const std::string& clubId) {
    // An empty club id gives floor 0 without a league lookup.
    return clubId.empty() ? 0 : SpecialUnitFloorForLeague(LeagueForTeam(clubId));
}

// Builds full lines with GenerateLines and keeps only the special units. Places with a negative id
// are left out of the pool. The pool holds pointers to the roster's players, so the roster must
// not change while it is in use. The lines name players by key, and IdForKey turns each key back
// into an id.
SpecialUnits SelectSpecialUnits(const Roster& roster, PlayStyle style) {
    AutoLinePool pool;
    for (int i = 0; i < kRosterSkaters; ++i) {
        const Player& p = SkaterAtPlace(roster, i);
        if (p.id >= 0) pool.skaters.push_back(&p);
    }
    for (const Goalie& g : roster.goalies)
        if (g.id >= 0) pool.goalies.push_back(&g);
    const LineAssignment lines = GenerateLines(pool, style, SpecialUnitFloorFor(roster.teamId));
    SpecialUnits units;
    for (std::size_t u = 0; u < 2; ++u) {
        for (std::size_t k = 0; k < 5; ++k) units.powerPlay[u][k] = IdForKey(roster, lines.powerPlay[u][k]);
        for (std::size_t k = 0; k < 4; ++k) units.penaltyKill[u][k] = IdForKey(roster, lines.penaltyKill[u][k]);
    }
    return units;
}

namespace {

// Takes the first place holding the key and returns that player's id as it stands, without testing
// it for a negative value.
int32_t DressedSkaterIdOf(const Roster& roster, uint64_t key) {
    if (key == 0) return -1;
    for (int place = 0; place < kRosterSkaters; ++place) {
        const Player& skater = SkaterAtPlace(roster, place);
        if (skater.key == key) return skater.id;
    }
    return -1;
}

// The sizes are deduced from both arrays, so keys and ids of different shapes do not compile. One
// body serves both the power play and the penalty kill.
template <size_t U, size_t N>
void ResolveUnits(const Roster& roster, const std::array<std::array<uint64_t, N>, U>& keys,
                  std::array<std::array<int32_t, N>, U>& ids) {
    for (size_t u = 0; u < U; ++u)
        for (size_t s = 0; s < N; ++s) ids[u][s] = DressedSkaterIdOf(roster, keys[u][s]);
}

}  // namespace

// Uses the units exactly as assigned and generates nothing. A key no longer on the roster gives -1
// in its slot, and the other slots keep their positions.
SpecialUnits ResolveSpecialUnitsFromAssignment(const Roster& roster, const LineAssignment& assignment) {
    SpecialUnits units;
    ResolveUnits(roster, assignment.powerPlay, units.powerPlay);
    ResolveUnits(roster, assignment.penaltyKill, units.penaltyKill);
    return units;
}
