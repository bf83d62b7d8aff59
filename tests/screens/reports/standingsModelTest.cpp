// The standings without a window: the rows a season gives, the comparator of
// every column, the division view, the subtitle's date and years, and what
// the keys do in each view.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "screens/reports/standingsModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// Games played is the sum of the three results, so an entry cannot contradict itself. Points are
// left to the model, which counts 3 for a win and 1 for a tie.
StandingsRow Entry(const std::string& club, int w, int l, int t, int gf, int ga) {
    StandingsRow r;
    r.club = club;
    r.wins = w;
    r.losses = l;
    r.ties = t;
    r.gamesPlayed = w + l + t;
    r.goalsFor = gf;
    r.goalsAgainst = ga;
    return r;
}

TeamInfo Club(const std::string& id, const std::string& name) {
    TeamInfo t;
    t.TeamID = id;
    t.Name = name;
    t.Abbr = name.substr(0, 3);
    return t;
}

// Clubs that tests add without an entry here, such as new and zed, are shown under their ids.
const std::vector<TeamInfo> kClubs = {Club("ash", "Ashford"), Club("bay", "Bayside"), Club("cor", "Corran"),
                                      Club("dun", "Dunmore")};

// Four clubs in two divisions; the user plays for bay.
Season TwoDivisions() {
    Season s;
    s.league = "TOP_LEAGUE";
    s.playerTeam = "bay";
    s.startYear = 2030;
    // The last value of each team is its division, counted from 0, so with two divisions only 0
    // and 1 are valid.
    s.alignment.divisions = 2;
    s.alignment.teams = {{"ash", 0, 0}, {"bay", 0, 0}, {"cor", 0, 1}, {"dun", 0, 1}};
    s.standings.rows = {Entry("ash", 5, 3, 0, 20, 18), Entry("bay", 6, 2, 0, 25, 15), Entry("cor", 2, 6, 0, 12, 22),
                        Entry("dun", 4, 4, 0, 19, 19)};
    // Three fixtures, on days 0, 98 and 196. The next game is an index into them, so 0 to 2 are
    // valid and 3 means the schedule is done.
    for (int day = 0; day <= 196; day += 98) s.schedule.push_back({day, "ash", "bay"});
    s.nextGame = 1;
    return s;
}

// The rows have to be built first: the division lines are made of them and take their ranking from
// them.
StandingsModel Built(Season season) {
    StandingsModel m(std::move(season), true);
    m.BuildRows(kClubs);
    m.BuildDivisionLines();
    return m;
}

std::vector<std::string> Clubs(const std::vector<StandingsTableRow>& rows) {
    std::vector<std::string> out;
    for (const StandingsTableRow& r : rows) out.push_back(r.club);
    return out;
}

}  // namespace

// At 3 points a win the records give bay 18, ash 15, dun 12 and cor 6, and bay's difference is 25
// - 15 = 10. Places count from 1. FindRow gives null for a club it does not know, so a caller has
// to check before using the row.
TEST(StandingsModel, RowsCarryTheEntryPointsPlaceAndUserMark) {
    const StandingsModel m = Built(TwoDivisions());
    EXPECT_EQ(Clubs(m.rows()), (std::vector<std::string>{"bay", "ash", "dun", "cor"}));  // points, high to low
    const StandingsTableRow* bay = m.FindRow("bay");
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(bay->name, "Bayside");
    EXPECT_EQ(bay->points, 18);
    EXPECT_EQ(bay->difference, 10);
    EXPECT_EQ(bay->position, 1);
    EXPECT_TRUE(bay->user);
    EXPECT_EQ(m.FindRow("cor")->position, 4);
    EXPECT_EQ(m.FindRow("nowhere"), nullptr);
    EXPECT_EQ(m.CursorClubId(), "bay");
}

