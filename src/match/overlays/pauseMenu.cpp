// The pause menu's entries, keys and placement, and what each entry does to
// the match: resuming (with the host's side of a LAN pause), the replays of
// the match, the drill's own entries, the panels, line changes, goalies, the
// strategy cycle, ending a test game at once and the quit question.
#include "match/overlays/pauseMenu.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/legendBrand.h"
#include "match/overlays/gameSummaries.h"
#include "match/overlays/hudResolve.h"
#include "match/plays/playLibrary.h"
#include "match/replay/replayViewer.h"
#include "match/overlays/playerSettings.h"
#include "match/overlays/matchScreenModel.h"
#include "match/rinkModel.h"
#include "match/rinkHumans.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelTactics.h"
#include "match/slotTable.h"
#include "match/lanHost.h"
#include "match/lanSeats.h"
#include "match/practiceDrills.h"
#include "match/rinkLifecycle.h"
#include "match/rinkPeriods.h"

namespace rink {

namespace {

// Shared by PauseMenuItems and PauseMenuTakesInput, so that the host's menu starts to take keys at
// the same age of a joiner's pause at which its RESUME ANYWAY entry appears.
constexpr float kLongPauseSeconds = 60.0f;

}  // namespace

// Builds the list from plain facts, so the same facts give the same entries in the same order.
// Resume is in every list, which is why ApplyPauseKeys can index the result without checking for
// an empty one. The client and drill cases return early and never reach the entries of a normal
// match.
std::vector<PauseItem> PauseMenuItems(const PauseMenuFacts& f) {
    std::vector<PauseItem> items{PauseItem::Resume};
    // A joiner's menu only ends its own pause or leaves: the host owns the
    // match, its panels and its settings.
    if (f.role == NetRole::Client) {
        items.push_back(PauseItem::QuitToMenu);
        return items;
    }
    // Network matches record no replays.
    const bool offline = f.role == NetRole::Offline;
    if (f.practiceDrill != 0) {
        if (offline) items.push_back(PauseItem::InstantReplay);
        for (PauseItem i : {PauseItem::RestartDrill, PauseItem::PickDrill, PauseItem::ChangeGoalie,
                            PauseItem::OpposingGoalie, PauseItem::Settings, PauseItem::EndDrill})
            items.push_back(i);
        return items;
    }
    if (offline) items.push_back(PauseItem::InstantReplay);
    // Walks the enum by number, so the order in which PauseItem declares the entries from
    // GameStats to ChangeGoalie is their order in the menu. An entry declared between the two
    // shows up here by itself.
    for (int v = static_cast<int>(PauseItem::GameStats); v <= static_cast<int>(PauseItem::ChangeGoalie); ++v) {
        const auto item = static_cast<PauseItem>(v);
        // Editing the lines is offered only offline; the other panels of this range stay in a
        // host's menu too.
        if (item == PauseItem::LineCombinations && !offline) continue;
        items.push_back(item);
    }
    items.push_back(PauseItem::Strategy);
    // Owner -1 means nobody and 0 the host itself, so the entry appears only for a joiner's pause,
    // and only once that has lasted 60 seconds.
    if (f.role == NetRole::Host && f.pauseOwner != -1 && f.pauseOwner != 0 && f.remotePauseAge >= kLongPauseSeconds)
        items.push_back(PauseItem::ResumeAnyway);
    // A result somebody collects must be played out.
    if (f.debug && !f.hasResultDestination) items.push_back(PauseItem::EndGameNow);
    items.push_back(PauseItem::QuitToMenu);
    return items;
}

// Returns a valid index for any positive count, and 0 for an empty list. Up from row 0 of 10 gives
// (0 + 9) % 10 = 9; both keys together cancel out.
std::int32_t StepMenuCursor(std::int32_t cursor, std::int32_t count, bool up, bool down) {
    if (count <= 0) return 0;
    if (up) cursor = (cursor + count - 1) % count;
    if (down) cursor = (cursor + 1) % count;
    // With no key pressed nothing above has wrapped the cursor, so one left over from a longer
    // list, such as 12 in a list of 10, falls back to the first row here.
    return cursor < 0 || cursor >= count ? 0 : cursor;
}

// The first two periods are named before the number of regulation periods is looked at; that
// number decides only from the third on. With 3 regulation periods the end of the third reads END
// OF REGULATION, with 4 it reads INTERMISSION.
std::string PauseTitle(bool intermission, int endedPeriod, int regulationPeriods) {
    if (!intermission) return "PAUSED";
    if (endedPeriod == 1) return "1ST INTERMISSION";
    if (endedPeriod == 2) return "2ND INTERMISSION";
    return endedPeriod < regulationPeriods ? "INTERMISSION" : "END OF REGULATION";
}

// Device 0 is the keyboard, a positive number a controller and a negative one a LAN seat. Running
// number 2, device 1, label AWAY and position 0 give "P2  C1  AWAY  LW".
std::string PausePlayerRowText(int runningNumber, const PlayerSlot& slot, const std::string& sideLabel) {
    static const char* const kLocks[6] = {"LW", "C", "RW", "LD", "RD", "G"};
    // A joiner's seat whose device its machine never told reads as a LAN seat.
    const std::string device = slot.device == 0  ? std::string("KB")
                               : slot.device < 0 ? std::string("LAN")
                                                 : "C" + std::to_string(slot.device);
    // Stays for a position outside -2 to 5, which has no text of its own.
    std::string lock = "??";
    if (slot.position >= 0 && slot.position <= 5) lock = kLocks[slot.position];
    else if (slot.position == -1) lock = "Any";
    else if (slot.position == -2) lock = "Man";
    return "P" + std::to_string(runningNumber) + "  " + device + "  " + sideLabel + "  " + lock;
}

// Stacks title, player rows, entries and host lines, then centres the entries in the space left.
// For a height of 1080, 16 entries, 2 player rows and no host lines, T is 54, Q is 64 and A is
// 954. The pitch is 32, 442 pixels are spare and the first entry stands at 54 + 221 = 275, with
// the player rows at 211, the title at 161 and the host lines' place at 799.
PauseLayout PauseMenuLayout(int H, int items, int playerRows, int hostLines) {
    // At least one entry is assumed, which keeps the division by N below valid.
    const int N = std::max(1, items);
    int T = H / 20;
    if (H <= 0) {
        T = 0;
        H = 1;
    }
    // These sizes hold up to a height of 320. Above it they grow with the window, but the pitch
    // never goes below 16 nor the host line step below 12.
    int h = 16, S = 14, G = 12;
    if (H > 320) {
        h = std::max(16, 32 * H / 1080);
        S = 7 * h / 8;
        G = std::max(12, 26 * H / 1080);
    }
    // The space kept free at the bottom: a bare margin, or a gap plus one step for each host line.
    // At height 1080 three lines take 64 + 26 * 3 = 142 pixels.
    const int B = hostLines == 0 ? 8 : std::max(2 * h, 32) + G * hostLines;
    int leastUsable = T + 16;
    if (H <= 179) {
        T = 8;
        leastUsable = 24;
    }
    const int Q = playerRows > 0 ? S * playerRows + 8 : 0;
    const int A = std::max(H - B, leastUsable) - T - Q;
    // The pitch shrinks from h towards 16 as the entries fill the space, and 16 is the floor even
    // when they no longer fit. With 600 pixels for 20 entries it is 600 / 20 = 30 instead of 32.
    const int pitch = std::min(h, A > 16 * N ? std::max(16, A / N) : 16);
    const int spare = A - N * pitch;
    // Only real spare room moves the entries down; when they overflow they start at the top
    // margin.
    const int Y0 = spare > 1 ? T + spare / 2 : T;

    PauseLayout out;
    out.itemPitch = pitch;
    out.firstItemY = Y0;
    out.playerStep = S;
    out.playerY = Y0 - Q;
    out.titleY = std::max(8, Y0 - Q - 50);
    out.hostLineY = Y0 + N * pitch + 12;
    return out;
}

// Gives two lines for a single address and three for more. The first address has a line to itself
// and the others share the second, each with the port attached so that it can be typed as it
// stands.
std::vector<std::string> HostJoinLines(const std::vector<std::string>& addresses, std::uint16_t port) {
    const std::string p = ":" + std::to_string(port);
    std::vector<std::string> lines;
    lines.push_back("THEY JOIN AT " + (addresses.empty() ? std::string() : addresses.front()) + p);
    if (addresses.size() >= 2) {
        std::string also = "ALSO ";
        for (std::size_t i = 1; i < addresses.size(); ++i) also += (i > 1 ? ", " : "") + addresses[i] + p;
        lines.push_back(also);
    }
    lines.push_back("PORT " + std::to_string(port) + " MUST BE OPEN - FIREWALL AND ROUTER");
    return lines;
}

// The rows are matched by position with the panel table in ApplyGameOverKeys, and the last one is
// read there as quitting. A new entry therefore goes before QUIT TO MENU, with its panel at the
// same place in that table. The list is built once, so the returned reference stays valid.
const std::vector<std::string>& EndMenuLabels() {
    static const std::vector<std::string> kLabels = {"GAME STATS",      "PLAYER STATS",    "ROSTERS",     "3 STARS",
                                                     "SCORING SUMMARY", "PENALTY SUMMARY", "QUIT TO MENU"};
    return kLabels;
}

}  // namespace rink

