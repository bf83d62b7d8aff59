// Adding season lines together and combining a whole table's traded lines.
#include "franchise/combinedLines.h"

#include "franchise/statCounters.h"

// Adds one season line into another through tables of member pointers, so a statistic is summed
// only if its table lists it. CombineTradedLines runs both line lists through CombineSeasonLines,
// which calls the matching AddSeasonLine for a repeated player.
void AddSeasonLine(SeasonSkaterLine& into, const SeasonSkaterLine& from) {
    AddToCount(into.gamesPlayed, from.gamesPlayed);
    for (const auto& counter : kSkaterCounters) AddToCount(into.*counter.season, from.*counter.season);
    for (const auto& time : kSkaterTimes) into.*time.season += from.*time.season;
}

void AddSeasonLine(SeasonGoalieLine& into, const SeasonGoalieLine& from) {
    AddToCount(into.gamesPlayed, from.gamesPlayed);
    for (const auto& counter : kGoalieCounters) AddToCount(into.*counter.season, from.*counter.season);
    for (const auto& time : kGoalieTimes) into.*time.season += from.*time.season;
}

SeasonStatTable CombineTradedLines(const SeasonStatTable& table) {
    // Only the two line lists are filled from the input.
    SeasonStatTable out;
    out.skaters = CombineSeasonLines(table.skaters);
    out.goalies = CombineSeasonLines(table.goalies);
    return out;
}