// Rows level in the chosen column fall through a chain: points, wins, goal difference, goals for,
// then the name. Here 4 wins and 3 wins with 3 ties both make 12 points, so the later links are
// put to use.
TEST(StandingsModel, ColumnsSortByTheirKeyAndXReversesTheWholeOrder) {
    Season s = TwoDivisions();
    s.standings.rows = {Entry("ash", 4, 0, 0, 10, 5), Entry("bay", 4, 0, 0, 12, 7), Entry("cor", 4, 0, 0, 9, 4),
                        Entry("dun", 3, 0, 3, 10, 5)};
    // All on 12 points. Wins then put dun last; ash, bay and cor share +5, so goals for decide; ash and dun
    // tie on every number, so the name decides between them.
    const StandingsModel m = Built(s);
    EXPECT_EQ(Clubs(m.rows()), (std::vector<std::string>{"bay", "ash", "cor", "dun"}));
    // These are copies, so levelling the wins and ties leaves the model alone and only the names
    // are left to decide.
    StandingsTableRow a = *m.FindRow("ash"), d = *m.FindRow("dun");
    d.wins = a.wins;
    d.ties = a.ties;
    EXPECT_TRUE(StandingsRowBefore(a, d, 7, true));  // Ashford before Dunmore
    EXPECT_FALSE(StandingsRowBefore(d, a, 7, true));
    EXPECT_TRUE(StandingsRowBefore(d, a, 7, false));  // the flag reverses the name tie-break too
    // std::sort needs a strict order, in which no row comes before itself. A comparator that
    // answered true for equal rows would make the sort's behaviour undefined.
    EXPECT_FALSE(StandingsRowBefore(a, a, 7, true));

    // In column 8 ash and dun both have 10 goals, so wins decide, 4 before 3. With the flag clear
    // the whole order is the exact mirror, ties included. In column 2 the set flag lists the
    // higher division first, while inside a division the chain still runs from best to worst.
    struct Case {
        int column;
        bool flag;
        std::vector<std::string> order;
    } cases[] = {
        {1, true, {"ash", "bay", "cor", "dun"}},   // names A to Z
        {1, false, {"dun", "cor", "bay", "ash"}},  // and Z to A
        {8, true, {"bay", "ash", "dun", "cor"}},   // goals for, high to low, ties by wins then name
        {8, false, {"cor", "dun", "ash", "bay"}},
        {2, true, {"cor", "dun", "bay", "ash"}},   // division 1 first, then the chain
        {42, true, {"bay", "ash", "cor", "dun"}},  // a column outside the table: the chain alone
    };
    for (const Case& c : cases) {
        std::vector<StandingsTableRow> rows = m.rows();
        std::sort(rows.begin(), rows.end(), [&](const StandingsTableRow& x, const StandingsTableRow& y) {
            return StandingsRowBefore(x, y, c.column, c.flag);
        });
        EXPECT_EQ(Clubs(rows), c.order) << c.column << (c.flag ? " set" : " clear");
    }
}

// X turns the points column round, so cor with 6 points comes first and the cursor returns to 0.
// Left and right in one frame cancel out and column 7, the points, stays.
TEST(StandingsModel, KeysSortInTheTableAndNotInTheDivisionView) {
    StandingsModel m = Built(TwoDivisions());
    m.Handle(Pressed(&FrameButtons::down));
    EXPECT_EQ(m.cursor(), 1);
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_FALSE(m.sortFlag());
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(Clubs(m.rows()).front(), "cor");
    FrameButtons both;
    both.left = both.right = true;
    m.Handle(both);
    EXPECT_EQ(m.sortColumn(), 7);

    // The view now has six lines: header, bay, ash, header, dun, cor. Only the cursor moves here.
    // Left and X must leave the table's column and flag alone, as the table comes back with them.
    m.Handle(Pressed(&FrameButtons::utility));
    ASSERT_TRUE(m.divisionView());
    m.Handle(Pressed(&FrameButtons::down));
    m.Handle(Pressed(&FrameButtons::left));
    m.Handle(Pressed(&FrameButtons::x));
    EXPECT_EQ(m.sortColumn(), 7);
    EXPECT_FALSE(m.sortFlag());
    EXPECT_EQ(m.cursor(), 1);
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.CursorClubId(), "");  // a division's header line
    m.Handle(Pressed(&FrameButtons::up));
    EXPECT_EQ(m.cursor(), 5);  // wraps to the last line
    m.Handle(Pressed(&FrameButtons::utility));
    EXPECT_FALSE(m.divisionView());
    EXPECT_EQ(m.cursor(), 0);
    EXPECT_EQ(m.scroll(), 0);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::back)).leave);
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::quit)).quit);
}

