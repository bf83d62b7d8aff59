// The league table of the online boards: every club in the standings' order
// with its points and the own club marked, and room for a whole league.
#include "screens/online/leagueTableModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "franchise/season.h"
#include "league/teamRepository.h"
#include "screens/online/onlineLeagueModel.h"

namespace {

Season SixClubs() {
    Season s;
    s.league = "TOP_LEAGUE";
    for (const char* club : {"c0", "c1", "c2", "c3", "c4", "c5"}) s.alignment.teams.push_back({club, 0, 0});
    // In the table's own order the fixture order comes first: c0, c1, c2, c3.
    s.standings.Record({"c0", "c1", 1, 4, false, 3});  // c1 wins
    s.standings.Record({"c2", "c3", 2, 2, false, 3});  // a tie
    s.standings.Record({"c1", "c3", 5, 1, false, 3});  // c1 again
    s.standings.Record({"c2", "c0", 3, 0, false, 3});  // c2 wins
    return s;
}

TEST(LeagueTable, EveryClubInTheStandingsOrderWithItsPoints) {
    const Season s = SixClubs();
    const std::vector<StandingsRow> rows = LeagueTableRows(s);
    std::vector<std::string> order;
    for (const StandingsRow& r : rows) order.push_back(r.club);
    // c1 6 pts, c2 4 pts, c3 1 pt, then those without a point: c4 and c5 (not played yet), c0 (-6).
    EXPECT_EQ(order, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c0"}));
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(StandingsBetter(rows[i], rows[i - 1])) << i;
    EXPECT_EQ(LeagueTableLine(1, rows[0], "c3"), "1  " + ClubAbbrFor("c1") + "  2-0-0  6 PTS");
    EXPECT_EQ(LeagueTableLine(3, rows[2], "c3"), "3  " + ClubAbbrFor("c3") + "  0-1-1  1 PTS  < YOU");
    EXPECT_EQ(LeagueTableLine(6, rows[5], ""), "6  " + ClubAbbrFor("c0") + "  0-2-0  0 PTS");
}

TEST(LeagueTable, AWholeTopLeagueFitsDownBothSidesOfTheBoard) {
    struct Case {
        std::size_t clubs;
        int width;
        int height;
    };
    for (const Case& c : {Case{6, 1920, 1080}, Case{34, 1920, 1080}, Case{34, 1280, 720}, Case{13, 1280, 720}}) {
        const ui::LeagueTableLayout layout = ui::LeagueTableLayoutFor(c.width, c.height, c.clubs);
        ASSERT_EQ(layout.spots.size(), c.clubs) << c.clubs;
        std::set<std::pair<int, int>> places;
        for (const ui::LeagueTableSpot& spot : layout.spots) {
            places.insert({spot.x, spot.y});
            EXPECT_GE(spot.x, 0);
            EXPECT_LT(spot.x, c.width);
            // Between the board's club line and its last row, as a 1080-row board has them.
            EXPECT_GE(spot.y, 259 * c.height / 1080 - 1);
            EXPECT_LE(spot.y, 944 * c.height / 1080 + 1);
        }
        EXPECT_EQ(places.size(), c.clubs) << "no two lines share a place";
        // The second half stands on the right of the window, clear of the centre.
        EXPECT_LT(layout.spots.front().x, c.width / 4);
        EXPECT_GT(layout.spots.back().x, c.width / 2);
        EXPECT_GE(layout.fontPoints, 12);
    }
}

TEST(LeagueTable, ALineFittedBesideTheTableStaysClearOfBothColumns) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1024, 768}}) {
        const ui::LeagueTableLayout layout = ui::LeagueTableLayoutFor(width, height, 34);
        const int columnWidth = 400 * height / 1080;
        const int leftEnd = layout.spots.front().x + columnWidth;
        const int rightStart = layout.spots.back().x;
        // A fitted line is at most its width less the board's scaled margin, centred.
        const TextMeasure tenPerByte = [](const std::string& t) { return static_cast<int>(t.size()) * 10; };
        const std::string fitted =
            FitLineMeasured(tenPerByte, ui::LeagueTableInnerWidth(width, height), height, std::string(400, 'W'));
        const int span = static_cast<int>(fitted.size()) * 10;
        ASSERT_GT(span, 0) << width;
        EXPECT_GE(width / 2 - span / 2, leftEnd) << width;
        EXPECT_LE(width / 2 + span / 2, rightStart) << width;
    }
}

}  // namespace
