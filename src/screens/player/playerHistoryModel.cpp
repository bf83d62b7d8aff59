// The HISTORY tab's row texts and its window of rows.
#include "screens/player/playerHistoryModel.h"

#include <cmath>
#include <cstdio>

#include "league/teamRepository.h"
#include "screens/player/playerCareerModel.h"
#include "ui/historyGrid.h"
#include "ui/textFormat.h"

namespace {

std::string Number(int64_t n) { return std::to_string(n); }

// The three cells that start each row of both kinds. The cup flag is tested first, so a row with
// both flags set reads "CUP".
template <class Season>
std::vector<std::string> FixedCells(const Season& row) {
    const char* tournament = row.cup ? "CUP" : row.playoff ? "PLAYOFFS" : "REGULAR";
    return {ui::SeasonRangeLabel(row.seasonYear), tournament, ClubAbbrFor(row.club)};
}

}  // namespace

// The time goes through float minutes and back to seconds, and trunc drops what fraction is left,
// so the clock gets whole seconds: 147600 becomes 2460 minutes and then 147600 again, shown as
// "2460:00".
std::string HistoryMinutesText(int64_t seconds) {
    const float minutes = static_cast<float>(seconds) / 60.0f;
    return FormatClock(std::trunc(minutes * 60.0f));
}

// The early return guards the division by games. 73800 seconds over 82 games are 1230 minutes, 15
// a game, so 900 seconds reach the clock as "15:00".
std::string HistoryPerGameText(int64_t seconds, int32_t games) {
    if (games <= 0) return FormatClock(0.0f);
    const float perGame = static_cast<float>(seconds) / 60.0f / static_cast<float>(games) * 60.0f;
    return FormatClock(std::trunc(perGame));
}

// The number of cells depends on the split: after the three fixed ones, 7 for split 1, 6 for split
// 2 and 8 otherwise. Column headings have to match both this count and this order.
std::vector<std::string> HistoryRowCells(const CareerSkaterSeason& row, int32_t split) {
    std::vector<std::string> cells = FixedCells(row);
    if (split == 1) {
        const int64_t faceoffs = int64_t{row.faceoffsWon} + row.faceoffsLost;
        // A dash marks a season without faceoffs, to tell it from a real 0.0. With 120 won and 80
        // lost the cell reads 12000 / 200, "60.0".
        std::string pct = "-";
        if (faceoffs > 0) {
            char text[64];
            std::snprintf(text, sizeof(text), "%.1f",
                          static_cast<double>(static_cast<float>(row.faceoffsWon) * 100.0f / static_cast<float>(faceoffs)));
            pct = text;
        }
        cells.insert(cells.end(), {Number(row.gamesPlayed), Number(row.faceoffsWon) + "-" + Number(row.faceoffsLost),
                                   pct, Number(row.giveaways), Number(row.takeaways), Number(row.hits),
                                   Number(row.blockedShots)});
    } else if (split == 2) {
        // This set has no games cell, yet gamesPlayed still divides both ice times into averages
        // per game.
        cells.insert(cells.end(), {Number(row.powerPlayGoals), Number(row.powerPlayPoints),
                                   HistoryPerGameText(row.powerPlayTimeOnIce, row.gamesPlayed),
                                   Number(row.shortHandedGoals), Number(row.shortHandedPoints),
                                   HistoryPerGameText(row.shortHandedTimeOnIce, row.gamesPlayed)});
    } else {
        cells.insert(cells.end(), {Number(row.gamesPlayed), Number(row.goals), Number(row.assists),
                                   Number(int64_t{row.goals} + row.assists), Number(row.penaltyMinutes),
                                   Number(row.plusMinus), Number(row.shots),
                                   HistoryPerGameText(row.timeOnIce, row.gamesPlayed)});
    }
    return cells;
}

// Goalies have one set of 8 statistics and no split. The rates use the CAREER tab's functions, so
// both tabs round alike; the last cell is the season's whole time, not an average.
std::vector<std::string> HistoryRowCells(const CareerGoalieSeason& row) {
    std::vector<std::string> cells = FixedCells(row);
    cells.insert(cells.end(), {Number(row.gamesPlayed), Number(row.wins), Number(row.losses), Number(row.ties),
                               Number(row.shutouts), SavePercentText(row.saves, row.shotsAgainst) + "%",
                               GoalsAgainstAverageText(row.goalsAgainst, row.secondsPlayed),
                               HistoryMinutesText(row.secondsPlayed)});
    return cells;
}

std::string HistorySplitLabel(int32_t split) {
    const char* name = split == 0 ? "OFFENSIVE" : split == 1 ? "DEFENSIVE" : split == 2 ? "SPECIAL TEAMS" : "";
    return std::string("< ") + name + " >";
}

// Moves the window by the least needed. With top 3 and 10 visible, rows 3 to 12 show: selection 12
// changes nothing, 13 moves top to 4, and 2 moves it to 2. The sum is taken in 64 bits so it can't
// overflow.
int32_t HistoryTopFor(int32_t selection, int32_t top, int32_t visible) {
    if (selection < top) top = selection;
    if (int64_t{selection} >= int64_t{top} + visible) top = selection - visible + 1;
    return top;
}
