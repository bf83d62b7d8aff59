// Filling the emptied places of a club's line set as its game would.
#include "franchise/season/playedLines.h"

#include <algorithm>
#include <array>
#include <vector>

#include "franchise/autoLines.h"
#include "franchise/season/gameRoster.h"

namespace {

// A key of 0, a key not in the main squad and an injured player all give null, so callers need a
// single test. Farm players and goalies are never looked at here.
const FranchisePlayer* HealthyMainSkater(const FranchiseRoster& club, uint64_t key) {
    if (key == 0) return nullptr;
    for (const FranchisePlayer& p : club.mainSkaters)
        if (p.player.key == key) return IsHealthy(p.injury) ? &p : nullptr;
    return nullptr;
}

bool InGroup(const std::vector<uint64_t>& group, uint64_t key) {
    return std::find(group.begin(), group.end(), key) != group.end();
}

// One special-teams group (both power-play or both penalty-kill units):
// first every place that still holds, then the empty ones from `built`, the
// automatic units of the dressed skaters, and at last from `dressed`.
template <size_t U, size_t N>
void SettleGroup(const FranchiseRoster& club, std::array<std::array<uint64_t, N>, U>& units,
                 const std::array<std::array<uint64_t, N>, U>& built, const int (&roles)[N],
                 const std::vector<uint64_t>& dressed) {
    // Shared by all units of the group, so a skater kept or placed in one unit cannot also appear
    // in another.
    std::vector<uint64_t> taken;
    for (auto& unit : units)
        for (size_t s = 0; s < N; ++s) {
            const FranchisePlayer* p = HealthyMainSkater(club, unit[s]);
            const bool defencePlace = IsDefenceRole(static_cast<LineupRole>(roles[s]));
            // Of a player named twice in the group, the first place in unit order keeps him and
            // the later one is emptied.
            if (p == nullptr || IsDefenceman(*p) != defencePlace || InGroup(taken, unit[s])) {
                unit[s] = 0;
                continue;
            }
            taken.push_back(unit[s]);
        }
    // Reads `taken` by reference, so each pick sees the ones made before it. Key 0 never fits,
    // because the look-up gives null for it.
    const auto fits = [&](uint64_t key, bool defencePlace) {
        const FranchisePlayer* p = HealthyMainSkater(club, key);
        return p != nullptr && IsDefenceman(*p) == defencePlace && !InGroup(taken, key);
    };
    // Filling starts only after every unit has been checked; otherwise an empty place in the first
    // unit could take a skater who still holds a place in the second.
    for (size_t u = 0; u < U; ++u)
        for (size_t s = 0; s < N; ++s) {
            if (units[u][s] != 0) continue;
            const bool defencePlace = IsDefenceRole(static_cast<LineupRole>(roles[s]));
            // The same place of the automatic units is tried first, then all their places in
            // order, which may move a skater to another place of his kind.
            uint64_t chosen = fits(built[u][s], defencePlace) ? built[u][s] : 0;
            for (size_t bu = 0; chosen == 0 && bu < U; ++bu)
                for (size_t bs = 0; chosen == 0 && bs < N; ++bs)
                    if (fits(built[bu][bs], defencePlace)) chosen = built[bu][bs];
            for (size_t k = 0; chosen == 0 && k < dressed.size(); ++k)
                if (fits(dressed[k], defencePlace)) chosen = dressed[k];
            if (chosen == 0) continue;
            units[u][s] = chosen;
            taken.push_back(chosen);
        }
}

}  // namespace

void SettlePlayedLines(const FranchiseRoster& club, LineAssignment& lines, PlayStyle style) {
    // Must be built before `take` overwrites the lines it reads, and must outlive `pool`, which
    // holds pointers into it.
    const Roster played = BuildGameRoster(club, 1, &lines);
    // A negative id marks a place the game roster left empty; it becomes key 0.
    const auto keyOf = [](const auto& p) { return p.id >= 0 ? p.key : uint64_t{0}; };
    std::vector<uint64_t> dressed;
    AutoLinePool pool;
    // Forward lines, then pairs: the places as the game roster filled them.
    const auto take = [&](auto& units, const auto& placed) {
        for (size_t u = 0; u < units.size(); ++u)
            for (size_t s = 0; s < units[u].size(); ++s) {
                units[u][s] = keyOf(placed[u][s]);
                if (units[u][s] == 0) continue;
                dressed.push_back(units[u][s]);
                pool.skaters.push_back(&placed[u][s]);
            }
    };
    // Forwards go in before defencemen, which also sets the order in which `dressed` is searched
    // as a last resort.
    take(lines.lines, played.lines);
    take(lines.pairs, played.pairs);
    for (size_t g = 0; g < lines.goalies.size(); ++g) lines.goalies[g] = keyOf(played.goalies[g]);

    // The pool receives skaters only, and just the special units of the result are used.
    const LineAssignment built = GenerateLines(pool, style, 0);
    SettleGroup(club, lines.powerPlay, built.powerPlay, kPpSlots, dressed);
    SettleGroup(club, lines.penaltyKill, built.penaltyKill, kPkSlots, dressed);
}

bool NamesAnyPlayer(const LineAssignment& a) {
    const auto any = [](const auto& units) {
        for (const auto& unit : units)
            for (uint64_t key : unit)
                if (key != 0) return true;
        return false;
    };
    return any(a.lines) || any(a.pairs) || any(a.powerPlay) || any(a.penaltyKill) || a.goalies[0] != 0 ||
           a.goalies[1] != 0;
}
