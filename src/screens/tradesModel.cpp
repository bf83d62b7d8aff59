// The trades screen's construction, opponents, propose panes, asset rows and
// figures, and the texts and lengths it is drawn with.
#include "screens/tradesModel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/utf8Text.h"
#include "franchise/franchise.h"
#include "franchise/livingPlayer.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/tradeDeadline.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterMoves.h"
#include "franchise/rosterRules.h"
#include "franchise/standings.h"
#include "league/leagueRules.h"
#include "league/nationality.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/textFormat.h"
#include "ui/tradeLabels.h"

namespace {

// Builds the rows of both propose panes from the rosters and future picks, then derives offer
// values, salaries, cap figures and label texts from them. A change of opponent runs from
// opponent_ through BuildProposePanes to the cap snapshots, so the panes must be rebuilt before
// figures are read. FindRow is the link between an offered asset and its row, and it searches the
// unfiltered opponent list so that a filter cannot change a total. Rows are copies taken at build
// time: after a roster or pick changes, the old figures stay until the next rebuild. The static
// functions at the end handle only text fitting, scrolling and screen lengths, without touching
// the model's state.
int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// A salary stops counting while the player is out for 14 days or more (the
// longer of the days left and the injury's length); an emergency deal never counts.
int32_t CapChargeOf(const Contract& contract, const Injury& injury) {
    if (IsEmergency(contract)) return 0;
    // With 3 days left of a 20-day injury the longer figure is 20, so the charge is 0. Once
    // daysLeft reaches 0 the salary counts again, even though length still says 20.
    if (injury.daysLeft > 0 && std::max(injury.daysLeft, injury.length) >= 14) return 0;
    return contract.salary;
}

// The match is exact: a skater with any other tag counts as a forward in PassesFilter.
bool IsDefenceText(const std::string& position) { return position == "D" || position == "LD" || position == "RD"; }

// The filter numbers are the indexes of kFilterNames; 0 and any number outside 1 to 4 let every
// row through.
bool PassesFilter(const TradesModel::AssetRow& row, int filter) {
    const bool defence = IsDefenceText(row.position);
    switch (filter) {
        // Goalies and picks carry the tags "G" and "PICK", which are not defence tags either, so
        // without these two tests they would show up among the forwards.
        case 1: return !defence && !row.isGoalie && !row.isPick;
        case 2: return defence && !row.isGoalie && !row.isPick;
        case 3: return row.isGoalie && !row.isPick;
        case 4: return row.isPick;
        default: return true;
    }
}

// The labels of the filters START switches to, by the filter now set.
constexpr const char* kNextFilterLabels[] = {"FILTER", "DEFENSEMEN", "GOALIES", "PICKS", "SHOW ALL"};
// Indexed by the filter now set, while kNextFilterLabels names the one after it: with filter 1 the
// board reads FORWARDS and the START hint offers DEFENSEMEN. Both tables must keep the order of
// the cases in PassesFilter.
constexpr const char* kFilterNames[] = {"", "FORWARDS", "DEFENSEMEN", "GOALIES", "PICKS"};

}  // namespace

TradesModel::TradesModel(Franchise& franchise, const SeasonCalendar& calendar, int32_t day, CapSwitch capSwitch,
                         TradeArchiveReader archive)
    // Before the first game the screen stands on game day 0.
    : franchise_(franchise),
      calendar_(calendar),
      day_(std::max(day, 0)),
      capSwitch_(capSwitch),
      archive_(std::move(archive)) {
    incomingTable_.columns = {{"FROM", 0.01f}, {"CPU GIVES", 0.251f}, {"CPU WANTS", 0.60f}, {"AGE", 0.88f}};
    loanTable_.columns = {{"PLAYER", 0.01f}, {"LOAN", 0.35f}, {"RETURNS", 0.70f}};
    historyTable_.columns = {{"DATE", 0.01f}, {"CLUB", 0.1486f}, {"YOU GET", 0.3904f}, {"YOU GAVE", 0.6895f}};
    for (ui::TableState* table : {&blockTable_, &incomingTable_, &loanTable_, &historyTable_}) {
        table->sortColumn = 0;
        table->ascending = true;
    }
    // This has to come first, because it chooses opponent_, from which BuildProposePanes fills the
    // opponent's pane, archetype and cap line.
    BuildOpponents();
    BuildProposePanes();
    BuildTradeBlockRows();
    BuildIncomingRows();
    BuildHistoryRows();
    BuildLoanRows();
}

