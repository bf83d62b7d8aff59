// The draft screen's class, board, filters and live draft.
#include "screens/draft/draftModel.h"

#include <algorithm>

#include "franchise/development/draftPicks.h"
#include "franchise/development/draftedKeys.h"
#include "franchise/development/holdDraft.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/teamRepository.h"
#include "ui/leagueCodeLabel.h"
#include "ui/legendText.h"

namespace {

// The order is fixed by ApplyFilter: a tab's number less one is the prospect group it keeps.
constexpr const char* kTabLabels[DraftModel::kTabCount] = {"ALL", "FORWARDS", "DEFENSEMEN", "GOALIES"};
// Runs parallel to kFilterCodes, and FilterAllowed relies on the order: 1 to 3 forwards, 4 and 5
// defensemen, 6 goalies.
constexpr const char* kFilterNames[DraftModel::kFilterCount] = {"ALL POSITIONS", "CENTERS",      "LEFT WINGS",
                                                                "RIGHT WINGS",   "LEFT DEFENSE", "RIGHT DEFENSE",
                                                                "GOALIES"};
// The position code each filter keeps; the first keeps every position.
constexpr const char* kFilterCodes[DraftModel::kFilterCount] = {"", "C", "LW", "RW", "LD", "RD", "G"};

}  // namespace

// A live draft needs both a franchise to change and the standings; with either missing this is a
// view of the class. The rows come first because the live draft works on class_ and keyIndex_. If
// no pick is the user's, the whole draft is run and finished inside this constructor.
DraftModel::DraftModel(const Franchise& read, bool backToCaller, Franchise* change, const Standings* standings)
    : read_(read), backToCaller_(backToCaller), change_(change) {
    BuildRows();
    if (change_ != nullptr && standings != nullptr) {
        StartLiveDraft(*standings);
        // Finished already: nothing was left for the user to pick.
        if (finished_) leaveOwed_ = true;
    } else {
        change_ = nullptr;  // a view changes nothing
    }
}

DraftModel::~DraftModel() = default;

// Three lists result, each with its own indexes: visible_ holds indexes into board_, board_ is the
// scouted order cut to kBoardRows, and class_ is the full class. A board row gets back to its
// class index through its key and keyIndex_. Empty standings will do here, since just the setup's
// rosters and league are used.
void DraftModel::BuildRows() {
    const DraftSetup setup = BuildDraftSetup(read_, Standings{});
    class_ = BuildDraftClass(setup.rosters, DraftedKeys(read_), setup.league);
    keyIndex_.clear();
    keyIndex_.reserve(class_.size());
    // A key met twice stands for its later place.
    for (size_t i = 0; i < class_.size(); ++i) keyIndex_[class_[i].key] = static_cast<int32_t>(i);
    board_ = ScoutBoard(class_, read_.playerTeam, static_cast<uint32_t>(SeasonYear(read_)));
    if (board_.size() > kBoardRows) board_.resize(kBoardRows);
    clubCount_ = 0;
    for (const TeamInfo& t : DefaultTeams()) clubCount_ += t.League == setup.league ? 1 : 0;
    ApplyFilter();
}

// Rebuilds visible_ from the board, leaving out drafted players while a draft is live, then
// applying tab and position. It must run after each change to the tab, the filter or the taken
// marks.
void DraftModel::ApplyFilter() {
    visible_.clear();
    const char* code = kFilterCodes[std::clamp(filter_, 0, kFilterCount - 1)];
    for (size_t i = 0; i < board_.size(); ++i) {
        const DraftProspect& p = board_[i].prospect;
        if (live_ != nullptr) {
            const auto at = keyIndex_.find(p.key);
            if (at != keyIndex_.end() && at->second >= 0 && static_cast<size_t>(at->second) < live_->taken.size() &&
                live_->taken[static_cast<size_t>(at->second)])
                continue;
        }
        // Tab 2, the defensemen, keeps group 1; the first tab skips the test.
        if (tab_ != kAll && static_cast<int>(p.group) != tab_ - 1) continue;
        if (filter_ != 0 && p.position != code) continue;
        visible_.push_back(static_cast<int>(i));
    }
    // In a live draft the cursor keeps its place, so the next prospect moves up under it after a
    // pick. With the cursor on the last of 40 rows, losing one row brings it from 39 to 38. In a
    // view each rebuild goes back to the top.
    if (live_ != nullptr && !visible_.empty()) {
        cursor_ = std::clamp(cursor_, 0, static_cast<int>(visible_.size()) - 1);
    } else {
        cursor_ = 0;
        first_ = 0;
    }
}