// The club elm has the best record of all, 27 points, yet without an alignment it has no division
// to stand in. A header line carries rank 0 and no club, while ranks start from 1 again in each
// division.
TEST(StandingsModel, TheDivisionViewRanksEachDivisionByTheStandings) {
    Season s = TwoDivisions();
    s.standings.rows.push_back(Entry("elm", 9, 0, 0, 30, 1));  // no alignment entry: left out
    s.alignment.teams.push_back({"fen", 0, 5});                 // a division past the count: left out
    s.standings.rows.push_back(Entry("fen", 1, 0, 0, 1, 0));
    const StandingsModel m = Built(s);
    struct Line {
        bool header;
        int division, rank;
        std::string club;
    };
    const std::vector<Line> expected = {{true, 0, 0, ""},    {false, 0, 1, "bay"}, {false, 0, 2, "ash"},
                                        {true, 1, 0, ""},    {false, 1, 1, "dun"}, {false, 1, 2, "cor"}};
    ASSERT_EQ(m.divisionLines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const StandingsDivisionLine& l = m.divisionLines()[i];
        EXPECT_EQ(l.header, expected[i].header) << i;
        EXPECT_EQ(l.division, expected[i].division) << i;
        EXPECT_EQ(l.rank, expected[i].rank) << i;
        EXPECT_EQ(l.row.club, expected[i].club) << i;
    }
    // Divisions count from 0 inside and from 1 on the screen, so 5 shows as 6 even though it is
    // past the count.
    EXPECT_EQ(StandingsModel::Cells(*m.FindRow("fen"), 0)[2], "6");
}

TEST(StandingsModel, WithoutAnAlignmentTheStandingsClubsAreListedInStoredOrder) {
    Season s = TwoDivisions();
    s.alignment = {};
    // The two escaped bytes are one letter in UTF-8. The z after them is no hex digit, so the
    // escape ends where it should; a letter from a to f there would be read as part of it.
    s.standings.rows = {Entry("zed", 1, 0, 0, 1, 0), Entry("ash", 1, 0, 0, 1, 0), Entry("qq\xC3\xA9z", 1, 0, 0, 1, 0)};
    StandingsModel m(s, false);
    m.BuildRows(kClubs);
    m.BuildDivisionLines();
    // Equal on every number: the name decides, and unknown clubs are named by their id.
    EXPECT_EQ(Clubs(m.rows()), (std::vector<std::string>{"ash", "qq\xC3\xA9z", "zed"}));
    const StandingsTableRow* unknown = m.FindRow("qq\xC3\xA9z");
    EXPECT_EQ(unknown->name, "qq\xC3\xA9z");
    // The result is four bytes long, as the third character takes two. Cutting at three bytes
    // would leave a broken character.
    EXPECT_EQ(unknown->abbr, "qq\xC3\xA9");  // three characters, never half of one
    EXPECT_EQ(unknown->division, -1);
    EXPECT_EQ(StandingsModel::Cells(*unknown, unknown->position)[2], "-");
    EXPECT_TRUE(m.divisionLines().empty());
}

// With an alignment a club gets its row from there, even if the standings do not know it. Place 0
// means it has none and shows as a dash. A difference of 0 has no sign, while one above 0 gets a
// plus.
TEST(StandingsModel, AClubWithoutAnEntryShowsZerosAndADash) {
    Season s = TwoDivisions();
    s.alignment.teams.push_back({"new", 0, 1});
    const StandingsModel m = Built(s);
    const StandingsTableRow* row = m.FindRow("new");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "new");
    EXPECT_EQ(row->abbr, "new");
    EXPECT_EQ(row->gamesPlayed, 0);
    EXPECT_EQ(row->position, 0);
    const auto cells = StandingsModel::Cells(*row, row->position);
    EXPECT_EQ(cells[0], "-");
    EXPECT_EQ(cells[10], "0");
    EXPECT_EQ(StandingsModel::Cells(*m.FindRow("bay"), 1)[10], "+10");
    EXPECT_EQ(StandingsModel::Cells(*m.FindRow("cor"), 4)[10], "-10");
}

