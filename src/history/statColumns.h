// The archive's statistic columns as the one counter list gives them: the
// column lists of the line and player-season queries, the values a season
// line binds to them, and summed cells read back into a season line. Every
// list is the counters of statCounters.h in table order, then the times.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "franchise/seasonStats.h"
#include "league/database.h"

namespace history {

// How many columns a skater's or a goalie's list has.
extern const std::size_t kSkaterStatColumnCount;
extern const std::size_t kGoalieStatColumnCount;

// The column names, each as before + name + after, joined by ", ": for
// example ("SUM(", ")") gives "SUM(Goals), SUM(Assists), ...".
std::string SkaterStatColumns(const char* before = "", const char* after = "");
std::string GoalieStatColumns(const char* before = "", const char* after = "");

// The value a REAL column keeps of a float time (see SixDecimals).
double StoredTime(float value);

// Appends the line's values in column order: counters as integers, times as
// stored REALs. The Zero forms append a 0 for each counter and 0.0 for each
// time, for the rows of the other position.
void AppendSkaterStats(std::vector<SqlValue>& values, const SeasonSkaterLine& line);
void AppendGoalieStats(std::vector<SqlValue>& values, const SeasonGoalieLine& line);
void AppendSkaterZeros(std::vector<SqlValue>& values);
void AppendGoalieZeros(std::vector<SqlValue>& values);

// Reads the cells from `first` on, in column order, into the line. A cell
// the row lacks or that is empty (NULL) leaves its member as it was.
void ReadSkaterStats(const DbRow& row, std::size_t first, SeasonSkaterLine& line);
void ReadGoalieStats(const DbRow& row, std::size_t first, SeasonGoalieLine& line);

}  // namespace history