// Needs class_ filled, since the chooser and the taken marks are made from it. The marks start all
// false and remaining starts at the class size; from then on the two must change together. If
// playerTeam is empty, no pick stops for the user and the draft runs through at once.
void DraftModel::StartLiveDraft(const Standings& standings) {
    if (change_ == nullptr) return;
    draftYear_ = SeasonYear(*change_);
    const std::string league = DraftLeagueFor(change_->league);
    order_ = OrderWithTradedPicks(*change_, standings, league, draftYear_);
    DraftChooser chooser = BoardOrderDecider(DraftBoardOrders(class_, league, draftYear_));
    live_.reset();
    live_ = std::make_unique<LiveDraft>(LiveDraft{class_, order_, std::move(chooser), change_->playerTeam,
                                                  std::vector<bool>(class_.size(), false),
                                                  static_cast<int32_t>(class_.size()), 0});
    AdvanceToUserPick();
}

// Makes picks from next onwards until the user's club is up or the order ends. Needs a live draft.
// Once the class is used up the user's own picks no longer stop it: with 3 prospects and 5 picks,
// the last two get key 0.
void DraftModel::RunComputerPicks() {
    LiveDraft& d = *live_;
    const size_t n = class_.size();
    size_t firstFree = 0;  // every index below it is taken
    while (d.next < order_.size()) {
        DraftPick& pick = order_[d.next];
        if (!d.userClub.empty() && d.remaining > 0 && pick.owner == d.userClub) return;
        // The class size stands for "no choice yet", as no prospect has that index.
        size_t choice = n;
        if (d.chooser) {
            const int32_t e = d.chooser(pick.owner, class_, d.taken);
            // The chooser's answer counts only if it is a valid index of a player still free;
            // otherwise the first free one in class order is taken.
            if (e >= 0 && static_cast<size_t>(e) < n && !d.taken[static_cast<size_t>(e)])
                choice = static_cast<size_t>(e);
        }
        // firstFree never moves back, because a taken mark is never cleared during the draft, so
        // the fallback scans the class at most once per run.
        if (choice == n) {
            while (firstFree < n && d.taken[firstFree]) ++firstFree;
            choice = firstFree;
        }
        if (choice < n && d.remaining > 0) {
            d.taken[choice] = true;
            --d.remaining;
            pick.chosenKey = class_[choice].key;
        } else {
            // Key 0 marks a pick that got nobody; AdvanceToUserPick passes over it when looking
            // for the last pick.
            pick.chosenKey = 0;
        }
        ++d.next;
    }
}

// Called at the start and after each pick by the user. It lets the computer clubs pick, notes the
// latest pick for the status line and refreshes the list. Afterwards the draft either stands at a
// pick of the user's or is finished.
void DraftModel::AdvanceToUserPick() {
    if (live_ == nullptr) return;
    RunComputerPicks();
    lastPick_.clear();
    // Counts down without letting the unsigned index wrap: with next at 3 it visits 2, 1, 0. It
    // stops at the newest pick that got a player.
    for (size_t i = live_->next; i-- > 0;) {
        const DraftPick& pick = order_[i];
        if (pick.chosenKey == 0) continue;
        const auto at = keyIndex_.find(pick.chosenKey);
        if (at != keyIndex_.end())
            lastPick_ = std::to_string(pick.overall) + ". " + ClubAbbrFor(pick.owner) + "  " +
                        class_[static_cast<size_t>(at->second)].name;
        break;
    }
    // The list is rebuilt before FinishDraft, which drops live_ and the taken marks with it; the
    // other way round, drafted players would show up again.
    ApplyFilter();
    if (live_->next >= order_.size()) FinishDraft();
}

// The same conditions under which RunComputerPicks stops, so the two must be changed together.
bool DraftModel::OnTheClock() const {
    return live_ != nullptr && !live_->userClub.empty() && live_->next < order_.size() && live_->remaining > 0 &&
           order_[live_->next].owner == live_->userClub;
}

