// The game setup model: slots, focus, jerseys, strategies, edited lines and
// the completion of the match configuration.
#include "screens/setup/gameSetupModel.h"

#include <algorithm>

#include "franchise/leagueWorld.h"
#include "franchise/rosterRules.h"
#include "franchise/save/lineAssignmentLines.h"
#include "franchise/save/saveKeys.h"
#include "franchise/season/chosenStrategy.h"
#include "franchise/season/gameRoster.h"
#include "league/rosterGenerator.h"
#include "league/rosterLoader.h"
#include "league/teamRepository.h"
#include "match/art/jerseyClash.h"
#include "match/seatGrid.h"
#include "match/seating.h"
#include "match/plays/specialUnits.h"
#include "ui/textFormat.h"

namespace {

// Holds the choices made before an exhibition match and turns them into the ExhibitionConfig it
// starts from. Handle acts on the focused zone: it steps jerseys, cycles strategies, toggles
// slots, or asks the caller to open the line editor or start. Line edits and strategies are kept
// per club in lineSessions_, while the config holds this match's copy of the strategy. Rosters for
// the line editor are loaded on demand and kept. Confirm on Start is refused while
// StartRefusalReason returns text; PrepareStart then writes jerseys, seats, control and edited
// rosters into the config.
constexpr int kSlotCount = 6;
constexpr const char* kSharedDeviceText = "TWO SLOTS ARE SHARING ONE CONTROLLER - GIVE EACH PLAYER THEIR OWN";

// The club list is read once for the whole run.
const std::vector<TeamInfo>& SetupClubs() {
    static const std::vector<TeamInfo> clubs = LoadTeams();
    return clubs;
}

// The result refers either to the static club list or to the fallback itself, so the fallback must
// outlive the result. HomeTeam and AwayTeam pass static objects for that reason.
const TeamInfo& ClubOr(const std::string& id, const TeamInfo& fallback) {
    for (const TeamInfo& t : SetupClubs())
        if (t.TeamID == id) return t;
    return fallback;
}

// An exhibition dresses exactly 18 skaters from 12 forwards, 6 defencemen
// and 2 goalies, in an organisation of at most 23.
RosterRules ExhibitionRules() { return RosterRules{12, 6, 2, 3, 18, 18, 23}; }

// Issues of these kinds (goalie counts, dressed skaters, forwards and
// defencemen) block a match; line slots and organisation size do not.
bool BlocksExhibition(const RosterIssue& issue) { return IsCountIssue(issue.code); }

}  // namespace

bool ZoneIsHome(SetupZone zone) {
    return zone == SetupZone::HomePanel || zone == SetupZone::HomeLines || zone == SetupZone::HomeSlots;
}

const std::array<std::string, 3>& SetupJerseyNames() {
    static const std::array<std::string, 3> names{"Home", "Away", "Alternate"};
    return names;
}

// A weighted mean of ten parts: four ratings count once, defence and goaltending three times each.
// With the four at 80, defence at 90 and goaltending at 70 it is (320 + 270 + 210) / 10 = 80.
int ClubOverall(const std::string& clubId) {
    const TeamRosterTemplate t = TeamTemplate(clubId);
    return (t.offense + t.physical + t.passing + t.skating + 3 * t.defense + 3 * t.goaltending) / 10;
}

const char* SetupPositionLabel(int position) { return rink::SeatPositionText(position); }

std::string SetupDeviceLabel(int device) { return device == 0 ? "KB" : "C" + std::to_string(device); }

