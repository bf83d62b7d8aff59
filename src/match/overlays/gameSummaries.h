// The texts of the game statistics panel and of the scoring and penalty
// summaries, without a renderer: the ten team rows, the period and clock
// cells, a goal's scorer and assists, its strength tag, and how many rows
// fit above the footer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/gameStats.h"

namespace rink {

struct TeamStatRow {
    std::string label;
    std::int32_t away = 0;
    std::int32_t home = 0;
};

// GOALS, SHOTS, HITS, BLOCKED SHOTS, TAKEAWAYS, GIVEAWAYS, FACEOFFS, PIM,
// PP GOALS and SH GOALS of both sides.
std::vector<TeamStatRow> TeamStatRows(const GameStats& stats, std::int32_t homeScore, std::int32_t awayScore);

// The configured abbreviation, or "HOM" / "AWY" when it is empty.
std::string SideAbbreviation(const std::string& abbr, bool home);

// "P" and the period number (overtime is P4 and up).
std::string PeriodCell(std::int32_t period);
// The clock in whole seconds as "1:05"; a negative clock shows 0:00.
std::string ClockCell(float clock);
// The scorer's short name ("?" when empty) and the assists in brackets, or
// " (UNASSISTED)" when the first assistant is empty.
std::string GoalCell(const GoalEvent& goal);
// "PP", "SH", "PP SH" or "".
std::string StrengthTag(const GoalEvent& goal);
// "2 MIN".
std::string MinutesCell(std::int32_t minutes);

// Summary rows of `count` that fit: rows start at y 112, 32 apart, and stop
// once y reaches height - 79.
int SummaryRowsShown(int count, int height);

inline constexpr int kSummaryFirstRowY = 112;
inline constexpr int kSummaryRowStep = 32;

}  // namespace rink
