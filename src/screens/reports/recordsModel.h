// What the all-time records screen knows and does, without a window: the
// career totals of one archive run as skater and goalie rows for one game
// context (regular season, postseason, international cup), the club filter
// built from the first load, four tabs with their columns and default sorts,
// a sort, cursor and scroll for the three skater tabs together and one for
// the goalies, and what one frame's keys make of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/frameButtons.h"
#include "engine/logger.h"
#include "screens/reports/archiveReadersModel.h"
#include "ui/reportTable.h"
#include "ui/tableState.h"

struct RecordsSkaterRow {
    std::string name;    // the first name shortened ("A. Berg")
    std::string club;    // the latest club's name
    std::string clubId;  // the latest club
    int32_t seasons = 0;
    int32_t gamesPlayed = 0;
    int32_t goals = 0;
    int32_t assists = 0;
    int32_t points = 0;  // goals + assists, held at the int range
    int32_t plusMinus = 0;
    int32_t penaltyMinutes = 0;
    float shootingPct = 0.0f;  // goals per 100 shots; 0 without a shot
    float faceoffPct = 0.0f;   // faceoffs won per 100 taken; 0 without one
    float iceTimePerGame = 0.0f;  // minutes; 0 without a game
    int32_t powerPlayGoals = 0;
    int32_t shortHandedGoals = 0;
    int32_t shortHandedPoints = 0;
    int32_t gameWinningGoals = 0;
    uint8_t flag = 1;

    bool operator==(const RecordsSkaterRow&) const = default;
};

struct RecordsGoalieRow {
    std::string name;
    std::string club;
    std::string clubId;
    int32_t gamesPlayed = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t ties = 0;
    int32_t shutouts = 0;
    bool qualified = false;  // more than 24 games: his percentages rank
    float savePct = 0.0f;    // saves per 100 shots against; 0 without a shot
    float goalsAgainstAverage = 0.0f;  // per 60 minutes; 0 without a minute

    bool operator==(const RecordsGoalieRow&) const = default;
};

struct RecordsOutcome {
    bool quit = false;
    bool leave = false;  // back: pop, or a new main menu when not pushed
};

class RecordsModel {
public:
    using Row = RecordsSkaterRow;
    using GRow = RecordsGoalieRow;

    static constexpr int kTabCount = 4;
    static constexpr int kGoalieTab = 3;
    static constexpr std::array<const char*, 3> kContexts = {"REGULAR SEASON", "POSTSEASON", "INTERNATIONAL"};
    static constexpr std::array<const char*, kTabCount> kTabs = {"SKATERS", "SHOOTING", "SPECIAL TEAMS", "GOALIES"};
    static constexpr std::array<int, kTabCount> kDefaultColumns = {6, 5, 3, 3};
    static constexpr const char* kAllTeams = "ALL TEAMS";

    // The columns of a tab (0 to 3; another tab reads as the goalies').
    static std::vector<ui::TableColumn> TabColumns(int tab);

    // Nothing is read yet; the skaters sort on "PTS" and the goalies on "W",
    // high to low.
    RecordsModel(bool pushed, int32_t runId, CareerArchiveReader archive = CareerArchiveOnDisk());

    // The line to log when the run id is 0 or less; empty otherwise.
    std::string RunIdProblem() const;

    // Reads the context's careers, builds the filter from the first load and
    // applies it. A closed archive leaves every list empty and the filter as
    // it was, and is logged once.
    void BuildRows();
    // Only while the filter is empty: "ALL TEAMS", then the club names
    // sorted by their bytes, each once.
    void BuildTeamFilter(std::vector<std::string> clubs);
    // The visible rows of both lists through the filter, each sorted.
    void ApplyFilter();
    // True for every club at filter 0 (or an index outside the list).
    bool PassesTeamFilter(const std::string& club) const;
    // A skater tab's columns and default sort, high to low, cursor on top.
    void ApplyTab();
    void SortRows();
    void SortGoalieRows();

    RecordsOutcome Handle(const FrameButtons& keys);
    // Keeps the active list's cursor in a window of visible rows.
    void FollowCursor(int visible);

    // "REGULAR SEASON   -   ALL TEAMS".
    std::string Subtitle() const;
    std::string EmptyMessage() const;
    std::vector<std::string> Hints() const;
    // The cells after the name and the club: "%d", "+3" for a positive
    // plus-minus, "%.1f" for the percentages and averages; "--" for the
    // percentages of a goalie of 24 games or fewer.
    static std::vector<std::string> SkaterCells(const Row& row, int tab);
    static std::vector<std::string> GoalieCells(const GRow& row);

    bool goalieTab() const { return tab_ == kGoalieTab; }
    const std::vector<ui::TableColumn>& activeColumns() const;
    int activeSortColumn() const { return goalieTab() ? goalieSortColumn_ : sortColumn_; }
    bool activeFlag() const { return goalieTab() ? goalieFlag_ : flag_; }
    int activeCursor() const { return goalieTab() ? goalieCursor_ : cursor_; }
    int activeScroll() const { return goalieTab() ? goalieScroll_ : scroll_; }
    int activeCount() const;
    // The club of the active list's row under the cursor; empty without one.
    std::string CursorClubId() const;

    bool pushed() const { return pushed_; }
    int32_t runId() const { return runId_; }
    int context() const { return context_; }
    int tab() const { return tab_; }
    int filterIndex() const { return filterIndex_; }
    const std::vector<std::string>& filter() const { return filter_; }
    const std::vector<Row>& allRows() const { return allRows_; }
    const std::vector<GRow>& allGoalieRows() const { return allGoalies_; }
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<GRow>& goalieRows() const { return goalies_; }
    const std::vector<ui::TableColumn>& columns() const { return columns_; }
    int sortColumn() const { return sortColumn_; }
    bool sortFlag() const { return flag_; }
    int cursor() const { return cursor_; }
    int goalieSortColumn() const { return goalieSortColumn_; }
    bool goalieFlag() const { return goalieFlag_; }
    int goalieCursor() const { return goalieCursor_; }

private:
    bool pushed_;
    int32_t runId_;
    CareerArchiveReader archive_;
    norvik::Logger logger_;
    bool archiveClosedTold_ = false;
    int context_ = 0;
    int tab_ = 0;
    std::vector<std::string> filter_;
    int filterIndex_ = 0;
    std::vector<Row> allRows_;
    std::vector<GRow> allGoalies_;
    std::vector<Row> rows_;
    std::vector<GRow> goalies_;
    std::vector<ui::TableColumn> columns_;
    int sortColumn_ = 6;
    bool flag_ = false;  // set: low to high
    int cursor_ = 0;
    int scroll_ = 0;
    int goalieSortColumn_ = 3;
    bool goalieFlag_ = false;
    int goalieCursor_ = 0;
    int goalieScroll_ = 0;
};