int32_t TradesModel::SeasonYearNow() const { return SeasonYear(franchise_); }

const std::string& TradesModel::UserClub() const { return franchise_.playerTeam; }

std::string TradesModel::ClubDisplayName(const std::string& club) const { return ClubLabelFor(club); }

bool TradesModel::WindowOpen() const { return TradeWindow(calendar_, day_).open; }

// There is one prompt at a time: a new notice overwrites the kind, text and hint of whatever
// prompt was set before.
void TradesModel::Notice(const std::string& text) {
    promptKind_ = kNotice;
    promptText_ = text;
    promptHint_ = "A/B DISMISS";
}

void TradesModel::ShowClosedWindow() { Notice("The trade window is closed."); }

// A second flash replaces the first one's text and starts the full count again.
void TradesModel::Flash(const std::string& text) {
    flashText_ = text;
    flashFrames_ = kFlashFrames;
}

// Each call counts one frame, and the call that brings the counter to 0 clears the text. The early
// return keeps the counter from running below 0.
void TradesModel::Update() {
    if (flashFrames_ <= 0) return;
    if (--flashFrames_ == 0) flashText_.clear();
}

// Keeps the clubs of the user's league other than the user's own and goes back to the first of
// them. Panes and offers are left as they were, so the caller must rebuild them afterwards.
void TradesModel::BuildOpponents() {
    opponents_.clear();
    for (const auto& [club, roster] : franchise_.clubRosters)
        if (club != UserClub() && LeagueForTeam(club) == franchise_.league) opponents_.push_back(club);
    // Sorted by club id, not by display name; opponentIndex_ is a position in this order and must
    // stay in step with opponent_.
    std::sort(opponents_.begin(), opponents_.end());
    opponentIndex_ = 0;
    opponent_ = opponents_.empty() ? std::string() : opponents_.front();
}

// Wraps round at the end: with 31 opponents, index 30 leads to 31 % 31 = 0. With a single opponent
// the same club is chosen again, and the rebuild and resets below still run.
void TradesModel::CycleOpponent() {
    if (opponents_.empty()) return;
    opponentIndex_ = (opponentIndex_ + 1) % static_cast<int>(opponents_.size());
    opponent_ = opponents_[static_cast<size_t>(opponentIndex_)];
    BuildProposePanes();
    BuildTradeBlockRows();
    // An asset of the club just left has no row in the rebuilt panes. If it stayed in an offer,
    // FindRow would return null and it would count as 0 in value, salary and cap charge.
    EmptyOffers();
    // BuildPane sets a pane's scroll to 0 but keeps its cursor, so the cursors are reset here. The
    // block table is not a pane and needs both set.
    ownPane_.cursor = 0;
    opponentPane_.cursor = 0;
    blockTable_.cursor = 0;
    blockTable_.scroll = 0;
}

const FranchiseRoster* TradesModel::OpponentRoster() const {
    if (opponent_.empty()) return nullptr;
    return RosterForClub(franchise_, opponent_);
}

