// The all-time records' rows, filter, tabs, sorts and keys.
#include "screens/reports/recordsModel.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "franchise/season/mailTexts.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"
#include "ui/recordsColumns.h"

namespace {

// Turns one run's career lines into display rows and keeps them filtered, sorted and scrolled.
// BuildRows fills the full lists from the archive, ApplyFilter copies the matching rows into the
// shown lists, and the sorts order those in place and send cursor and scroll back to the top.
// Handle takes tab, filter and context keys before sort and cursor keys, so the later steps work
// on lists the earlier ones have rebuilt. The skater tabs share one list, sort and cursor; the
// goalies have their own.
template <class T>
int Order(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Adds in 64 bits before clamping: 2,000,000,000 twice gives 2,147,483,647 instead of overflowing.
int32_t SaturatedSum(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// part per hundred of whole, 0 when whole is below 1.
float PerHundred(int64_t part, int64_t whole) {
    if (whole < 1) return 0.0f;
    // Working in double keeps part * 100 from overflowing and keeps the fraction: 30 of 240 gives
    // 12.5.
    return static_cast<float>(static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// Works out the totals and rates once, so sorting and drawing read stored values. The row carries
// both the club's name, which the filter and sort compare, and its id, which CursorClubId returns.
RecordsSkaterRow SkaterRowOf(const CareerSkaterLine& line) {
    RecordsSkaterRow row;
    row.name = AbbrevFirstName(line.name);
    row.club = ClubNameFor(line.club);
    row.clubId = line.club;
    row.seasons = line.seasons;
    row.gamesPlayed = line.gamesPlayed;
    row.goals = line.goals;
    row.assists = line.assists;
    row.points = SaturatedSum(line.goals, line.assists);
    row.plusMinus = line.plusMinus;
    row.penaltyMinutes = line.penaltyMinutes;
    row.shootingPct = PerHundred(line.goals, line.shots);
    // One operand is widened first, so won plus lost cannot overflow; 55 won and 45 lost give
    // 55.0.
    row.faceoffPct = PerHundred(line.faceoffsWon, static_cast<int64_t>(line.faceoffsWon) + line.faceoffsLost);
    // Skips the division without a game and leaves 0. 36,000 seconds over 30 games give 36,000 /
    // 1,800 = 20.0 minutes.
    if (line.gamesPlayed >= 1)
        row.iceTimePerGame = static_cast<float>(static_cast<double>(line.timeOnIce) /
                                                (static_cast<double>(line.gamesPlayed) * 60.0));
    row.powerPlayGoals = line.powerPlayGoals;
    row.shortHandedGoals = line.shortHandedGoals;
    row.shortHandedPoints = line.shortHandedPoints;
    row.gameWinningGoals = line.gameWinningGoals;
    return row;
}

RecordsGoalieRow GoalieRowOf(const CareerGoalieLine& line) {
    RecordsGoalieRow row;
    row.name = AbbrevFirstName(line.name);
    row.club = ClubNameFor(line.club);
    row.clubId = line.club;
    row.gamesPlayed = line.gamesPlayed;
    row.wins = line.wins;
    row.losses = line.losses;
    row.ties = line.ties;
    row.shutouts = line.shutouts;
    // 24 games do not qualify, 25 do. SortGoalieRows ranks by this flag and GoalieCells hides the
    // percentages by it.
    row.qualified = line.gamesPlayed > 24;
    if (line.shotsAgainst > 0) row.savePct = PerHundred(line.saves, line.shotsAgainst);
    const double minutes = static_cast<double>(line.secondsPlayed) / 60.0;
    // Guards the division. 60 goals in 90,000 seconds are 1,500 minutes, so 60 * 60 / 1,500 = 2.4.
    if (minutes > 0.0)
        row.goalsAgainstAverage = static_cast<float>(static_cast<double>(line.goalsAgainst) * 60.0 / minutes);
    return row;
}

// The sign of p's key minus q's on a skater tab's column; the name when the
// keys are equal or the column has none.
int SkaterDifference(const RecordsSkaterRow& p, const RecordsSkaterRow& q, int tab, int column) {
    int b = 0;
    // The club is column 1 on each skater tab, so it is handled before the per-tab switches. The
    // goalie tab has no branch: when ApplyFilter sorts the skaters from there, columns other than
    // 1 fall back to the name, and ApplyTab sorts again once a skater tab is entered.
    if (column == 1) {
        b = Order(p.club, q.club);
    } else if (tab == 0) {
        switch (column) {
            case 2: b = Order(p.seasons, q.seasons); break;
            case 3: b = Order(p.gamesPlayed, q.gamesPlayed); break;
            case 4: b = Order(p.goals, q.goals); break;
            case 5: b = Order(p.assists, q.assists); break;
            case 6: b = Order(p.points, q.points); break;
            case 7: b = Order(p.plusMinus, q.plusMinus); break;
            case 8: b = Order(p.penaltyMinutes, q.penaltyMinutes); break;
            default: break;
        }
    } else if (tab == 1) {
        switch (column) {
            case 2: b = Order(p.gamesPlayed, q.gamesPlayed); break;
            case 3: b = Order(p.goals, q.goals); break;
            case 4: b = Order(p.assists, q.assists); break;
            case 5: b = Order(p.shootingPct, q.shootingPct); break;
            case 6: b = Order(p.faceoffPct, q.faceoffPct); break;
            case 7: b = Order(p.iceTimePerGame, q.iceTimePerGame); break;
            default: break;
        }
    } else if (tab == 2) {
        switch (column) {
            case 2: b = Order(p.gamesPlayed, q.gamesPlayed); break;
            case 3: b = Order(p.powerPlayGoals, q.powerPlayGoals); break;
            case 4: b = Order(p.shortHandedGoals, q.shortHandedGoals); break;
            case 5: b = Order(p.shortHandedPoints, q.shortHandedPoints); break;
            case 6: b = Order(p.gameWinningGoals, q.gameWinningGoals); break;
            default: break;
        }
    }
    // The tie-break is part of the sign, so it follows the sort direction: high to low, equal keys
    // list their names from Z to A.
    return b != 0 ? b : Order(p.name, q.name);
}

// The case numbers are positions in the goalie column list of TabColumns, so a column moved there
// must move here too. Column 0, the player, takes the default and compares names.
int GoalieDifference(const RecordsGoalieRow& p, const RecordsGoalieRow& q, int column) {
    int b = 0;
    switch (column) {
        case 1: b = Order(p.club, q.club); break;
        case 2: b = Order(p.gamesPlayed, q.gamesPlayed); break;
        case 3: b = Order(p.wins, q.wins); break;
        case 4: b = Order(p.losses, q.losses); break;
        case 5: b = Order(p.ties, q.ties); break;
        case 6: b = Order(p.shutouts, q.shutouts); break;
        case 7: b = Order(p.savePct, q.savePct); break;
        case 8: b = Order(p.goalsAgainstAverage, q.goalsAgainstAverage); break;
        default: break;
    }
    return b != 0 ? b : Order(p.name, q.name);
}

std::string Decimal(float value) {
    // Large enough for the longest finite float: a sign, 39 digits, the point, one decimal and the
    // terminator take 43 bytes.
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(value));
    return buffer;
}

}  // namespace

// The order here is a contract: sort columns are indexes into these lists, the difference
// functions switch on them, and the cell functions return their texts from index 2 on.
std::vector<ui::TableColumn> RecordsModel::TabColumns(int tab) {
    switch (tab) {
        case 0: return ui::RecordsSkaterColumns();
        case 1:
            return {{"PLAYER", 0.03f}, {"TM", 0.226f},  {"GP", 0.483f},  {"G", 0.554f},
                    {"A", 0.625f},     {"S%", 0.695f},  {"FO%", 0.787f}, {"TOI/G", 0.878f}};
        case 2:
            return {{"PLAYER", 0.03f}, {"TM", 0.246f},  {"GP", 0.514f}, {"PPG", 0.615f},
                    {"SHG", 0.717f},   {"SHP", 0.808f}, {"GW", 0.899f}};
        default:
            return {{"PLAYER", 0.03f}, {"TM", 0.221f}, {"GP", 0.474f},  {"W", 0.539f},  {"L", 0.605f},
                    {"T", 0.671f},     {"SO", 0.736f}, {"SV%", 0.802f}, {"GAA", 0.888f}};
    }
}

// The member defaults already match tab 0 and its default sort column, 6, so ApplyTab need not run
// before the first BuildRows.
RecordsModel::RecordsModel(bool pushed, int32_t runId, CareerArchiveReader archive)
    : pushed_(pushed), runId_(runId), archive_(std::move(archive)), columns_(TabColumns(0)) {}

// Only makes the text. BuildRows tests the run id itself and shows empty lists without logging
// this.
std::string RecordsModel::RunIdProblem() const {
    if (runId_ > 0) return std::string();
    return "RecordsState: franchise runId is " + std::to_string(runId_) +
           " - the archive is keyed on it, so no records can be read.";
}

void RecordsModel::BuildRows() {
    // Cleared before the read, so a failed read cannot leave the previous context's rows on show.
    allRows_.clear();
    allGoalies_.clear();
    rows_.clear();
    goalies_.clear();
    CareerTable table;
    // With no valid run id or no reader, the table stays empty and the steps below still run,
    // leaving a filter of "ALL TEAMS" alone if none was built before.
    if (runId_ > 0 && archive_.table) {
        // An index outside 0 to 2 is read as Cup instead of being cast unchecked.
        const CareerContext context =
            context_ >= 0 && context_ <= 2 ? static_cast<CareerContext>(context_) : CareerContext::Cup;
        std::optional<CareerTable> read = archive_.table(context, runId_);
        if (!read) {
            if (!archiveClosedTold_)
                logger_.Err("RecordsState: the history archive did not open - run " + std::to_string(runId_) +
                            " shows no records.");
            archiveClosedTold_ = true;
            // Returns before BuildTeamFilter, so a filter not yet built can still be built by a
            // later successful load.
            return;
        }
        table = std::move(*read);
    }
    std::vector<std::string> clubs;
    allRows_.reserve(table.skaters.size());
    for (const CareerSkaterLine& line : table.skaters) {
        allRows_.push_back(SkaterRowOf(line));
        clubs.push_back(allRows_.back().club);
    }
    allGoalies_.reserve(table.goalies.size());
    for (const CareerGoalieLine& line : table.goalies) {
        allGoalies_.push_back(GoalieRowOf(line));
        clubs.push_back(allGoalies_.back().club);
    }
    // The filter list has to exist before ApplyFilter looks up the chosen club in it.
    BuildTeamFilter(std::move(clubs));
    ApplyFilter();
}

void RecordsModel::BuildTeamFilter(std::vector<std::string> clubs) {
    // Keeps the first list, so filterIndex_ goes on meaning the same club when the context
    // changes.
    if (!filter_.empty()) return;
    std::sort(clubs.begin(), clubs.end());
    // unique drops only neighbouring duplicates, hence the sort first: B, A, B becomes A, B, and
    // the filter "ALL TEAMS", A, B.
    clubs.erase(std::unique(clubs.begin(), clubs.end()), clubs.end());
    filter_.reserve(clubs.size() + 1);
    filter_.push_back(kAllTeams);
    for (std::string& club : clubs) filter_.push_back(std::move(club));
}

bool RecordsModel::PassesTeamFilter(const std::string& club) const {
    if (filterIndex_ <= 0 || static_cast<size_t>(filterIndex_) >= filter_.size()) return true;
    return club == filter_[static_cast<size_t>(filterIndex_)];
}

// Copies from the full lists, so changing the club needs no new archive read. Both lists are
// filtered whichever tab is active.
void RecordsModel::ApplyFilter() {
    rows_.clear();
    goalies_.clear();
    for (const Row& row : allRows_)
        if (PassesTeamFilter(row.club)) rows_.push_back(row);
    for (const GRow& row : allGoalies_)
        if (PassesTeamFilter(row.club)) goalies_.push_back(row);
    SortRows();
    SortGoalieRows();
}

void RecordsModel::ApplyTab() {
    // The goalie tab leaves the skater columns and sort alone; activeColumns supplies its own
    // columns, and the goalies keep the sort last chosen.
    if (tab_ < 0 || tab_ >= kGoalieTab) return;
    columns_ = TabColumns(tab_);
    sortColumn_ = kDefaultColumns[static_cast<size_t>(tab_)];
    flag_ = false;
    SortRows();
}

void RecordsModel::SortRows() {
    const int tab = tab_, column = sortColumn_;
    const bool ascending = flag_;
    std::stable_sort(rows_.begin(), rows_.end(), [tab, column, ascending](const Row& p, const Row& q) {
        const int b = SkaterDifference(p, q, tab, column);
        // Strict comparisons in both directions, so equal rows give false either way, as
        // stable_sort requires.
        return ascending ? b < 0 : b > 0;
    });
    // The rows have moved, so the old cursor position would point at another player.
    cursor_ = 0;
    scroll_ = 0;
}

void RecordsModel::SortGoalieRows() {
    const int column = goalieSortColumn_;
    const bool ascending = goalieFlag_;
    // Columns 7 and 8 are SV% and GAA, the two figures that mean little over a few games.
    const bool rated = column == 7 || column == 8;
    std::stable_sort(goalies_.begin(), goalies_.end(), [column, ascending, rated](const GRow& p, const GRow& q) {
        // A goalie of too few games never outranks a qualified one on a
        // percentage, whichever way the column runs.
        if (rated && p.qualified != q.qualified) return p.qualified;
        const int b = GoalieDifference(p, q, column);
        return ascending ? b < 0 : b > 0;
    });
    goalieCursor_ = 0;
    goalieScroll_ = 0;
}

RecordsOutcome RecordsModel::Handle(const FrameButtons& keys) {
    RecordsOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    if (keys.lb || keys.rb) {
        // Adding kTabCount before the remainder keeps the step back from going negative: from tab
        // 0, (0 + 4 - 1) % 4 = 3. With both keys down, rb wins.
        tab_ = keys.rb ? (tab_ + 1) % kTabCount : (tab_ + kTabCount - 1) % kTabCount;
        ApplyTab();
    }
    // The filter is empty until a load succeeds, and the test also keeps the remainder from
    // dividing by zero.
    if (keys.menu && !filter_.empty()) {
        filterIndex_ = (filterIndex_ + 1) % static_cast<int>(filter_.size());
        ApplyFilter();
    }
    if (keys.y) {
        context_ = (context_ + 1) % static_cast<int>(kContexts.size());
        // Each context is a separate archive read; the chosen club stays in force because the
        // filter list is kept.
        BuildRows();
    }
    // Tested after the tab step, so the other keys of this frame already act on the new tab.
    if (goalieTab()) {
        // 9 is the number of goalie columns; it must change with that list in TabColumns.
        const ui::SortStep step = ui::StepSort(goalieSortColumn_, goalieFlag_, 9, keys.left, keys.right, keys.x);
        goalieSortColumn_ = step.column;
        goalieFlag_ = step.flag;
        // Sorts only when a key changed the sort, because sorting puts the cursor back on top and
        // would undo each move if done every frame.
        if (step.acted) SortGoalieRows();
        goalieCursor_ = ui::WrapCursor(goalieCursor_, static_cast<int>(goalies_.size()), keys.up, keys.down);
    } else {
        const ui::SortStep step = ui::StepSort(sortColumn_, flag_, static_cast<int>(columns_.size()), keys.left,
                                               keys.right, keys.x);
        sortColumn_ = step.column;
        flag_ = step.flag;
        if (step.acted) SortRows();
        cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    }
    out.leave = keys.back;
    return out;
}

void RecordsModel::FollowCursor(int visible) {
    if (goalieTab()) {
        goalieScroll_ = ui::ScrollToCursor(goalieCursor_, goalieScroll_, visible);
    } else {
        scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible);
    }
}

const std::vector<ui::TableColumn>& RecordsModel::activeColumns() const {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<ui::TableColumn> goalieColumns = TabColumns(kGoalieTab);
    return goalieTab() ? goalieColumns : columns_;
}

int RecordsModel::activeCount() const {
    return static_cast<int>(goalieTab() ? goalies_.size() : rows_.size());
}

std::string RecordsModel::CursorClubId() const {
    const int cursor = activeCursor();
    // The lists may be empty, or shorter than the cursor after a failed read, so the index is
    // checked before use.
    if (cursor < 0 || cursor >= activeCount()) return std::string();
    return goalieTab() ? goalies_[static_cast<size_t>(cursor)].clubId : rows_[static_cast<size_t>(cursor)].clubId;
}

std::string RecordsModel::Subtitle() const {
    // filterIndex_ needs no range check here: only Handle moves it, modulo the filter's size, and
    // a built filter never shrinks.
    const std::string filter = filter_.empty() ? std::string(kAllTeams) : filter_[static_cast<size_t>(filterIndex_)];
    return std::string(kContexts[static_cast<size_t>(context_)]) + "   -   " + filter;
}

std::string RecordsModel::EmptyMessage() const {
    // Tested before the filter, so the international context gives this text even with a club
    // chosen.
    if (context_ == 2) return "NO INTERNATIONAL CUP GAMES YET";
    if (filterIndex_ <= 0) return "NO RECORDS YET - PLAY A SEASON";
    return "NO RECORDS FOR THIS CLUB - START CYCLES THE FILTER";
}

// With only "ALL TEAMS" to choose, the filter hint becomes an empty string, so the list keeps
// seven entries and the later hints their places.
std::vector<std::string> RecordsModel::Hints() const {
    return {ui::kHintMove,
            ui::kHintSort,
            ui::kHintReverse,
            ui::kHintTabs,
            filter_.size() < 2 ? std::string() : std::string(ui::kHintFilter),
            ui::HintFor("Y", "CONTEXT"),
            ui::kHintBack};
}

std::vector<std::string> RecordsModel::SkaterCells(const Row& row, int tab) {
    using std::to_string;
    // Only the plus has to be added: to_string writes the minus itself, and zero stays "0".
    std::string plusMinus(row.plusMinus > 0 ? "+" : "");
    plusMinus.append(to_string(row.plusMinus));
    switch (tab) {
        case 0:
            return {to_string(row.seasons),
                    to_string(row.gamesPlayed),
                    to_string(row.goals),
                    to_string(row.assists),
                    to_string(row.points),
                    plusMinus,
                    to_string(row.penaltyMinutes)};
        case 1:
            return {to_string(row.gamesPlayed), to_string(row.goals),       to_string(row.assists),
                    Decimal(row.shootingPct),   Decimal(row.faceoffPct),     Decimal(row.iceTimePerGame)};
        default:
            return {to_string(row.gamesPlayed), to_string(row.powerPlayGoals), to_string(row.shortHandedGoals),
                    to_string(row.shortHandedPoints), to_string(row.gameWinningGoals)};
    }
}

std::vector<std::string> RecordsModel::GoalieCells(const GRow& row) {
    using std::to_string;
    // An unqualified goalie's row still holds his computed figures; only the text is replaced.
    return {to_string(row.gamesPlayed),
            to_string(row.wins),
            to_string(row.losses),
            to_string(row.ties),
            to_string(row.shutouts),
            row.qualified ? Decimal(row.savePct) : std::string("--"),
            row.qualified ? Decimal(row.goalsAgainstAverage) : std::string("--")};
}
