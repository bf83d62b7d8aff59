// The line editor's grid, its editing rules and its frame of input.
#include "screens/roster/lineCombinationsModel.h"

#include <algorithm>
#include <utility>

#include "franchise/autoLines.h"
#include "franchise/bestLinesSquads.h"
#include "franchise/development/lineupCovers.h"
#include "franchise/dressChoice.h"
#include "franchise/franchise.h"
#include "franchise/rosterRules.h"
#include "franchise/season/chosenStrategy.h"
#include "league/leagueRules.h"

namespace {

using ui::LineTab;

// A cursor of tab, row and column moves over the club's line assignment, which is edited in place
// through lines_. ResolveSlot turns such a position into a pointer to the stored key, or into a
// bench goalie, and swaps, picks and player cards all start from that. Two edits span several
// frames: a swap remembers its first place until a second press, and a pick remembers its place
// until TakePick reads the chosen key. RevalidateRoster has to follow each edit, because the
// status line shows the issues it stored.
constexpr const char* kForwardLabels[3] = {"LW", "C", "RW"};
constexpr const char* kDefenceLabels[2] = {"LD", "RD"};

// Key 0 stands for an empty place and finds nothing. The result points into the list, so it must
// not be kept across a change of the squad.
template <class Record>
const Record* FindKey(const std::vector<Record>& list, uint64_t key) {
    if (key == 0) return nullptr;
    for (const Record& r : list)
        if (r.player.key == key) return &r;
    return nullptr;
}

// Adding n before the second remainder makes a step back from the first tab land on the last one
// instead of on a negative value.
LineTab TabAfter(LineTab tab, int step) {
    const int n = ui::kLineTabCount;
    return static_cast<LineTab>(((static_cast<int>(tab) + step) % n + n) % n);
}

// Both loops must go by reference: the addresses collected are those of the stored keys, and
// callers write through them.
template <class Units>
void AddPlaces(Units& units, std::vector<uint64_t*>& out) {
    for (auto& unit : units)
        for (uint64_t& k : unit) out.push_back(&k);
}

const char* PositionName(LineupRole role) {
    switch (role) {
        case LineupRole::LeftWing: return "LEFT WING";
        case LineupRole::Center: return "CENTER";
        case LineupRole::RightWing: return "RIGHT WING";
        case LineupRole::LeftDefence: return "LEFT DEFENSE";
        case LineupRole::RightDefence: return "RIGHT DEFENSE";
    }
    return "SKATER";
}

}  // namespace

// A missing league is looked up from the member clubId_, since the parameter of that name has been
// moved from by then. This needs clubId_ to be declared before league_ in the class.
LineCombinationsModel::LineCombinationsModel(FranchiseRoster& roster, LineAssignment& lines, std::string clubName,
                                             std::string clubId, bool fromSeason, int32_t runId, std::string league,
                                             const Franchise* franchise, std::vector<LineupCover>* covers)
    : roster_(roster),
      lines_(lines),
      clubName_(std::move(clubName)),
      clubId_(std::move(clubId)),
      fromSeason_(fromSeason),
      runId_(runId),
      league_(league.empty() ? LeagueForTeam(clubId_) : std::move(league)),
      franchise_(franchise),
      covers_(covers) {
    RevalidateRoster();
}

const FranchisePlayer* LineCombinationsModel::MainSkater(uint64_t key) const {
    return FindKey(roster_.mainSkaters, key);
}

const FranchiseGoalie* LineCombinationsModel::MainGoalie(uint64_t key) const {
    return FindKey(roster_.mainGoalies, key);
}

// Row 3 of the defence tab is the goalie row: two dress places even when fewer goalies are
// carried, and one more column for each goalie beyond two. On the power play even rows are
// forwards and odd rows defence.
int LineCombinationsModel::ColCount(LineTab tab, int row) const {
    switch (tab) {
        case LineTab::Forwards: return 3;
        case LineTab::Defense:
            return row == 3 ? std::max(2, static_cast<int>(roster_.mainGoalies.size())) : 2;
        case LineTab::PowerPlay: return row % 2 == 0 ? 3 : 2;
        case LineTab::PenaltyKill: return 2;
    }
    return 1;
}

