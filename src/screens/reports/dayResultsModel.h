// What the day results know and do, without a window: which schedule day of
// a season to show (the last one fully played, the next game's, or the game
// day after), its games as rows with their scores and results, the sort by
// away, home, total goals or result, and the texts around the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "franchise/season.h"
#include "ui/historyArguments.h"
#include "ui/legendText.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct DayResultRow {
    std::string homeName;
    std::string awayName;
    std::string result;  // "TIE", "TIE (OT)", the winner's name (+ " (OT)"); empty when unplayed
    int32_t homeGoals = 0;
    int32_t awayGoals = 0;
    bool played = false;
    bool userClub = false;  // the season's player club plays in it

    bool operator==(const DayResultRow&) const = default;
};

struct DayResultsOutcome {
    bool quit = false;
    bool leave = false;  // back: pop
};

class DayResultsModel {
public:
    using Row = DayResultRow;

    static constexpr int kColumnCount = 4;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kFooter = "SORT: D-PAD L/R + X REVERSE    B BACK";
    // The footer in the keys of the device in hand.
    static std::string Footer(ui::PadBrand brand);

    // Nothing is resolved yet; the sort is by away club, A to Z.
    DayResultsModel(Season season, SeasonDay day);

    // The day to show, or -1 for none.
    int32_t ResolveDay() const;
    // Resolves the day and builds its rows, sorted.
    void Resolve();
    void BuildRows();
    void SortRows();

    // "YESTERDAY'S RESULTS", "TODAY'S GAMES", "TOMORROW'S GAMES"; empty for
    // another day.
    std::string DayTitle() const;
    std::string EmptyMessage() const;
    // The league with blanks for "_", its season's years and the date.
    std::string Subtitle() const;
    // AWAY, HOME, SCORE ("2 - 3", away goals first; "-" unplayed), RESULT.
    static std::array<std::string, kColumnCount> Cells(const Row& row);

    DayResultsOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    const Season& season() const { return season_; }
    SeasonDay seasonDay() const { return day_; }
    int32_t day() const { return resolved_; }
    const std::vector<Row>& rows() const { return rows_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    Season season_;
    SeasonDay day_;
    int32_t resolved_ = -1;
    std::vector<Row> rows_;
    int sortColumn_ = 0;
    bool sortFlag_ = true;  // set: ascending
    int cursor_ = 0;
    int scroll_ = 0;
};
