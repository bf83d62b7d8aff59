// The archive's statistic columns walked from the counter tables.
#include "history/statColumns.h"

#include <iterator>

#include "franchise/statCounters.h"
#include "history/historyArchive.h"

namespace history {

// Taken from the same tables as the column lists, so a counter added there raises the length that
// row checks expect.
const std::size_t kSkaterStatColumnCount = std::size(kSkaterCounters) + std::size(kSkaterTimes);
const std::size_t kGoalieStatColumnCount = std::size(kGoalieCounters) + std::size(kGoalieTimes);

namespace {

// Counters come first and times after them, the order Append, AppendZeros and Read also follow;
// changing it in one would put values under the wrong columns. Columns A and B with "SUM(" and ")"
// give "SUM(A), SUM(B)".
template <class Counters, class Times>
std::string Columns(const Counters& counters, const Times& times, const char* before, const char* after) {
    std::string out;
    const auto add = [&](const char* column) {
        if (!out.empty()) out += ", ";
        out += before;
        out += column;
        out += after;
    };
    for (const auto& counter : counters) add(counter.column);
    for (const auto& time : times) add(time.column);
    return out;
}

// Each table entry carries a pointer to a member of the line, so one loop serves skaters and
// goalies alike. Times go through StoredTime, counters as they are.
template <class Line, class Counters, class Times>
void Append(std::vector<SqlValue>& values, const Line& line, const Counters& counters, const Times& times) {
    for (const auto& counter : counters) values.emplace_back(line.*counter.season);
    for (const auto& time : times) values.emplace_back(StoredTime(line.*time.season));
}

// Adds as many values as Append does, with 0 for a counter and 0.0 for a time, so that each keeps
// its numeric kind.
template <class Counters, class Times>
void AppendZeros(std::vector<SqlValue>& values, const Counters& counters, const Times& times) {
    for (std::size_t i = 0; i < std::size(counters); ++i) values.emplace_back(0);
    for (std::size_t i = 0; i < std::size(times); ++i) values.emplace_back(0.0);
}

template <class Line, class Counters, class Times>
void Read(const DbRow& row, std::size_t first, Line& line, const Counters& counters, const Times& times) {
    std::size_t i = first;
    // The position moves on even when the cell is missing or empty, which keeps later cells
    // matched to their columns. A null result leaves the field with the value it had.
    const auto cell = [&]() -> const std::string* {
        const std::size_t at = i++;
        return at < row.size() && !row[at].empty() ? &row[at] : nullptr;
    };
    for (const auto& counter : counters)
        if (const std::string* c = cell()) line.*counter.season = LeadingInt32(*c);
    for (const auto& time : times)
        if (const std::string* c = cell()) line.*time.season = LeadingFloat(*c);
}

}  // namespace

std::string SkaterStatColumns(const char* before, const char* after) {
    return Columns(kSkaterCounters, kSkaterTimes, before, after);
}

std::string GoalieStatColumns(const char* before, const char* after) {
    return Columns(kGoalieCounters, kGoalieTimes, before, after);
}

// The float is widened to double before it is passed to SixDecimals.
double StoredTime(float value) { return SixDecimals(static_cast<double>(value)); }

void AppendSkaterStats(std::vector<SqlValue>& values, const SeasonSkaterLine& line) {
    Append(values, line, kSkaterCounters, kSkaterTimes);
}

void AppendGoalieStats(std::vector<SqlValue>& values, const SeasonGoalieLine& line) {
    Append(values, line, kGoalieCounters, kGoalieTimes);
}

void AppendSkaterZeros(std::vector<SqlValue>& values) { AppendZeros(values, kSkaterCounters, kSkaterTimes); }

void AppendGoalieZeros(std::vector<SqlValue>& values) { AppendZeros(values, kGoalieCounters, kGoalieTimes); }

// first is the index of the first statistic cell; the season loaders pass 5 because five identity
// and games cells come before it.
void ReadSkaterStats(const DbRow& row, std::size_t first, SeasonSkaterLine& line) {
    Read(row, first, line, kSkaterCounters, kSkaterTimes);
}

void ReadGoalieStats(const DbRow& row, std::size_t first, SeasonGoalieLine& line) {
    Read(row, first, line, kGoalieCounters, kGoalieTimes);
}

}  // namespace history