using rink::PauseItem;

namespace rink {

// Tells whether this machine's own menu is up, as opposed to a pause somebody else holds, which
// RemotePauseShown reports.
bool PauseMenuUp(const RinkModel& match) {
    if (match.pause.pauseMenuOpen) return true;
    if (!match.pause.paused) return false;
    // A client's pause flag follows the host; its menu is up while the pause
    // in force is its own.
    if (match.lan.netRole == RinkModel::NetRole::Client)
        return match.lan.localPeerId >= 0 && match.pause.pauseRequester == match.lan.localPeerId;
    // An offline pause without an owner (-1) and the host's own (0) bring the menu up; a joiner's,
    // with a positive id, does not.
    return match.pause.pauseRequester <= 0;
}

// The order of the tests matters, as each one overrules those after it: network play first, then a
// replay on screen, the intro, the end menu and last the pause or a panel.
bool MatchStandsStill(const RinkModel& match) {
    if (match.lan.netRole != RinkModel::NetRole::Offline) return false;
    // Must come before the pause test, because the pause stays on while the viewer opened from the
    // menu is up.
    if (match.pause.screenHold.replayShown) return false;
    // The board stands over a match that does not tick until it is closed.
    if (match.intro.introOpen) return true;
    // The end menu's veil hides the winners' scene that goes on under it.
    const bool over = match.world.clock.gameOver || match.postGame.on;
    if (over && match.pause.gameOverMenuOpen) return true;
    // A panel counts by its id as well as by its open flag, so closing one has to put the id back
    // to kNoOverlay or the match goes on standing still.
    const bool held = match.pause.paused || match.pause.pauseMenuOpen || match.pause.screenHold.panelShown;
    if (!held) return false;
    // Two computer sides start the next period by themselves.
    return !(match.control.homeCpu && match.control.awayCpu && match.world.clock.inIntermission);
}

// Besides its own menu, the host may use the keys once a joiner's pause has grown long; otherwise
// it could not reach RESUME ANYWAY.
bool PauseMenuTakesInput(const RinkModel& match) {
    if (PauseMenuUp(match)) return true;
    return match.lan.netRole == RinkModel::NetRole::Host && match.pause.pauseRequester > 0 &&
           match.pause.pausedSeconds >= rink::kLongPauseSeconds;
}

bool RemotePauseShown(const RinkModel& match) {
    if (match.lan.netRole == RinkModel::NetRole::Offline || !match.pause.paused || match.pause.pauseRequester < 0)
        return false;
    // The host holds seat 0 of the pause protocol whatever its seat rows say.
    const std::int32_t self = match.lan.netRole == RinkModel::NetRole::Host ? 0 : match.lan.localPeerId;
    return match.pause.pauseRequester != self;
}

}  // namespace rink

