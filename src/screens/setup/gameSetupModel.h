// What the exhibition game setup knows and does, without a window: both
// clubs, the six control slots of each side, the focus, the jerseys, the
// strategies, the edited lines kept per club between visits, the check that
// decides whether Start is allowed, and what one frame's buttons make of it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/franchiseRoster.h"
#include "franchise/lineAssignment.h"
#include "franchise/save/lineSessionFile.h"
#include "league/roster.h"
#include "league/teamInfo.h"
#include "match/exhibitionConfig.h"
#include "match/plays/playLibrary.h"

// One control slot: -1 no device, 0 the keyboard, n the n-th controller; a
// CPU slot has device -1 and keeps its position; positions -2 "Man", -1 "Any",
// 0 "LW" .. 5 "G".
struct GameSetupSlot {
    int device = -1;
    bool cpu = true;
    int position = -1;
};

// The focusable areas in input order; the side of a zone is home for 0, 2, 4.
enum class SetupZone : int { HomePanel = 0, AwayPanel = 1, HomeLines = 2, AwayLines = 3, HomeSlots = 4, AwaySlots = 5, Start = 6 };

bool ZoneIsHome(SetupZone zone);

namespace ui {
// The part of a slot that drawing and the checks read.
struct SetupSlot {
    int device = -1;
    bool cpu = true;
};
}  // namespace ui

// Club id -> its saved lines and strategy, in byte order of the ids.
using LineSessions = std::map<std::string, LineAssignment>;

struct SetupOutcome {
    // StrategyChosen: the club's line session now remembers the new choice.
    enum class Kind { Nothing, Quit, Back, OpenLines, Start, StrategyChosen };
    Kind kind = Kind::Nothing;
    bool home = true;  // OpenLines, StrategyChosen: the side
};

// "Home", "Away", "Alternate".
const std::array<std::string, 3>& SetupJerseyNames();
// (r1 + r2 + r3 + r4 + 3 r5 + 3 r6) / 10 of the club's strength template.
int ClubOverall(const std::string& clubId);
// "Man", "Any", "LW" .. "G"; "??" for any other code.
const char* SetupPositionLabel(int position);
// "KB" for the keyboard, "C" and the number for a controller.
std::string SetupDeviceLabel(int device);
// The strategy text of a panel within room pixels: a custom play keeps its
// "  (CUSTOM)" whole and only the id before it is shortened, unless the
// suffix alone does not fit.
std::string FitStrategyRow(const std::string& row, bool custom, int room,
                           const std::function<int(const std::string&)>& measure);


class GameSetupModel {
public:
    // controllers: how many game controllers are open; autoSwitch: new slots
    // start on "Any" rather than "Man"; seat: where the keyboard sat when
    // the last exhibition started, which it takes again.
    GameSetupModel(ExhibitionConfig config, LineSessions sessions, int controllers, bool autoSwitch,
                   KeyboardSeat seat = {});

    // The club record of a side; a club missing from the club list gives the
    // side's fallback ("carolina" at home, "vegas" away).
    const TeamInfo& HomeTeam() const;
    const TeamInfo& AwayTeam() const;
    const TeamInfo& Team(bool home) const { return home ? HomeTeam() : AwayTeam(); }

    std::vector<ui::SetupSlot> SlotsFor(bool home) const;
    const std::array<GameSetupSlot, 6>& Slots(bool home) const { return home ? homeSlots_ : awaySlots_; }
    // A slot as it stands, to set it directly (a device that was unplugged
    // and replugged under another number, in tests).
    GameSetupSlot& SlotAt(bool home, int k) { return (home ? homeSlots_ : awaySlots_)[static_cast<size_t>(k)]; }
    // Human to CPU; CPU to human on the lowest device 0..controllers that no
    // human slot holds (nothing when all are held).
    void ToggleSlot(bool home, int k, int controllers);
    // Steps a human slot's position by step (+1 / -1) over Man, Any, LW .. G,
    // skipping real positions another human of the side holds.
    void CyclePosition(bool home, int k, int step);
    // The match's human seats, home 0, away 0, home 1 .. by the seating rule.
    std::vector<PlayerSlot> BuildSlots() const;
    // Empty when Start is allowed; a shared device wins over line problems.
    std::string StartRefusalReason() const;
    // A warning line when the two chosen jerseys look alike on the ice; empty otherwise.
    std::string JerseyClashWarning() const;

