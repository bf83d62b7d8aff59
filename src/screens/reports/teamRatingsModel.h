// What the team ratings board knows and does, without a window: the leagues
// that have clubs, one row per club of the shown league with its six
// ratings (the franchise's stored ones, else the club's template), play
// style and colour, the sort and the cursor, the texts of the board around
// the table and the table's place in the board's panel.
#pragma once

#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "league/teamInfo.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"
#include "ui/teamBoardLayout.h"
#include "ui/teamRatingsTable.h"

struct Franchise;

// One club's row: ratings from the franchise's map when it holds the club,
// else the club's template; style and colour never depend on the franchise.
ui::TeamRatingsRow TeamRatingsRowFor(const TeamInfo& club, const Franchise* franchise);

// A league's chip on the rail: its short code, or its first three
// characters when the short-code table does not know it.
std::string RatingsRailLabel(const std::string& code);

struct TeamRatingsOutcome {
    bool quit = false;
    bool leave = false;  // back: pop when pushed, else a new main menu
};

class TeamRatingsModel {
public:
    // The franchise (null from the main menu) must outlive the model.
    TeamRatingsModel(bool pushed, const Franchise* franchise, std::vector<TeamInfo> clubs);

    // The selected league's clubs, sorted; cursor and scroll to the top.
    void BuildRows();
    // By the sort column (flag set: ascending), names breaking ties.
    void SortRows();
    TeamRatingsOutcome Handle(const FrameButtons& keys);
    // Keeps the cursor among the rows shown.
    void FollowCursor(int visible);

    const std::string& League() const { return leagues_[static_cast<size_t>(selected_)]; }
    // "MEN TOP LEAGUE", "WOMEN EURO".
    std::string LeagueLine() const;
    std::vector<ui::RailChip> RailChips() const;
    // "1-20 / 32" for the rows shown; empty without rows.
    std::string PageText(int visible) const;
    static const std::vector<std::string>& Hints();
    // The marker of the sorted column's head: " ^" ascending, " v" descending.
    std::string SortMarker() const { return table_.ascending ? " ^" : " v"; }

    // The board's frame with the panel spread under the league box (or rail)
    // down to the footer; widestLeagueLine is the widest league line at 30
    // points.
    ui::TeamBoardLayout BoardFrame(int width, int height, int widestLeagueLine) const;
    // The table inside the frame's panel.
    static ui::TeamRatingsGridLayout Grid(const ui::TeamBoardLayout& frame, int width, int height);

    bool pushed() const { return pushed_; }
    const Franchise* franchise() const { return franchise_; }
    const std::vector<std::string>& leagues() const { return leagues_; }
    int selected() const { return selected_; }
    const std::vector<ui::TeamRatingsRow>& rows() const { return rows_; }
    const ui::TableState& table() const { return table_; }

private:
    bool pushed_ = false;
    const Franchise* franchise_ = nullptr;
    std::vector<TeamInfo> clubs_;
    std::vector<std::string> leagues_;
    int selected_ = 0;
    std::vector<ui::TeamRatingsRow> rows_;
    ui::TableState table_;
};
