// Repair of alignments whose divisions do not all hold clubs.
#include "franchise/alignment.h"

#include <algorithm>

#include "franchise/season/leagueAlignment.h"

void RepairDivisionSpans(LeagueAlignment& alignment) {
    const int32_t n = alignment.divisions;
    if (n <= 1 || alignment.teams.empty()) return;
    // More divisions than clubs always leaves one empty; deciding that before
    // marking keeps a damaged division count from a save from sizing the marks.
    if (static_cast<size_t>(n) <= alignment.teams.size()) {
        std::vector<bool> used(static_cast<size_t>(n), false);
        for (const auto& team : alignment.teams)
            if (team.division >= 0 && team.division < n) used[static_cast<size_t>(team.division)] = true;
        if (std::all_of(used.begin(), used.end(), [](bool u) { return u; })) return;
    }

    std::vector<std::string> ids;
    ids.reserve(alignment.teams.size());
    for (const auto& team : alignment.teams) ids.push_back(team.club);
    alignment = DeriveAlignmentWith(ids, n);
}
