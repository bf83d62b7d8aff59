// The online trade proposal's rules: panes from the franchise, marks, offer.
#include "screens/online/onlineTradeModel.h"

#include <algorithm>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/market/tradeTexts.h"
#include "franchise/rosterRules.h"
#include "league/teamRepository.h"

namespace {

// Lets a GM mark assets in two panes, the own club's and a seated opponent's, and turns the marks
// into a TradeProposal. Handle takes one frame's buttons, moves the focused pane's cursor and
// toggles assets in give_ or get_; the entry just below the own pane's last row calls Propose,
// which hands the offer to onPropose_. Marks are kept apart from the panes and matched by
// identity, so rebuilding a pane does not lose them. Update runs the pump and times out the status
// text that refusals leave.
const std::string& GoalieTag() {
    static const std::string tag = "G";
    return tag;
}

const std::string& PickTag() {
    static const std::string tag = "PICK";
    return tag;
}

// The tag, two blanks, the name: appended piece by piece.
std::string TagText(const std::string& tag, const std::string& name) {
    std::string text = tag;
    text.append("  ");
    text.append(name);
    return text;
}

}  // namespace

OnlineTradeModel::OnlineTradeModel(Franchise& franchise, std::function<void(const TradeProposal&)> onPropose,
                                   league::PumpFn pump)
    : franchise_(franchise), onPropose_(std::move(onPropose)), pump_(std::move(pump)) {
    // Opponents keep the order of the seats, and the first is preselected. With no other club
    // seated opponent_ stays empty, and BuildRight leaves the right pane without rows.
    for (const Franchise::GmSeat& seat : franchise_.gmSeats)
        if (seat.club != franchise_.playerTeam) opponents_.push_back(seat.club);
    if (!opponents_.empty()) opponent_ = opponents_.front();
    BuildLeft();
    BuildRight();
}

// The own club's roster is read from franchise_.roster and the other clubs' from clubRosters.
// Empty when no opponent is set or the club has no roster there.
std::optional<FranchiseRoster> OnlineTradeModel::OpponentRoster() const {
    if (opponent_.empty()) return std::nullopt;
    if (opponent_ == franchise_.playerTeam) return franchise_.roster;
    const auto it = franchise_.clubRosters.find(opponent_);
    if (it == franchise_.clubRosters.end()) return std::nullopt;
    return it->second;
}

// A pick is identified by its original club and not by its present owner: one that began with BOS
// and now belongs to CAR keeps BOS here.
OnlineTradeModel::AssetRef OnlineTradeModel::RefOfRow(const AssetRow& row) {
    return {row.isPick, row.player, row.pickYear, row.pickRound, row.isPick ? row.pickClub : row.club};
}

bool OnlineTradeModel::Matches(const TradeAsset& asset, const AssetRef& ref) {
    const bool assetIsPick = asset.kind == 1;
    if (assetIsPick != ref.isPick) return false;
    if (ref.isPick)
        return asset.pickYear == ref.pickYear && asset.pickRound == ref.pickRound && asset.pickClub == ref.club;
    // The key alone identifies a player; the club is not compared.
    return asset.playerKey == ref.player;
}

// Uses the same identity test as ToggleOffer, so what shows as marked is what a confirm would
// remove.
bool OnlineTradeModel::Marked(const std::vector<TradeAsset>& list, const AssetRow& row) {
    const AssetRef ref = RefOfRow(row);
    return std::any_of(list.begin(), list.end(), [&](const TradeAsset& a) { return Matches(a, ref); });
}

// Rebuilds the rows from scratch and returns the scroll to the top but keeps the cursor where it
// can. Rows run skaters, scratched skaters, goalies, scratched goalies, then picks.
void OnlineTradeModel::BuildPane(Pane& pane, const FranchiseRoster& roster, const std::string& club,
                                 const std::string& label) {
    pane.club = club;
    pane.label = label;
    pane.rows.clear();
    pane.scroll = 0;
    auto skater = [&](const FranchisePlayer& p) {
        AssetRow row;
        row.player = p.player.key;
        row.club = club;
        row.name = p.player.name;
        row.tag = PositionTag(p.player);
        row.text = TagText(row.tag, row.name);
        pane.rows.push_back(std::move(row));
    };
    auto goalie = [&](const FranchiseGoalie& g) {
        AssetRow row;
        row.isGoalie = true;
        row.player = g.player.key;
        row.club = club;
        row.name = g.player.name;
        row.tag = GoalieTag();
        row.text = TagText(row.tag, row.name);
        pane.rows.push_back(std::move(row));
    };
    // The farm squad is not offered.
    for (const FranchisePlayer& p : roster.mainSkaters) skater(p);
    for (const FranchisePlayer& p : roster.scratchedSkaters) skater(p);
    for (const FranchiseGoalie& g : roster.mainGoalies) goalie(g);
    for (const FranchiseGoalie& g : roster.scratchedGoalies) goalie(g);
    AddPickRows(pane, club);
    const int rows = static_cast<int>(pane.rows.size());
    // The cursor may equal the row count, because the own pane has its propose entry there: with
    // 10 rows, 14 becomes 10 and 10 stays.
    if (pane.cursor > rows) pane.cursor = rows;
}

