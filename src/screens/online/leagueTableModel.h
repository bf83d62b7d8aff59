// The league table both online boards show: every club of the league in the
// order the standings rank them, with its record and points and the viewer's
// own club marked, laid out in two columns down the board's sides, where the
// board's centred lines leave room.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "franchise/standings.h"

struct Season;

// Every club of the season's alignment (of its standings when it has none),
// best first by StandingsBetter; a club without a game has an empty row.
std::vector<StandingsRow> LeagueTableRows(const Season& season);
// "1  CAR  12-3-1  37 PTS", with "  < YOU" on the own club's row.
std::string LeagueTableLine(std::size_t place, const StandingsRow& row, const std::string& ownClub);

namespace ui {

// Where the table's lines go: the first half of the rows down the left side,
// the rest down the right, each line's left edge at x.
struct LeagueTableSpot {
    int x = 0;
    int y = 0;
};
struct LeagueTableLayout {
    int fontPoints = 22;  // the table's font, before the window's scaling
    std::vector<LeagueTableSpot> spots;
};

// For `count` rows on a window of that size; laid out for 1080 rows between
// the board's club line and its last row, scaled to the height.
LeagueTableLayout LeagueTableLayoutFor(int width, int height, std::size_t count);

// The board's width as a centred line beside the table may use it: a line
// fitted to this width (less the board's usual margin) stays clear of both
// columns. Pass it where the window width would be passed.
int LeagueTableInnerWidth(int width, int height);

}  // namespace ui
