// The rows the off-season contract screens share without a window: an offer
// sheet as the offer-sheets screen lists it, a free-agent target as the
// targets screen lists it with the picks he would cost, the wording of
// compensation rounds, and the sort that carries each target's flag and
// maximum salary along with its row. Money is thousands of dollars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct SheetRow {
    uint64_t playerId = 0;
    std::string name;
    std::string position;
    std::string rival;  // the offering club's label on the sheet
    int32_t age = 0;
    int32_t overall = 0;
    int32_t salary = 0;
    int32_t years = 0;
    std::string cost;  // CompensationLabel of the sheet's rounds
};

// "NONE" for no rounds; else "1st", "2nd", "3rd", "4th".. "7th", any other
// round its digits and "th", joined by " + ".
std::string CompensationLabel(const std::vector<int32_t>& rounds);

struct TargetRow {
    uint64_t playerId = 0;
    std::string name;
    std::string position;  // "G", or the skater's slot label
    int32_t age = 0;
    int32_t overall = 0;
    int32_t ask = 0;            // what the user's club would offer; 0: no room
    int64_t holderCeiling = 0;  // prices his compensation; 0: he costs no picks
    std::string club;           // where he came from, "" when unknown
    std::string status;         // "RFA" or "UFA"
};

// The sort columns of the targets table.
enum TargetColumn : int32_t {
    kTargetFlag = 0,
    kTargetPlayer,
    kTargetPos,
    kTargetAge,
    kTargetOvr,
    kTargetAsk,
    kTargetMax,
    kTargetPicks,
    kTargetClub,
    kTargetStatus,
    kTargetColumnCount,
};

// The picks a row would cost at its maximum salary (its ask when none is
// set): "-" when he costs none at all, "NONE" below the last band, else
// the rounds as "1ST", "2ND", "3RD" joined by "+".
std::string TargetPicksPreview(const TargetRow& row, int32_t maxSalary);

// Sorts the rows by the column and direction (ties by name the same way),
// and the flags and maxima with them; a list left empty stays empty.
void SortTargetRows(std::vector<TargetRow>& rows, std::vector<bool>& targeted, std::vector<int32_t>& maxSalaries,
                    int32_t column, bool ascending);

}  // namespace ui
