// The draft order and the projection labels.
#include "franchise/development/draftOrder.h"

// Lays out a draft's picks and puts a scouted rating into words. The order walks the sorted table
// backwards in every round without reversing between rounds, so with 3 clubs the last-placed one
// picks at 1, 4 and 7.
std::vector<DraftPick> BuildDraftOrder(const Standings& standings, int32_t rounds) {
    std::vector<DraftPick> order;
    if (rounds <= 0 || standings.rows.empty()) return order;
    const std::vector<StandingsRow> sorted = standings.Sorted();
    order.reserve(sorted.size() * static_cast<size_t>(rounds));
    int32_t overall = 1;
    for (int32_t round = 1; round <= rounds; ++round)
        for (auto row = sorted.rbegin(); row != sorted.rend(); ++row)
            order.push_back(DraftPick{round, overall++, row->club, row->club, 0});
    return order;
}

std::string ProjectionLabel(int32_t rating, PositionGroup group) {
    const bool goalie = group == PositionGroup::Goalies;
    // Each bar is inclusive and the highest one reached decides. Goalies face higher bars: a 72 is
    // "Top-six potential" for a forward but only "Backup potential" for a goalie.
    const int32_t elite = goalie ? 80 : 78;
    const int32_t middle = goalie ? 73 : 71;
    const int32_t depth = goalie ? 66 : 62;
    if (rating >= elite) return "Elite upside";
    if (rating >= middle) {
        if (goalie) return "Starter potential";
        return group == PositionGroup::Defence ? "Top-four potential" : "Top-six potential";
    }
    if (rating >= depth) {
        if (goalie) return "Backup potential";
        return group == PositionGroup::Defence ? "Depth defenseman" : "Depth forward";
    }
    return "Long shot";
}
