// The leader order of a season table's lines.
#include <algorithm>

#include "franchise/seasonStats.h"

std::vector<const SeasonSkaterLine*> SeasonStatTable::TopScorers() const {
    std::vector<const SeasonSkaterLine*> order;
    order.reserve(skaters.size());
    for (const SeasonSkaterLine& line : skaters) order.push_back(&line);
    // Points in 64 bits: a damaged line's goals and assists may each be near the int limit.
    const auto points = [](const SeasonSkaterLine* l) { return static_cast<int64_t>(l->goals) + l->assists; };
    std::stable_sort(order.begin(), order.end(), [&](const SeasonSkaterLine* a, const SeasonSkaterLine* b) {
        if (points(a) != points(b)) return points(a) > points(b);
        if (a->goals != b->goals) return a->goals > b->goals;
        return a->name < b->name;
    });
    return order;
}

std::vector<const SeasonGoalieLine*> SeasonStatTable::TopGoalies(int32_t minGames) const {
    std::vector<const SeasonGoalieLine*> order;
    for (const SeasonGoalieLine& line : goalies)
        if (line.gamesPlayed >= minGames) order.push_back(&line);
    std::stable_sort(order.begin(), order.end(), [](const SeasonGoalieLine* a, const SeasonGoalieLine* b) {
        if (a->wins != b->wins) return a->wins > b->wins;
        return a->name < b->name;
    });
    return order;
}
