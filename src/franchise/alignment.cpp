// Repair of alignments whose divisions do not all hold clubs.
#include "franchise/alignment.h"

#include <algorithm>

void RepairDivisionSpans(LeagueAlignment& alignment) {
    const int32_t n = alignment.divisions;
    if (n <= 1 || alignment.teams.empty()) return;
    std::vector<bool> used(static_cast<size_t>(n), false);
    for (const auto& team : alignment.teams)
        if (team.division >= 0 && team.division < n) used[static_cast<size_t>(team.division)] = true;
    if (std::all_of(used.begin(), used.end(), [](bool u) { return u; })) return;

    std::vector<std::string> ids;
    ids.reserve(alignment.teams.size());
    for (const auto& team : alignment.teams) ids.push_back(team.club);
    std::sort(ids.begin(), ids.end());
    const int64_t m = static_cast<int64_t>(ids.size());
    const int64_t k = std::clamp<int64_t>(n, 1, m);
    const int32_t conferences = k < 4 ? 1 : 2;

    std::vector<TeamAlignment> dealt;
    dealt.reserve(ids.size());
    size_t next = 0;
    for (int64_t i = 0; i < k; ++i) {
        const int64_t size = m / k + (i < m % k ? 1 : 0);
        for (int64_t j = 0; j < size; ++j) {
            TeamAlignment entry;
            entry.club = ids[next++];
            entry.division = static_cast<int32_t>(i);
            entry.conference = (conferences == 2 && i >= (k + 1) / 2) ? 1 : 0;
            dealt.push_back(std::move(entry));
        }
    }
    alignment.conferences = conferences;
    alignment.divisions = static_cast<int32_t>(k);
    alignment.teams = std::move(dealt);
}
