// Season form of a club's players, graded from each season line's window of
// recent games against the rest of his season.
#pragma once

#include <string>
#include <vector>

#include "franchise/season/formRecords.h"
#include "franchise/seasonStats.h"

// One entry per skater with three or more recent games and per goalie with
// two or more (none for a goalie on a short window below 60 shots against),
// skaters first in line order. A neutral entry has grade 0 and zero figures;
// kind, goals and assists are always 0.
std::vector<SeasonFormEntry> TeamFormDecided(const SeasonTeamLines& lines);

// The form a season game hands the match: the decided entries, then a
// neutral one for every dressed player of the roster that has none (too few
// games yet, a new arrival), so that in a season nobody arrives on a streak
// his games did not make, even before the first game.
std::vector<SeasonFormEntry> SeasonGameForm(std::vector<SeasonFormEntry> decided, const Roster& roster);

// The lines with their windows reaching back into the prior season: each of
// the club's prior lines (same number and name; the last such line counts)
// puts its window before the current one, the newest 10 kept. A player found
// only in the prior table is added with his prior window and zero totals.
SeasonTeamLines WithPriorWindow(SeasonTeamLines lines, const SeasonStatTable& prior, const std::string& club);

// The thresholds of the short window (rows for 3 to 10 games).
inline constexpr int kFormShortRows = 8;
inline constexpr int kFormShortColdPlusMinus[kFormShortRows][3] = {
    {-3, -4, -6}, {-3, -4, -6}, {-3, -4, -6}, {-3, -4, -7}, {-4, -5, -8}, {-4, -5, -8}, {-4, -5, -8}, {-4, -6, -9}};
inline constexpr int kFormShortHotPoints[kFormShortRows][3] = {
    {4, 5, 6}, {5, 6, 8}, {5, 6, 9}, {6, 7, 10}, {7, 8, 11}, {8, 9, 12}, {9, 10, 13}, {10, 11, 14}};
