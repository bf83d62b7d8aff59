// The targets screen's rows, asks, sort, keys and texts.
#include "screens/market/faTargetsModel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "franchise/franchise.h"
#include "franchise/franchiseLog.h"
#include "franchise/market/gmArchetype.h"
#include "franchise/market/resignings.h"
#include "franchise/market/marketSalary.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"
#include "league/teamRepository.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

namespace {

// Turns the franchise's free agents into a sortable table in which the user marks players to bid
// for and sets a top salary for each. BuildRows must run first: it works out the cap room, prices
// each player through AskRule and fills three parallel lists of rows, marks and maximums. The same
// index means the same player in all three, so sorting has to move them together. Handle applies
// one frame of keys to them, and Targets hands back the marked players with their maximums.
constexpr int kSquadGoalies = 2;
constexpr int kSquadSkaters = 18;

// What the user's club offers a player of this key and rating: its
// market value, by the club's offer factor, with a noise of up to a tenth
// either side of its midpoint, kept within the cap room.
struct AskRule {
    GmTablePlace place;
    std::string club;
    LeagueFinances finances;
    // May be negative when payroll and offers exceed the ceiling. Without a cap it is not read.
    int64_t capRoom = 0;

    // The noise comes from the player's key alone, not from a random source, so the same player,
    // rating and finances give the same ask on every rebuild. The unsigned arithmetic is meant to
    // wrap. The draw t runs from 0 to 999 and scales the value by 0.9 up to just under 1.1: for a
    // market value of 2,000,000 and a factor of 1, t at 0 gives about 1,800,000 and t at 750 about
    // 2,100,000.
    int32_t Ask(uint64_t key, int overall) const {
        const uint32_t s = static_cast<uint32_t>(key) * 1664525u + 1013904223u;
        const double factor = GmOfferFactor(ArchetypeAtPlace(place, club, static_cast<uint32_t>(key)));
        const int32_t m = MarketSalary(overall, finances.salaryScale);
        const uint32_t t = (s * 1664525u + 1013904223u) % 1000u;
        const double o = (static_cast<double>(t) / 1000.0 * 0.2 + 0.9) * (static_cast<double>(m) * factor);
        const int32_t offer = static_cast<int32_t>(o);
        if (finances.capEnabled) {
            // The room is held against the plain market value, not the noisy offer. With a value
            // of 2,000,000 and an offer of 2,150,000, a room of 2,050,000 cuts the ask to
            // 2,050,000, while a room of 1,900,000 makes it 0, which AskText shows as "NO ROOM".
            if (capRoom < m) return 0;
            return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(offer, capRoom)));
        }
        return std::max(offer, 0);
    }
};

}  // namespace

FaTargetsModel::FaTargetsModel(const Franchise& franchise, Affiliations affiliations)
    : franchise_(franchise), affiliations_(std::move(affiliations)) {}

