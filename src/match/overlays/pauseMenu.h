// The pause menu (also the intermission menu) and the end-of-game menu as
// plain records: which entries a mode offers, the keys that work them, the
// title between periods and the rows' placement on a window of any height.
// The menus' entries and keys work the match and the screen's record; the
// screen draws them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "match/exhibitionConfig.h"
#include "match/overlays/threeStars.h"

class RinkModel;
namespace rink {
struct HumanControl;
struct MatchPause;
struct MatchSetup;
struct MatchWorld;
}  // namespace rink
struct MatchScreenModel;

namespace rink {

// One pause-menu entry; the values are fixed, the labels belong to the match.
enum class PauseItem : std::int32_t {
    Resume = 0,
    InstantReplay = 1,
    RestartDrill = 2,
    PickDrill = 3,
    EndDrill = 4,
    GameStats = 5,
    ScoringSummary = 6,
    PenaltySummary = 7,
    PlayerStats = 8,
    Rosters = 9,
    StarPlayers = 10,
    LeagueStars = 11,
    Controls = 12,
    PlayerSettings = 13,
    Settings = 14,
    LineChanges = 15,
    LineCombinations = 16,
    ChangeGoalie = 17,
    OpposingGoalie = 18,
    Strategy = 19,
    ResumeAnyway = 20,
    EndGameNow = 21,
    QuitToMenu = 22,
};

// What decides the entries of the menu.
struct PauseMenuFacts {
    NetRole role = NetRole::Offline;
    bool debug = false;
    std::int32_t practiceDrill = 0;    // 0: a match, not a drill
    bool hasResultDestination = false;  // a caller (a season) takes the result
    std::int32_t pauseOwner = -1;       // -1 none, 0 this host, else a client's row
    float remotePauseAge = 0.0f;        // seconds
};

// The entries in menu order; RESUME always first.
std::vector<PauseItem> PauseMenuItems(const PauseMenuFacts& facts);

// What the screen does after the match applied a menu's keys: the match
// cannot leave itself.
// What the screen does after the match took a menu's keys: leave, swap the
// drill for another one picked on the drill picker, or open the line editor
// for the human side.
enum class MenuAction : std::int32_t { None = 0, LeaveMatch = 1, PickDrill = 2, EditLines = 3 };

// One step of a menu cursor over count entries: up and down wrap, and a
// cursor outside the list (one that was left on a longer list) becomes 0.
std::int32_t StepMenuCursor(std::int32_t cursor, std::int32_t count, bool up, bool down);

// "PAUSED", or between periods "1ST INTERMISSION", "2ND INTERMISSION",
// "INTERMISSION" short of the regulation count, else "END OF REGULATION".
std::string PauseTitle(bool intermission, int endedPeriod, int regulationPeriods);

// "P1  KB  HOME  LW": the running number from 1, the device (KB or C and its
// number), the side label and the position lock (Any, Man, ?? for others).
std::string PausePlayerRowText(int runningNumber, const PlayerSlot& slot, const std::string& sideLabel);

// The rows of the menu on a window of height H, in pixels.
struct PauseLayout {
    std::int32_t titleY = 0;
    std::int32_t playerY = 0;      // first player row
    std::int32_t playerStep = 0;
    std::int32_t firstItemY = 0;
    std::int32_t itemPitch = 0;
    std::int32_t hostLineY = 0;    // first of the host's join lines
};
// items: the entry count; playerRows: the player rows shown; hostLines: 0 off
// the host, 1 with fewer than two local addresses, else 2.
PauseLayout PauseMenuLayout(int height, int items, int playerRows, int hostLines);

// The host's join lines: "THEY JOIN AT a:port", "ALSO b:port, c:port" with
// two or more addresses, then the port warning.
std::vector<std::string> HostJoinLines(const std::vector<std::string>& addresses, std::uint16_t port);

// The seven entries of the end-of-game menu, in cursor order.
const std::vector<std::string>& EndMenuLabels();

// The entries for the match's current mode, afresh each frame.
std::vector<PauseItem> PauseItems(const RinkModel& match);
std::string PauseItemLabel(const RinkModel& match, PauseItem item);
// The menu's rows for the active human slots.
std::vector<std::string> PausePlayerRows(const RinkModel& match);
// One frame of the menu's keys; the screen does the leaving.
MenuAction ApplyPauseKeys(MatchScreenModel& screen, RinkModel& match, const FrameButtons& keys);
// One frame of keys once the game is over: the post-game scene, the three
// stars, then the end menu.
MenuAction ApplyGameOverKeys(MatchScreenModel& screen, RinkModel& match, const FrameButtons& keys);

// This machine's pause menu is up: its own pause (offline, or the
// host's for everyone) or the break between periods.
bool PauseMenuUp(const RinkModel& match);

// Nothing of the match shows movement while this holds: an offline match
// held by its pause, its pause menu or a panel, under its pregame board, or
// over with its end menu up; with no replay on and no computer-only break
// counting down. The screen then draws again only when the person does
// something.
bool MatchStandsStill(const RinkModel& match);

// The menu takes the frame: it is up, or on the host a client's pause
// has lasted a minute and the host may end it.
bool PauseMenuTakesInput(const RinkModel& match);

// The LAN match is held by someone else's pause: the host's for a client,
// a client's for the host or another client. Never this machine's own.
bool RemotePauseShown(const RinkModel& match);

// Ends the pause; on the host the clients are told.
void RequestPauseResume(RinkModel& match);

// Ends the pause and tells nobody.
void ClearPause(MatchPause& pause);

// Host only: the pause event (on, owner row) to every client.
void NetEmitPause(RinkModel& match, bool on, int owner);

// A side's label from the configuration, else "HOME" or "AWAY".
std::string SideLabel(const MatchSetup& setup, bool side);

// A side's club abbreviation, else "HOM" or "AWY".
std::string AbbrOf(const MatchSetup& setup, bool side);
bool LinesChangeAutomatically(const MatchWorld& world, bool side);

// The side whose goalie the menu changes: the human one (home when both
// are); false when both sides are computer-run.
bool GoalieChangeSide(const HumanControl& control, bool& side);

// The other goalie of that side: at once in a drill, else at the next whistle.
void ChangeHumanGoalie(RinkModel& match);

// The side's next strategy: presets, then the custom plays, wrapping.
void CycleStrategy(MatchSetup& setup, bool side);

// A test's shortcut to the final: a level game gets a home goal.
void EndGameNow(RinkModel& match);
std::array<GameStar, 3> ThreeStarsOfGame(const RinkModel& match);

}  // namespace rink