// A position outside the grid gives a SlotRef with nothing filled in, so callers test the slot
// pointer. The pointer leads into lines_ and is meant to be used at once, not stored.
LineCombinationsModel::SlotRef LineCombinationsModel::ResolveSlot(LineTab tab, int row, int col) const {
    SlotRef cell;
    if (row < 0 || row >= RowCount(tab) || col < 0 || col >= ColCount(tab, row)) return cell;
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(col);
    switch (tab) {
        case LineTab::Forwards:
            cell.slot = &lines_.lines[r][c];
            // The casts from column to role depend on the order of LineupRole: three forward roles
            // from 0, then the two defence roles at 3 and 4.
            cell.role = static_cast<LineupRole>(col);
            cell.label = kForwardLabels[c];
            cell.group = LineCompetition::ForwardLines;
            cell.unit = row;
            break;
        case LineTab::Defense:
            if (row == 3) {
                cell.goalieRow = true;
                cell.group = LineCompetition::Goalies;
                cell.label = "G" + std::to_string(col + 1);
                if (col < 2) {
                    cell.slot = &lines_.goalies[c];
                } else {
                    // Column k of the bench shows the (k - 1)-th undressed goalie,
                    // so every goalie carried can be dressed from here.
                    cell.bench = true;
                    // Goalies already in the dress order are skipped. With A, B and C carried and
                    // A and C dressed, column 2 looks for the first one left and finds B.
                    int seen = 0;
                    for (const FranchiseGoalie& g : roster_.mainGoalies) {
                        const uint64_t key = g.player.key;
                        if (key == lines_.goalies[0] || key == lines_.goalies[1]) continue;
                        if (++seen == col - 1) {
                            cell.benchKey = key;
                            break;
                        }
                    }
                }
                break;
            }
            cell.slot = &lines_.pairs[r][c];
            cell.role = static_cast<LineupRole>(col + 3);
            cell.label = kDefenceLabels[c];
            cell.group = LineCompetition::DefencePairs;
            cell.unit = row;
            break;
        case LineTab::PowerPlay:
            // Two rows make one unit, stored as five keys with forwards at 0 to 2 and defence at 3
            // and 4. Row 3, column 1 is thus powerPlay[1][4], the right defence of the second
            // unit.
            cell.slot = &lines_.powerPlay[r / 2][row % 2 == 0 ? c : c + 3];
            cell.role = static_cast<LineupRole>(row % 2 == 0 ? col : col + 3);
            cell.label = row % 2 == 0 ? kForwardLabels[c] : kDefenceLabels[c];
            cell.group = LineCompetition::PowerPlay;
            cell.unit = row / 2;
            break;
        case LineTab::PenaltyKill:
            // A penalty unit has four keys, so its defence starts at index 2, while the role still
            // starts at 3. Row 1, column 0 is penaltyKill[0][2] with the left defence role.
            cell.slot = &lines_.penaltyKill[r / 2][row % 2 == 0 ? c : c + 2];
            cell.role = static_cast<LineupRole>(row % 2 == 0 ? col : col + 3);
            cell.label = row % 2 == 0 ? kForwardLabels[c] : kDefenceLabels[c];
            cell.group = LineCompetition::PenaltyKill;
            cell.unit = row / 2;
            break;
    }
    return cell;
}

void LineCombinationsModel::SetCursor(LineTab tab, int row, int col) {
    tab_ = tab;
    // The row is settled first because the number of columns depends on it.
    row_ = std::clamp(row, 0, RowCount(tab) - 1);
    col_ = std::clamp(col, 0, ColCount(tab, row_) - 1);
}

bool LineCombinationsModel::ArmedOn(LineTab tab, int row, int col) const {
    return armed_ && armedTab_ == tab && armedRow_ == row && armedCol_ == col;
}

// Starting again at the top left keeps the cursor inside the new tab, whose rows may have fewer
// columns.
void LineCombinationsModel::MoveTab(int step) {
    tab_ = TabAfter(tab_, step);
    row_ = 0;
    col_ = 0;
}

uint64_t LineCombinationsModel::SlotShownKey(const SlotRef& cell) {
    if (cell.bench) return cell.benchKey;
    return cell.slot != nullptr ? *cell.slot : 0;
}

// Both directions must fit, since each player takes the other's place. Only forward against
// defence matters, so a wing may play centre; an empty place, or a key not among the main skaters,
// fits anywhere.
bool LineCombinationsModel::EligibleForSwap(const SlotRef& a, const SlotRef& b, std::string& refusal) const {
    const auto fits = [this](const SlotRef& shown, const SlotRef& into) {
        const FranchisePlayer* p = MainSkater(SlotShownKey(shown));
        return p == nullptr || IsDefenceman(*p) == IsDefenceRole(into.role);
    };
    if (fits(a, b) && fits(b, a)) return true;
    refusal = kSwapBlocked;
    return false;
}

