// The standings rows, division lines, comparator, keys and subtitle.
#include "screens/reports/standingsModel.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/utf8Text.h"
#include "franchise/season/seasonCalendar.h"

namespace {

// The first three code points of a club id.
std::string ThreeCharacters(const std::string& id) {
    // end counts bytes while the loop counts characters, so a multi-byte character is never cut in
    // half. For "ÅBCD" it goes 2, 3, 4 and the result is "ÅBC". A shorter id is returned whole.
    size_t end = 0;
    for (int i = 0; i < 3 && end < id.size(); ++i) end += norvik::Utf8CharLength(id, end);
    return id.substr(0, end);
}

int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// The column's key of a minus that of b, as a sign.
int ColumnDifference(const StandingsTableRow& a, const StandingsTableRow& b, int column) {
    // Columns 0 and 7 share a key because the "#" column sorts by points. Numbers are widened to
    // 64 bits before subtracting, so extreme values cannot overflow and flip the sign. An unknown
    // column counts as a tie.
    switch (column) {
        case 0:
        case 7: return Sign(static_cast<int64_t>(a.points) - b.points);
        case 1: return Sign(a.name.compare(b.name));
        case 2: return Sign(static_cast<int64_t>(a.division) - b.division);
        case 3: return Sign(static_cast<int64_t>(a.gamesPlayed) - b.gamesPlayed);
        case 4: return Sign(static_cast<int64_t>(a.wins) - b.wins);
        case 5: return Sign(static_cast<int64_t>(a.losses) - b.losses);
        case 6: return Sign(static_cast<int64_t>(a.ties) - b.ties);
        case 8: return Sign(static_cast<int64_t>(a.goalsFor) - b.goalsFor);
        case 9: return Sign(static_cast<int64_t>(a.goalsAgainst) - b.goalsAgainst);
        case 10: return Sign(static_cast<int64_t>(a.difference) - b.difference);
        default: return 0;
    }
}

// The difference of two 32-bit numbers may not fit in 32 bits. 2147483647 minus -1 is 2147483648,
// which is held at 2147483647 instead of wrapping to a negative number.
int32_t Clamped(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

std::string Signed(int32_t v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

}  // namespace

const std::array<ui::TableColumn, StandingsModel::kColumnCount> StandingsModel::kColumns = {{
    {"#", 0.04f},
    {"TEAM", 0.0756f},
    {"DIV", 0.3518f},
    {"GP", 0.3988f},
    {"W", 0.4344f},
    {"L", 0.47f},
    {"T", 0.5055f},
    {"PTS", 0.5411f},
    {"GF", 0.5881f},
    {"GA", 0.6352f},
    {"DIFF", 0.6822f},
}};

// Works on signs: with 20 points against 18, d is 1, so a goes first when the flag is set and b
// when it is clear. Equal keys fall through to the tie-breakers. Rows equal in all of them return
// false both ways, which std::sort requires.
bool StandingsRowBefore(const StandingsTableRow& a, const StandingsTableRow& b, int column, bool flag) {
    const auto numberFirst = [flag](int d) { return (flag && d > 0) || (!flag && d < 0); };
    if (column >= 0 && column < StandingsModel::kColumnCount) {
        const int d = ColumnDifference(a, b, column);
        // Names need the opposite test from numbers, since a set flag means A to Z and the earlier
        // name compares as negative.
        if (d != 0) return column == 1 ? (flag && d < 0) || (!flag && d > 0) : numberFirst(d);
    }
    // The names are compared as b against a, so that numberFirst, which puts the larger value
    // first when the flag is set, gives A to Z here.
    for (int d : {Sign(static_cast<int64_t>(a.wins) - b.wins), Sign(static_cast<int64_t>(a.difference) - b.difference),
                  Sign(static_cast<int64_t>(a.goalsFor) - b.goalsFor), Sign(b.name.compare(a.name))}) {
        if (d != 0) return numberFirst(d);
    }
    return false;
}

StandingsModel::StandingsModel(Season season, bool pushed) : season_(std::move(season)), pushed_(pushed) {}

int32_t StandingsModel::DivisionOf(const std::string& club) const {
    for (const TeamAlignment& t : season_.alignment.teams)
        if (t.club == club) return t.division;
    return -1;
}

// Replaces all rows and sorts them. Division lines hold copies of rows, so they keep their old
// contents until BuildDivisionLines runs again.
void StandingsModel::BuildRows(const std::vector<TeamInfo>& clubs) {
    rows_.clear();
    std::map<std::string, const TeamInfo*> byId;
    // The map points into clubs and is used only during this call. If an id occurs twice, emplace
    // keeps the first club.
    for (const TeamInfo& club : clubs) byId.emplace(club.TeamID, &club);

    std::vector<std::string> ids;
    for (const TeamAlignment& t : season_.alignment.teams) ids.push_back(t.club);
    if (ids.empty())
        for (const StandingsRow& s : season_.standings.rows) ids.push_back(s.club);

    // A ranked copy supplies the league position, which therefore stays the same whichever column
    // the user sorts by.
    std::vector<StandingsRow> ranked = season_.standings.rows;
    std::sort(ranked.begin(), ranked.end(), StandingsBetter);

    for (const std::string& id : ids) {
        Row row;
        row.club = id;
        const auto club = byId.find(id);
        row.name = club != byId.end() ? club->second->Name : id;
        row.abbr = club != byId.end() ? club->second->Abbr : ThreeCharacters(id);
        row.division = DivisionOf(id);
        // The index in the ranked copy gives the position, so the club at index 0 gets 1. A club
        // without a standings entry leaves the loop with zeros and position 0, which Cells shows
        // as "-".
        for (size_t i = 0; i < ranked.size(); ++i) {
            const StandingsRow& s = ranked[i];
            if (s.club != id) continue;
            row.gamesPlayed = s.gamesPlayed;
            row.wins = s.wins;
            row.losses = s.losses;
            row.ties = s.ties;
            row.points = StandingsPoints(s);
            row.goalsFor = s.goalsFor;
            row.goalsAgainst = s.goalsAgainst;
            row.difference = Clamped(static_cast<int64_t>(s.goalsFor) - s.goalsAgainst);
            row.position = static_cast<int32_t>(i + 1);
            break;
        }
        row.user = id == season_.playerTeam;
        rows_.push_back(std::move(row));
    }
    SortRows();
}

// Needs rows_ to be filled already, because every club line copies the row that FindRow returns.
// Clubs are first grouped by division, best first, and the groups are then flattened into headers
// and club lines.
void StandingsModel::BuildDivisionLines() {
    lines_.clear();
    // A negative count would become a huge size when converted to size_t, so it is treated as no
    // divisions.
    const int32_t divisions = std::max(season_.alignment.divisions, 0);
    std::vector<std::vector<std::string>> groups(static_cast<size_t>(divisions));
    std::vector<StandingsRow> ranked = season_.standings.rows;
    std::sort(ranked.begin(), ranked.end(), StandingsBetter);
    // Adds a club to its division once. Clubs outside the alignment or with a division number out
    // of range are left out, and the duplicate check lets the second pass add only those the first
    // did not place.
    const auto place = [&](const std::string& club) {
        const int32_t d = DivisionOf(club);
        if (d < 0 || d >= divisions) return;
        std::vector<std::string>& group = groups[static_cast<size_t>(d)];
        if (std::find(group.begin(), group.end(), club) == group.end()) group.push_back(club);
    };
    for (const StandingsRow& s : ranked) place(s.club);
    // A club that has not played yet has no standings entry, yet it belongs
    // to its division: it follows the ranked clubs, in alignment order.
    for (const TeamAlignment& t : season_.alignment.teams) place(t.club);
    for (int32_t d = 0; d < divisions; ++d) {
        const std::vector<std::string>& group = groups[static_cast<size_t>(d)];
        // A division without clubs gets no header.
        if (group.empty()) continue;
        lines_.push_back(DivisionLine{true, d, 0, Row{}});
        int32_t rank = 0;
        for (const std::string& club : group) {
            const Row* row = FindRow(club);
            if (row == nullptr) continue;
            // The rank rises only when a line is added, so a club without a row leaves no gap. If
            // A and C are ranked and B has not played, the lines read A 1, C 2, B 3.
            lines_.push_back(DivisionLine{false, d, ++rank, *row});
        }
    }
}

// The cursor returns to the top because its old index would now point at a different club.
void StandingsModel::SortRows() {
    std::sort(rows_.begin(), rows_.end(),
              [this](const Row& a, const Row& b) { return StandingsRowBefore(a, b, sortColumn_, sortFlag_); });
    cursor_ = 0;
    scroll_ = 0;
}

// The pointer leads into rows_, so it must not be kept across BuildRows or SortRows.
const StandingsModel::Row* StandingsModel::FindRow(const std::string& club) const {
    for (const Row& row : rows_)
        if (row.club == club) return &row;
    return nullptr;
}

StandingsOutcome StandingsModel::Handle(const FrameButtons& keys) {
    StandingsOutcome out;
    if (keys.quit) {
        out.quit = true;
        return out;
    }
    // The view switches before the other keys are read, so they act on the new view in the same
    // frame. Cursor and scroll restart because the two views differ in length and order.
    if (keys.utility) {
        divisionView_ = !divisionView_;
        cursor_ = 0;
        scroll_ = 0;
    }
    // The division view has a fixed order, so sort keys are ignored there and the table's column
    // and direction are kept for the return.
    if (!divisionView_) {
        const ui::SortStep step = ui::StepSort(sortColumn_, sortFlag_, kColumnCount, keys.left, keys.right, keys.x);
        sortColumn_ = step.column;
        sortFlag_ = step.flag;
        if (step.acted) SortRows();
    }
    cursor_ = ui::WrapCursor(cursor_, LineCount(), keys.up, keys.down);
    out.leave = keys.back;
    return out;
}

void StandingsModel::FollowCursor(int visible) { scroll_ = ui::ScrollToCursor(cursor_, scroll_, visible); }

std::string StandingsModel::Subtitle() const {
    std::string text = season_.league;
    std::replace(text.begin(), text.end(), '_', ' ');
    const std::string years = FormatSeasonYears(season_.startYear);
    if (!years.empty()) text += "  " + years;
    const int32_t next = season_.nextGame;
    // The season counts as complete when the next game's index is negative, lies past the schedule
    // or names a game with a negative day. The order of the tests matters: the schedule is indexed
    // only after the range check.
    const bool complete = next < 0 || static_cast<size_t>(next) >= season_.schedule.size() ||
                          season_.schedule[static_cast<size_t>(next)].day < 0;
    if (complete) return text + "   SEASON COMPLETE";
    const int32_t day = season_.schedule[static_cast<size_t>(next)].day;
    return text + "   THROUGH " + FormatCalendarDate(DateForDay(day, SeasonCalendarFor(season_)));
}

std::array<std::string, StandingsModel::kColumnCount> StandingsModel::Cells(const Row& row, int32_t number) {
    return {number > 0 ? std::to_string(number) : "-",
            row.name,
            row.division >= 0 ? std::to_string(static_cast<int64_t>(row.division) + 1) : "-",
            std::to_string(row.gamesPlayed),
            std::to_string(row.wins),
            std::to_string(row.losses),
            std::to_string(row.ties),
            std::to_string(row.points),
            std::to_string(row.goalsFor),
            std::to_string(row.goalsAgainst),
            Signed(row.difference)};
}

int StandingsModel::LineCount() const {
    return static_cast<int>(divisionView_ ? lines_.size() : rows_.size());
}

std::string StandingsModel::CursorClubId() const {
    if (cursor_ < 0 || cursor_ >= LineCount()) return std::string();
    if (!divisionView_) return rows_[static_cast<size_t>(cursor_)].club;
    const DivisionLine& line = lines_[static_cast<size_t>(cursor_)];
    return line.header ? std::string() : line.row.club;
}

std::string StandingsModel::Footer(ui::PadBrand brand) {
    return ui::NameButtons(kFooter, {"D-PAD L/R", "X", "Y", "B"}, brand);
}