// Gathers the facts anew on each call, so the list may change between two frames, for instance
// when a joiner's pause passes 60 seconds while the menu is open.
std::vector<PauseItem> rink::PauseItems(const RinkModel& m) {
    rink::PauseMenuFacts f;
    f.role = m.lan.netRole;
    f.debug = m.setup.debug;
    f.practiceDrill = m.setup.practiceDrill;
    f.hasResultDestination = m.setup.config.result != nullptr;
    f.pauseOwner = m.pause.pauseRequester;
    f.remotePauseAge = m.pause.pausedSeconds;
    return rink::PauseMenuItems(f);
}

namespace rink {

std::string SideLabel(const MatchSetup& setup, bool side) {
    return hud::LabelOr(side ? setup.config.homeName : setup.config.awayName, side ? "HOME" : "AWAY");
}

// Reads the forwards' flag alone. The LINE CHANGES entry writes the same value to forwards and
// defence, which lets one flag speak for the pair.
bool LinesChangeAutomatically(const MatchWorld& world, bool side) {
    return (side ? world.skaters.homeForwardShift : world.skaters.awayForwardShift).autoChange;
}

// With two computer sides it returns false and leaves side untouched, so callers must look at the
// result first. If both sides are human the home side is chosen.
bool GoalieChangeSide(const HumanControl& control, bool& side) {
    if (control.homeCpu && control.awayCpu) return false;
    side = !control.homeCpu;
    return true;
}

}  // namespace rink