// Copies all that a pane needs to draw and price a skater, so drawing does not go back to the
// roster. The full salary and the cap charge are kept apart because an injury or an emergency deal
// can bring the charge to 0 while the salary stands.
TradesModel::AssetRow TradesModel::RowFrom(const FranchisePlayer& skater, const std::string& club) const {
    const Player& p = skater.player;
    AssetRow row;
    row.injured = skater.injury.daysLeft > 0;
    row.notOwned = !ClubOwnsPlayer(franchise_, club, p.key);
    row.key = p.key;
    row.club = club;
    row.name = p.name;
    row.position = PositionTag(p);
    const char* label = ArchetypeLabel(p.archetype);
    row.archetypeCode = ArchetypeCode(p.archetype);
    row.archetypeName = label[0] != '\0' ? label : "F";
    row.nation = NationalityCode(p.nationality);
    row.jersey = p.jersey;
    row.age = p.age;
    row.height = p.height;
    row.weight = p.weight;
    row.overall = SkaterOverallOf(skater);
    row.injuryDays = skater.injury.daysLeft;
    row.hand = p.hand;
    row.injuryName = skater.injury.name;
    row.salary = skater.contract.salary;
    row.capCharge = CapChargeOf(skater.contract, skater.injury);
    LivingPlayerIdentity who;
    if (FindLivingPlayer(franchise_, p.key, who)) {
        // Worth less the drag of the contract, worked out in 64 bits so that the subtraction
        // cannot overflow before the clamp: 2,000,000,000 less -500,000,000 gives 2,500,000,000,
        // stored as 2,147,483,647. Neither call takes the club parameter; the drag uses the club
        // and overall found for the key, so the value does not depend on the pane the row stands
        // in.
        const int64_t value =
            int64_t{PlayerValue(franchise_, p.key, PositionValue{}, TeamNeeds{}, nullptr, SeasonYearNow())} -
            ContractDragFor(franchise_, p.key, who.overall, who.club, 100);
        row.value = ClampToInt32(value);
    }
    return row;
}

// Follows the skater version, but with fixed position and archetype codes and with isGoalie set,
// which is what the filters go by. A change to how value or cap charge is worked out has to be
// made in both versions.
TradesModel::AssetRow TradesModel::RowFrom(const FranchiseGoalie& goalie, const std::string& club) const {
    const Goalie& g = goalie.player;
    AssetRow row;
    row.isGoalie = true;
    row.injured = goalie.injury.daysLeft > 0;
    row.notOwned = !ClubOwnsPlayer(franchise_, club, g.key);
    row.key = g.key;
    row.club = club;
    row.name = g.name;
    row.position = "G";
    row.archetypeCode = "GOL";
    row.nation = NationalityCode(g.nationality);
    row.jersey = g.jersey;
    row.age = g.age;
    row.height = g.height;
    row.weight = g.weight;
    row.overall = GoalieOverallOf(goalie);
    row.injuryDays = goalie.injury.daysLeft;
    row.hand = g.hand;
    row.injuryName = goalie.injury.name;
    row.salary = goalie.contract.salary;
    row.capCharge = CapChargeOf(goalie.contract, goalie.injury);
    LivingPlayerIdentity who;
    if (FindLivingPlayer(franchise_, g.key, who)) {
        const int64_t value =
            int64_t{PlayerValue(franchise_, g.key, PositionValue{}, TeamNeeds{}, nullptr, SeasonYearNow())} -
            ContractDragFor(franchise_, g.key, who.overall, who.club, 100);
        row.value = ClampToInt32(value);
    }
    return row;
}

// Builds a fresh row straight from the club's roster, so it also works for a club shown in neither
// pane. Skaters of all squads in kSquadOrder are searched before goalies and the first match wins.
// When it returns false, for a club without a roster, key 0 or an unknown key, out is left
// untouched.
bool TradesModel::RowForKey(const std::string& club, uint64_t key, AssetRow& out) const {
    const FranchiseRoster* roster = RosterForClub(franchise_, club);
    if (roster == nullptr || key == 0) return false;
    for (Squad squad : kSquadOrder)
        for (const FranchisePlayer& p : SkatersOf(*roster, squad))
            if (p.player.key == key) {
                out = RowFrom(p, club);
                return true;
            }
    for (Squad squad : kSquadOrder)
        for (const FranchiseGoalie& g : GoaliesOf(*roster, squad))
            if (g.player.key == key) {
                out = RowFrom(g, club);
                return true;
            }
    return false;
}

