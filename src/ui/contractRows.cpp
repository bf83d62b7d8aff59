// The contract screens' shared rows, compensation wording and target sort.
#include "ui/contractRows.h"

#include <algorithm>
#include <numeric>

#include "franchise/market/restrictedFreeAgents.h"

namespace ui {

namespace {

std::string RoundWord(int32_t round) {
    switch (round) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(round) + "th";
    }
}

// A round past the third has no word here and shows as "?", whereas RoundWord still spells it as
// digits and "th".
std::string PreviewWord(int32_t round) {
    switch (round) {
        case 1: return "1ST";
        case 2: return "2ND";
        case 3: return "3RD";
        default: return "?";
    }
}

int Compare(const std::string& a, const std::string& b) { return a < b ? -1 : a > b ? 1 : 0; }

// Compares instead of subtracting, so values far apart cannot overflow and the 64-bit
// holderCeiling is never narrowed to int.
template <class T>
int Difference(T a, T b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

std::string CompensationLabel(const std::vector<int32_t>& rounds) {
    if (rounds.empty()) return "NONE";
    std::string text;
    for (size_t i = 0; i < rounds.size(); ++i) {
        if (i > 0) text += " + ";
        text += RoundWord(rounds[i]);
    }
    return text;
}

std::string TargetPicksPreview(const TargetRow& row, int32_t maxSalary) {
    // Tested before any pricing, which keeps "-" (no picks whatever the salary) apart from "NONE"
    // (this salary yields no rounds).
    if (row.holderCeiling <= 0) return "-";
    // A maximum below 1 counts as not set: with an ask of 900, a maximum of 0 prices at 900 and a
    // maximum of 1200 at 1200.
    const int32_t basis = maxSalary >= 1 ? maxSalary : row.ask;
    const std::vector<int32_t> rounds = CompensationRoundsFor(basis, row.holderCeiling);
    if (rounds.empty()) return "NONE";
    std::string text;
    for (size_t i = 0; i < rounds.size(); ++i) {
        if (i > 0) text += "+";
        text += PreviewWord(rounds[i]);
    }
    return text;
}

void SortTargetRows(std::vector<TargetRow>& rows, std::vector<bool>& targeted, std::vector<int32_t>& maxSalaries,
                    int32_t column, bool ascending) {
    if (rows.empty()) return;
    // The flags and maxima match the rows by index but may be shorter or empty. A missing entry
    // reads as not targeted or as 0 instead of being read out of bounds.
    auto flag = [&](size_t i) { return i < targeted.size() && targeted[i] ? 1 : 0; };
    auto maximum = [&](size_t i) { return i < maxSalaries.size() ? maxSalaries[i] : 0; };
    auto difference = [&](size_t a, size_t b) -> int {
        const TargetRow& x = rows[a];
        const TargetRow& y = rows[b];
        switch (column) {
            case kTargetFlag: return flag(a) - flag(b);
            case kTargetPlayer: return Compare(x.name, y.name);
            case kTargetPos: return Compare(x.position, y.position);
            case kTargetAge: return Difference(x.age, y.age);
            case kTargetOvr: return Difference(x.overall, y.overall);
            case kTargetAsk: return Difference(x.ask, y.ask);
            case kTargetMax: return Difference(maximum(a), maximum(b));
            // Sorts by the ceiling behind the price, not by the preview text, so the entered
            // maximum has no effect on this column.
            case kTargetPicks: return Difference(x.holderCeiling, y.holderCeiling);
            case kTargetClub: return Compare(x.club, y.club);
            case kTargetStatus: return Compare(x.status, y.status);
            default: return 0;
        }
    };
    // Indices are sorted, not the rows, so one order can be applied to all three lists: {2, 0, 1}
    // puts old row 2 first in each. The comparator reads the lists by old index, so they must stay
    // untouched until the sort ends.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so rows equal in the column and the name keep their order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int d = difference(a, b);
        if (d == 0) d = Compare(rows[a].name, rows[b].name);
        // Both directions compare strictly, so equal rows give false either way, as the sort
        // requires. Negating the result for descending order would break that.
        return ascending ? d < 0 : d > 0;
    });
    std::vector<TargetRow> sortedRows;
    sortedRows.reserve(rows.size());
    // Each index occurs once in the order, so no row is moved from twice.
    for (size_t i : order) sortedRows.push_back(std::move(rows[i]));
    rows = std::move(sortedRows);
    if (!targeted.empty()) {
        std::vector<bool> sorted;
        sorted.reserve(order.size());
        // The rebuilt list has one entry per row: a shorter one is filled up with false, and
        // entries beyond the last row are dropped.
        for (size_t i : order) sorted.push_back(i < targeted.size() && targeted[i]);
        targeted = std::move(sorted);
    }
    if (!maxSalaries.empty()) {
        std::vector<int32_t> sorted;
        sorted.reserve(order.size());
        for (size_t i : order) sorted.push_back(i < maxSalaries.size() ? maxSalaries[i] : 0);
        maxSalaries = std::move(sorted);
    }
}

}  // namespace ui