std::string rink::PauseItemLabel(const RinkModel& m, PauseItem item) {
    const bool human = rink::HumanBenchIsHome(m.control);
    switch (item) {
        case PauseItem::Resume: return "RESUME";
        case PauseItem::InstantReplay: return "INSTANT REPLAY";
        case PauseItem::RestartDrill: return "RESTART DRILL";
        case PauseItem::PickDrill: return "PICK A DIFFERENT DRILL";
        case PauseItem::EndDrill: return "END DRILL";
        case PauseItem::GameStats: return "GAME STATS";
        case PauseItem::ScoringSummary: return "SCORING SUMMARY";
        case PauseItem::PenaltySummary: return "PENALTY SUMMARY";
        case PauseItem::PlayerStats: return "PLAYER STATS";
        case PauseItem::Rosters: return "ROSTERS";
        case PauseItem::StarPlayers: return "STAR PLAYERS";
        case PauseItem::LeagueStars: return "LEAGUE STARS";
        case PauseItem::Controls: return "CONTROLS";
        case PauseItem::PlayerSettings: return "PLAYER SETTINGS";
        case PauseItem::Settings: return "SETTINGS";
        case PauseItem::LineChanges:
            return "LINE CHANGES (" + rink::SideLabel(m.setup, human) +
                   "): " + (rink::LinesChangeAutomatically(m.world, human) ? "AUTO" : "MANUAL");
        case PauseItem::LineCombinations: return "LINE COMBINATIONS (" + rink::SideLabel(m.setup, human) + ")";
        case PauseItem::ChangeGoalie: {
            bool side = true;
            if (!rink::GoalieChangeSide(m.control, side)) return "CHANGE GOALIE: N/A";
            // Index 0 is the home side and 1 the away side; the value is the goalie to bring in, 0
            // or 1, or negative when no change is waiting. A waiting change is shown before the
            // check whether the backup can play.
            const std::int32_t pending = m.goalies.pendingGoalieSlot[side ? 0 : 1];
            if (pending == 0 || pending == 1)
                return "CHANGE GOALIE: " +
                       rink::RosterOf(m.setup, side).goalies[static_cast<std::size_t>(pending)].name +
                       " (NEXT WHISTLE)";
            // Nobody to bring in: the backup is hurt or was never dressed.
            const int other = 1 - (side ? m.goalies.homeStarterIndex : m.goalies.awayStarterIndex);
            if (!rink::GoalieCanComeIn(m, side, other)) return "CHANGE GOALIE: N/A";
            return "CHANGE GOALIE: " + rink::GoalieName(m, side);
        }
        // The opposing side is fixed as the away side, the same one the entry changes in
        // ApplyPauseKeys.
        case PauseItem::OpposingGoalie: return "OPPOSING GOALIE: " + rink::GoalieName(m, false);
        case PauseItem::Strategy: {
            // A custom play is shown by its display name, not its file id.
            const std::string& custom = human ? m.setup.homeStrategyName : m.setup.awayStrategyName;
            const std::string& shown = (human ? m.setup.homeStrategy : m.setup.awayStrategy).name;
            // An empty custom name means a built-in strategy. Otherwise the play's display name is
            // used, and its id only when there is no display name.
            return "STRATEGY (" + rink::SideLabel(m.setup, human) + "): " +
                   (custom.empty() ? ui::StrategyRowText(rink::StrategyNameForSide(m.setup, human))
                                   : ui::CustomPlayRowText(shown.empty() ? custom : shown));
        }
        case PauseItem::ResumeAnyway: return "RESUME ANYWAY (PAUSED TOO LONG)";
        case PauseItem::EndGameNow: return "END GAME NOW (TEST)";
        case PauseItem::QuitToMenu: return "QUIT TO MENU";
    }
    return {};
}

