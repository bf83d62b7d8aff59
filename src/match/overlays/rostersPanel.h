// The rosters panel without a renderer: the page's title, the manpower line
// and every row of the lines page or the special-teams page of one side,
// with its place, texts, colour, star tier and streak, read from the match.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/overlays/hudResolve.h"
#include "match/overlays/playerStatsPanel.h"

class RinkModel;

namespace rink {

// Penalty-kill unit places by role: left wing, centre, left and right defence.
inline constexpr LineupRole kPkSlotRole[4] = {LineupRole::LeftWing, LineupRole::Center, LineupRole::LeftDefence,
                                              LineupRole::RightDefence};

struct RosterLine {
    enum class Kind : std::int32_t {
        Header,   // label only
        Player,   // label, "#" number ending at x + 136, name at x + 190, then the marks
        Injured,  // the same places, no marks
        Nobody,   // "--" and "(NOBODY DRESSED)" at x + 190
    };
    Kind kind = Kind::Header;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string label;
    std::string number;  // "#12"
    std::string name;
    hud::Rgb colour{180, 180, 180};
    std::int32_t starTier = 0;  // 2 gold star, 1 light star
    std::int32_t streak = 0;    // above 0 a flame, below 0 a snowflake
};

struct RostersPanel {
    std::string title;
    std::string status;  // empty at even strength
    std::vector<RosterLine> lines;
};

inline constexpr const char* kRostersFooter = "LEFT/RIGHT PAGE   A / B CLOSE";

// Page 0 home lines, 1 home special teams, 2 away lines, 3 away special
// teams; width places the right column at width / 2 + 60.
RostersPanel BuildRostersPanel(const RinkModel& match, int page, int width);

// Right: (page + 1) mod 4, left: (page + 3) mod 4.
std::int32_t StepRostersPage(std::int32_t page, const FrameButtons& keys);

}  // namespace rink