std::vector<uint64_t*> LineCombinationsModel::GroupPlaces(LineCompetition group) {
    std::vector<uint64_t*> out;
    switch (group) {
        case LineCompetition::ForwardLines: AddPlaces(lines_.lines, out); break;
        case LineCompetition::DefencePairs: AddPlaces(lines_.pairs, out); break;
        case LineCompetition::PowerPlay: AddPlaces(lines_.powerPlay, out); break;
        case LineCompetition::PenaltyKill: AddPlaces(lines_.penaltyKill, out); break;
        case LineCompetition::Goalies:
            for (uint64_t& k : lines_.goalies) out.push_back(&k);
            break;
    }
    return out;
}

// Removal stays within one group because a player may hold places in several, such as a line and a
// power play unit. Each place with the key is emptied, duplicates included.
void LineCombinationsModel::ClearGroup(LineCompetition group, uint64_t key) {
    if (key == 0) return;
    for (uint64_t* k : GroupPlaces(group))
        if (*k == key) *k = 0;
}

// The bench is not stored: ResolveSlot derives it from the goalies outside the dress order.
// Writing the one dressed place therefore completes the swap, and two bench places leave
// everything as it was.
void LineCombinationsModel::SwapSlots(const SlotRef& a, const SlotRef& b) {
    if (a.bench) {
        // The goalie who was in b's place leaves the dress order for the bench.
        if (!b.bench && b.slot != nullptr) *b.slot = a.benchKey;
        return;
    }
    if (b.bench) {
        if (a.slot != nullptr) *a.slot = b.benchKey;
        return;
    }
    if (a.slot == nullptr || b.slot == nullptr) return;
    // The keys are read before anything is cleared, because ClearGroup may empty these very
    // places. Clearing each key from the group it enters matters for swaps across groups: a
    // forward moved from a line into a power play loses any other place he had there.
    const uint64_t ka = *a.slot;
    const uint64_t kb = *b.slot;
    ClearGroup(b.group, ka);
    ClearGroup(a.group, kb);
    *a.slot = kb;
    *b.slot = ka;
}

PlayStyle LineCombinationsModel::ClubStyle() const {
    return lines_.strategySet ? lines_.style : TeamDefaultStyle(clubId_);
}

// The unit is named from tab_ and row_, so the cell passed in must be the one under the cursor.
std::string LineCombinationsModel::PickHeading(const SlotRef& cell) const {
    std::string unit;
    switch (tab_) {
        case LineTab::Forwards: unit = "LINE " + std::to_string(row_ + 1); break;
        case LineTab::Defense: unit = "PAIR " + std::to_string(row_ + 1); break;
        case LineTab::PowerPlay: unit = "POWER PLAY " + std::to_string(row_ / 2 + 1); break;
        case LineTab::PenaltyKill: unit = "PENALTY KILL " + std::to_string(row_ / 2 + 1); break;
    }
    return std::string("SELECT ") + PositionName(cell.role) + " \u00b7 " + unit;
}

std::string LineCombinationsModel::UnitLabel(LineTab tab, int row) {
    switch (tab) {
        case LineTab::Forwards: return "LINE " + std::to_string(row + 1);
        case LineTab::Defense:
            return row == 3 ? "GOALIES -- DRESS ORDER (UP TO 3 CARRIED, 2 DRESS)" : "PAIR " + std::to_string(row + 1);
        case LineTab::PowerPlay:
            // Only the first of a unit's two rows carries the heading; the second returns an empty
            // text.
            return row % 2 == 0 ? "POWER PLAY " + std::to_string(row / 2 + 1) : std::string();
        case LineTab::PenaltyKill:
            return row % 2 == 0 ? "PENALTY KILL " + std::to_string(row / 2 + 1) : std::string();
    }
    return std::string();
}

// The organisation limit depends on the league, so the rules are set up on each call. The issues
// are a snapshot and go stale with the next edit of roster or lines.
void LineCombinationsModel::RevalidateRoster() {
    RosterRules rules;
    rules.maxOrganisationPlayers = OrgRosterCapFor(league_);
    issues_ = ValidateRoster(roster_, lines_, rules);
}

