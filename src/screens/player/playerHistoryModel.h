// The HISTORY tab of a player card without a window: the texts of one
// season row (year, tournament, team, then the card's statistic set), and
// the window of rows the selection keeps in view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/historyRecords.h"

// The row's cells in column order: YEAR, TOURNAMENT ("REGULAR", "PLAYOFFS",
// "CUP"), TEAM, then the statistic set of the split (0 offensive, 1
// defensive, 2 special teams, any other value offensive).
std::vector<std::string> HistoryRowCells(const CareerSkaterSeason& row, int32_t split);
std::vector<std::string> HistoryRowCells(const CareerGoalieSeason& row);

// "< OFFENSIVE >", "< DEFENSIVE >", "< SPECIAL TEAMS >"; "<  >" for another split.
std::string HistorySplitLabel(int32_t split);

// A season's whole time as minutes and seconds ("2460:00"), and an average
// per game of a time in seconds ("15:00"; "0:00" without games).
std::string HistoryMinutesText(int64_t seconds);
std::string HistoryPerGameText(int64_t seconds, int32_t games);

// The first visible row once the selection is kept in view of `visible` rows.
int32_t HistoryTopFor(int32_t selection, int32_t top, int32_t visible);
