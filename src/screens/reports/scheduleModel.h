// What the schedule screen knows and does, without a window: every fixture
// of one season with its date, clubs, score and result, the user's games
// and the next one to be played, the sort by any column in either direction
// and the jump back to the next game. It only reads the season.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct ScheduleRow {
    int32_t day = 0;
    std::string date;
    std::string home;
    std::string away;
    std::string result;  // "TIE", "TIE (OT)", the winner's name (+ " (OT)"); empty when unplayed
    int32_t homeScore = 0;
    int32_t awayScore = 0;
    bool played = false;
    bool mine = false;  // the user's club plays in it
    bool next = false;  // the first unplayed fixture in schedule order

    bool operator==(const ScheduleRow&) const = default;
};

struct ScheduleOutcome {
    bool quit = false;
    bool leave = false;  // back
};

class ScheduleModel {
public:
    using Row = ScheduleRow;

    static constexpr int kColumnCount = 5;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kFooter = "SORT: D-PAD L/R + X REVERSE    Y: JUMP TO NEXT    B BACK";
    // The footer in the keys of the device in hand.
    static std::string Footer(ui::PadBrand brand);

    // The rows are built at once, by date, the cursor on the next game.
    explicit ScheduleModel(Season season);

    void BuildRows();
    void SortRows();

    // The league, the season's years and "GAME k OF n".
    std::string Subtitle() const;

    ScheduleOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    const Season& season() const { return season_; }
    const std::vector<Row>& rows() const { return rows_; }
    int nextRow() const { return nextRow_; }
    int sortColumn() const { return sortColumn_; }
    bool ascending() const { return ascending_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    Season season_;
    std::vector<Row> rows_;
    int nextRow_ = -1;
    int sortColumn_ = 0;
    bool ascending_ = true;
    int cursor_ = 0;
    int scroll_ = 0;
};