// Shortens the name rather than the custom mark. With a room of 200 and a suffix 90 wide, the name
// is fitted into 110 and the suffix put back. When the suffix alone would fill the room, or the
// row does not end in it, the whole row is fitted as plain text.
std::string FitStrategyRow(const std::string& row, bool custom, int room,
                           const std::function<int(const std::string&)>& measure) {
    const std::string suffix = "  (CUSTOM)";
    const bool endsInSuffix =
        row.size() >= suffix.size() && row.compare(row.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (custom && endsInSuffix) {
        const int suffixWidth = measure(suffix);
        if (suffixWidth < room)
            return ui::FitWidth(row.substr(0, row.size() - suffix.size()), room - suffixWidth, measure) + suffix;
    }
    return ui::FitWidth(row, room, measure);
}

GameSetupModel::GameSetupModel(ExhibitionConfig config, LineSessions sessions, int controllers, bool autoSwitch,
                               KeyboardSeat seat)
    : config_(std::move(config)), lineSessions_(std::move(sessions)), rememberedSeat_(std::move(seat)) {
    SetupClubs();  // reading the clubs registers their jersey schemes before any preview is made
    playlib::LoadCustomPlays(plays_);
    TakeRememberedStrategy(true);
    TakeRememberedStrategy(false);
    // Clubs with edited places need their roster now, because StartRefusalReason checks the lines
    // against it and cannot load it. Other clubs are loaded when their lines are opened.
    if (LinesEdited(config_.homeId)) EnsureLinesRoster(true);
    if (LinesEdited(config_.awayId)) EnsureLinesRoster(false);
    // All slots start as CPU without a device; after that the first home slot goes to pad 1, or to
    // the keyboard (device 0) when there is no pad. TakeKeyboardSeat has to follow, as it may
    // empty that slot again.
    const int position = autoSwitch ? -1 : -2;
    for (GameSetupSlot& s : homeSlots_) s = GameSetupSlot{-1, true, position};
    for (GameSetupSlot& s : awaySlots_) s = GameSetupSlot{-1, true, position};
    homeSlots_[0].cpu = false;
    homeSlots_[0].device = controllers >= 1 ? 1 : 0;
    TakeKeyboardSeat(rememberedSeat_, controllers);
    DressVisitors();
}

void GameSetupModel::DressVisitors() {
    // Until the person picks the visitors' jersey, they wear the one that
    // differs most from what the home side wears.
    if (awayJerseyChosen_) return;
    const std::string best = rink::JerseyDifferingMost(false, config_.awayId, config_.homeId,
                                                       SetupJerseyNames()[static_cast<size_t>(homeJersey_)]);
    for (size_t i = 0; i < SetupJerseyNames().size(); ++i)
        if (SetupJerseyNames()[i] == best) awayJersey_ = static_cast<int>(i);
}

void GameSetupModel::StepJersey(bool home, int step) {
    int& jersey = home ? homeJersey_ : awayJersey_;
    // Adding 3 keeps the value from going negative: stepping -1 from 0 gives (0 - 1 + 3) % 3 = 2.
    // A home change dresses the visitors again, until their own jersey has been stepped once.
    jersey = (jersey + step + 3) % 3;
    if (home) DressVisitors();
    else awayJerseyChosen_ = true;
}

void GameSetupModel::TakeKeyboardSeat(const KeyboardSeat& seat, int controllers) {
    if (!seat.known || seat.slot < 0 || seat.slot >= kSlotCount) return;
    // The club the keyboard played for decides the side; when neither club
    // of this match is that club, the side it sat on does.
    bool home = seat.home;
    if (seat.clubId == config_.homeId) home = true;
    else if (seat.clubId == config_.awayId) home = false;
    // The position he chose, "Man" and "Any" as well: only the person changes
    // his seat, not a switching setting changed since.
    const int position = seat.position;
    // Without a pad the keyboard leaves its first seat; with one the first
    // pad keeps it, unless the keyboard sat there itself.
    if (controllers < 1 || (home && seat.slot == 0)) homeSlots_[0] = GameSetupSlot{-1, true, homeSlots_[0].position};
    (home ? homeSlots_ : awaySlots_)[static_cast<size_t>(seat.slot)] = GameSetupSlot{0, false, position};
}

KeyboardSeat GameSetupModel::KeyboardSeatNow() const {
    // Home is searched before away and slots in index order, so the first keyboard seat found is
    // the one remembered. Without one, a default-built seat is returned.
    for (const bool home : {true, false}) {
        const auto& side = Slots(home);
        for (int k = 0; k < kSlotCount; ++k) {
            const GameSetupSlot& s = side[static_cast<size_t>(k)];
            if (s.cpu || s.device != 0) continue;
            return KeyboardSeat{true, home ? config_.homeId : config_.awayId, home, k, s.position};
        }
    }
    return {};
}

void GameSetupModel::TakeRememberedStrategy(bool home) {
    // A strategy the picker already set for this match wins over the memory.
    if (home ? config_.homeStyleSet : config_.awayStyleSet) return;
    const std::string& id = home ? config_.homeId : config_.awayId;
    const auto it = lineSessions_.find(id);
    if (it == lineSessions_.end() || !it->second.strategySet) return;
    const ChosenStrategy chosen = ChosenStrategyFor(it->second, id);
    (home ? config_.homeStyle : config_.awayStyle) = chosen.style;
    (home ? config_.homeStyleSet : config_.awayStyleSet) = true;
    (home ? config_.homePlay : config_.awayPlay) = chosen.customPlay;
}

void GameSetupModel::RememberStrategy(bool home) {
    const std::string& id = home ? config_.homeId : config_.awayId;
    // The [] adds an entry when the club has none. Its places stay empty, so LinesEdited still
    // answers false, and strategySet is the flag TakeRememberedStrategy looks for when a model is
    // built from these sessions.
    LineAssignment& lines = lineSessions_[id];
    lines.style = home ? config_.homeStyle : config_.awayStyle;
    lines.customStrategy = home ? config_.homePlay : config_.awayPlay;
    lines.strategySet = true;
}

const TeamInfo& GameSetupModel::HomeTeam() const {
    static const TeamInfo fallback{"carolina", "Carolina", "CAR", "TOP_LEAGUE", "", ""};
    return ClubOr(config_.homeId, fallback);
}

const TeamInfo& GameSetupModel::AwayTeam() const {
    static const TeamInfo fallback{"vegas", "Vegas", "VGK", "TOP_LEAGUE", "", ""};
    return ClubOr(config_.awayId, fallback);
}

std::vector<ui::SetupSlot> GameSetupModel::SlotsFor(bool home) const {
    std::vector<ui::SetupSlot> out;
    for (const GameSetupSlot& s : Slots(home)) out.push_back(ui::SetupSlot{s.device, s.cpu});
    return out;
}

// A human slot gives up its device and becomes CPU. A CPU slot takes the lowest free device, 0
// being the keyboard and pads counting from 1: with the keyboard and pad 1 held and two pads
// connected, it gets device 2. When all devices are held it stays CPU.
void GameSetupModel::ToggleSlot(bool home, int k, int controllers) {
    if (k < 0 || k >= kSlotCount) return;
    GameSetupSlot& slot = (home ? homeSlots_ : awaySlots_)[static_cast<size_t>(k)];
    if (!slot.cpu) {
        slot.cpu = true;
        slot.device = -1;
        return;
    }
    auto held = [&](int d) {
        for (const auto* side : {&homeSlots_, &awaySlots_})
            for (const GameSetupSlot& s : *side)
                if (!s.cpu && s.device == d) return true;
        return false;
    };
    for (int d = 0; d <= controllers; ++d) {
        if (held(d)) continue;
        slot.cpu = false;
        slot.device = d;
        return;
    }
}

void GameSetupModel::CyclePosition(bool home, int k, int step) {
    if (k < 0 || k >= kSlotCount) return;
    std::array<GameSetupSlot, 6>& side = home ? homeSlots_ : awaySlots_;
    GameSetupSlot& slot = side[static_cast<size_t>(k)];
    if (slot.cpu) return;
    // Positions run from -2 to 5, eight values. Adding 2 shifts them to 0 to 7, where the double
    // remainder wraps both ways: 5 stepped by 1 gives 8 % 8 - 2 = -2, and -2 stepped by -1 gives
    // (-1 + 8) % 8 - 2 = 5.
    auto next = [step](int p) { return ((p + 2 + step) % 8 + 8) % 8 - 2; };
    int p = slot.position < -2 || slot.position > 5 ? -2 : slot.position;
    p = next(p);
    auto heldByOther = [&](int pos) {
        for (int i = 0; i < kSlotCount; ++i) {
            const GameSetupSlot& s = side[static_cast<size_t>(i)];
            if (i != k && !s.cpu && s.device >= 0 && s.position == pos) return true;
        }
        return false;
    };
    // Cycling skips a position of 0 or more that another human on the same side holds, while the
    // negative ones may be shared. With position 2 held by a teammate, stepping up from 1 lands on
    // 3. The limit on tries keeps the loop finite whatever the step.
    for (int tries = 0; tries < 9; ++tries) {
        if (p < 0 || !heldByOther(p)) break;
        p = next(p);
    }
    slot.position = p;
}

std::vector<PlayerSlot> GameSetupModel::BuildSlots() const {
    std::vector<PlayerSlot> seats;
    // Seats are handed over by slot index first and side second: home 0, away 0, home 1 and so on.
    // SeatPlayer gets the list built so far, so changing this order could change the seating.
    for (int k = 0; k < kSlotCount; ++k) {
        for (const bool home : {true, false}) {
            const GameSetupSlot& s = Slots(home)[static_cast<size_t>(k)];
            if (s.cpu || s.device < 0) continue;
            rink::SeatPlayer(seats, PlayerSlot{s.device, home, s.position, 1, -1});
        }
    }
    return seats;
}

std::string GameSetupModel::StartRefusalReason() const {
    const std::string lines = LinesBlockingReason();
    std::vector<int> devices;
    for (const bool home : {true, false})
        for (const GameSetupSlot& s : Slots(home))
            if (!s.cpu && s.device >= 0) devices.push_back(s.device);
    // Devices of both sides are in one list, so a pad used once at home and once away counts as
    // shared. This text takes precedence over the line issues collected above.
    for (size_t i = 0; i < devices.size(); ++i)
        for (size_t j = i + 1; j < devices.size(); ++j)
            if (devices[i] == devices[j]) return kSharedDeviceText;
    return lines;
}

std::string GameSetupModel::JerseyClashWarning() const {
    const auto& names = SetupJerseyNames();
    if (!rink::JerseysClash(config_.homeId, names[static_cast<size_t>(homeJersey_)], config_.awayId,
                            names[static_cast<size_t>(awayJersey_)]))
        return {};
    return "BOTH TEAMS WEAR LOOK-ALIKE JERSEYS";
}

const LineAssignment& GameSetupModel::LinesFor(const std::string& clubId) const {
    static const LineAssignment kNone{};
    const auto it = lineSessions_.find(clubId);
    return it == lineSessions_.end() ? kNone : it->second;
}

bool GameSetupModel::HasLinesFor(const std::string& clubId) const {
    const auto it = lineSessions_.find(clubId);
    return it != lineSessions_.end() && !SerializeLineAssignment(it->second, savekey::kLineSessionPrefix).empty();
}

bool GameSetupModel::LinesEdited(const std::string& clubId) const {
    const auto it = lineSessions_.find(clubId);
    if (it == lineSessions_.end()) return false;
    // Only the places count: a remembered strategy alone is no edited line.
    LineAssignment places = it->second;
    places.strategySet = false;
    places.customStrategy.clear();
    return !SerializeLineAssignment(places, savekey::kLineSessionPrefix).empty();
}

std::string GameSetupModel::SideIssues(bool home) const {
    const std::string& id = home ? config_.homeId : config_.awayId;
    // A remembered strategy alone leaves the club its own lines: nothing to check.
    if (!LinesEdited(id)) return {};
    const FranchiseRoster& roster = home ? homeLinesRoster_ : awayLinesRoster_;
    const std::string& name = home ? config_.homeName : config_.awayName;
    std::string out;
    // This reads the roster kept for the side and cannot load it, so for an edited club
    // EnsureLinesRoster or SetLinesRoster must have run before.
    for (const RosterIssue& issue : ValidateRoster(roster, LinesFor(id), ExhibitionRules())) {
        if (!BlocksExhibition(issue)) continue;
        if (!out.empty()) out += "  ";
        out += name + ": " + issue.text;
    }
    return out;
}

std::string GameSetupModel::LinesBlockingReason() const {
    const std::string away = SideIssues(false);
    const std::string home = SideIssues(true);
    if (!home.empty() && !away.empty()) return home + "  " + away;
    return home + away;
}

void GameSetupModel::EnsureLinesRoster(bool home) {
    bool& loaded = home ? homeRosterLoaded_ : awayRosterLoaded_;
    if (loaded) return;
    // The flag allows one load per side. SetLinesRoster sets it too, so a roster handed in from
    // outside is not overwritten by a later load.
    loaded = true;
    const Roster roster = LoadRoster(home ? config_.homeId : config_.awayId, home ? 1 : 1000);
    (home ? homeLinesRoster_ : awayLinesRoster_) = FromGameRoster(roster);
}

namespace {

// The places of a set: everything but the strategy.
LineAssignment PlacesOf(LineAssignment lines) {
    lines.style = PlayStyle::Balanced;
    lines.strategySet = false;
    lines.customStrategy.clear();
    return lines;
}

// Leaves the strategy fields of the target alone, so a remembered strategy survives both the
// opening of the editor and SettleOpenedLines.
void TakePlaces(LineAssignment& into, const LineAssignment& from) {
    into.lines = from.lines;
    into.pairs = from.pairs;
    into.powerPlay = from.powerPlay;
    into.penaltyKill = from.penaltyKill;
    into.goalies = from.goalies;
}

}  // namespace

LineAssignment GameSetupModel::DressedLines(bool home) {
    EnsureLinesRoster(home);
    const FranchiseRoster& club = LinesRoster(home);
    LineAssignment out;
    // The roster's own order is the order the match dresses it in.
    for (std::size_t i = 0; i < club.mainSkaters.size() && i < static_cast<std::size_t>(kRosterSkaters); ++i) {
        const std::uint64_t key = club.mainSkaters[i].player.key;
        // Skaters 0 to 11 fill the lines by threes, the rest the pairs by twos: index 7 goes to
        // lines[2][1] and index 15 to pairs[1][1]. A short roster leaves the later places unset.
        if (i < 12) out.lines[i / 3][i % 3] = key;
        else out.pairs[(i - 12) / 2][(i - 12) % 2] = key;
    }
    for (std::size_t g = 0; g < club.mainGoalies.size() && g < out.goalies.size(); ++g)
        out.goalies[g] = club.mainGoalies[g].player.key;
    // The units the match picks for that line-up and the side's strategy.
    const Roster dressed = BuildGameRoster(club, 1, &out);
    const SpecialUnits units = SelectSpecialUnits(dressed, CurrentStyle(home));
    // The special units name skaters by id, while a LineAssignment stores player keys, so each id
    // is looked up in the same roster the units were chosen from. A negative or unknown id becomes
    // key 0.
    const auto keyOf = [&dressed](std::int32_t id) -> std::uint64_t {
        for (int i = 0; i < kRosterSkaters; ++i)
            if (id >= 0 && SkaterAtPlace(dressed, i).id == id) return SkaterAtPlace(dressed, i).key;
        return 0;
    };
    for (std::size_t u = 0; u < 2; ++u) {
        for (std::size_t k = 0; k < out.powerPlay[u].size(); ++k) out.powerPlay[u][k] = keyOf(units.powerPlay[u][k]);
        for (std::size_t k = 0; k < out.penaltyKill[u].size(); ++k)
            out.penaltyKill[u][k] = keyOf(units.penaltyKill[u][k]);
    }
    return out;
}

// For an unedited club the entry is filled with the dressed line-up and a snapshot of it is kept,
// so that SettleOpenedLines can tell a mere look from a change. An edited club gets no snapshot
// and keeps its entry as stored. The returned reference points into lineSessions_, so that entry
// must not be erased while the reference is in use.
LineAssignment& GameSetupModel::OpenLinesEntry(bool home) {
    const std::string id = Team(home).TeamID;
    std::optional<LineAssignment>& opened = home ? openedHome_ : openedAway_;
    opened.reset();
    const bool edited = LinesEdited(id);
    const LineAssignment dressed = edited ? LineAssignment{} : DressedLines(home);
    LineAssignment& entry = lineSessions_[id];
    if (!edited) {
        TakePlaces(entry, dressed);
        opened = PlacesOf(entry);
    }
    EnsureLinesRoster(home);
    return entry;
}

// Meant for when editing is over. Places that still equal the snapshot are emptied again;
// otherwise just opening the editor would make LinesEdited true, and the match would be given a
// supplied roster instead of the club's own. Clearing the snapshot makes a second call do nothing.
void GameSetupModel::SettleOpenedLines() {
    for (const bool home : {true, false}) {
        std::optional<LineAssignment>& opened = home ? openedHome_ : openedAway_;
        if (!opened) continue;
        const auto it = lineSessions_.find(Team(home).TeamID);
        if (it != lineSessions_.end() && PlacesOf(it->second) == *opened) TakePlaces(it->second, LineAssignment{});
        opened.reset();
    }
}

void GameSetupModel::SetLinesRoster(bool home, FranchiseRoster roster) {
    (home ? homeRosterLoaded_ : awayRosterLoaded_) = true;
    (home ? homeLinesRoster_ : awayLinesRoster_) = std::move(roster);
}

PlayStyle GameSetupModel::CurrentStyle(bool home) const {
    if (home ? config_.homeStyleSet : config_.awayStyleSet) return home ? config_.homeStyle : config_.awayStyle;
    return TeamDefaultStyle(home ? config_.homeId : config_.awayId);
}

std::string GameSetupModel::CurrentStrategyName(bool home) const {
    const std::string& play = home ? config_.homePlay : config_.awayPlay;
    if (!play.empty()) return play;
    return PlayStyleName(CurrentStyle(home));
}

std::string GameSetupModel::StrategyRow(bool home) const {
    const std::string& play = home ? config_.homePlay : config_.awayPlay;
    if (play.empty()) return ui::StrategyRowText(CurrentStrategyName(home));
    return ui::CustomPlayRowText(ui::CustomPlayLabel(play, plays_));
}

void GameSetupModel::CycleStrategy(bool home, const std::vector<playlib::PlayEntry>& plays) {
    const std::string current = CurrentStrategyName(home);
    const std::vector<std::string> choices = ui::StrategyPathFor(plays);
    if (choices.empty()) return;
    // It stays 0 when the current name is not among the choices, so cycling then begins at the
    // front. With five choices, index 4 leads to (4 + 1) % 5 = 0.
    size_t next = 0;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == current) next = (i + 1) % choices.size();
    if (home)
        ui::ApplyStrategyToSetup(choices[next], plays, config_.homeStyle, config_.homeStyleSet, config_.homePlay);
    else
        ui::ApplyStrategyToSetup(choices[next], plays, config_.awayStyle, config_.awayStyleSet, config_.awayPlay);
    RememberStrategy(home);
}