void FaTargetsModel::BuildRows() {
    const Franchise& f = franchise_;
    // A rebuild drops all marks and maximums, but the sort column and direction stay as the user
    // left them.
    rows_.clear();
    targeted_.clear();
    maxSalaries_.clear();
    const std::string league = LeagueForTeam(f.playerTeam);
    AskRule rule;
    rule.club = f.playerTeam;
    rule.finances = LeagueFinancesFor(f, league);
    rule.place = GmPlaceOf(StandingsForLeague(f, league), f.playerTeam);
    capPayroll_ = YearEndPayroll(f, affiliations_ ? affiliations_() : AffiliationMap{});
    capRoom_ = 0;
    if (rule.finances.capEnabled) {
        // Qualifying offers the club has out are taken off as if they were already signed. A
        // ceiling of 80 million, a payroll of 70 and an offer of 3 leave 7 million.
        capRoom_ = rule.finances.capCeiling - capPayroll_;
        for (const auto& [key, offer] : f.qualifyingOffers)
            if (offer.club == f.playerTeam) capRoom_ -= offer.salary;
    }
    rule.capRoom = capRoom_;

    const int32_t year = SeasonYear(f);
    // The club a player has just left. Only players free since this very year get one from the
    // contract history, and a later record replaces an earlier one.
    std::map<uint64_t, std::string> previous;
    for (const ContractRecord& record : f.contractHistory) {
        const auto since = f.freeAgentSince.find(record.playerKey);
        if (since != f.freeAgentSince.end() && since->second == year) previous[record.playerKey] = record.club;
    }
    // Runs after the history so that the club holding a qualifying offer wins over any older
    // contract.
    for (const auto& [key, offer] : f.qualifyingOffers) previous[key] = offer.club;

    auto add = [&](uint64_t key, const std::string& name, const std::string& position, int32_t age, int overall) {
        ui::TargetRow row;
        row.playerId = key;
        row.name = name;
        row.position = position;
        row.age = age;
        row.overall = overall;
        row.ask = rule.Ask(key, overall);
        const auto offer = f.qualifyingOffers.find(key);
        if (offer != f.qualifyingOffers.end()) {
            const std::string holderLeague = LeagueForTeam(offer->second.club);
            if (LeagueIsTop(holderLeague)) {
                // The ceiling is that of the holder's league, which need not be the user's. It is
                // 0 when that league has no cap.
                const LeagueFinances holder = LeagueFinancesFor(f, holderLeague);
                row.holderCeiling = holder.capEnabled ? holder.capCeiling : 0;
            }
        }
        const auto from = previous.find(key);
        if (from != previous.end()) row.club = ClubAbbrFor(from->second);
        row.status = offer != f.qualifyingOffers.end() ? "RFA" : "UFA";
        // The three lists grow together, which keeps their indexes matched.
        rows_.push_back(std::move(row));
        targeted_.push_back(false);
        maxSalaries_.push_back(0);
    };
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters)
        add(p.player.key, p.player.name, SkaterPositionLabel(p.player.role), p.player.age, SkaterOverallOf(p));
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies)
        add(g.player.key, g.player.name, GoaliePositionLabel(), g.player.age, GoalieOverallOf(g));
    cursor_ = 0;
    scroll_ = 0;
    SortRows();
}

void FaTargetsModel::SortRows() {
    const bool any = cursor_ >= 0 && cursor_ < static_cast<int>(rows_.size());
    // The cursor follows the player, not the row number: the key is noted before the sort and
    // looked up afterwards. With no rows, or a key of 0, the cursor stays where it is.
    const uint64_t key = any ? rows_[static_cast<size_t>(cursor_)].playerId : 0;
    ui::SortTargetRows(rows_, targeted_, maxSalaries_, sortColumn_, ascending_);
    if (key == 0) return;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].playerId == key) {
            cursor_ = static_cast<int>(i);
            return;
        }
}

FaTargetsOutcome FaTargetsModel::Handle(const FrameButtons& in) {
    FaTargetsOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    cursor_ = WrapCursor(cursor_, n, in.up, in.down);
    // The count is added before subtracting 1 because a negative remainder would stay negative;
    // from column 0 this wraps to the last one.
    if (in.left) sortColumn_ = (sortColumn_ + ui::kTargetColumnCount - 1) % ui::kTargetColumnCount;
    if (in.right) sortColumn_ = (sortColumn_ + 1) % ui::kTargetColumnCount;
    if (in.x) ascending_ = !ascending_;
    if (in.left || in.right || in.x) {
        cursor_ = 0;
        scroll_ = 0;
        SortRows();
    }
    // Worked out after moving and sorting, so a mark or salary key pressed in the same frame acts
    // on the row the cursor has ended up on.
    const bool onRow = n > 0 && cursor_ >= 0 && cursor_ < n;
    const auto at = static_cast<size_t>(std::max(cursor_, 0));
    if (in.confirm && onRow) targeted_[at] = !targeted_[at];
    if (in.menu) {
        // One unmarked row is enough to make Start mark everyone; only a fully marked list is
        // cleared.
        const bool all = std::all_of(targeted_.begin(), targeted_.end(), [](bool t) { return t; });
        std::fill(targeted_.begin(), targeted_.end(), !all);
    }
    if (in.y && onRow) {
        out.openCard = true;
        return out;
    }
    // Only a marked row's maximum can change. Unmarking does not reset it, so marking the player
    // again brings it back.
    if (onRow && targeted_[at]) {
        if (in.lb) maxSalaries_[at] = std::max(0, maxSalaries_[at] - kMaxStep);
        if (in.rb) {
            // Raised in 64 bits so that the sum cannot overflow before it is limited. The raise
            // stops at the cap room even when that is not a whole step, and a limit of -1 means
            // there is none.
            int64_t raised = int64_t{maxSalaries_[at]} + kMaxStep;
            const int64_t limit = MaxLimit();
            if (limit >= 0) raised = std::min(raised, limit);
            maxSalaries_[at] = static_cast<int32_t>(std::min<int64_t>(raised, INT32_MAX));
        }
    }
    out.confirm = in.back;
    return out;
}