// Picks are gathered by their present owner, but the row names the club each pick first belonged
// to. A holder can have two picks labelled "2027 R1", and only pickClub tells them apart.
void TradesModel::AddPickRows(Pane& pane, const std::string& club) {
    const Standings& standings = franchise_.season.standings;
    // While the standings have no rows, a null table is passed on instead of an empty one.
    const Standings* table = standings.rows.empty() ? nullptr : &standings;
    for (const FuturePick& pick : franchise_.futurePicks) {
        if (pick.owner != club || !pick.available) continue;
        AssetRow row;
        row.isPick = true;
        row.pickYear = pick.year;
        row.pickRound = pick.round;
        row.pickClub = pick.originalClub;
        row.club = pick.originalClub;
        row.name = std::to_string(pick.year) + " R" + std::to_string(pick.round);
        row.position = "PICK";
        // The pick's worth follows where its holder stands.
        row.value = PickValueInTable(table, club, pick.round);
        pane.rows.push_back(std::move(row));
    }
}

// The order of the pushes is the order on screen: main skaters, scratched skaters, main goalies,
// scratched goalies, then picks.
void TradesModel::BuildPane(Pane& pane, const FranchiseRoster& roster, const std::string& club,
                            const std::string& title) {
    pane.clubId = club;
    pane.title = title;
    pane.rows.clear();
    pane.scroll = 0;
    for (const FranchisePlayer& p : roster.mainSkaters) pane.rows.push_back(RowFrom(p, club));
    for (const FranchisePlayer& p : roster.scratchedSkaters) pane.rows.push_back(RowFrom(p, club));
    for (const FranchiseGoalie& g : roster.mainGoalies) pane.rows.push_back(RowFrom(g, club));
    for (const FranchiseGoalie& g : roster.scratchedGoalies) pane.rows.push_back(RowFrom(g, club));
    AddPickRows(pane, club);
    // The cursor survives a rebuild, so it is pulled back when the list got shorter. Its range
    // includes the row count itself: with 30 rows it may be 0 to 30, so check it before using it
    // as an index.
    pane.cursor = std::clamp(pane.cursor, 0, static_cast<int>(pane.rows.size()));
}

// Refreshes everything the propose tab shows: own pane, opponent pane in full and filtered form,
// the opponent's archetype and both cap lines. Run it again after a change of opponent, filter or
// roster.
void TradesModel::BuildProposePanes() {
    // The user's rows come from franchise_.roster, not from a lookup by club as the opponent's do.
    BuildPane(ownPane_, franchise_.roster, UserClub(), ClubDisplayName(UserClub()));
    const FranchiseRoster* roster = nullptr;
    if (!opponent_.empty()) {
        opponentAllPane_ = Pane{};
        roster = OpponentRoster();
    }
    if (roster == nullptr) {
        opponentPane_ = Pane{};
    } else {
        BuildPane(opponentPane_, *roster, opponent_, ClubDisplayName(opponent_));
        // The full copy must be taken before the filter runs. FindRow reads it, so an offered
        // goalie keeps his value and cap charge while the pane shows only picks.
        opponentAllPane_ = opponentPane_;
    }
    // Only the opponent's pane is filtered. Its rows can be moved out freely because
    // opponentAllPane_ holds its own copies, and the cursor returns to the top because its old
    // position meant a row of the longer list.
    if (filter_ != 0) {
        std::vector<AssetRow> kept;
        for (AssetRow& row : opponentPane_.rows)
            if (PassesFilter(row, filter_)) kept.push_back(std::move(row));
        opponentPane_.rows = std::move(kept);
        opponentPane_.cursor = 0;
        opponentPane_.scroll = 0;
    }
    // -1 stands for no opponent, and OpponentTag turns it into an empty text.
    opponentArchetype_ = opponent_.empty() ? -1
                                           : static_cast<int>(ArchetypeForClub(franchise_.season.standings, opponent_,
                                                                               franchise_.season.seed));
    // Comes last because the snapshots read the clubId of both panes; a pane reset to Pane{} has
    // an empty id and so gets a default cap line.
    TakeCapSnapshots();
}

