// The online boards' league table: its rows, their text and their places.
#include "screens/online/leagueTableModel.h"

#include <algorithm>
#include <cmath>

#include "franchise/season.h"
#include "league/teamRepository.h"

namespace {

// The table's room on a 1080-row board, and the closest its lines may stand.
constexpr int kTop = 259;
constexpr int kBottom = 944;
constexpr int kMaxStep = 40;
constexpr int kMinStep = 20;
// How wide a column's lines are, and the board's margin inside a fitted line.
constexpr int kColumnWidth = 400;
constexpr int kLineMargin = 80;
constexpr int kColumnGap = 20;

int Scaled(int value, int height) {
    if (height <= 0) return value;
    return static_cast<int>(std::lround(static_cast<double>(value) * height / 1080.0));
}

}  // namespace

std::vector<StandingsRow> LeagueTableRows(const Season& season) {
    std::vector<StandingsRow> rows;
    const auto entry = [&](const std::string& club) {
        for (const StandingsRow& r : season.standings.rows)
            if (r.club == club) return r;
        StandingsRow empty;
        empty.club = club;
        return empty;
    };
    if (season.alignment.teams.empty()) {
        rows = season.standings.rows;
    } else {
        for (const auto& team : season.alignment.teams)
            if (std::none_of(rows.begin(), rows.end(), [&](const StandingsRow& r) { return r.club == team.club; }))
                rows.push_back(entry(team.club));
    }
    std::sort(rows.begin(), rows.end(), StandingsBetter);
    return rows;
}

std::string LeagueTableLine(std::size_t place, const StandingsRow& row, const std::string& ownClub) {
    std::string line = std::to_string(place) + "  " + ClubAbbrFor(row.club) + "  " + std::to_string(row.wins) + "-" +
                       std::to_string(row.losses) + "-" + std::to_string(row.ties) + "  " +
                       std::to_string(StandingsPoints(row)) + " PTS";
    if (!ownClub.empty() && row.club == ownClub) line += "  < YOU";
    return line;
}

namespace ui {

LeagueTableLayout LeagueTableLayoutFor(int width, int height, std::size_t count) {
    LeagueTableLayout layout;
    if (count == 0) return layout;
    const std::size_t perColumn = (count + 1) / 2;
    const int room = kBottom - kTop;
    const int step = std::clamp(room / static_cast<int>(std::max<std::size_t>(perColumn, 1)), kMinStep, kMaxStep);
    // A line shorter than the step keeps the table legible when it is long.
    layout.fontPoints = std::min(22, step - 4);
    const int left = width / 40;
    const int right = width - width / 40 - Scaled(kColumnWidth, height);
    for (std::size_t i = 0; i < count; ++i) {
        const bool second = i >= perColumn;
        const std::size_t line = second ? i - perColumn : i;
        layout.spots.push_back({second ? right : left, Scaled(kTop + static_cast<int>(line) * step, height)});
    }
    return layout;
}

int LeagueTableInnerWidth(int width, int height) {
    const int between = width - 2 * (width / 40 + Scaled(kColumnWidth, height) + Scaled(kColumnGap, height));
    return std::max(0, between) + Scaled(kLineMargin, height);
}

}  // namespace ui