void OnlineTradeModel::AddPickRows(Pane& pane, const std::string& club) {
    const int32_t firstYear = FirstUndraftedPickYear(franchise_);
    for (const FuturePick& pick : franchise_.futurePicks) {
        // Filters by the present owner, so a traded pick is listed under the club that holds it
        // now, and picks no longer to be drafted are dropped.
        if (pick.owner != club || !PickStillToBeDrafted(pick, firstYear)) continue;
        AssetRow row;
        row.isPick = true;
        row.pickYear = pick.year;
        row.pickRound = pick.round;
        row.pickClub = pick.originalClub;
        row.club = pick.originalClub;
        row.name = PickShortName(pick.year, pick.round);
        row.tag = PickTag();
        row.text = TagText(row.tag, row.name);
        pane.rows.push_back(std::move(row));
    }
}

void OnlineTradeModel::BuildLeft() {
    BuildPane(left_, franchise_.roster, franchise_.playerTeam, ClubLabelFor(franchise_.playerTeam));
}

void OnlineTradeModel::BuildRight() {
    const std::optional<FranchiseRoster> roster = OpponentRoster();
    if (!roster) {
        // The rows must go, or the former club's assets could still be marked.
        right_.rows.clear();
        right_.cursor = 0;
        right_.scroll = 0;
        return;
    }
    BuildPane(right_, *roster, opponent_, ClubLabelFor(opponent_));
    // This pane has no propose entry, so the limit left by BuildPane is one too far: with 10 rows,
    // a cursor at 10 moves to 9.
    if (!right_.rows.empty() && right_.cursor >= static_cast<int>(right_.rows.size()))
        right_.cursor = static_cast<int>(right_.rows.size()) - 1;
}

// Restarts the countdown each time, so a new message gets its full time even if it replaces an
// older one.
void OnlineTradeModel::Refuse(const std::string& text) {
    status_ = text;
    statusFrames_ = kStatusFrames;
}

void OnlineTradeModel::ToggleOffer(const Pane& pane, bool leftSide) {
    // Also covers an empty pane, where no cursor position has a row.
    if (pane.cursor < 0 || pane.cursor >= static_cast<int>(pane.rows.size())) return;
    const AssetRow& row = pane.rows[static_cast<size_t>(pane.cursor)];
    const AssetRef ref = RefOfRow(row);
    std::vector<TradeAsset>& mine = leftSide ? give_ : get_;
    const std::vector<TradeAsset>& other = leftSide ? get_ : give_;
    const auto found = std::find_if(mine.begin(), mine.end(), [&](const TradeAsset& a) { return Matches(a, ref); });
    // Removal comes before the checks below, so a full side can still be reduced.
    if (found != mine.end()) {
        mine.erase(found);
        return;
    }
    if (std::any_of(other.begin(), other.end(), [&](const TradeAsset& a) { return Matches(a, ref); })) {
        Refuse("A player or pick cannot appear twice in a trade.");
        return;
    }
    // Tested before the add, so a side never grows beyond kMaxAssetsASide.
    if (mine.size() >= kMaxAssetsASide) {
        Refuse("A trade offers at most 12 assets a side.");
        return;
    }
    TradeAsset asset;
    if (ref.isPick) {
        asset.kind = 1;
        asset.pickYear = ref.pickYear;
        asset.pickRound = ref.pickRound;
    } else {
        asset.playerKey = ref.player;
    }
    // Set for both kinds: a pick's original club, or the club whose pane listed the player.
    asset.pickClub = ref.club;
    mine.push_back(std::move(asset));
}

bool OnlineTradeModel::Propose() {
    if (give_.empty() || get_.empty()) {
        Refuse("A trade needs assets on both sides.");
        return false;
    }
    TradeProposal proposal;
    proposal.firstClub = franchise_.playerTeam;
    proposal.secondClub = opponent_;
    // The marks are copied, so they are still in place after the offer is handed over.
    proposal.firstGives = give_;
    proposal.secondGives = get_;
    proposal.seasonYear = SeasonYear(franchise_);
    // A negative last completed day is recorded as day 0.
    proposal.day = std::max(0, franchise_.season.LastCompletedDay());
    if (onPropose_) onPropose_(proposal);
    // True means the offer was handed on, not that it was accepted; the callback returns nothing.
    return true;
}