// Answers false and changes nothing if it is not the user's turn, no row is under the cursor or
// the player is gone. On success the mark, the count, the pick's key and next move together before
// the computer clubs go on. That may end the draft and reset live_, so nothing may read live_
// afterwards.
bool DraftModel::DraftCursorRow() {
    if (!OnTheClock()) return false;
    const ScoutedProspect* row = CursorRow();
    if (row == nullptr) return false;
    const auto at = keyIndex_.find(row->prospect.key);
    if (at == keyIndex_.end() || at->second < 0 || static_cast<size_t>(at->second) >= class_.size()) return false;
    const size_t index = static_cast<size_t>(at->second);
    if (live_->taken[index]) return false;
    live_->taken[index] = true;
    --live_->remaining;
    order_[live_->next].chosenKey = row->prospect.key;
    ++live_->next;
    AdvanceToUserPick();
    return true;
}

// With no user club set, RunComputerPicks has nothing to stop for and goes to the end of the
// order, picking for the user's club too.
void DraftModel::SimulateRest() {
    if (live_ == nullptr) return;
    live_->userClub.clear();
    RunComputerPicks();
    FinishDraft();
}

// Chosen keys wait in order_ until here, where they are applied to the franchise in draft order.
// Clearing change_ and setting finished_ makes a second call do nothing.
void DraftModel::FinishDraft() {
    if (change_ == nullptr || finished_) return;
    for (const DraftPick& pick : order_) ApplyDraftPick(*change_, pick, class_, draftYear_);
    ArchiveDraftClassRanks(*change_, class_, draftYear_);
    live_.reset();
    change_ = nullptr;
    finished_ = true;
}

bool DraftModel::FilterAllowed(int filter) const {
    if (filter == 0) return true;
    if (filter <= 3) return tab_ == kAll || tab_ == kForwards;
    if (filter <= 5) return tab_ == kAll || tab_ == kDefensemen;
    return tab_ == kAll || tab_ == kGoalies;
}

// Keys are handled in a fixed order: quit, tab, filter, movement, then confirm, card and back.
// Confirm thus acts on the row the cursor reached in this same frame.
DraftOutcome DraftModel::Handle(const FrameButtons& in, int pageSize) {
    DraftOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const bool tabChanged = in.lb || in.rb;
    // With four tabs, adding 3 is one step back: from 0 to 3. LB and RB together leave the tab
    // alone but still reset the filter.
    if (in.lb && !in.rb) tab_ = (tab_ + 3) % kTabCount;
    if (in.rb && !in.lb) tab_ = (tab_ + 1) % kTabCount;
    if (tabChanged) filter_ = 0;
    if (in.menu) {
        const int from = tabChanged ? 0 : filter_;
        // Steps on to the next filter that fits the tab. On the goalies tab, 1 to 5 are refused
        // and 6 is taken, and the next press gives 7 % 7 = 0. Filter 0 fits every tab, so the
        // search always finds one.
        for (int step = 1; step <= kFilterCount; ++step) {
            const int candidate = (from + step) % kFilterCount;
            if (FilterAllowed(candidate)) {
                filter_ = candidate;
                break;
            }
        }
    }
    if (tabChanged || in.menu) ApplyFilter();

    const int n = static_cast<int>(visible_.size());
    if (n > 0) {
        // Page jumps stop at the ends of the list, while single steps wrap around.
        const int page = std::max(1, pageSize);
        if (in.right)
            cursor_ += page;
        else if (in.left)
            cursor_ -= page;
        cursor_ = std::clamp(cursor_, 0, n - 1);
        if (in.up) cursor_ = cursor_ == 0 ? n - 1 : cursor_ - 1;
        if (in.down) cursor_ = cursor_ == n - 1 ? 0 : cursor_ + 1;
    }

    // On the user's turn confirm ends the frame, so Y and back are not looked at after it. If the
    // list is empty nothing is drafted, and confirm with back simulates the rest. The screen is
    // left at once when this finished the draft.
    if (in.confirm && OnTheClock()) {
        if (CursorRow() != nullptr) {
            DraftCursorRow();
        } else if (in.back) {
            SimulateRest();
        }
        out.leave = finished_;
        return out;
    }
    if (in.y && CursorRow() != nullptr) {
        out.openCard = true;
        return out;
    }
    // Leaving a live draft does not abandon it: the remaining picks are simulated and applied
    // first.
    if (in.back) {
        if (live_ != nullptr) SimulateRest();
        out.leave = true;
    }
    return out;
}