// Records each club's room as it is now, before any offer. PaneCapLine adds the offers on top of
// these figures, so toggling an asset needs no new snapshot, but a roster change does.
void TradesModel::TakeCapSnapshots() {
    auto snapshot = [&](const std::string& club) {
        CapLine line;
        if (club.empty() || !CapEnabledForClub(franchise_, club, capSwitch_)) return line;
        line.applies = true;
        line.room = CapRoomFor(franchise_, club, capSwitch_);
        const FranchiseRoster* roster = RosterForClub(franchise_, club);
        line.relief = roster ? InjuryReliefOn(*roster) : 0;
        return line;
    };
    ownCap_ = snapshot(ownPane_.clubId);
    opponentCap_ = snapshot(opponentPane_.clubId);
}

// For a pick, club is the club it first belonged to rather than its holder, as year, round and
// that club together identify it.
TradesModel::AssetRef TradesModel::RefOfRow(const AssetRow& row) {
    AssetRef ref;
    ref.isPick = row.isPick;
    ref.key = row.key;
    ref.pickYear = row.pickYear;
    ref.pickRound = row.pickRound;
    ref.club = row.isPick ? row.pickClub : row.club;
    ref.notOwned = row.notOwned;
    return ref;
}

// Returns the position in the offer, or -1. Players (kind 0) are matched by key alone and picks
// (kind 1) by year, round and original club, so two first-round picks of one year from different
// clubs stay separate entries.
int TradesModel::FindInOffer(const std::vector<TradeAsset>& offer, const AssetRow& row) {
    for (size_t i = 0; i < offer.size(); ++i) {
        const TradeAsset& a = offer[i];
        const bool same = row.isPick ? a.kind == 1 && a.pickYear == row.pickYear && a.pickRound == row.pickRound &&
                                           a.pickClub == row.pickClub
                                     : a.kind == 0 && a.playerKey == row.key;
        if (same) return static_cast<int>(i);
    }
    return -1;
}

// The result points into a pane's rows and is valid only until the panes are next rebuilt, so use
// it at once and do not keep it. Null means that neither the user's club nor the current opponent
// has the asset.
const TradesModel::AssetRow* TradesModel::FindRow(const TradeAsset& asset) const {
    for (const Pane* pane : {&ownPane_, &opponentAllPane_})
        for (const AssetRow& row : pane->rows) {
            const bool match = asset.kind == 1 ? row.isPick && row.pickYear == asset.pickYear &&
                                                     row.pickRound == asset.pickRound && row.pickClub == asset.pickClub
                                               : !row.isPick && row.key == asset.playerKey;
            if (match) return &row;
        }
    return nullptr;
}

// An asset without a row counts as 0, so a total leaves it out without any sign of it.
int32_t TradesModel::AssetValue(const TradeAsset& asset) const {
    const AssetRow* row = FindRow(asset);
    return row ? row->value : 0;
}

int32_t TradesModel::AssetSalary(const TradeAsset& asset) const {
    if (asset.kind == 1) return 0;
    const AssetRow* row = FindRow(asset);
    return row ? row->salary : 0;
}

// Differs from AssetSalary for a player who is out long or on an emergency deal: a salary of
// 4,000,000 during a 20-day injury gives 4,000,000 there and 0 here.
int32_t TradesModel::AssetCapCharge(const TradeAsset& asset) const {
    if (asset.kind == 1) return 0;
    const AssetRow* row = FindRow(asset);
    return row ? row->capCharge : 0;
}

// The name is looked up in the franchise by key, not in the panes, so a label does not depend on
// the current opponent.
std::string TradesModel::AssetLabel(const TradeAsset& asset) const {
    if (asset.kind == 1) return std::to_string(asset.pickYear) + " R" + std::to_string(asset.pickRound);
    const std::string name = PlayerNameForKey(franchise_, asset.playerKey);
    return name.empty() ? "PLAYER" : name;
}