void OnlineTradeModel::CycleOpponent() {
    if (opponents_.empty()) return;
    // Wraps after the last club: with three opponents the index runs 0, 1, 2, 0. With a single one
    // the club does not change and the marks in get_ survive.
    opponentIndex_ = (opponentIndex_ + 1) % static_cast<int>(opponents_.size());
    const std::string previous = opponent_;
    opponent_ = opponents_[static_cast<size_t>(opponentIndex_)];
    // What the previous club was asked for is not this club's to give.
    if (opponent_ != previous) get_.clear();
    BuildRight();
}

// True tells the caller that the screen's work is done, either by back or by a proposal that went
// out; a refused one returns false. Back wins over every other button of the frame.
bool OnlineTradeModel::Handle(const FrameButtons& input) {
    if (input.back) return true;
    // X, or the menu button, cycles the club the offer goes to.
    if (input.x || input.menu) CycleOpponent();
    // Either direction switches the pane, and the rest of the frame's buttons are dropped, so a
    // confirm pressed with it marks nothing.
    if (input.left || input.right) {
        leftFocused_ = !leftFocused_;
        return false;
    }
    Pane& pane = leftFocused_ ? left_ : right_;
    // The own pane has one stop more than its rows: with 12 rows the last is 12 on the left and 11
    // on the right. For an empty right pane it is -1, so down cannot move the cursor.
    const int last = leftFocused_ ? static_cast<int>(pane.rows.size()) : static_cast<int>(pane.rows.size()) - 1;
    // Up from the first entry of the own pane reaches PROPOSE TRADE below
    // every player and pick, which a long list put dozens of presses away.
    if (input.up && pane.cursor == 0 && leftFocused_) {
        pane.cursor = last;
    } else if (input.up && pane.cursor > 0) {
        --pane.cursor;
    }
    if (input.down && pane.cursor < last) ++pane.cursor;
    if (!input.confirm) return false;
    // Must come before ToggleOffer, which ignores this position because no row stands there.
    if (leftFocused_ && pane.cursor == static_cast<int>(pane.rows.size())) return Propose();
    ToggleOffer(pane, leftFocused_);
    return false;
}

void OnlineTradeModel::Update() {
    if (pump_) pump_();
    // Counts down once per call and clears the text on the step from 1 to 0; at zero it stays
    // idle.
    if (statusFrames_ > 0 && --statusFrames_ == 0) status_.clear();
}

std::string OnlineTradeModel::OpponentLine() const {
    return "TRADE WITH: " + (opponent_.empty() ? std::string("NO OPPONENT SEATED") : ClubLabelFor(opponent_));
}

std::vector<std::string> OnlineTradeModel::AssetNames(const std::vector<TradeAsset>& list) const {
    // Finds a player's name in the rows of either pane, and falls back to the key as "PLAYER 123"
    // when neither lists a name for it.
    const auto nameOf = [this](uint64_t key) {
        for (const Pane* pane : {&left_, &right_})
            for (const AssetRow& row : pane->rows)
                if (!row.isPick && row.player == key && !row.name.empty()) return row.name;
        return "PLAYER " + std::to_string(key);
    };
    std::vector<std::string> names;
    for (const TradeAsset& a : list) names.push_back(a.kind == 1 ? PickShortName(a.pickYear, a.pickRound) : nameOf(a.playerKey));
    return names;
}

std::string OnlineTradeModel::ListText(const std::vector<TradeAsset>& list) const {
    if (list.empty()) return "-";
    std::string text;
    for (const std::string& name : AssetNames(list)) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

std::string OnlineTradeModel::ListLine(const std::string& label, const std::vector<TradeAsset>& list,
                                       const std::function<int(const std::string&)>& measure, int maxWidth) const {
    const std::string whole = label + ListText(list);
    if (!measure || list.empty() || measure(whole) <= maxWidth) return whole;
    // The names that fit, then how many more there are: the list stays in its
    // own half of the screen, under its own pane.
    const std::vector<std::string> names = AssetNames(list);
    std::string line;
    // Starts one name short, since the whole list has already failed to fit. Four names are tried
    // as "A, B, C, +1 MORE", then "A, B, +2 MORE", down to "+4 MORE". The test runs before the
    // decrement, so the unsigned counter also serves zero and then stops.
    for (size_t shown = names.size(); shown-- > 0;) {
        line = label;
        for (size_t i = 0; i < shown; ++i) line += names[i] + ", ";
        line += "+" + std::to_string(names.size() - shown) + " MORE";
        if (measure(line) <= maxWidth) return line;
    }
    // Not even the bare count fitted, so it is returned wider than maxWidth.
    return line;
}
