// The day results' day, rows, sort and texts.
#include "screens/reports/dayResultsModel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "franchise/season/seasonCalendar.h"
#include "league/teamRepository.h"

namespace {

// Selects one schedule day of a season and turns its games into sortable table rows. Resolve picks
// the day and BuildRows fills the rows from the schedule and the results, which share one index
// per game; SortRows then orders them and resets the cursor. Handle changes the sort or cursor
// from the keys and reports quit or leave to its caller. The title, empty message and subtitle are
// made from the same day choice and season.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Total goals are added in 64 bits so that two large counts can't overflow. Unplayed games hold 0
// and 0 with an empty result, so they compare as a total of zero and come first in an ascending
// sort by result. An unknown column compares as equal and leaves the order to the tie-breaks in
// SortRows.
int KeyDifference(const DayResultRow& a, const DayResultRow& b, int column) {
    switch (column) {
        case 0: return Order(a.awayName, b.awayName);
        case 1: return Order(a.homeName, b.homeName);
        case 2:
            return Order(static_cast<int64_t>(a.homeGoals) + a.awayGoals,
                         static_cast<int64_t>(b.homeGoals) + b.awayGoals);
        case 3: return Order(a.result, b.result);
        default: return 0;
    }
}

}  // namespace

const std::array<ui::TableColumn, DayResultsModel::kColumnCount> DayResultsModel::kColumns = {{
    {"AWAY", 0.01f},
    {"HOME", 0.2862f},
    {"SCORE", 0.5624f},
    {"RESULT", 0.6553f},
}};

DayResultsModel::DayResultsModel(Season season, SeasonDay day) : season_(std::move(season)), day_(day) {}

int32_t DayResultsModel::ResolveDay() const {
    const std::vector<ScheduledGame>& schedule = season_.schedule;
    const int64_t size = static_cast<int64_t>(schedule.size());
    const int64_t next = season_.nextGame;
    switch (day_) {
        case SeasonDay::LatestPlayed: {
            if (next <= 0) return -1;
            // Where each day's games start and how many it has, over the whole schedule.
            std::map<int32_t, std::pair<int64_t, int64_t>> days;
            for (int64_t i = 0; i < size; ++i) {
                // try_emplace keeps the index stored by a day's first game; later games of that
                // day only raise the count.
                auto [at, added] = days.try_emplace(schedule[static_cast<size_t>(i)].day, i, 0);
                ++at->second.second;
            }
            // Walks back from the last game played to the nearest day whose games all lie before
            // next. With days 1, 1, 2, 2, 2 and next at 4, day 2 starts at 2 and ends at 5, which
            // is past 4, so the answer is day 1.
            for (int64_t k = std::min(next, size) - 1; k >= 0; --k) {
                const auto& [first, count] = days[schedule[static_cast<size_t>(k)].day];
                if (first + count <= next) return schedule[static_cast<size_t>(k)].day;
            }
            return -1;
        }
        case SeasonDay::NextGame:
            if (next < 0 || next >= size) return -1;
            return schedule[static_cast<size_t>(next)].day;
        case SeasonDay::DayAfter: {
            if (next < 0 || next >= size) return -1;
            const int32_t today = schedule[static_cast<size_t>(next)].day;
            if (today < 0) return -1;
            int32_t after = -1;
            // Finds the smallest day above today, whatever the schedule's order; a negative value
            // means none found yet. With today 3 and later games on days 5 and 4, the result is 4.
            for (const ScheduledGame& game : schedule)
                if (game.day > today && (after < 0 || game.day < after)) after = game.day;
            return after;
        }
    }
    return -1;
}

// The day must be set first, because BuildRows reads resolved_.
void DayResultsModel::Resolve() {
    resolved_ = ResolveDay();
    BuildRows();
}