std::string LineCombinationsModel::StatusLine() const {
    const int capacity = static_cast<int>(roster_.mainSkaters.size()) + 2;
    // Only the first issue is shown, however many were found.
    return ui::LineStatusLine(ui::LineFillCountsOf(lines_), capacity, issues_.empty() ? "" : issues_.front().text);
}

void LineCombinationsModel::BestLines() {
    // The strategy is saved first because the generated assignment replaces lines_ as a whole. It
    // is put back marked as set, so a club that played its default style holds that style
    // explicitly afterwards.
    const ChosenStrategy kept = ChosenStrategyFor(lines_, clubId_);
    // The lines are built from the strongest healthy players of the main
    // and scratched squads, dressed first; the best goalie starts.
    const DressChoice choice = ChooseDressed(roster_);
    // Dressing comes before the pool is filled: the loops below read the main squad it leaves, and
    // the pool holds pointers into that squad, which must not change until the lines are
    // generated.
    DressAsChosen(roster_, choice);
    AutoLinePool pool;
    for (const FranchisePlayer& p : roster_.mainSkaters)
        if (IsHealthy(p.injury)) pool.skaters.push_back(&p.player);
    // The outer loop follows the choice, so the pool takes the goalies in the chosen order and not
    // in that of the squad.
    for (uint64_t key : choice.goalies)
        for (const FranchiseGoalie& g : roster_.mainGoalies)
            if (g.player.key == key) pool.goalies.push_back(&g.player);
    LineAssignment built = GenerateLines(pool, kept.style, 0);
    built.strategySet = true;
    built.style = kept.style;
    built.customStrategy = kept.customPlay;
    lines_ = std::move(built);
    // This has to wait for the new lines, as they decide who is left without a place.
    ScratchUnlinedKeepingShortGroups(roster_, lines_);
    // The injured it left out were not scratched by the user: back from
    // injury they take the places of the weakest it dressed in their stead.
    if (covers_ != nullptr) OwePlacesToTheInjured(roster_, lines_, *covers_);
    // Scratched goalies leave the goalie row, which may then be shorter.
    col_ = std::min(col_, ColCount(tab_, row_) - 1);
    // A place armed before the rebuild may hold another player now, or be gone from the goalie
    // row, so the half-made swap is dropped.
    armed_ = false;
    RevalidateRoster();
}

// An empty place returns false and leaves facts untouched. A key not found in the main squad still
// returns true, with the name left empty.
bool LineCombinationsModel::CardFactsFor(const SlotRef& cell, CardFacts& facts) const {
    const uint64_t key = SlotShownKey(cell);
    if (key == 0) return false;
    facts = CardFacts{};
    facts.key = key;
    facts.clubId = clubId_;
    facts.clubName = clubName_;
    facts.league = league_;
    facts.runId = runId_;
    if (cell.goalieRow) {
        if (const FranchiseGoalie* g = MainGoalie(key)) facts.name = g->player.name;
        facts.position = "G";
    } else if (const FranchisePlayer* p = MainSkater(key)) {
        facts.name = p->player.name;
        facts.position = SkaterPositionLabel(p->player.role);
    }
    return true;
}

CardRecords LineCombinationsModel::CardRecordsOfScreen() const {
    return ScreenCardRecords(franchise_, &roster_, clubId_);
}

void LineCombinationsModel::Flash(const std::string& text) {
    flashText_ = text;
    flashFrames_ = kLineFlashFrames;
}

bool LineCombinationsModel::Update() {
    // The text is cleared on the call that brings the counter to zero, and only then is true
    // returned; an idle counter stays at zero.
    if (flashFrames_ <= 0 || --flashFrames_ > 0) return false;
    flashText_.clear();
    return true;
}

// The first press arms a place, a second press on it disarms it, and a press elsewhere tries the
// swap. The armed place is kept as tab, row and column and resolved again, so it may lie on
// another tab and shows its present key.
void LineCombinationsModel::ArmOrSwap() {
    const SlotRef cursor = ResolveSlot(tab_, row_, col_);
    if (!armed_) {
        armed_ = true;
        armedTab_ = tab_;
        armedRow_ = row_;
        armedCol_ = col_;
        return;
    }
    if (ArmedOn(tab_, row_, col_)) {
        armed_ = false;
        return;
    }
    const SlotRef held = ResolveSlot(armedTab_, armedRow_, armedCol_);
    // A goalie and a skater cannot trade places, so the press is taken as a new first choice and
    // the arming moves to the cursor.
    if (held.goalieRow != cursor.goalieRow) {
        armedTab_ = tab_;
        armedRow_ = row_;
        armedCol_ = col_;
        return;
    }
    std::string refusal;
    // Goalies skip the position test, as ResolveSlot gives their places no role. After a refusal
    // the first place stays armed, so another target can be tried.
    if (held.goalieRow || EligibleForSwap(held, cursor, refusal)) {
        SwapSlots(held, cursor);
        armed_ = false;
        RevalidateRoster();
        return;
    }
    Flash(refusal);
}

