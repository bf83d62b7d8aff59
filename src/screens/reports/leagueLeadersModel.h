// What the main menu's league leaders preview knows and does, without a
// window: the leagues it can show (those with clubs in the club list), the
// made-up skater and goalie tables of the league on show, their sorts and
// cursors, the texts the screen draws, and what one frame's keys make of them.
#pragma once

#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "league/teamInfo.h"
#include "match/overlays/leagueLeaders.h"
#include "screens/player/cardRecordsModel.h"
#include "screens/player/playerCardModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct LeagueLeadersOutcome {
    bool quit = false;
    bool openCard = false;  // the card of the row under the cursor
    bool leave = false;     // back: pop when pushed, else a new main menu
};

class LeagueLeadersModel {
public:
    static const std::vector<ui::TableColumn> kSkaterColumns;
    static const std::vector<ui::TableColumn> kGoalieColumns;
    static const std::vector<std::string> kHints;

    // clubs: the club list the offered leagues are read from. Builds the
    // first offered league's tables.
    LeagueLeadersModel(bool pushed, int cardValue, const std::vector<TeamInfo>& clubs);

    // The league codes in the table's order that have a club in the list;
    // the top league alone when none has.
    static std::vector<std::string> OfferedLeagues(const std::vector<TeamInfo>& clubs);

    // Both tables for the league on show; both cursors go to the first row,
    // both sorts stay.
    void BuildRows();
    // Sort one table by its column and direction (ties by display name in the
    // same direction) and put its cursor on the first row.
    void SortRows();
    void SortGoalieRows();
    // The club of the row under the cursor of the table on show; empty when
    // the cursor is outside it.
    std::string CursorClubId() const;

    LeagueLeadersOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    // "< TOP LEAGUE >   [SKATERS]".
    std::string LeagueLine() const;
    // Row i of the table on show, one text per column.
    std::vector<std::string> Cells(int row) const;
    int RowCount() const;
    // 'W' for a women's league, else 'M'.
    char CardGender() const;
    // The card of the row under the cursor: who he is and his ratings from
    // the records of his club (the row's copy where they do not hold him),
    // his club and league, and the made-up season. False when the cursor is
    // outside the table.
    bool CardSubjectForCursor(CardSubject& subject, const CardRecords& records = GameCardRecords(nullptr)) const;

    const std::string& League() const { return leagues_[static_cast<size_t>(leagueIndex_)]; }
    const std::vector<std::string>& leagues() const { return leagues_; }
    int leagueIndex() const { return leagueIndex_; }
    bool goalieTab() const { return goalieTab_; }
    bool pushed() const { return pushed_; }
    int cardValue() const { return cardValue_; }
    const std::vector<rink::LeagueLeader>& skaters() const { return skaters_; }
    const std::vector<rink::GoalieLeader>& goalies() const { return goalies_; }
    const ui::TableState& skaterTable() const { return skaterTable_; }
    const ui::TableState& goalieTable() const { return goalieTable_; }
    const ui::TableState& ShownTable() const { return goalieTab_ ? goalieTable_ : skaterTable_; }

private:
    bool pushed_;
    int cardValue_;
    std::vector<std::string> leagues_;
    int leagueIndex_ = 0;
    bool goalieTab_ = false;
    std::vector<rink::LeagueLeader> skaters_;
    std::vector<rink::GoalieLeader> goalies_;
    ui::TableState skaterTable_;
    ui::TableState goalieTable_;
};