// Empty when the match doesn't use seats. The P number counts the rows made so far and not the
// seat: with seats 0 and 2 present they read P1 and P2.
std::vector<std::string> rink::PausePlayerRows(const RinkModel& m) {
    std::vector<std::string> rows;
    if (!m.control.usesSlots) return rows;
    const std::vector<PlayerSlot> shown = rink::ShownSeatRows(m);
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const PlayerSlot& s = shown[row];
        if (rink::SlotPresent(m, row))
            rows.push_back(
                rink::PausePlayerRowText(static_cast<int>(rows.size()) + 1, s, rink::SideLabel(m.setup, s.home)));
    }
    return rows;
}

namespace rink {

// Resets the pause as one unit, so that no owner or age is carried into the next one; a kept age
// could offer RESUME ANYWAY too early. The screen's hold is left alone, since the screen sets it
// itself.
void ClearPause(MatchPause& pause) {
    pause.paused = false;
    pause.pauseMenuOpen = false;
    pause.pauseRequester = -1;
    pause.pausedSeconds = 0.0f;
}

void NetEmitPause(RinkModel& match, bool on, int owner) {
    // The order is fixed by ApplyPauseStateEvent, which reads the flag first and the owner second.
    const std::int32_t values[2] = {on ? 1 : 0, owner};
    match.NetEmitEvent(rink::MatchEvent::PauseState, values);  // sends only on the host
}

// A client only asks and changes nothing here; its pause flag follows the host's event. Offline
// and on the host the pause ends at once, and the host then tells the others, with -1 for no
// owner.
void RequestPauseResume(RinkModel& match) {
    if (match.lan.netRole == RinkModel::NetRole::Client) {
        // The host owns the pause.
        rink::NetSendPauseRequest(match, false);
        return;
    }
    ClearPause(match.pause);
    if (match.lan.netRole == RinkModel::NetRole::Host) NetEmitPause(match, false, -1);
}

// Reads the custom plays again on each call, so the cycle follows the plays as they are now.
void CycleStrategy(MatchSetup& setup, bool side) {
    std::vector<playlib::PlayEntry> plays;
    playlib::LoadCustomPlays(plays);
    const std::vector<std::string> path = ui::StrategyPathFor(plays);
    const std::string current = rink::StrategyNameForSide(setup, side);
    // A current strategy that is no longer in the path, such as a removed play, leads to the first
    // entry. Otherwise the next one is taken with wrap-around: from index 3 of 4 it goes to (3 +
    // 1) % 4 = 0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == current) next = (i + 1) % path.size();
    rink::SetStrategyName(setup, side, path[next]);
}

// Outside a drill this only notes the wish, and a second call takes it back. In a drill the
// goalies change at once.
void ChangeHumanGoalie(RinkModel& match) {
    bool side = true;
    if (!GoalieChangeSide(match.control, side)) return;
    const int next = 1 - (side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex);
    // A reference, so the assignments below write into the match itself.
    std::int32_t& pending = match.goalies.pendingGoalieSlot[side ? 0 : 1];
    // Asked again before the whistle: the person takes the change back.
    if (pending >= 0) {
        pending = -1;
        return;
    }
    // Comes after the taking back, so a waiting change can be dropped even when the backup can no
    // longer come in.
    if (!rink::GoalieCanComeIn(match, side, next)) return;
    if (match.setup.practiceDrill != 0) {
        rink::PerformGoalieChange(match, side, next, GoalieChangeReason::Choice,
                                  "the player changed goalie in a drill");
        return;
    }
    // The change is made at the next whistle.
    pending = next;
}

// Ends the match through the game-over path with a winner in every case where it was still
// running.
void EndGameNow(RinkModel& match) {
    // A tie is broken for the home side: 2-2 becomes 3-2. The goal is also added to the goal list,
    // with the period, the clock and both goalies, so that the summary agrees with the score.
    if (match.world.clock.homeScore == match.world.clock.awayScore) {
        GoalEvent g;
        g.period = match.world.clock.period;
        g.clock = match.world.clock.seconds;
        g.home = true;
        g.homeGoalieId = rink::Starter(match, true).id;
        g.awayGoalieId = rink::Starter(match, false).id;
        match.world.stats.goals.push_back(g);
        if (!match.world.clock.gameOver) ++match.world.clock.homeScore;
    }
    match.world.clock.gameOver = true;
    rink::EnterGameOver(match);
    // As a resume does: a pause still held would stand the match still on every screen.
    ClearPause(match.pause);
    if (match.lan.netRole == RinkModel::NetRole::Host) NetEmitPause(match, false, -1);
}

}  // namespace rink