    const LineAssignment& LinesFor(const std::string& clubId) const;
    // The club has an entry that saves anything at all.
    bool HasLinesFor(const std::string& clubId) const;
    // The club's entry places at least one player (a strategy alone does not).
    // Only then are its lines checked and its match roster built from them.
    bool LinesEdited(const std::string& clubId) const;
    std::string LinesBlockingReason() const;
    // Loads the side's roster for the editor and the check, once.
    void EnsureLinesRoster(bool home);
    bool LinesRosterLoaded(bool home) const { return home ? homeRosterLoaded_ : awayRosterLoaded_; }
    FranchiseRoster& LinesRoster(bool home) { return home ? homeLinesRoster_ : awayLinesRoster_; }
    // The entry of the club, made empty when there is none.
    LineAssignment& SessionFor(const std::string& clubId) { return lineSessions_[clubId]; }
    // The side's entry as the line editor opens it: a club nobody edited
    // shows the lines, pairs, goalies and units the match dresses it with.
    LineAssignment& OpenLinesEntry(bool home);
    // After the editor: an entry that still holds exactly what it opened on
    // keeps only its strategy, so the club is not marked as edited.
    void SettleOpenedLines();
    // What the match dresses the side with when nobody edits its lines.
    LineAssignment DressedLines(bool home);
    const LineSessions& sessions() const { return lineSessions_; }
    // The keyboard's seat to remember with the line sessions: as it was
    // given, then as it stood at the latest PrepareStart (unknown when the
    // keyboard played no part).
    const KeyboardSeat& RememberedSeat() const { return rememberedSeat_; }
    // For tests and the editor: the side's lines roster as given.
    void SetLinesRoster(bool home, FranchiseRoster roster);

    PlayStyle CurrentStyle(bool home) const;
    std::string CurrentStrategyName(bool home) const;
    // What the panel and the popup show for the side's strategy: a preset
    // by name, a custom play by its display name, marked "  (CUSTOM)".
    std::string StrategyRow(bool home) const;
    // The choice after the current one over the presets and the plays; the
    // club's line session remembers it for the next visit.
    void CycleStrategy(bool home, const std::vector<playlib::PlayEntry>& plays);

    // "CPU", the abbreviation or "<n>P" for each side, " vs " between.
    std::string HeaderText() const;

    // One frame: at most one change, or what the screen has to do.
    SetupOutcome Handle(const FrameButtons& in, int controllers);
    // Completes the configuration for the match; the rosters it points at
    // live in this model until the next call.
    const ExhibitionConfig& PrepareStart();

    const ExhibitionConfig& config() const { return config_; }
    ExhibitionConfig& config() { return config_; }
    SetupZone zone() const { return zone_; }
    int cursor() const { return cursor_; }
    void Focus(SetupZone zone, int cursor = 0) {
        zone_ = zone;
        cursor_ = cursor;
    }
    int jersey(bool home) const { return home ? homeJersey_ : awayJersey_; }
    bool detailsOpen() const { return detailsOpen_; }
    bool detailsHome() const { return detailsHome_; }

private:
    // The strategy the club's line session remembers, unless one is set.
    void TakeRememberedStrategy(bool home);
    void RememberStrategy(bool home);
    void MoveUp();
    void MoveDown();
    std::string SideIssues(bool home) const;
    void BuildSideRoster(bool home);
    void TakeKeyboardSeat(const KeyboardSeat& seat, int controllers);
    void DressVisitors();
    // The side's jersey one option on (step +1) or back (-1).
    void StepJersey(bool home, int step);
    KeyboardSeat KeyboardSeatNow() const;

    ExhibitionConfig config_;
    int homeJersey_ = 0;
    int awayJersey_ = 1;
    bool awayJerseyChosen_ = false;  // the person picked the visitors' jersey
    std::array<GameSetupSlot, 6> homeSlots_{};
    std::array<GameSetupSlot, 6> awaySlots_{};
    SetupZone zone_ = SetupZone::HomeSlots;  // the seats are what a player sets first
    int cursor_ = 0;
    bool detailsOpen_ = false;
    bool detailsHome_ = true;
    FranchiseRoster homeLinesRoster_;
    FranchiseRoster awayLinesRoster_;
    bool homeRosterLoaded_ = false;
    bool awayRosterLoaded_ = false;
    LineSessions lineSessions_;
    KeyboardSeat rememberedSeat_;
    std::vector<playlib::PlayEntry> plays_;  // the custom plays as last read
    // The places each side's editor opened on, when they were filled in for it.
    std::optional<LineAssignment> openedHome_;
    std::optional<LineAssignment> openedAway_;
    std::optional<Roster> startHomeRoster_;
    std::optional<Roster> startAwayRoster_;
};