void DayResultsModel::BuildRows() {
    rows_.clear();
    if (resolved_ >= 0) {
        const std::vector<ScheduledGame>& schedule = season_.schedule;
        // The first match and the count give the index range to read, which relies on a day's
        // games standing together in the schedule. The index is kept because it also finds the
        // game's result.
        const auto first = std::find_if(schedule.begin(), schedule.end(),
                                        [this](const ScheduledGame& g) { return g.day == resolved_; });
        const auto count = std::count_if(schedule.begin(), schedule.end(),
                                         [this](const ScheduledGame& g) { return g.day == resolved_; });
        const size_t from = static_cast<size_t>(first - schedule.begin());
        for (size_t i = from; i < from + static_cast<size_t>(count); ++i) {
            const ScheduledGame& game = schedule[i];
            if (game.day != resolved_) continue;
            Row row;
            row.homeName = ClubNameFor(game.home);
            row.awayName = ClubNameFor(game.away);
            row.userClub = game.home == season_.playerTeam || game.away == season_.playerTeam;
            // A game counts as played only when it lies before nextGame and has an entry in
            // results, which keeps the lookup below within bounds.
            row.played = static_cast<int64_t>(i) < season_.nextGame && i < season_.results.size();
            if (row.played) {
                const GameResult& result = season_.results[i];
                row.homeGoals = result.homeGoals;
                row.awayGoals = result.awayGoals;
                if (result.homeGoals == result.awayGoals) {
                    row.result = result.overtime ? "TIE (OT)" : "TIE";
                } else {
                    row.result = result.homeGoals > result.awayGoals ? row.homeName : row.awayName;
                    if (result.overtime) row.result += " (OT)";
                }
            }
            rows_.push_back(std::move(row));
        }
    }
    SortRows();
}

void DayResultsModel::SortRows() {
    const int column = sortColumn_;
    const bool ascending = sortFlag_;
    // Reversing flips the tie-breaks along with the main key. Rows equal in all three comparisons
    // give false both ways, as the sort requires, and stay in their previous order.
    std::stable_sort(rows_.begin(), rows_.end(), [column, ascending](const Row& a, const Row& b) {
        int d = KeyDifference(a, b, column);
        if (d == 0) d = Order(a.awayName, b.awayName);
        if (d == 0) d = Order(a.homeName, b.homeName);
        return ascending ? d < 0 : d > 0;
    });
    // The old position would point at a different game after sorting, so the view returns to the
    // top.
    cursor_ = 0;
    scroll_ = 0;
}

std::string DayResultsModel::DayTitle() const {
    switch (day_) {
        case SeasonDay::LatestPlayed: return "YESTERDAY'S RESULTS";
        case SeasonDay::NextGame: return "TODAY'S GAMES";
        case SeasonDay::DayAfter: return "TOMORROW'S GAMES";
    }
    return std::string();
}

std::string DayResultsModel::EmptyMessage() const {
    switch (day_) {
        case SeasonDay::LatestPlayed: return "NO GAMES PLAYED YET";
        case SeasonDay::NextGame: {
            const Playoffs& p = season_.playoffs;
            // The playoffs count as running only while currentRound is a valid index into rounds;
            // otherwise the season is reported as complete.
            const bool running = !p.rounds.empty() && p.currentRound >= 0 &&
                                 static_cast<size_t>(p.currentRound) < p.rounds.size();
            return running ? "PLAYOFFS IN PROGRESS" : "SEASON COMPLETE";
        }
        case SeasonDay::DayAfter: return "NO GAMES SCHEDULED";
    }
    return std::string();
}

std::string DayResultsModel::Subtitle() const {
    std::string line = season_.league;
    std::replace(line.begin(), line.end(), '_', ' ');
    if (season_.startYear >= 1) line += "  " + FormatSeasonYears(season_.startYear);
    if (resolved_ >= 0) line += "   " + FormatCalendarDate(DateForDay(resolved_, SeasonCalendarFor(season_)));
    return line;
}

std::array<std::string, DayResultsModel::kColumnCount> DayResultsModel::Cells(const Row& row) {
    const std::string score =
        row.played ? std::to_string(row.awayGoals) + " - " + std::to_string(row.homeGoals) : std::string("-");
    return {row.awayName, row.homeName, score, row.played ? row.result : std::string()};
}

// Quit returns before anything changes. A sort step resets the cursor before up or down is
// applied, so a move in the same pass starts from the top row.
DayResultsOutcome DayResultsModel::Handle(const FrameButtons& keys) {
    DayResultsOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    const ui::SortStep step = ui::StepSort(sortColumn_, sortFlag_, kColumnCount, keys.left, keys.right, keys.x);
    sortColumn_ = step.column;
    sortFlag_ = step.flag;
    if (step.acted) SortRows();
    cursor_ = ui::WrapCursor(cursor_, static_cast<int>(rows_.size()), keys.up, keys.down);
    out.leave = keys.back;
    return out;
}

void DayResultsModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string DayResultsModel::Footer(ui::PadBrand brand) {
    return ui::NameButtons(kFooter, {"D-PAD L/R", "X", "B"}, brand);
}