std::string TradesModel::OfferLabels(const std::vector<TradeAsset>& offer) const {
    std::string text;
    for (const TradeAsset& asset : offer) {
        if (!text.empty()) text += ", ";
        text += AssetLabel(asset);
    }
    return text;
}

std::string TradesModel::SubtitleText() const {
    return ClubDisplayName(UserClub()) + "   " + FormatSeasonYears(calendar_.startYear);
}

std::string TradesModel::FilterText() const {
    // The upper bound also guards the index into kFilterNames, which ends at 4.
    if (filter_ <= 0 || filter_ > 4) return std::string();
    return std::string("START  ") + kFilterNames[filter_];
}

std::string TradesModel::OpponentTag() const {
    if (opponentArchetype_ < 0) return std::string();
    return GmArchetypeLabel(static_cast<GmArchetype>(opponentArchetype_));
}

// Shows the room a club would have after the trade: charges it sends away are added, charges it
// takes on are subtracted. With room 2,000,000, 3,000,000 going out and 6,000,000 coming in, after
// is -1,000,000 and is drawn red.
TradesModel::CapLine TradesModel::PaneCapLine(bool own) const {
    CapLine line = own ? ownCap_ : opponentCap_;
    if (!line.applies) return line;
    // What the user gives is what the opponent receives, so the two offers change places for the
    // opponent's pane.
    const std::vector<TradeAsset>& out = own ? offerGive_ : offerGet_;
    const std::vector<TradeAsset>& in = own ? offerGet_ : offerGive_;
    int64_t after = line.room;
    for (const TradeAsset& a : out) after += AssetCapCharge(a);
    for (const TradeAsset& a : in) after -= AssetCapCharge(a);
    line.after = after;
    // Red needs a negative result that is no better than the present room. A club at -5,000,000
    // that would move to -3,000,000 is not red; one that stays at -5,000,000 is, even with empty
    // offers.
    line.afterRed = after < 0 && after <= line.room;
    return line;
}

// Adds up full salaries, not cap charges, so an injured player's money still appears here. The
// money part is left out at 0, as for an offer of picks alone.
std::string TradesModel::OfferTotalsText(const std::vector<TradeAsset>& offer) const {
    if (offer.empty()) return std::string();
    int64_t value = 0;
    int64_t salaries = 0;
    for (const TradeAsset& a : offer) {
        value += AssetValue(a);
        salaries += AssetSalary(a);
    }
    std::string text = "VALUE " + std::to_string(value);
    if (salaries > 0) text += "   " + TradeMoneyLabel(salaries);
    return text;
}

TradesModel::CapDelta TradesModel::CapDeltaText(const std::vector<TradeAsset>& own,
                                                const std::vector<TradeAsset>& other) const {
    CapDelta delta;
    if (own.empty() && other.empty()) return delta;
    int64_t out = 0;
    int64_t in = 0;
    for (const TradeAsset& a : own) out += AssetCapCharge(a);
    for (const TradeAsset& a : other) in += AssetCapCharge(a);
    // Positive when the club sheds more than it takes on: 3,000,000 out and 5,000,000 in gives
    // -2,000,000, which is red. An even swap has neither plus sign nor red.
    const int64_t d = out - in;
    delta.text = "OUT " + TradeMoneyLabel(out) + "   IN " + TradeMoneyLabel(in) + "   d " + (d >= 1 ? "+" : "") +
                 TradeMoneyLabel(d);
    delta.red = d < 0;
    return delta;
}

std::string TradesModel::ReturnsText() const {
    if (calendar_.gameDays <= 0) return std::string();
    // Game days count from 0, so the last of them is gameDays - 1; the check above keeps that from
    // becoming -1.
    const CalendarDate last = DateForDay(calendar_.gameDays - 1, calendar_);
    // Sixty days on, counted as the calendar counts: a two-day calendar from
    // the last game day whose second day lies 60 days later.
    const SeasonCalendar after{last.month, last.day, 60, 2, last.year};
    return "ABOUT " + FormatCalendarDate(DateForDay(1, after));
}