// Targets come out in the order the table is sorted in at that moment. A maximum of 0 goes along
// as it is and stands for no maximum set.
std::vector<FreeAgentTarget> FaTargetsModel::Targets() const {
    std::vector<FreeAgentTarget> targets;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (i < targeted_.size() && targeted_[i])
            targets.push_back({rows_[i].playerId, i < maxSalaries_.size() ? maxSalaries_[i] : 0});
    return targets;
}

void FaTargetsModel::ScrollToCursor(int visible) {
    visible = std::max(1, visible);
    if (cursor_ < scroll_) scroll_ = cursor_;
    // Scrolls just far enough. With 10 visible rows, scroll 0 and the cursor on 12, the scroll
    // becomes 3 and rows 3 to 12 show.
    if (cursor_ >= scroll_ + visible) scroll_ = cursor_ - visible + 1;
}

// The room dates from the last BuildRows, and marking players does not reduce it, so each maximum
// is limited on its own and not by the sum of the bids.
int64_t FaTargetsModel::MaxLimit() const {
    if (!LeagueFinancesFor(franchise_, LeagueForTeam(franchise_.playerTeam)).capEnabled) return -1;
    return std::max<int64_t>(capRoom_, 0);
}

int64_t FaTargetsModel::TargetedAmount() const {
    int64_t amount = 0;
    for (size_t i = 0; i < rows_.size() && i < targeted_.size(); ++i) {
        if (!targeted_[i]) continue;
        const int32_t maximum = i < maxSalaries_.size() ? maxSalaries_[i] : 0;
        // A maximum counts in full once set, otherwise the ask does. A marked player at 1,500,000
        // and another without a maximum asking 900,000 make 2,400,000.
        amount += maximum >= 1 ? maximum : rows_[i].ask;
    }
    return amount;
}

int64_t FaTargetsModel::ProspectivePayroll() const { return capPayroll_ + TargetedAmount(); }

// The payroll is the one the year end's other screens show; the bids are
// no contracts yet, so what they would add is named beside it, as the
// qualifying screen names what its offers hold.
std::string FaTargetsModel::Summary() const {
    const int64_t ceiling = LeagueFinancesFor(franchise_, franchise_.league).capCeiling;
    const auto marked = std::count(targeted_.begin(), targeted_.end(), true);
    return std::to_string(rows_.size()) + " AVAILABLE   -   " + std::to_string(marked) + " TARGETED   -   IF ALL SIGN +" +
           MoneyLabel(TargetedAmount()) + "   -   PAYROLL " +
           CapPayrollText(capPayroll_, ceiling, InjuryReliefOn(franchise_.roster));
}

// Only a notice: marks can still be set, and Targets returns them all. Two goalies and 17 skaters
// give the goalies' text.
std::string FaTargetsModel::SquadNotice() const {
    const bool goalies = static_cast<int>(franchise_.roster.mainGoalies.size()) >= kSquadGoalies;
    const bool skaters = static_cast<int>(franchise_.roster.mainSkaters.size()) >= kSquadSkaters;
    if (goalies && skaters) return "SQUAD FULL - NO BIDS WILL BE MADE";
    if (goalies) return "GOALIES FULL - ONLY SKATER MARKS WILL BID";
    if (skaters) return "SKATERS FULL - ONLY GOALIE MARKS WILL BID";
    return "";
}

std::string FaTargetsModel::HeaderLabel(int32_t column) const {
    if (column < 0 || column >= ui::kTargetColumnCount) return "";
    std::string label = kColumns[column].label;
    if (column == sortColumn_) label += ascending_ ? " ^" : " v";
    return label;
}

std::string FaTargetsModel::AskText(const ui::TargetRow& row) {
    return row.ask <= 0 ? "NO ROOM" : MoneyLabel(row.ask);
}

std::string FaTargetsModel::MaxText(int32_t maxSalary) { return maxSalary <= 0 ? "MARKET" : MoneyLabel(maxSalary); }

std::vector<std::string> FaTargetsModel::FooterHints() const {
    return {ui::kHintMove,    ui::HintFor("A", "TARGET/UNTARGET"), ui::HintFor("L/R", "MAX SALARY"),
            ui::kHintSort,    ui::kHintReverse,                    ui::HintFor("START", "ALL/NONE"),
            ui::kHintCard,    ui::HintFor("B", "CONFIRM")};
}
