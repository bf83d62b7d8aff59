// Where the pregame board goes on a screen of any size: the vertical
// arrangement that leaves rows at least one text line high, the columns that
// fit a panel, and the section labels that fit their band. SDL-free: texts
// are measured through a callback, so the layout is tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "match/overlays/pregameBoard.h"

namespace ui {

// Width of a text at a design point size.
using PregameMeasure = std::function<int(const std::string& text, int pt)>;

// The texts of one frame besides the boards.
struct PregameText {
    std::string awayName = "AWAY";
    std::string homeName = "HOME";
    std::string awayAbbr = "AWY";
    std::string homeAbbr = "HOM";
    std::string awayStreak;
    std::string homeStreak;
    std::string note;
    bool tournament = false;
    bool anyStats = false;  // either board has season figures
};

// The board's columns from the left; the last-ten column comes after one
// extra gap.
enum PregameColumn : int {
    kColLabel = 0,
    kColPortrait,
    kColJersey,
    kColPosition,
    kColName,
    kColStat0,
    kColStat1,
    kColStat2,
    kColStat3,
    kColStat4,
    kColL10,
    kPregameColumnCount
};

struct PregameBoardLayout {
    std::int32_t titleY = -1;  // -1: no title
    std::int32_t matchupY = 0;
    std::int32_t noteY = 0;
    std::int32_t noteHeight = 0;  // 0: no note block
    std::int32_t legendY = -1;    // -1: no legend
    std::int32_t footerY = 0;
    std::int32_t seatGridY = -1;  // -1: no seat grid
    std::int32_t leftPanelX = 0;
    std::int32_t rightPanelX = 0;
    std::int32_t panelTop = 0;
    std::int32_t panelWidth = 0;
    std::int32_t panelHeight = 0;
    std::int32_t padding = 0;
    std::int32_t rowHeight = 0;
    std::int32_t headerRows = 1;
    std::int32_t margin = 0;
    std::int32_t columnGap = 0;
    // Below the panel top: the forward, defence and goalie section bands and
    // the 20 player rows in board order.
    std::array<std::int32_t, 3> sectionOffsets{};
    std::array<std::int32_t, kPregameRowCount> rowOffsets{};
    // From the panel's left edge; a hidden column has width 0.
    std::array<std::int32_t, kPregameColumnCount> columnX{};
    std::array<std::int32_t, kPregameColumnCount> columnWidth{};
    std::int32_t lineHeight = 0;
    bool portraits = false;
    bool shortLabels = false;
    bool positionColumn = true;
    bool jerseyColumn = true;
};

// lan: a seat-grid band is kept above the legend; anyStats: season columns
// instead of ratings; anyRecord: either club has a record (three header
// rows when there is room); lineHeight: the height of the 20-point text.
PregameBoardLayout PregameBoardLayoutFor(int width, int height, bool lan, bool anyStats, bool anyRecord,
                                         int lineHeight, const PregameMeasure& measure);

// The longest section title that fits maxWidth ("FORWARD LINES", "FORWARDS",
// "FWD" ...), the shortest when none does; measure is at 20 points.
std::string PregameSectionLabel(PregameKind kind, int maxWidth, const std::function<int(const std::string&)>& measure);

// The first group label character and its last ("LINE 3" gives "L3").
std::string PregameShortLabel(const std::string& label);

}  // namespace ui
