// The league-stars lists without a renderer: the leading players of one
// league from the running season's statistics, or, for a league without any,
// from made-up seasons of the generated players of its built-in clubs; the
// rows' texts and colours, the scrolled window and the panel's keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/seasonStats.h"
#include "match/overlays/hudResolve.h"
#include "match/matchRecords.h"
#include "match/overlays/playerStatsPanel.h"

namespace rink {

struct LeagueStarsList {
    std::vector<LeagueStar> rows;
    bool synthetic = false;  // made up because the statistics held nothing for the league
};

// The first initial form: "JEAN MARC ROY" gives "J. MARC ROY"; a name
// without a space, or beginning with one, stays.
std::string StarShortName(const std::string& name);

// The row of a generated goalie in goalie slot 0 or 1 of a club of the
// league: his mean rating and the projected season of an average club.
LeagueStar GeneratedGoalieStar(const Goalie& goalie, int goalieSlot, const std::string& league);

// The generated stars of every built-in club of the league: skaters above
// the league's star threshold, goalies above the lower of it and the goalie
// star threshold; highest rating first, equal ratings in club-table order.
std::vector<LeagueStar> BuildLeagueStars(const std::string& league);

// The league's rows from the season table, or the generated ones when the
// table has none; skaters by points, then goalies by save percentage, equal
// rows in the order they were made.
LeagueStarsList BuildLeagueStarsFromSeason(const std::string& league, const SeasonStatTable& table);

// "2.41 GAA   91.3 SV%" for a goalie, "12G  20A  32P" for a skater.
std::string LeagueStarStatsText(const LeagueStar& row);

// "< LEAGUE - TOP LEAGUE >".
std::string LeagueStarsTitle(const std::string& league);

// Rows that fit a window of that height, (H - 172) / 34.
int LeagueStarsVisibleRows(int height);
// The first row shown: 0 while the cursor is above the last visible row,
// else the cursor is the last visible row.
int LeagueStarsFirstRow(int cursor, int visible);

// The row's text colour: gold for the cursor row, green for a club in this
// game, in a made-up list light above the superstar threshold and grey below.
hud::Rgb LeagueStarRowColour(const LeagueStar& row, bool cursorRow, bool inThisGame, bool synthetic,
                             std::int32_t superstar);

struct LeagueStarsStep {
    bool close = false;
    std::int32_t league = 0;
    std::int32_t cursor = 0;
};

// Left and right change the league with wrap-around (the cursor back to 0),
// down and up scroll within the rows, confirm, back or menu close.
LeagueStarsStep StepLeagueStars(std::int32_t league, std::int32_t cursor, int rowCount, const FrameButtons& keys);

}  // namespace rink
