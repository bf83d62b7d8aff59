// The retired players' rows, careers, sort and keys.
#include "screens/reports/retiredPlayersModel.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "franchise/countMath.h"
#include "league/teamRepository.h"
#include "ui/legendText.h"

namespace {

// Joins a franchise's retirees with their archived career lines and keeps the resulting table's
// sort, cursor and scroll. BuildRows reads the regular-season careers and the feeder careers,
// indexes both by player key and adds them into one row per retiree. Handle applies a frame's
// keys, the sort before the cursor, and has SortRows reorder the rows through KeyDifference. Order
// gives a three-way result so that a tie can be seen and passed on to the name. The drawing side
// calls FollowCursor before it reads the scroll.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Added in 64 bits because two large 32-bit counts can pass the 32-bit limit: 2,000,000,000 goals
// and as many assists give 4,000,000,000.
int64_t Points(const RetiredRow& row) { return static_cast<int64_t>(row.goals) + row.assists; }

// Negative, zero or positive as a sorts before, with or after b in ascending order. A column
// outside 0 to 10 makes all rows equal, which leaves the order to the name.
int KeyDifference(const RetiredRow& a, const RetiredRow& b, int column) {
    switch (column) {
        case 0: return Order(a.name, b.name);
        case 1: return Order(a.clubName, b.clubName);
        // As numbers a skater is 0 and a goalie 1, so skaters come first when ascending.
        case 2: return Order(static_cast<int>(a.goalie), static_cast<int>(b.goalie));
        case 3: return Order(a.age, b.age);
        case 4: return Order(a.overall, b.overall);
        case 5: return Order(a.year, b.year);
        case 6: return Order(a.gamesPlayed, b.gamesPlayed);
        case 7: return Order(a.goals, b.goals);
        case 8: return Order(a.assists, b.assists);
        case 9: return Order(Points(a), Points(b));
        case 10: return Order(a.plusMinus, b.plusMinus);
        default: return 0;
    }
}

template <class Line>
std::unordered_map<uint64_t, const Line*> FirstLineByKey(const std::vector<Line>& lines) {
    std::unordered_map<uint64_t, const Line*> first;
    // try_emplace keeps the first line of a key and ignores later duplicates instead of adding
    // them up. The map holds pointers into the vector, which must outlive it and must not be
    // resized meanwhile.
    for (const Line& line : lines) first.try_emplace(line.key, &line);
    return first;
}

}  // namespace

// The position in this array is the column number used elsewhere: KeyDifference's cases and the
// order of Cells must change along with it.
const std::array<ui::TableColumn, RetiredPlayersModel::kColumnCount> RetiredPlayersModel::kColumns = {{
    {"PLAYER", 0.01f},
    {"TEAM", 0.2976f},
    {"S/G", 0.5737f},
    {"AGE", 0.6207f},
    {"OVR", 0.6677f},
    {"YEAR", 0.7162f},
    {"GP", 0.7762f},
    {"G", 0.8132f},
    {"A", 0.8388f},
    {"PTS", 0.8644f},
    {"+/-", 0.9129f},
}};

RetiredPlayersModel::RetiredPlayersModel(const Franchise& franchise, bool pushed, CareerArchiveReader archive)
    : franchise_(franchise), pushed_(pushed), archive_(std::move(archive)) {}

std::string RetiredPlayersModel::RunIdProblem() const {
    if (franchise_.runId > 0) return std::string();
    return "RetiredPlayersState: franchise runId is " + std::to_string(franchise_.runId) +
           " - the archive is keyed on it, so every career total reads 0.";
}

