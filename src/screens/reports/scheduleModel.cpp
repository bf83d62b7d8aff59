// The schedule's rows, their sort and the keys of one frame.
#include "screens/reports/scheduleModel.h"

#include <algorithm>
#include <utility>

#include "franchise/season/seasonCalendar.h"
#include "league/teamRepository.h"

namespace {

// Turns a season into table rows and keeps their sort, the cursor and the position of the next
// game. BuildRows makes one row per fixture, marks the first unplayed one and calls SortRows,
// which orders the rows through KeyDifference and finds the marked row again. Handle applies a
// frame's keys in the order sort, cursor, jump. The model works on its own Season, and
// FollowCursor has to run before the scroll is used for drawing.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int KeyDifference(const ScheduleRow& a, const ScheduleRow& b, int column) {
    switch (column) {
        case 0: return Order(a.day, b.day);
        case 1: return Order(a.home, b.home);
        case 2: return Order(a.away, b.away);
        case 3:
            // The score column sorts by total goals, so 3 - 2 counts 5 and comes before 6 - 0 when
            // ascending. The sum is 64-bit so that it cannot overflow.
            return Order(static_cast<int64_t>(a.homeScore) + a.awayScore,
                         static_cast<int64_t>(b.homeScore) + b.awayScore);
        case 4: return Order(a.result, b.result);
        default: return 0;
    }
}

}  // namespace

const std::array<ui::TableColumn, ScheduleModel::kColumnCount> ScheduleModel::kColumns = {{
    {"DATE", 0.01f},
    {"HOME", 0.0914f},
    {"AWAY", 0.3676f},
    {"SCORE", 0.6438f},
    {"RESULT", 0.7367f},
}};

ScheduleModel::ScheduleModel(Season season) : season_(std::move(season)) { BuildRows(); }

void ScheduleModel::BuildRows() {
    rows_.clear();
    nextRow_ = -1;
    const SeasonCalendar calendar = SeasonCalendarFor(season_);
    const std::vector<ScheduledGame>& schedule = season_.schedule;
    for (size_t i = 0; i < schedule.size(); ++i) {
        const ScheduledGame& game = schedule[i];
        Row row;
        row.day = game.day;
        // A negative day gets the date of day 0, while row.day keeps the raw value for sorting.
        row.date = FormatCalendarDate(DateForDay(std::max(game.day, 0), calendar));
        row.home = ClubNameFor(game.home);
        row.away = ClubNameFor(game.away);
        row.mine = game.home == season_.playerTeam || game.away == season_.playerTeam;
        // A fixture past the recorded results counts as unplayed, whatever
        // the next-game index says.
        row.played = static_cast<int64_t>(i) < season_.nextGame && i < season_.results.size();
        if (row.played) {
            const GameResult& result = season_.results[i];
            row.homeScore = result.homeGoals;
            row.awayScore = result.awayGoals;
            if (result.homeGoals == result.awayGoals) {
                row.result = result.overtime ? "TIE (OT)" : "TIE";
            } else {
                // The winner is stored as a name, so the result column sorts by text, with ties
                // among the club names.
                row.result = result.homeGoals > result.awayGoals ? row.home : row.away;
                if (result.overtime) row.result += " (OT)";
            }
        } else if (nextRow_ < 0) {
            // Here nextRow_ is the index in the schedule and also tells that the mark is set, so
            // later unplayed fixtures do not get it.
            row.next = true;
            nextRow_ = static_cast<int>(i);
        }
        rows_.push_back(std::move(row));
    }
    SortRows();
    // This has to follow SortRows, which sets the cursor to 0 and changes nextRow_ from a schedule
    // index to a row index. With no game left the cursor stays at the top.
    if (nextRow_ >= 0) cursor_ = std::min(nextRow_, static_cast<int>(rows_.size()) - 1);
}

void ScheduleModel::SortRows() {
    const int column = sortColumn_;
    const bool ascending = ascending_;
    std::stable_sort(rows_.begin(), rows_.end(), [column, ascending](const Row& a, const Row& b) {
        int d = KeyDifference(a, b, column);
        // Ties fall to the day and then to the home club, and both turn round with the direction.
        if (d == 0) d = Order(a.day, b.day);
        if (d == 0) d = Order(a.home, b.home);
        return ascending ? d < 0 : d > 0;
    });
    nextRow_ = -1;
    // The sort has moved the rows, so the next game is found again by its flag; -1 means that none
    // is left.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].next) nextRow_ = static_cast<int>(i);
    cursor_ = 0;
    scroll_ = 0;
}

std::string ScheduleModel::Subtitle() const {
    std::string line = season_.league;
    std::replace(line.begin(), line.end(), '_', ' ');
    if (season_.startYear >= 1) line += "  " + FormatSeasonYears(season_.startYear);
    const int64_t count = static_cast<int64_t>(season_.schedule.size());
    const int64_t next = season_.nextGame;
    // nextGame counts from 0: 10 of 82 reads GAME 11 OF 82. Once all are played, 82 reads GAME 82
    // OF 82, and an empty schedule gives 0 OF 0.
    const int64_t k = next < count ? next + 1 : count;
    line += "   GAME " + std::to_string(k) + " OF " + std::to_string(count);
    return line;
}

ScheduleOutcome ScheduleModel::Handle(const FrameButtons& keys) {
    ScheduleOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    const ui::SortStep step = ui::StepSort(sortColumn_, ascending_, kColumnCount, keys.left, keys.right, keys.x);
    sortColumn_ = step.column;
    ascending_ = step.flag;
    if (step.acted) SortRows();
    const int count = static_cast<int>(rows_.size());
    cursor_ = ui::WrapCursor(cursor_, count, keys.up, keys.down);
    // Coming after the sort and the cursor step, the jump uses the new row position and wins over
    // up or down in the same frame.
    if (keys.y && nextRow_ >= 0) {
        if (count > 0) {
            cursor_ = std::min(nextRow_, count - 1);
        } else {
            cursor_ = 0;
            scroll_ = 0;
        }
    }
    out.leave = keys.back;
    return out;
}

void ScheduleModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string ScheduleModel::Footer(ui::PadBrand brand) {
    return ui::NameButtons(kFooter, {"D-PAD L/R", "X", "Y", "B"}, brand);
}
