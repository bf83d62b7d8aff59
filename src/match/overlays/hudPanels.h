// What the match's smaller heads-up panels say, without a renderer: the line
// chip of each side, the penalty chip with the box clocks, the flank panels'
// rows, the injury flashes still to show and the goal panel. The drawers only
// place and paint these texts; every choice of words, rows and tone is here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hudTheme.h"
#include "franchise/gameStats.h"
#include "franchise/season/formRecords.h"
#include "franchise/seasonStats.h"
#include "match/matchRecords.h"

namespace hud {

// Whether a skin panel is drawn at all on a window this wide.
bool PanelShown(const HudPanel& panel, int windowWidth);

// The colour family a text is drawn in; the drawer maps it to a colour.
enum class Tone : std::int32_t {
    Plain = 0,
    Requested,  // a line asked for, not yet on the ice
    Changing,   // the side is changing lines on the fly
    Expiring,   // a penalty with ten seconds or less to serve
    Header,
    Star,
    Superstar,
    You,        // the row of a skater a person drives
    Injury,
    Goalie,
};

struct ToneText {
    std::string text;
    Tone tone = Tone::Plain;
    bool operator==(const ToneText&) const = default;
};

// --- Line chip ---
struct LineChipInput {
    std::int32_t forwardLine = 0;     // the rotation's line, from 0: what a change sends out
    std::int32_t defencePair = 0;     // the rotation's pair, from 0
    // Bit k: a forward of line k (a defenceman of pair k) plays on the ice.
    // A unit leaves the rotation's one on the ice until its change is made,
    // and a special unit mixes lines; 0 when nobody on the ice is known.
    std::uint32_t linesOnIce = 0;
    std::uint32_t pairsOnIce = 0;
    std::int32_t requestedLine = -1;  // forward line asked for at the next change, -1 none
    std::int32_t ownMinors = 0;       // minors this side serves
    std::int32_t otherMinors = 0;     // minors the other side serves
    std::int32_t specialUnit = -1;    // unit 0 or 1 a person chose, -1 the automatic one
    float shortestPenalty = 0.0f;     // seconds left of the penalised side's shortest minor
    bool changing = false;            // a line change is under way
    bool human = false;               // a person plays this side
};
// "L2  D1" at even strength: the lines and pairs of the skaters on the ice
// ("L1/L2  D1" when a change left them mixed), the rotation's own while
// nobody on the ice is known. "PP1" / "PK2" for a special unit (the unit the
// lineup sends: the chosen one, else the first while the shortest minor has
// more than a minute left). For a side a person plays, the line the next
// change sends out follows a ">" when it is not the one on the ice (a line
// asked for, or the rotation's while a change is under way: "L1/L2  D1 > L4"),
// and a change under way adds "  CHANGE".
ToneText LineChipText(const LineChipInput& in);

// --- Penalty chip ---
struct BoxedPlayer {
    std::string name;
    float remaining = 0.0f;  // game seconds
};
// The time left as the box clock shows it: whole seconds rounded up, so a
// penalty reads 0:00 only once it is served ("2:00", "0:01").
std::string PenaltyClockText(float secondsLeft);
// "CAR PEN J. DOE 1:45  K. LEE 0:32"; empty when nobody sits in the box.
// Expiring when one of them has ten seconds or less left.
ToneText PenaltyChipText(const std::string& sideLabel, const std::vector<BoxedPlayer>& boxed);

// --- Flank panels ---
struct FlankPlayer {
    std::string position;  // "LW" .. "RD", "G"
    std::string name;
    std::int32_t starTier = 0;  // 0, 1 or 2
    bool human = false;
    bool goalie = false;
    PlayerStatLine skater;  // this game; zeros when he has no line yet
    GoalieStatLine keeper;
};
// "%.1f" of saves x 100 / shots against; 0.0 below one shot.
std::string SavePercentText(std::int32_t saves, std::int32_t shotsAgainst);
// The panel's rows: a header (side label and tactic), then one row per
// player. Without statistics a row is his position, short name, star marks
// ("*" a star, "**" a superstar) and "(YOU)"; with them that prefix leads the
// scoring line on page 0 and the physical line on page 1 (goalies always show
// saves and save percentage).
std::vector<ToneText> FlankRows(const std::string& sideLabel, const std::string& tactic,
                                const std::vector<FlankPlayer>& players, bool statistics, int page);
// Which statistics page the flank panels show: it turns every eight seconds
// of the period clock.
int FlankPage(float clockSeconds);

// --- Injury flashes ---
struct FlashShown {
    std::string text;
    Tone tone = Tone::Injury;
    std::uint8_t alpha = 255;
    bool operator==(const FlashShown&) const = default;
};
// The first few flashes that have a text, in list order; each fades out over
// its last half second, the ones still waiting show at full strength.
std::vector<FlashShown> FlashesShown(const std::vector<ui::FlashEntry>& flashes, std::size_t most);

// --- Goal panel ---
// The first season line of the side with this number and name; null when the
// side brought no season or he has none.
const SeasonSkaterLine* FindSeasonSkater(const SeasonTeamLines& lines, std::int32_t number, const std::string& name);
struct GoalParty {
    std::string name;
    SeasonSkaterLine shown;  // his season with this game, or this game alone
};
struct GoalPanelText {
    std::string goal;     // " GOAL:  J. DOE (7)"
    std::string assists;  // "Assists:  K. LEE (4), M. RAY (9)" or "Unassisted"
    std::string totals;   // "SEASON  7 G  5 A  12 PTS" or "THIS GAME  2 G  0 A  2 PTS"
};
// With no scorer (the puck went in off the other side) the goal line names
// the side; the totals line is then empty.
GoalPanelText GoalPanelTexts(const std::string& sideLabel, const GoalParty* scorer,
                             const std::vector<GoalParty>& assistants, bool season);

}  // namespace hud