// Day 0 is Oct 1, so day 98 is 31 + 30 + 31 = 92 days to Jan 1 and 6 more, Jan 7. The second year
// keeps two digits, which turns 1999 into 1999-00, and a start year of 0 leaves the years out. An
// index outside the schedule or a negative day reads as a finished season.
TEST(StandingsModel, TheSubtitleGivesTheLeagueTheYearsAndTheDateOfTheNextFixture) {
    struct Case {
        int startYear;
        int nextGame;
        int day;
        const char* subtitle;
    } cases[] = {
        {2030, 1, 98, "TOP LEAGUE  2030-31   THROUGH Jan 7"},
        {1999, 0, 0, "TOP LEAGUE  1999-00   THROUGH Oct 1"},
        {0, 2, 196, "TOP LEAGUE   THROUGH Apr 16"},
        {2030, 3, 0, "TOP LEAGUE  2030-31   SEASON COMPLETE"},   // past the schedule
        {2030, -1, 0, "TOP LEAGUE  2030-31   SEASON COMPLETE"},
        {2030, 1, -1, "TOP LEAGUE  2030-31   SEASON COMPLETE"},   // a playoff fixture's day
    };
    for (const Case& c : cases) {
        Season s = TwoDivisions();
        s.startYear = c.startYear;
        s.nextGame = c.nextGame;
        // The day goes into fixture 1, so it matters only to the cases whose next game is 1.
        s.schedule[1].day = c.day;
        EXPECT_EQ(StandingsModel(s, true).Subtitle(), c.subtitle) << c.subtitle;
    }
}

TEST(StandingsModel, ADamagedDayIndexGivesADateAtOnce) {
    Season s = TwoDivisions();
    // INT_MAX is the edge where adding even one day as an int would overflow, which is undefined
    // in C++.
    s.schedule = {{INT_MAX - 1, "ash", "bay"}, {INT_MAX, "ash", "bay"}};
    s.nextGame = 1;
    const std::string subtitle = StandingsModel(s, true).Subtitle();
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the date itself open.
    EXPECT_EQ(subtitle.rfind("TOP LEAGUE  2030-31   THROUGH ", 0), 0u) << subtitle;
}

// The club new is first in the alignment but last in its division, so clubs with results go ahead
// of it. Ash loses its entry and still stands under its header, behind bay.
TEST(StandingsModel, ClubsThatHaveNotPlayedStandInTheirDivisions) {
    Season s = TwoDivisions();
    s.alignment.teams.insert(s.alignment.teams.begin(), {"new", 0, 1});  // no standings entry yet
    s.standings.rows.erase(s.standings.rows.begin());                   // ash has not played either
    const StandingsModel m = Built(s);
    std::vector<std::string> lines;
    for (const StandingsDivisionLine& l : m.divisionLines())
        lines.push_back(l.header ? "header " + std::to_string(l.division) : l.row.club);
    EXPECT_EQ(lines, (std::vector<std::string>{"header 0", "bay", "ash", "header 1", "dun", "cor", "new"}));
}

TEST(StandingsModel, TheDivisionViewScrollsToItsLastClub) {
    // A 34-club league of four divisions on Oct 1: every club listed, and the
    // last one reached with the cursor is inside the window.
    Season s;
    s.league = "TOP_LEAGUE";
    s.alignment.divisions = 4;
    for (int i = 0; i < 34; ++i) {
        std::string club = std::to_string(i);
        club.insert(club.begin(), 'c');
        s.alignment.teams.push_back({club, 0, i % 4});
    }
    StandingsModel m(s, true);
    m.BuildRows({});
    m.BuildDivisionLines();
    m.Handle(Pressed(&FrameButtons::utility));
    // 34 clubs and 4 headers.
    ASSERT_EQ(m.LineCount(), 38);
    constexpr int kVisible = 30;
    for (int i = 0; i < 37; ++i) {
        m.Handle(Pressed(&FrameButtons::down));
        m.FollowCursor(kVisible);
        EXPECT_GE(m.cursor(), m.scroll());
        EXPECT_LT(m.cursor(), m.scroll() + kVisible);
    }
    EXPECT_EQ(m.cursor(), 37);
    // Club 31 is the last one given to division 3, as 31 % 4 = 3.
    EXPECT_EQ(m.CursorClubId(), "c31");
    EXPECT_EQ(m.scroll(), 8);
}