std::string GameSetupModel::HeaderText() const {
    auto part = [&](bool home) -> std::string {
        int humans = 0;
        for (const GameSetupSlot& s : Slots(home))
            if (!s.cpu) ++humans;
        if (humans == 0) return "CPU";
        if (humans == 1) return home ? config_.homeAbbr : config_.awayAbbr;
        return std::to_string(humans) + "P";
    };
    return part(true) + " vs " + part(false);
}

void GameSetupModel::MoveUp() {
    // The seats lie in two rows of three, 0 to 2 above and 3 to 5 below. Up from 4 goes to 1 in
    // the same grid, and up from 1 leaves the grid. Away seats and home seats entered from below
    // start at seat 5.
    const bool lower = cursor_ >= 3;
    switch (zone_) {
        case SetupZone::HomePanel: zone_ = SetupZone::Start; break;
        case SetupZone::AwayPanel: zone_ = SetupZone::HomePanel; break;
        case SetupZone::HomeLines: zone_ = SetupZone::AwayPanel; break;
        case SetupZone::AwayLines: zone_ = SetupZone::HomeLines; break;
        case SetupZone::HomeSlots:
            if (lower) cursor_ -= 3;
            else zone_ = SetupZone::AwayLines;
            break;
        case SetupZone::AwaySlots:
            if (lower) {
                cursor_ -= 3;
            } else {
                zone_ = SetupZone::HomeSlots;
                cursor_ = 5;
            }
            break;
        case SetupZone::Start:
            zone_ = SetupZone::AwaySlots;
            cursor_ = 5;
            break;
    }
}

