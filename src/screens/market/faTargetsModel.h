// What the free-agent targets screen knows and does without a window: the
// free-agent pool with what the user's club would offer each player and the
// picks a restricted one would cost, sorted by any column, the targets and
// their maximum salaries (which travel with their rows through every sort),
// the payroll if every target signed, the squad notice, and the list handed
// back to the off-season market. The screen draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/affiliations.h"
#include "franchise/market/offseasonFreeAgency.h"
#include "ui/contractRows.h"

struct Franchise;

struct FaTargetsOutcome {
    bool quit = false;
    bool openCard = false;
    bool confirm = false;  // hand the targets back and leave
};

class FaTargetsModel {
public:
    struct Column {
        const char* label;
        float x;
    };
    static constexpr Column kColumns[ui::kTargetColumnCount] = {
        {"TARGET", 0.01f}, {"PLAYER", 0.0903f}, {"POS", 0.3768f},   {"AGE", 0.4227f},  {"OVR", 0.4686f},
        {"ASK", 0.5145f},  {"MAX", 0.5948f},    {"PICKS", 0.6865f}, {"CLUB", 0.7782f}, {"STATUS", 0.8355f}};
    static constexpr int32_t kMaxStep = 250;

    using Affiliations = std::function<AffiliationMap()>;

    // The map is read when the rows are built, for the year's contracts
    // still to run out (none once the year end has counted them down).
    explicit FaTargetsModel(const Franchise& franchise, Affiliations affiliations = {});

    // Rebuilds the rows from the franchise and sorts them, the cursor on the
    // row that was first before the sort.
    void BuildRows();
    void SortRows();
    FaTargetsOutcome Handle(const FrameButtons& in);
    // One target per targeted row, in the shown order.
    std::vector<FreeAgentTarget> Targets() const;

    const std::vector<ui::TargetRow>& rows() const { return rows_; }
    const std::vector<bool>& targeted() const { return targeted_; }
    const std::vector<int32_t>& maxSalaries() const { return maxSalaries_; }
    int64_t capPayroll() const { return capPayroll_; }
    int64_t capRoom() const { return capRoom_; }
    int32_t sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }
    void ScrollToCursor(int visible);

    // The most a maximum salary may reach; -1 for no limit.
    int64_t MaxLimit() const;
    // What the targets would add to the payroll: each targeted row's
    // maximum salary, or its ask without one.
    int64_t TargetedAmount() const;
    // The payroll and the targets together: the club's if every target signed.
    int64_t ProspectivePayroll() const;
    std::string Summary() const;
    // The notice when the main squads leave no room for some bids; "" otherwise.
    std::string SquadNotice() const;
    std::string HeaderLabel(int32_t column) const;
    static std::string AskText(const ui::TargetRow& row);
    static std::string MaxText(int32_t maxSalary);
    std::vector<std::string> FooterHints() const;

    static constexpr const char* kTitle = "FREE AGENT TARGETS";
    static constexpr const char* kLegend =
        "A TARGETED PLAYER DRAWS A BID FROM YOUR CLUB DURING THE MARKET - THEY MAY STILL SIGN ELSEWHERE";

private:
    const Franchise& franchise_;
    Affiliations affiliations_;
    std::vector<ui::TargetRow> rows_;
    std::vector<bool> targeted_;
    std::vector<int32_t> maxSalaries_;
    int64_t capPayroll_ = 0;
    int64_t capRoom_ = 0;
    int32_t sortColumn_ = ui::kTargetOvr;
    bool ascending_ = false;
    int cursor_ = 0;
    int scroll_ = 0;
};