// Moves the window just far enough to show the cursor. With a page of 10 from row 0, cursor 12
// makes the first row 3.
void DraftModel::ScrollToCursor(int page) {
    page = std::max(1, page);
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + page) first_ = cursor_ - page + 1;
    first_ = std::max(0, first_);
}

// Null when the list is empty or the cursor lies outside it. The pointer is into board_, so it
// holds until BuildRows fills that again.
const ScoutedProspect* DraftModel::CursorRow() const {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(visible_.size())) return nullptr;
    return &board_[static_cast<size_t>(visible_[static_cast<size_t>(cursor_)])];
}

std::string DraftModel::TitleText() const {
    return std::string(live_ != nullptr ? "DRAFT " : "DRAFT CLASS ") + std::to_string(SeasonYear(read_) + 1);
}

// Empty outside a live draft. The pick within the round is worked out from the overall number:
// with 32 clubs, overall pick 35 in round 2 is 35 - 32 = 3. Without a round or clubs the overall
// number stands in.
std::string DraftModel::StatusText() const {
    if (live_ == nullptr || live_->next >= order_.size()) return {};
    const DraftPick& pick = order_[live_->next];
    const int32_t inRound =
        pick.round > 0 && clubCount_ > 0 ? pick.overall - clubCount_ * (pick.round - 1) : pick.overall;
    return "ROUND " + std::to_string(pick.round) + "   PICK " + std::to_string(inRound) + " OF " +
           std::to_string(clubCount_) + "   (" + std::to_string(pick.overall) + " OF " +
           std::to_string(order_.size()) + " OVERALL)   YOU ARE ON THE CLOCK";
}

std::string DraftModel::LastPickLine() const { return lastPick_.empty() ? std::string() : "LAST PICK   " + lastPick_; }

std::string DraftModel::CountLine() const { return std::to_string(class_.size()) + " ELIGIBLE PROSPECTS"; }

std::string DraftModel::TabLine() const {
    std::string line;
    for (int t = 0; t < kTabCount; ++t) {
        if (t > 0) line += "   ";
        line += t == tab_ ? std::string("[ ") + kTabLabels[t] + " ]" : std::string(kTabLabels[t]);
    }
    return line;
}

std::string DraftModel::FilterLine() const { return std::string("< ") + FilterName(filter_) + " >"; }

// The list has seven entries at all times; when the user is not on the clock the draft hint is an
// empty string, not left out.
std::vector<std::string> DraftModel::FooterHints() const {
    return {ui::kHintMove,
            ui::kHintPage,
            ui::kHintTabs,
            ui::kHintFilter,
            OnTheClock() ? ui::HintFor("A", "DRAFT") : std::string(),
            ui::kHintCard,
            live_ != nullptr ? ui::HintFor("B", "SIM REST") : std::string(ui::kHintBack)};
}

// True only in junior, college and European leagues; elsewhere a matching club code does not
// count.
bool DraftModel::OwnClubRow(const ScoutedProspect& row) const {
    const std::string& league = read_.league;
    const bool amateurClub = IsJuniorLeague(league) || IsCollegeLeague(league) || LeagueOf(league).Euro();
    return amateurClub && !read_.playerTeam.empty() && row.prospect.club == read_.playerTeam;
}

const char* DraftModel::TabLabel(int tab) { return kTabLabels[std::clamp(tab, 0, kTabCount - 1)]; }

const char* DraftModel::FilterName(int filter) { return kFilterNames[std::clamp(filter, 0, kFilterCount - 1)]; }

// Whole feet and the inches left over: 74 gives 6'2.
std::string DraftModel::HeightText(int32_t inches) {
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12);
}

// boardIndex counts from 0, and the first cell shows it counted from 1.
std::vector<std::string> DraftModel::Cells(const ScoutedProspect& row, int boardIndex) {
    const DraftProspect& p = row.prospect;
    return {std::to_string(boardIndex + 1), p.name,
            p.position,                     std::to_string(p.age),
            HeightText(p.height),           std::to_string(p.weight),
            ClubAbbrFor(p.club),            ui::LeagueCode(p.league),
            std::to_string(p.overall),      row.projection};
}