void GameSetupModel::MoveDown() {
    switch (zone_) {
        case SetupZone::HomePanel: zone_ = SetupZone::AwayPanel; break;
        case SetupZone::AwayPanel: zone_ = SetupZone::HomeLines; break;
        case SetupZone::HomeLines: zone_ = SetupZone::AwayLines; break;
        case SetupZone::AwayLines:
            zone_ = SetupZone::HomeSlots;
            cursor_ = 0;
            break;
        // The Start line lies under both grids of seats, and its hint
        // promises one press: Down from any seat goes there. Up climbs back
        // through the seats.
        case SetupZone::HomeSlots:
        case SetupZone::AwaySlots: zone_ = SetupZone::Start; break;
        case SetupZone::Start: zone_ = SetupZone::HomePanel; break;
    }
}

// Outside the details panel the first matching button ends the frame, so the order of the checks
// is the order of precedence: up beats down, and right beats left. While the panel is open,
// buttons flip its side or close it and the setup beneath does not react.
SetupOutcome GameSetupModel::Handle(const FrameButtons& in, int controllers) {
    using Kind = SetupOutcome::Kind;
    if (in.quit) return {Kind::Quit};
    if (detailsOpen_) {
        if (in.y) detailsHome_ = !detailsHome_;
        if (in.back || in.menu) detailsOpen_ = false;
        return {};
    }
    if (in.y) {
        detailsOpen_ = true;
        detailsHome_ = ZoneIsHome(zone_);
        return {};
    }
    if (in.back) return {Kind::Back};
    if (in.up) {
        MoveUp();
        return {};
    }
    if (in.down) {
        MoveDown();
        return {};
    }
    const bool slots = zone_ == SetupZone::HomeSlots || zone_ == SetupZone::AwaySlots;
    const bool home = ZoneIsHome(zone_);
    if (in.left || in.right) {
        const int f = in.right ? 1 : -1;
        if (zone_ == SetupZone::HomePanel) StepJersey(true, f);
        if (zone_ == SetupZone::AwayPanel) StepJersey(false, f);
        // Wraps within the seat's own row: left from 3 gives 3 + (0 - 1 + 3) % 3 = 5, and right
        // from 2 gives 0.
        if (slots) cursor_ = (cursor_ / 3) * 3 + ((cursor_ % 3 + f + 3) % 3);
        return {};
    }
    if (in.lb || in.rb) {
        if (slots) CyclePosition(home, cursor_, in.lb && !in.rb ? -1 : 1);
        return {};
    }
    if (in.x) {
        StepJersey(home, 1);
        return {};
    }
    if (in.confirm) {
        switch (zone_) {
            case SetupZone::Start:
                if (StartRefusalReason().empty()) return {Kind::Start};
                return {};
            case SetupZone::HomePanel:
            case SetupZone::AwayPanel: {
                // Read afresh, so a play saved meanwhile is among the choices.
                playlib::LoadCustomPlays(plays_);
                CycleStrategy(home, plays_);
                return {Kind::StrategyChosen, home};
            }
            case SetupZone::HomeLines:
            case SetupZone::AwayLines: return {Kind::OpenLines, home};
            case SetupZone::HomeSlots:
            case SetupZone::AwaySlots: ToggleSlot(home, cursor_, controllers); return {};
        }
    }
    return {};
}

