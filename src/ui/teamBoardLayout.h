// The team board without a window: the records a screen fills to show a grid
// of club cards (rows, rail chips, view, layout), the board's fixed frame,
// the fit of a club list into columns over a text measure, the card colour
// rule and the league rail labels. Drawing is in ui/teamBoard.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

struct TeamBoardOptions {
    bool strip = false;  // the selected-club strip above the footer
    bool rail = false;   // the league rail under the league box
};

// One club card.
struct TeamBoardRow {
    std::string text;     // the club's name
    bool dimmed = false;  // drawn in the dim colour
    int color = -1;       // 0xRRGGBB of the swatch; negative: no swatch
};

// One chip of the league rail.
struct RailChip {
    std::string label;
    bool women = false;
    bool selected = false;
};

// What one frame of the board shows.
struct TeamBoardView {
    std::string title;
    std::string subtitle;    // the shown league's name, inside the league box
    int leagueNumber = 0;    // 1-based; 0 hides the league counter
    int leagueCount = 0;     // above 1: the league box gets its arrows
    int clubCount = 0;
    std::string countLabel;  // shown instead of "<n> TEAMS" when not empty
    std::string status;
    std::vector<RailChip> railChips;
    std::vector<TeamBoardRow> cards;
    int cursor = 0;
    std::vector<std::string> hints;
    std::string selectedName;
    std::string selectedAbbrev;
    int selectedColor = -1;
    bool panelLaid = false;  // the screen drew the card panel's frame itself (DrawTeamBoardPanel)
};

// The board's geometry. The frame fills what TeamBoardFrameFor names; the
// screen fills the grid (columns to strip position) afterwards.
struct TeamBoardLayout {
    int titleY = 0;
    int leagueBoxX = 0, leagueBoxY = 0, leagueBoxW = 0, leagueBoxH = 0;
    int leagueTextY = 0;
    int railX = 0, railY = 0, railW = 0, railH = 0;
    int panelX = 0, panelY = 0, panelW = 0, panelH = 0;
    int pad = 0;
    int innerW = 0, innerH = 0;
    int gridBottom = 0;
    int columns = 1, rows = 1;
    int namePointSize = 12;
    int cardSize = 12;
    int pageCount = 1;
    int columnWidth = 0, rowHeight = 0;
    int stripX = 0, stripY = 0, stripW = 0, stripH = 0;
    int footerY = 0, footerH = 0, hintLineY = 0, hintLineH = 0;
    int sideMargin = 0;
    bool railShown = false;
    bool stripShown = false;
};

// The fixed frame for a window; a height of 0 or less gives the unscaled
// 1080-based frame without rail or strip.
TeamBoardLayout TeamBoardFrameFor(int width, int height, const TeamBoardOptions& options, bool wantRail,
                                  int widestLeagueLabel);

// Width in pixels of a text in the UI font at a design point size.
using PointMeasure = std::function<int(const std::string& text, int pt)>;

// The pixel size of a design point size: max(12, pt x height / 1080
// truncated), pt itself when the height is not positive.
int BoardPixelSize(int pt, int height);

// Completes the frame's grid for the rows: the column count and the largest
// name size that fit (30 points down), or, when nothing fits, the 12-pixel
// size over pages; then cell sizes, the panel and the strip. Each point size
// is measured at most once.
TeamBoardLayout FitTeamBoardGrid(TeamBoardLayout frame, int width, int height, const std::vector<TeamBoardRow>& rows,
                                 const PointMeasure& measure);

// The card colour of a club: its primary "#RRGGBB" colour, or the secondary
// when the primary is darker than luminance 40 and the secondary is valid and
// lighter; -1 when the primary is not a valid colour.
int CardColor(const std::string& primary, const std::string& secondary);

// The short label of a league on the rail ("TOP", "F1", "EUR", ...); other
// codes their first three characters (the whole code when shorter than four).
std::string LeagueRailLabel(const std::string& code);

// The texts of the (at most) four rows with the most characters, longest
// first, rows of equal length in list order.
std::vector<std::string> WidestRowTexts(const std::vector<TeamBoardRow>& rows);

}  // namespace ui