// Handles one frame of keys in a fixed order: the quit question, then back or menu, then the
// cursor, then confirm. The returned action is for the caller to carry out; everything else is
// done here on the screen or the match.
rink::MenuAction rink::ApplyPauseKeys(MatchScreenModel& screen, RinkModel& m, const FrameButtons& k) {
    // While the question is open it takes all keys, so the menu under it neither moves nor
    // resumes. Confirm wins over back when both are pressed.
    if (screen.confirmOpen) {
        if (k.confirm) {
            screen.confirmOpen = false;
            m.pause.paused = false;
            m.pause.pauseMenuOpen = false;
            return rink::MenuAction::LeaveMatch;
        }
        if (k.back || k.menu) screen.confirmOpen = false;
        return rink::MenuAction::None;
    }
    if (k.back || k.menu) {
        // The menu also stands over an intermission, where leaving it means starting the next
        // period and not lifting a pause.
        if (m.world.clock.inIntermission) rink::StartNextPeriod(m);
        else rink::RequestPauseResume(m);
        return rink::MenuAction::None;
    }
    const std::vector<PauseItem> items = rink::PauseItems(m);
    // Stepped against the list just built, which makes the cursor a valid index for the switch
    // below even if the list got shorter since the last frame.
    screen.pauseMenuCursor =
        rink::StepMenuCursor(screen.pauseMenuCursor, static_cast<std::int32_t>(items.size()), k.up, k.down);
    if (m.world.clock.inIntermission) {
        // Any direction key or confirm marks the intermission as touched, left and right included,
        // though they move nothing in this menu. A frame without keys must not mark it.
        if (!(k.up || k.down || k.left || k.right || k.confirm)) return rink::MenuAction::None;
        m.world.clock.intermissionTouched = true;
    }
    if (!k.confirm) return rink::MenuAction::None;

    const bool human = rink::HumanBenchIsHome(m.control);
    switch (items[static_cast<std::size_t>(screen.pauseMenuCursor)]) {
        case PauseItem::Resume:
            if (m.world.clock.inIntermission) rink::StartNextPeriod(m);
            else rink::RequestPauseResume(m);
            break;
        case PauseItem::InstantReplay:
            // The pause stays on, so the menu is back when the viewer closes.
            rink::StartReplayViewer(
                screen, rink::ReplaysForViewer(m, static_cast<std::uint32_t>(norvik::ActiveClock().UnixSeconds())));
            break;
        case PauseItem::RestartDrill:
            // The old drill state is thrown away before the setup, so nothing of the last attempt
            // is left when the drill starts again.
            m.drill = {};
            rink::SetupPractice(m);
            m.pause.paused = false;
            m.pause.pauseMenuOpen = false;
            break;
        case PauseItem::PickDrill:
            // The pause is dropped before the caller acts on the action, as it is for END DRILL
            // below.
            m.pause.paused = false;
            m.pause.pauseMenuOpen = false;
            return rink::MenuAction::PickDrill;
        case PauseItem::EndDrill:
            m.pause.paused = false;
            m.pause.pauseMenuOpen = false;
            return rink::MenuAction::LeaveMatch;
        // Opening a panel leaves the pause flags as they are, so the match is still paused when
        // the panel closes.
        case PauseItem::GameStats: screen.OpenOverlay(Overlay::GameStats); break;
        case PauseItem::ScoringSummary: screen.OpenOverlay(Overlay::ScoringSummary); break;
        case PauseItem::PenaltySummary: screen.OpenOverlay(Overlay::PenaltySummary); break;
        case PauseItem::PlayerStats: screen.OpenOverlay(Overlay::PlayerStats); break;
        case PauseItem::Rosters: screen.OpenOverlay(Overlay::Rosters); break;
        case PauseItem::StarPlayers: screen.OpenOverlay(Overlay::StarPlayers); break;
        case PauseItem::LeagueStars: screen.OpenOverlay(Overlay::LeagueStars); break;
        case PauseItem::Controls:
            // The page of what the player holds: the keyboard's when no pad is in use.
            screen.controlsHelpPage = ui::CurrentLegendBrand() == ui::PadBrand::Keyboard ? 1 : 0;
            screen.OpenOverlay(Overlay::ControlsHelp);
            break;
        case PauseItem::PlayerSettings:
            screen.OpenOverlay(Overlay::PlayerSettings);
            rink::OpenPlayerSettings(screen, m);
            break;
        case PauseItem::Settings:
            // The settings open at their first row each time, whatever row was left last.
            screen.settingsCursor = 0;
            screen.OpenOverlay(Overlay::Settings);
            break;
        case PauseItem::LineChanges: {
            // Both shifts get the flipped value of the forwards' flag instead of each flipping its
            // own, so the two can't drift apart.
            const bool flipped = !rink::LinesChangeAutomatically(m.world, human);
            (human ? m.world.skaters.homeForwardShift : m.world.skaters.awayForwardShift).autoChange = flipped;
            (human ? m.world.skaters.homeDefenceShift : m.world.skaters.awayDefenceShift).autoChange = flipped;
            break;
        }
        case PauseItem::LineCombinations: return rink::MenuAction::EditLines;
        case PauseItem::ChangeGoalie: rink::ChangeHumanGoalie(m); break;
        case PauseItem::OpposingGoalie:
            // Done at once and not at a whistle, since the entry is listed only in drills.
            rink::PerformGoalieChange(m, false, 1 - m.goalies.awayStarterIndex, GoalieChangeReason::Choice,
                                      "the player changed the opposing goalie");
            break;
        case PauseItem::Strategy: rink::CycleStrategy(m.setup, human); break;
        case PauseItem::ResumeAnyway:
            // Only a host's menu lists this entry. The joiner's pause is cleared here first and
            // the event then releases it on the other machines.
            rink::ClearPause(m.pause);
            rink::NetEmitPause(m, false, -1);
            break;
        case PauseItem::EndGameNow: rink::EndGameNow(m); break;
        case PauseItem::QuitToMenu:
            // Only asks. The question is tested at the top of this function, so the press that
            // opened it can't answer it as well; that takes a new confirm in a later call.
            screen.confirmOpen = true;
            screen.overlayText = "QUIT TO MENU?";
            break;
    }
    return rink::MenuAction::None;
}

