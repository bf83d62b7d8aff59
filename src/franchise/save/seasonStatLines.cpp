// Season statistics save lines ("wsk" skaters, "wgl" goalies): club, number,
// name, key, games played, then the counters and times of statCounters.h.
#include "franchise/save/seasonStatLines.h"

#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"
#include "franchise/save/saveText.h"
#include "franchise/statCounters.h"

namespace {

// The counters saved with the counts, the times, then the counters that lines
// of older saves may lack (each then reads as 0). The club count and the
// recent games are not saved: a line reads back with one club and no games.
template <class Line, class Record, class Counters, class Times>
void DescribeStatLine(Line& line, Record& l, const Counters& counters, const Times& times) {
    line.Club(l.club).Int(l.number).Text(l.name, kRequired).Key(l.key).Int(l.gamesPlayed);
    for (const auto& counter : counters) {
        if (counter.savedAt == SavedAt::WithCounts) line.Int(l.*counter.season);
    }
    for (const auto& time : times) line.Time(l.*time.season);
    line.Optional();
    for (const auto& counter : counters) {
        if (counter.savedAt == SavedAt::AfterTimes) line.IntOr(l.*counter.season, 0);
    }
}

struct SkaterFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& l) const {
        DescribeStatLine(line, l, kSkaterCounters, kSkaterTimes);
    }
};

struct GoalieFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& l) const {
        DescribeStatLine(line, l, kGoalieCounters, kGoalieTimes);
    }
};

}  // namespace

void AppendSeasonStatTable(std::string& out, const SeasonStatTable& table) {
    for (const SeasonSkaterLine& l : table.skaters) WriteLine(out, savekey::kWorldSkater, ',', l, SkaterFields{});
    for (const SeasonGoalieLine& l : table.goalies) WriteLine(out, savekey::kWorldGoalie, ',', l, GoalieFields{});
}

std::string SerializeSeasonStatTable(const SeasonStatTable& table) {
    std::string out;
    AppendSeasonStatTable(out, table);
    return out;
}

bool ParseSeasonStatLine(std::string_view key, std::string_view value, SeasonStatTable& table) {
    if (key == savekey::kWorldSkater) return AppendReadLine(value, ',', table.skaters, SkaterFields{});
    if (key == savekey::kWorldGoalie) return AppendReadLine(value, ',', table.goalies, GoalieFields{});
    return false;
}
