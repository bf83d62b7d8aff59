// What the standings screen knows and does, without a window: one season's
// table as rows (every club of the alignment, or of the standings when there
// is no alignment), the same clubs grouped by division, the sort by any
// column, the cursor over the view on show, the subtitle, and what one
// frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "league/teamInfo.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

// One club of the table.
struct StandingsTableRow {
    std::string club;
    std::string name;  // the club list's name, or the id when the list lacks the club
    std::string abbr;  // the club list's abbreviation, or the id's first three characters; not drawn
    int32_t division = -1;  // in the season's alignment; -1 outside it
    int32_t gamesPlayed = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t points = 0;  // 3 a win, 1 a tie
    int32_t goalsFor = 0;
    int32_t goalsAgainst = 0;
    int32_t difference = 0;
    int32_t position = 0;  // place in the whole league by StandingsBetter; 0 without a standings entry
    bool user = false;     // the season's player club

    bool operator==(const StandingsTableRow&) const = default;
};

// One line of the division view: a division's header, or one of its clubs.
struct StandingsDivisionLine {
    bool header = false;
    int32_t division = 0;
    int32_t rank = 0;  // within the division, from 1; 0 on a header
    StandingsTableRow row;  // empty on a header
};

// True when a goes before b with the sort column and direction flag: the
// column's key (the name for column 1, points for 0 and 7), then wins, goal
// difference, goals for and the name. With the flag set numbers run high to
// low and names A to Z; clearing it reverses the whole order.
bool StandingsRowBefore(const StandingsTableRow& a, const StandingsTableRow& b, int column, bool flag);

struct StandingsOutcome {
    bool quit = false;   // clear the running flag
    bool leave = false;  // back: pop, or a new main menu when not pushed
};

class StandingsModel {
public:
    using Row = StandingsTableRow;
    using DivisionLine = StandingsDivisionLine;

    static constexpr int kColumnCount = 11;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kFooter = "SORT: D-PAD L/R + X REVERSE    Y DIVISIONS    B BACK";
    // The footer in the keys of the device in hand.
    static std::string Footer(ui::PadBrand brand);

    StandingsModel(Season season, bool pushed);

    // The rows from the season and the club list, sorted.
    void BuildRows(const std::vector<TeamInfo>& clubs);
    // The division view from the standings and the rows; built once, the
    // sort never changes it.
    void BuildDivisionLines();
    // Sorts the rows and puts cursor and scroll on the first row.
    void SortRows();
    // The row of a club, or null.
    const Row* FindRow(const std::string& club) const;

    StandingsOutcome Handle(const FrameButtons& keys);
    // Keeps the cursor inside a window of visible lines.
    void FollowCursor(int visible);

    // The league, the season's years and "THROUGH <date>" of the next
    // fixture, or "SEASON COMPLETE".
    std::string Subtitle() const;
    // The eleven cells of a row, with number in the "#" column ("-" when 0
    // or less).
    static std::array<std::string, kColumnCount> Cells(const Row& row, int32_t number);

    // Lines of the view on show (rows, or division lines).
    int LineCount() const;
    // The club of the line under the cursor; empty on a division header or
    // without lines.
    std::string CursorClubId() const;

    const Season& season() const { return season_; }
    bool pushed() const { return pushed_; }
    bool divisionView() const { return divisionView_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<DivisionLine>& divisionLines() const { return lines_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    int32_t DivisionOf(const std::string& club) const;

    Season season_;
    bool pushed_;
    bool divisionView_ = false;
    std::vector<Row> rows_;
    std::vector<DivisionLine> lines_;
    int sortColumn_ = 7;
    bool sortFlag_ = true;
    int cursor_ = 0;
    int scroll_ = 0;
};