std::string TradesModel::BlockTitle() const {
    std::string title = "MOVABLE";
    if (!opponent_.empty()) title += "  " + ClubDisplayName(opponent_);
    return title + "  (" + std::to_string(blockRows_.size()) + ")";
}

// Gives the club that belongs to the tab's selected row. The block tab lists one opponent's
// players, so it needs no row, and the propose tab yields an empty text.
std::string TradesModel::TableClub() const {
    auto at = [](const auto& rows, const ui::TableState& table) -> std::string {
        if (rows.empty()) return std::string();
        // Clamping covers a cursor left beyond a list that has since become shorter. The empty
        // check must come first, as std::clamp is undefined when the upper bound is -1.
        const size_t i = static_cast<size_t>(std::clamp(table.cursor, 0, static_cast<int>(rows.size()) - 1));
        return rows[i].club;
    };
    switch (tab_) {
        case kBlock: return opponent_;
        case kIncoming: return at(incomingRows_, incomingTable_);
        case kHistory: return at(historyRows_, historyTable_);
        case kLoans: return at(loanRows_, loanTable_);
        default: return std::string();
    }
}

std::vector<std::string> TradesModel::FooterHints() const {
    using ui::HintFor;
    switch (tab_) {
        case kPropose:
            // The START hint names the filter the button would switch to, not the one in force;
            // the clamp keeps filter_ inside the label table.
            return {ui::kHintTabs,          HintFor("D-PAD L/R", "PANE"), ui::kHintMove,
                    HintFor("A", "TOGGLE"), HintFor("X", "OPPONENT"),     ui::kHintCard,
                    HintFor("START", kNextFilterLabels[std::clamp(filter_, 0, 4)]), ui::kHintBack};
        case kBlock:
            return {ui::kHintTabs, HintFor("D-PAD L/R", "OPPONENT"), ui::kHintMove, ui::kHintCard, ui::kHintBack};
        case kIncoming:
            // Without a row there is nothing to accept or decline, so B is offered as plain back;
            // with rows present it is shown as DECLINE.
            if (incomingRows_.empty()) return {ui::kHintTabs, ui::kHintBack};
            return {ui::kHintTabs, ui::kHintMove, HintFor("A", "ACCEPT"), ui::kHintCard, HintFor("B", "DECLINE")};
        case kHistory: return {ui::kHintTabs, ui::kHintMove, ui::kHintBack};
        case kLoans: {
            // Leaving early here also protects the clamp and the index below from an empty list.
            if (loanRows_.empty()) return {ui::kHintTabs, ui::kHintBack};
            const size_t s = static_cast<size_t>(std::clamp(loanTable_.cursor, 0, static_cast<int>(loanRows_.size()) - 1));
            // The label follows the direction of the selected loan: a player borrowed from another
            // club is sent back, one lent out is recalled.
            return {ui::kHintTabs, ui::kHintMove, HintFor("A", loanRows_[s].incoming ? "SEND BACK" : "RECALL"),
                    ui::kHintCard, ui::kHintBack};
        }
        default: return {ui::kHintTabs, ui::kHintBack};
    }
}

void TradesModel::KeepPaneScroll(bool own, int visible) {
    Pane& pane = own ? ownPane_ : opponentPane_;
    pane.scroll = KeepScroll(pane.cursor, pane.scroll, static_cast<int>(pane.rows.size()), visible);
}

// An empty table keeps its scroll unchanged. Unlike KeepPaneScroll, the row count serves only for
// that check and is not passed on to ScrollToCursor.
void TradesModel::KeepTableScroll(int tab, int visible) {
    auto keep = [visible](ui::TableState& table, size_t rows) {
        if (rows == 0) return;
        table.scroll = ui::ScrollToCursor(table.cursor, table.scroll, std::max(1, visible));
    };
    switch (tab) {
        case kBlock: keep(blockTable_, blockRows_.size()); break;
        case kIncoming: keep(incomingTable_, incomingRows_.size()); break;
        case kHistory: keep(historyTable_, historyRows_.size()); break;
        case kLoans: keep(loanTable_, loanRows_.size()); break;
        default: break;
    }
}