// Works in two stages: until the end menu is open a press only moves the ending on, and from then
// on the keys belong to the menu. The press that opens the menu returns at once, so it can't also
// choose a row.
rink::MenuAction rink::ApplyGameOverKeys(MatchScreenModel& screen, RinkModel& m, const FrameButtons& k) {
    if (!m.pause.gameOverMenuOpen) {
        const bool press = k.confirm || k.back || k.menu;
        if (press) {
            // The first press cuts the winners' scene short; the stars show next.
            if (m.postGame.celebrationTimer > 0.0f) m.postGame.celebrationTimer = 0.0f;
            else m.pause.gameOverMenuOpen = true;
        } else if (m.control.homeCpu && m.control.awayCpu && m.postGame.celebrationTimer <= 0.0f &&
                   m.postGame.holdTimer <= 0.0f) {
            // With two computer sides nobody may be there to press, so the menu opens by itself
            // once both timers have run out.
            m.pause.gameOverMenuOpen = true;
        }
        return rink::MenuAction::None;
    }
    const int count = static_cast<int>(rink::EndMenuLabels().size());
    screen.endMenuRow = rink::StepMenuCursor(screen.endMenuRow, count, k.up, k.down);
    if (!k.confirm) return rink::MenuAction::None;
    // Stands in the order of EndMenuLabels without its last row: row 3 is 3 STARS and opens
    // ThreeStars.
    static constexpr Overlay kOverlays[6] = {Overlay::GameStats,      Overlay::PlayerStats,
                                               Overlay::Rosters,        Overlay::ThreeStars,
                                               Overlay::ScoringSummary, Overlay::PenaltySummary};
    // Tested before the lookup, because the quit row, 6, has no entry in the table of six.
    if (screen.endMenuRow == count - 1) return rink::MenuAction::LeaveMatch;
    screen.OpenOverlay(kOverlays[screen.endMenuRow]);
    return rink::MenuAction::None;
}

