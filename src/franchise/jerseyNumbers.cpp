// Free jersey numbers on a roster.
#include "franchise/jerseyNumbers.h"

#include <array>

#include "franchise/franchiseRoster.h"

// Finds a jersey number by folding the preferred one into 2..97 and stepping upward, with
// wrap-around, until one is free. Adding 96 after the first remainder keeps negative values in
// range: 0 becomes 96, while 98 becomes 2.
int FirstCycleNumber(int preferred) {
    return static_cast<int>(((static_cast<long long>(preferred) - 2) % 96 + 96) % 96) + 2;
}

int ProbeFreeNumber(int preferred, const std::function<bool(int)>& taken) {
    const int start = FirstCycleNumber(preferred) - 2;
    for (int k = 0; k < 96; ++k) {
        // The start is zero-based, so the wrap falls after 97: from 97 (start 95) the next
        // candidate is 2.
        const int candidate = (start + k) % 96 + 2;
        if (!taken(candidate)) return candidate;
    }
    return start + 2;
}

int AssignFreeNumber(const FranchiseRoster& roster, int preferred) {
    std::array<bool, 100> worn{};
    auto mark = [&](int n) {
        // Numbers outside 0..99 can't clash with a candidate and would index past the array, so
        // they are ignored.
        if (n >= 0 && n < static_cast<int>(worn.size())) worn[static_cast<size_t>(n)] = true;
    };
    for (const auto& p : roster.mainSkaters) mark(p.player.jersey);
    for (const auto& p : roster.scratchedSkaters) mark(p.player.jersey);
    for (const auto& g : roster.mainGoalies) mark(g.player.jersey);
    for (const auto& g : roster.scratchedGoalies) mark(g.player.jersey);
    return ProbeFreeNumber(preferred, [&](int n) { return worn[static_cast<size_t>(n)]; });
}