std::string TradesModel::RowLeftText(const AssetRow& row) {
    std::string text = row.name + "  " + row.position;
    if (!row.isPick) text += "  OVR " + std::to_string(row.overall);
    if (row.injured) text += "  INJ " + std::to_string(row.injuryDays) + "D";
    return text;
}

// Unlike RowLeftText it shows age, salary and value but no injury; a salary of 0 is left out.
std::string TradesModel::BlockRowText(const AssetRow& row) {
    std::string text = row.name + "  " + row.position + "  OVR " + std::to_string(row.overall) + "  AGE " +
                       std::to_string(row.age);
    if (row.salary > 0) text += "   " + TradeMoneyLabel(row.salary);
    return text + "   VAL " + std::to_string(row.value);
}

// Estimates the fit from a fixed width per character instead of measuring. At height 720, 15 * 720
// / 1080 is 10, raised to the minimum of 12, so a width of 600 holds 50 characters; the text is
// cut there without an ellipsis.
std::string TradesModel::CutOffer(const std::string& labels, int width, int h) {
    if (labels.empty()) return std::string();
    const int k = h > 0 ? std::max(12, 15 * h / 1080) : 15;
    const int limit = std::max(1, width / k);
    size_t end = 0;
    // Steps over whole UTF-8 characters, since a cut by bytes could split an accented letter in a
    // name.
    for (int n = 0; n < limit && end < labels.size(); ++n) end += norvik::Utf8CharLength(labels, end);
    return labels.substr(0, end);
}

std::string TradesModel::FitRowText(const AssetRow& row, int width,
                                    const std::function<int(const std::string&)>& measure) {
    const std::string text = RowLeftText(row);
    const int room = std::max(1, width);
    if (!row.notOwned) return ui::FitWidth(text, room, measure);
    const std::string suffix = "  (NOT OWNED)";
    const int suffixWidth = measure(suffix);
    // The row text is shortened first so that the ownership mark stays readable: with room for 300
    // and a suffix of 120, the text gets 180. Only when the suffix alone fills the room are both
    // fitted as one text.
    if (suffixWidth < room) return ui::FitWidth(text, room - suffixWidth, measure) + suffix;
    return ui::FitWidth(text + suffix, room, measure);
}

// Gives 33 at height 1080 and 22 at 720, and never less than 16; the two branches meet without a
// jump, as 543 / 32 is also 16.
int TradesModel::PaneRowHeight(int h) { return h > 543 ? h / 32 : 16; }

// Each share is rounded down by itself: at 1080 this is 108 + 77 + 54 + 90 = 329. With
// ContentBottom at 900, 571 pixels remain, enough for 17 rows of 33.
int TradesModel::ContentTop(int h) { return h / 10 + h / 14 + h / 20 + h / 12; }

int TradesModel::ContentBottom(int h) { return h - h / 6; }

// Moves the view only as far as needed to show the cursor: with 10 rows visible, cursor 12 and
// scroll 0, the scroll becomes 3. The last clamp avoids blank space below the list, and gives 0
// when all rows fit.
int TradesModel::KeepScroll(int cursor, int scroll, int rows, int visible) {
    const int shown = std::max(1, visible);
    if (scroll > cursor) scroll = cursor;
    if (cursor >= scroll + shown) scroll = cursor - shown + 1;
    return std::clamp(scroll, 0, std::max(0, rows - shown));
}

// Text lines, a fixed extra and padding above and below, but at least a fifth of the screen
// height, so 216 at 1080 for a short prompt.
int TradesModel::PromptBoxHeight(int lines, int lineHeight, int h) {
    const int p = ui::Scaled(24, h);
    return std::max(h / 5, lines * lineHeight + ui::Scaled(40, h) + 2 * p);
}