namespace rink {

std::string AbbrOf(const MatchSetup& setup, bool side) {
    return rink::SideAbbreviation(side ? setup.config.homeAbbr : setup.config.awayAbbr, side);
}

std::array<GameStar, 3> ThreeStarsOfGame(const RinkModel& match) {
    // The away side goes before the home side in both pairs, scores and abbreviations; swapping
    // one pair alone would still compile and credit the wrong club.
    return SelectThreeStars(match.world.stats, match.world.clock.awayScore, match.world.clock.homeScore,
                            AbbrOf(match.setup, false), AbbrOf(match.setup, true));
}

}  // namespace rink

namespace rink {

// The receiving end of NetEmitPause; v must hold two values. {1, 2} pauses in the name of peer 2,
// and {0, -1} ends the pause.
void ApplyPauseStateEvent(RinkModel& m, const std::int32_t* v) {
    // This machine's own menu stays as it is.
    m.pause.paused = v[0] == 1;
    // The owner counts only while the pause is on; otherwise it goes back to -1 whatever was sent.
    m.pause.pauseRequester = m.pause.paused ? v[1] : -1;
    // Each event starts the age again from zero, so this machine measures the pause from the
    // moment it heard of it.
    m.pause.pausedSeconds = 0.0f;
}

}  // namespace rink