void RetiredPlayersModel::BuildRows() {
    rows_.clear();
    CareerTable careers;
    // Three cases leave the careers empty and the totals from them at 0: no valid run id, no table
    // reader, or a read that returns nothing. The last is logged here; the run id has its own
    // message in RunIdProblem.
    if (franchise_.runId > 0 && archive_.table) {
        if (std::optional<CareerTable> read = archive_.table(CareerContext::Regular, franchise_.runId)) {
            careers = std::move(*read);
        } else {
            logger_.Err("RetiredPlayersState: the history archive did not open - run " +
                        std::to_string(franchise_.runId) + " shows every career total as 0.");
        }
    }
    // A retiree who played in the world's other leagues has his seasons
    // there as player seasons, not game lines: without them a career spent
    // abroad or on a farm reads 0 games.
    CareerTable feeder;
    // If this read yields nothing the feeder table stays empty, and the rows show the totals of
    // the main archive alone.
    if (franchise_.runId > 0 && archive_.feeder) {
        if (std::optional<CareerTable> read = archive_.feeder(franchise_.runId)) feeder = std::move(*read);
    }
    // These four maps point into careers and feeder, so neither table may be changed or moved
    // until the rows are done.
    const auto skaters = FirstLineByKey(careers.skaters);
    const auto goalies = FirstLineByKey(careers.goalies);
    const auto feederSkaters = FirstLineByKey(feeder.skaters);
    const auto feederGoalies = FirstLineByKey(feeder.goalies);
    // The order of the two lists shows in the result: within one year the franchise's own retirees
    // stay ahead of the roster's.
    for (const std::vector<RetiredPlayer>* list : {&franchise_.retiredPlayers, &franchise_.roster.retired}) {
        for (const RetiredPlayer& retiree : *list) {
            Row row;
            row.name = retiree.name;
            row.clubName = ClubNameFor(retiree.club);
            row.age = retiree.age;
            row.overall = retiree.overall;
            // The season index counts from 0, so season 3 is shown as year 4. The sum is made in
            // 64 bits and capped, so the largest index stays at the 32-bit maximum instead of
            // overflowing.
            row.year = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(retiree.season) + 1,
                                                              std::numeric_limits<int32_t>::max()));
            row.goalie = retiree.goalie;
            if (retiree.goalie) {
                // For a goalie the games alone are added; goals, assists and plus/minus keep their
                // 0.
                for (const auto* lines : {&goalies, &feederGoalies})
                    if (const auto at = lines->find(retiree.key); at != lines->end())
                        AddToCount(row.gamesPlayed, at->second->gamesPlayed);
            } else {
                for (const auto* lines : {&skaters, &feederSkaters}) {
                    // A retiree found in both maps gets the sum: 400 games in one and 250 in the
                    // other read 650. One found in neither keeps zeros and still gets a row.
                    if (const auto at = lines->find(retiree.key); at != lines->end()) {
                        AddToCount(row.gamesPlayed, at->second->gamesPlayed);
                        AddToCount(row.goals, at->second->goals);
                        AddToCount(row.assists, at->second->assists);
                        AddToCount(row.plusMinus, at->second->plusMinus);
                    }
                }
            }
            rows_.push_back(std::move(row));
        }
    }
    // This order ignores sortColumn_ and sortFlag_, which take effect when SortRows runs. The sort
    // has to be stable to keep the list order within a year.
    std::stable_sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.year > b.year; });
    cursor_ = 0;
    scroll_ = 0;
}

void RetiredPlayersModel::SortRows() {
    const int column = sortColumn_;
    const bool ascending = sortFlag_;
    std::stable_sort(rows_.begin(), rows_.end(), [column, ascending](const Row& a, const Row& b) {
        int d = KeyDifference(a, b, column);
        if (d == 0) d = Order(a.name, b.name);
        // Both directions use a strict comparison, so equal rows compare false either way, as
        // std::stable_sort requires. Negating the ascending test would break that.
        return ascending ? d < 0 : d > 0;
    });
    cursor_ = 0;
    scroll_ = 0;
}

RetiredPlayersOutcome RetiredPlayersModel::Handle(const FrameButtons& keys) {
    RetiredPlayersOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    const ui::SortStep step = ui::StepSort(sortColumn_, sortFlag_, kColumnCount, keys.left, keys.right, keys.x);
    sortColumn_ = step.column;
    sortFlag_ = step.flag;
    // Sorting only when the step acted keeps the opening order by year while the user just moves
    // the cursor. SortRows puts the cursor at 0, so an up or down in the same frame counts from
    // the top.
    if (step.acted) SortRows();
    cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    out.leave = keys.back;
    return out;
}

void RetiredPlayersModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string RetiredPlayersModel::Subtitle() const {
    return std::to_string(rows_.size()) + (rows_.size() == 1 ? " RETIREE" : " RETIREES");
}

std::vector<std::string> RetiredPlayersModel::Hints() const {
    return {ui::kHintMove, ui::kHintSort, ui::kHintReverse, ui::kHintBack};
}

std::array<std::string, RetiredPlayersModel::kColumnCount> RetiredPlayersModel::Cells(const Row& row) {
    using std::to_string;
    return {row.name,
            row.clubName,
            row.goalie ? "G" : "S",
            to_string(row.age),
            to_string(row.overall),
            to_string(row.year),
            to_string(row.gamesPlayed),
            to_string(row.goals),
            to_string(row.assists),
            to_string(Points(row)),
            to_string(row.plusMinus)};
}