void LineCombinationsModel::OpenPicker(LineOutcome& out) {
    const SlotRef cell = ResolveSlot(tab_, row_, col_);
    if (cell.goalieRow) {
        Flash(kGoalieDressHint);
        return;
    }
    if (cell.slot == nullptr) return;
    // The place is remembered here so that TakePick fills it wherever the cursor stands by then.
    pickTab_ = tab_;
    pickRow_ = row_;
    pickCol_ = col_;
    // Zero means no choice, so a picker closed without one leaves the lines alone.
    pickedKey_ = 0;
    out.openPicker = true;
    out.pick.roster = &roster_;
    out.pick.role = cell.role;
    out.pick.group = cell.group;
    out.pick.unit = cell.unit;
    out.pick.style = ClubStyle();
    out.pick.heading = PickHeading(cell);
    // The answer comes back through this address, so the model must stay where it is while the
    // picker may still write to it.
    out.pick.chosen = &pickedKey_;
    out.pick.clubId = clubId_;
    out.pick.runId = runId_;
    out.pick.clubName = clubName_;
    out.pick.league = league_;
    out.pick.franchise = franchise_;
}

void LineCombinationsModel::TakePick() {
    if (pickedKey_ != 0) {
        const SlotRef cell = ResolveSlot(pickTab_, pickRow_, pickCol_);
        if (cell.slot != nullptr) {
            // The picked player's old place takes the one he displaces, so a
            // pick within the group is a swap and leaves no hole behind.
            const uint64_t displaced = *cell.slot;
            uint64_t* left = nullptr;
            // The old place must be found before ClearGroup empties it. The first match is taken,
            // and the target itself is skipped.
            for (uint64_t* k : GroupPlaces(cell.group))
                if (k != cell.slot && *k == pickedKey_ && left == nullptr) left = k;
            ClearGroup(cell.group, pickedKey_);
            *cell.slot = pickedKey_;
            // When the player already in the place is picked again, a second place he held in the
            // group stays empty; writing him back there would restore the duplicate.
            if (left != nullptr && displaced != pickedKey_) *left = displaced;
            RevalidateRoster();
        }
    }
    // The choice is used up, so calling this again without a new pick changes nothing.
    pickedKey_ = 0;
}

// Quit and back end the frame at once. Other buttons pressed together all act in the order below,
// so the action buttons work on the cursor after it has moved.
LineOutcome LineCombinationsModel::Handle(const FrameButtons& in) {
    LineOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    if (in.back) {
        out.back = true;
        return out;
    }
    if (in.lb) MoveTab(-1);
    if (in.rb) MoveTab(+1);
    if (in.up) {
        // Adding 3 modulo 4 is one step up with wrapping: row 0 goes to 3 and row 2 to 1.
        row_ = (row_ + 3) % 4;
        col_ = std::min(col_, ColCount(tab_, row_) - 1);
    }
    if (in.down) {
        row_ = (row_ + 1) % 4;
        // The next row may be shorter: going down from column 2 of a power play's forwards lands
        // on column 1 of its defence.
        col_ = std::min(col_, ColCount(tab_, row_) - 1);
    }
    if (in.left) {
        // Moving past the left edge goes to the previous tab at its top left place, because
        // MoveTab resets the cursor, and not to the end of a row.
        if (col_ == 0) MoveTab(-1);
        else --col_;
    }
    if (in.right) {
        // The row's own width is the edge here, so on the goalie row the bench columns are passed
        // before the tab changes.
        if (col_ >= ColCount(tab_, row_) - 1) MoveTab(+1);
        else ++col_;
    }
    if (in.x) ArmOrSwap();
    if (in.y) out.openCard = CardFactsFor(ResolveSlot(tab_, row_, col_), out.card);
    if (in.confirm) OpenPicker(out);
    if (in.menu) BestLines();
    return out;
}