void GameSetupModel::BuildSideRoster(bool home) {
    const std::string& id = home ? config_.homeId : config_.awayId;
    std::optional<Roster>& built = home ? startHomeRoster_ : startAwayRoster_;
    built.reset();
    if (!LinesEdited(id)) return;
    EnsureLinesRoster(home);
    const LineAssignment& lines = LinesFor(id);
    // The config receives the address of the roster held here, so the model must outlive the
    // match's use of it, and building the side again replaces what that address shows. The values
    // 1 and 1000 are the same ones EnsureLinesRoster loads with.
    built = BuildGameRoster(LinesRoster(home), home ? 1 : 1000, &lines);
    built->teamId = id;
    (home ? config_.suppliedHomeRoster : config_.suppliedAwayRoster) = &*built;
    (home ? config_.homeUnits : config_.awayUnits) = ResolveSpecialUnitsFromAssignment(*built, lines);
    // The goalie the editor dresses as G1 starts: left to itself the match
    // would pick by form and rating and overrule the person's order.
    const std::uint64_t first = lines.goalies[0];
    // Index 0 is set as starter only when a first goalie was named and that goalie really stands
    // first in the built roster.
    if (first != 0 && built->goalies[0].key == first) (home ? config_.homeStarter : config_.awayStarter) = 0;
}

// Fills the config at the moment of starting and returns a reference to it, so a later call
// changes what the caller sees. StartRefusalReason is not asked here; Handle does that before it
// reports Start.
const ExhibitionConfig& GameSetupModel::PrepareStart() {
    config_.homeJersey = SetupJerseyNames()[static_cast<size_t>(homeJersey_)];
    config_.awayJersey = SetupJerseyNames()[static_cast<size_t>(awayJersey_)];
    config_.slots = BuildSlots();
    rememberedSeat_ = KeyboardSeatNow();
    config_.remembersKeyboardSeat = true;
    config_.keyboardGridSlot = rememberedSeat_.known ? rememberedSeat_.slot : 0;
    auto allCpu = [&](bool home) {
        const auto& side = Slots(home);
        return std::all_of(side.begin(), side.end(), [](const GameSetupSlot& s) { return s.cpu; });
    };
    // These texts depend only on whether a side has a human slot; the devices themselves travel in
    // config_.slots.
    config_.homeControl = allCpu(true) ? "CPU" : "Keyboard";
    config_.awayControl = allCpu(false) ? "CPU" : "Controller";
    BuildSideRoster(true);
    BuildSideRoster(false);
    return config_;
}
