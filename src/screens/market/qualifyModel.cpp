// The qualifying-offer screen's rows, keys and payroll projection.
#include "screens/market/qualifyModel.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/salaryCap.h"
#include "league/leagueRules.h"
#include "league/moneyLabel.h"
#include "screens/decisionFrameModel.h"
#include "ui/legendText.h"

// Turns the organisation's expiring contracts into a list of restricted players, lets the buttons
// mark them, and reports the marked keys with the payroll picture. BuildRows has to run first,
// since it fills both the rows and the full expiring list that the projection needs. Marks run
// parallel to the rows by index. Handle changes only marks and cursor and returns what the screen
// should do next.
QualifyModel::QualifyModel(const Franchise& franchise, ResignModel::Affiliations affiliations)
    : franchise_(franchise), affiliations_(std::move(affiliations)) {}

// A rebuild drops earlier marks and returns the cursor to the top. With no affiliations function
// an empty map is used, as calling an empty std::function would throw.
void QualifyModel::BuildRows() {
    rows_.clear();
    marks_.clear();
    const AffiliationMap map = affiliations_ ? affiliations_() : AffiliationMap{};
    expiring_ = CollectExpiring(franchise_, map);
    for (const ExpiringEntry& e : expiring_) {
        // Only the rows are filtered; expiring_ keeps the skipped entries because their contracts
        // leave the payroll too.
        if (e.status != 1 || e.affiliateRights || e.lock != 0) continue;
        QualifiableRfa row;
        row.key = e.key;
        row.name = e.name;
        row.position = e.position;
        row.age = e.age;
        row.lastSalary = e.salary;
        // The product is taken in 64 bits, since a salary of 200,000,000 times 12 overflows 32.
        // Division drops the fraction: 1,250,001 gives 1,500,001.
        row.offerSalary = static_cast<int32_t>(int64_t{e.salary} * 12 / 10);
        rows_.push_back(std::move(row));
        marks_.push_back(false);
    }
    cursor_ = 0;
    scroll_ = 0;
}

QualifyOutcome QualifyModel::Handle(const FrameButtons& in) {
    QualifyOutcome out;
    if (in.quit) {
        out.quit = true;
        return out;
    }
    const int n = static_cast<int>(rows_.size());
    if (n > 0) {
        cursor_ = WrapCursor(cursor_, n, in.up, in.down);
        if (in.confirm && cursor_ < n) marks_[static_cast<size_t>(cursor_)] = !marks_[static_cast<size_t>(cursor_)];
    }
    if (in.x) std::fill(marks_.begin(), marks_.end(), true);
    if (in.menu) std::fill(marks_.begin(), marks_.end(), false);
    // Opening the card leaves confirm false even when B is down in the same frame. Without rows Y
    // is ignored and B still confirms.
    if (in.y && n > 0) {
        out.openCard = true;
        return out;
    }
    out.confirm = in.back;
    return out;
}

std::vector<uint64_t> QualifyModel::MarkedKeys() const {
    std::vector<uint64_t> keys;
    for (size_t i = 0; i < rows_.size() && i < marks_.size(); ++i)
        if (marks_[i]) keys.push_back(rows_[i].key);
    return keys;
}

void QualifyModel::ScrollToCursor(int visible) {
    // At least one row is assumed, or the offset could pass the cursor. With 10 visible, cursor 12
    // and scroll 0, the offset becomes 3 and rows 3 to 12 show.
    visible = std::max(1, visible);
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + visible) scroll_ = cursor_ - visible + 1;
}

int32_t QualifyModel::Marked() const { return static_cast<int32_t>(std::count(marks_.begin(), marks_.end(), true)); }

int64_t QualifyModel::Hold() const {
    int64_t hold = 0;
    for (size_t i = 0; i < rows_.size() && i < marks_.size(); ++i)
        if (marks_[i]) hold += rows_[i].offerSalary;
    return hold;
}

int64_t QualifyModel::ProjectedPayroll() const { return YearEndPayroll(franchise_, expiring_); }

std::string QualifyModel::Summary() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    return std::to_string(rows_.size()) + " RESTRICTED   -   " + std::to_string(Marked()) + " QUALIFIED   -   HOLD " +
           MoneyLabel(Hold()) + "   -   PAYROLL " +
           CapPayrollText(ProjectedPayroll(), finances.capCeiling, InjuryReliefOn(franchise_.roster));
}

bool QualifyModel::OverCap() const {
    const LeagueFinances finances = LeagueFinancesFor(franchise_, franchise_.league);
    // A total exactly at the ceiling still fits, and with the cap disabled nothing is over.
    return finances.capEnabled && finances.capCeiling < ProjectedPayroll() + Hold();
}

std::vector<std::string> QualifyModel::FooterHints() const {
    return {ui::kHintMove,           ui::HintFor("A", "QUALIFY/DECLINE"), ui::HintFor("X", "ALL"),
            ui::HintFor("START", "NONE"), ui::kHintCard,                 ui::HintFor("B", "CONFIRM")};
}
