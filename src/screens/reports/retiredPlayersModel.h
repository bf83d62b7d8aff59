// What the retired players screen knows and does, without a window: every
// retiree of the franchise with his age, overall and year of retirement and
// his regular-season career totals in every league from the history
// archive, latest retirements first until the user sorts, and what one
// frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/logger.h"
#include "franchise/franchise.h"
#include "screens/reports/archiveReadersModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct RetiredRow {
    std::string name;
    std::string clubName;
    int32_t age = 0;
    int32_t overall = 0;
    int32_t year = 0;  // the franchise's season index at retirement + 1
    int32_t gamesPlayed = 0;
    int32_t goals = 0;    // 0 for a goalie
    int32_t assists = 0;  // 0 for a goalie
    int32_t plusMinus = 0;
    bool goalie = false;

    bool operator==(const RetiredRow&) const = default;
};

struct RetiredPlayersOutcome {
    bool quit = false;
    bool leave = false;  // back: pop, or a new main menu when not pushed
};

class RetiredPlayersModel {
public:
    using Row = RetiredRow;

    static constexpr int kColumnCount = 11;
    static const std::array<ui::TableColumn, kColumnCount> kColumns;
    static constexpr const char* kNoRetirees = "NO RETIREES YET - ADVANCE A SEASON TO AGE THE WORLD";

    // The franchise must outlive the model. Nothing is read yet; the sort is
    // on OVR, high to low, once the user changes it.
    RetiredPlayersModel(const Franchise& franchise, bool pushed,
                        CareerArchiveReader archive = CareerArchiveOnDisk());

    // The line to log when the franchise has no archive run; empty otherwise.
    std::string RunIdProblem() const;

    // The franchise's retirees, then the user's club's, with their careers,
    // latest year first (one year's rows in that order).
    void BuildRows();
    // By the column (flag set: low to high), ties by name in the same
    // direction; equal rows keep their order. Cursor and scroll to the top.
    void SortRows();

    RetiredPlayersOutcome Handle(const FrameButtons& keys);
    void FollowCursor(int visible);

    // "1 RETIREE", "4 RETIREES".
    std::string Subtitle() const;
    std::vector<std::string> Hints() const;
    // The numbers and the S/G letter of a row, in column order (PLAYER and
    // TEAM are the row's texts).
    static std::array<std::string, kColumnCount> Cells(const Row& row);

    bool pushed() const { return pushed_; }
    const std::vector<Row>& rows() const { return rows_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return sortFlag_; }
    int cursor() const { return cursor_; }
    int scroll() const { return scroll_; }

private:
    const Franchise& franchise_;
    bool pushed_;
    CareerArchiveReader archive_;
    norvik::Logger logger_;
    std::vector<Row> rows_;
    int sortColumn_ = 4;
    bool sortFlag_ = false;
    int cursor_ = 0;
    int scroll_ = 0;
};
