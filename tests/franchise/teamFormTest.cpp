// Season form graded from recent windows, and windows reaching into the
// prior season.
#include <gtest/gtest.h>

#include <climits>

#include "franchise/season/teamForm.h"

namespace {

// A skater whose window of n games sums to p points and pm plus/minus (all in
// the newest game), with `gp` games and `seasonPoints` points in the season.
SeasonSkaterLine Skater(int n, int p, int pm, int gp, int seasonPoints = -1) {
    SeasonSkaterLine l;
    l.club = "club";
    l.name = "Skater";
    l.number = 9;
    l.gamesPlayed = gp;
    // The season's points are all booked as goals. A negative argument means the season holds just
    // the window's points.
    l.goals = seasonPoints < 0 ? p : seasonPoints;
    // The newest game is the last in the list, so the figures survive when a long window is cut to
    // its newest ten.
    for (int i = 0; i < n; ++i) l.recentGames.push_back({i == n - 1 ? p : 0, i == n - 1 ? pm : 0});
    return l;
}

SeasonGoalieLine Goalie(int n, int saves, int shots, int gp, int seasonSaves = -1, int seasonShots = -1) {
    SeasonGoalieLine l;
    l.club = "club";
    l.name = "Goalie";
    l.number = 31;
    l.gamesPlayed = gp;
    // A negative season total stands for not given and falls back to the window's own figure.
    l.saves = seasonSaves < 0 ? saves : seasonSaves;
    l.shotsAgainst = seasonShots < 0 ? shots : seasonShots;
    for (int i = 0; i < n; ++i) l.recentGames.push_back({i == 0 ? saves : 0, i == 0 ? shots : 0});
    return l;
}

// Wraps a single line in a team of its own, so the result holds at most one entry.
std::vector<SeasonFormEntry> Decide(const SeasonSkaterLine& s) {
    SeasonTeamLines t;
    t.valid = true;
    t.skaters.push_back(s);
    return TeamFormDecided(t);
}

std::vector<SeasonFormEntry> Decide(const SeasonGoalieLine& g) {
    SeasonTeamLines t;
    t.goalies.push_back(g);
    return TeamFormDecided(t);
}

// The short-window thresholds, rows for 3 to 10 games.
constexpr int kCold[8][3] = {{-3, -4, -6}, {-3, -4, -6}, {-3, -4, -6}, {-3, -4, -7},
                             {-4, -5, -8}, {-4, -5, -8}, {-4, -5, -8}, {-4, -6, -9}};
// Row n - 3 belongs to a window of n games, and the columns are the fewest points for grades 1, 2
// and 3. For six games the row is 6, 7, 10, so 9 points still mean grade 2. The cold table reads
// the same way, with the highest plus/minus for grades -1, -2 and -3.
constexpr int kHot[8][3] = {{4, 5, 6}, {5, 6, 8}, {5, 6, 9}, {6, 7, 10}, {7, 8, 11}, {8, 9, 12}, {9, 10, 13}, {10, 11, 14}};

}  // namespace

TEST(TeamFormDecided, ShortWindowBoundariesOfEveryLength) {
    for (int n = 3; n <= 10; ++n) {
        const int* cold = kCold[n - 3];
        const int* hot = kHot[n - 3];
        // Each limit is tried at its exact value and one step short of it. For ten games the cold
        // row is -4, -6, -9: -3 gives 0, -5 gives -1, -6 and -8 give -2, and -9 gives -3.
        struct Case {
            int p, pm, grade;
        } cases[] = {
            {0, cold[0] + 1, 0}, {0, cold[0], -1}, {0, cold[1] + 1, cold[1] + 1 <= cold[0] ? -1 : 0},
            {0, cold[1], -2},    {0, cold[2] + 1, -2}, {0, cold[2], -3}, {0, -100, -3},
            {hot[0] - 1, 0, 0},  {hot[0], 0, 1},  {hot[1] - 1, 0, 1}, {hot[1], 0, 2},
            {hot[2] - 1, 0, 2},  {hot[2], 0, 3},  {40, 5, 3},
            {hot[2], cold[0], -1},  // a cold plus/minus outweighs the points
        };
        for (const Case& c : cases) {
            // Season started inside the window or just before: the tables decide.
            for (int gp : {n, n + 4}) {
                const auto out = Decide(Skater(n, c.p, c.pm, gp));
                // A skater who is neither hot nor cold still gets an entry, with an empty form;
                // only a window that is too short gives none.
                ASSERT_EQ(out.size(), 1u);
                const FormLine& f = out[0].form;
                EXPECT_EQ(f.grade, c.grade) << "n=" << n << " p=" << c.p << " pm=" << c.pm;
                if (c.grade == 0) {
                    EXPECT_EQ(f, FormLine{});
                } else {
                    // Points and plus/minus are the sums of the window whichever way the streak
                    // goes, so a cold line keeps its points here. Goals and assists stay at 0.
                    EXPECT_EQ(f, (FormLine{c.grade, 0, n, c.p, c.pm, 0, 0}));
                }
            }
        }
    }
}

TEST(TeamFormDecided, ShortWindowNeedsThreeGamesAndReadsLongWindowsAsTen) {
    // Two games give no entry at all, however extreme their figures.
    EXPECT_TRUE(Decide(Skater(2, 30, -30, 2)).empty());
    EXPECT_TRUE(Decide(Skater(0, 0, 0, 0)).empty());
    // Twelve games kept (beyond what a table holds) use the ten-game row.
    EXPECT_EQ(Decide(Skater(12, 10, 0, 12))[0].form.grade, 1);
    // The ten-game row asks for 10 points for grade 1, so 9 fall just short.
    EXPECT_EQ(Decide(Skater(12, 9, 0, 12))[0].form.grade, 0);
}

// The long form compares the window with the part of the season before it: earlier games are gp -
// n, earlier points seasonPoints - p. It takes five games on each side; with four on either one
// the short tables decide.
TEST(TeamFormDecided, LongFormAgainstTheEarlierSeason) {
    struct Case {
        const char* what;
        int n, p, pm, gp, seasonPoints;
        FormLine expect;
    } cases[] = {
        {"far below par", 5, 10, -8, 10, 10, {-2, 0, 5, 0, -8, 0, 0}},
        {"-7 is not yet cold", 5, 5, -7, 10, 10, {}},
        {"scoring dried up", 5, 1, 0, 15, 11, {-2, 0, 5, 0, 0, 0, 0}},
        {"exactly 0.35 of the earlier rate", 10, 7, 0, 20, 27, {-2, 0, 10, 0, 0, 0, 0}},
        {"just above 0.35", 10, 8, 1, 20, 28, {}},
        {"exactly 1.6 of the earlier rate", 5, 8, 2, 15, 18, {2, 0, 5, 8, 2, 0, 0}},
        {"just below 1.6", 5, 7, 2, 15, 17, {}},
        {"1.6 but only three points", 5, 3, 0, 15, 4, {}},
        {"nothing earlier, four points", 5, 4, 0, 10, 4, {2, 0, 5, 4, 0, 0, 0}},
        {"nothing earlier, three points", 5, 3, 0, 10, 3, {}},
        {"four games in the window: short form", 4, 5, 0, 20, 5, {1, 0, 4, 5, 0, 0, 0}},
        {"four games before it: short form", 6, 6, 0, 10, 30, {1, 0, 6, 6, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // For the 0.35 case, 7 points in 10 games are 0.7 a game against 27 - 7 = 20 in the 10
        // before, so 2.0, and 0.7 / 2.0 = 0.35 is cold. For the 1.6 case, 8 in 5 games are 1.6
        // against 10 in 10. Both limits belong to the streak, and a hot one needs at least four
        // points as well.
        const auto out = Decide(Skater(c.n, c.p, c.pm, c.gp, c.seasonPoints));
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].form, c.expect) << c.what;
        EXPECT_EQ(out[0].number, 9);
        EXPECT_EQ(out[0].name, "Skater");
    }
}

// Grades follow the save percentage of the window, which needs two games and 60 shots to count. 59
// saves on 59 shots give no entry, while 56 of 60 are 93.3 and grade 1. A cold line shows the
// goals let in as a negative plus/minus, so 173 of 200 give -27; a hot one shows the saves as
// points.
TEST(TeamFormDecided, GoalieShortWindowBoundaries) {
    struct Case {
        int n, saves, shots;
        bool entry;
        FormLine expect;
    } cases[] = {
        {2, 59, 59, false, {}},
        {1, 95, 100, false, {}},  // one game is no window
        {2, 56, 60, true, {1, 0, 2, 56, 0, 0, 0}},  // 93.3
        {3, 84, 100, true, {-3, 0, 3, 0, -16, 0, 0}},
        {3, 85, 100, true, {-2, 0, 3, 0, -15, 0, 0}},
        {4, 173, 200, true, {-2, 0, 4, 0, -27, 0, 0}},  // 86.5
        {4, 174, 200, true, {-1, 0, 4, 0, -26, 0, 0}},
        {3, 88, 100, true, {-1, 0, 3, 0, -12, 0, 0}},
        {3, 89, 100, true, {}},
        {3, 92, 100, true, {}},
        {3, 93, 100, true, {1, 0, 3, 93, 0, 0, 0}},
        {3, 94, 100, true, {2, 0, 3, 94, 0, 0, 0}},
        {3, 95, 100, true, {2, 0, 3, 95, 0, 0, 0}},
        {3, 96, 100, true, {3, 0, 3, 96, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A window of at most four games stays with these limits even after 40 games played.
        for (int gp : {c.n, c.n + 4, 40}) {
            if (gp == 40 && c.n > 4) continue;
            const auto out = Decide(Goalie(c.n, c.saves, c.shots, gp));
            ASSERT_EQ(out.size(), c.entry ? 1u : 0u) << c.saves << "/" << c.shots;
            if (c.entry) {
                EXPECT_EQ(out[0].form, c.expect) << c.saves << "/" << c.shots << " gp " << gp;
            }
        }
    }
}

// Ten games with five in the window leave five earlier ones, whose shots and saves are the
// season's less the window's. In the second case 35 of 40 is 87.5 against 90 of 100, so 2.5 below
// and cold. The limits are not symmetrical: 2 points above is already hot, 2 below is not yet
// cold.
TEST(TeamFormDecided, GoalieLongFormAgainstTheEarlierSeason) {
    struct Case {
        const char* what;
        int saves, shots, seasonSaves, seasonShots;
        FormLine expect;
    } cases[] = {
        {"level with his season", 45, 50, 135, 150, {}},
        {"2.5 below", 35, 40, 125, 140, {-2, 0, 5, 0, -5, 0, 0}},
        {"2 below", 44, 50, 134, 150, {}},
        {"2 above", 46, 50, 136, 150, {2, 0, 5, 46, 0, 0, 0}},
        {"too few recent shots", 20, 39, 110, 139, {}},
        {"too few earlier shots", 30, 60, 65, 99, {}},
    };
    for (const Case& c : cases) {
        // The last two cases have 39 shots on one side, in the window or in the games before it.
        // That is too few to compare, so the form stays empty despite the poor percentages.
        const auto out = Decide(Goalie(5, c.saves, c.shots, 10, c.seasonSaves, c.seasonShots));
        ASSERT_EQ(out.size(), 1u) << c.what;
        EXPECT_EQ(out[0].form, c.expect) << c.what;
    }
}

TEST(TeamFormDecided, SkatersFirstThenGoaliesInLineOrder) {
    SeasonTeamLines t;
    // A has 6 points in three games and so grade 3, B has too few games for an entry, and C has a
    // full window without a streak. C must therefore be listed with grade 0 while B is dropped.
    SeasonSkaterLine a = Skater(3, 6, 0, 3), b = Skater(2, 9, 0, 2), c = Skater(5, 0, 0, 5);
    a.name = "A";
    b.name = "B";
    c.name = "C";
    t.skaters = {a, b, c};
    SeasonGoalieLine g = Goalie(3, 97, 100, 3);
    t.goalies = {g};
    const auto out = TeamFormDecided(t);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].name, "A");
    EXPECT_EQ(out[1].name, "C");
    EXPECT_EQ(out[1].form.grade, 0);
    EXPECT_EQ(out[2].name, "Goalie");
    EXPECT_EQ(out[2].form.grade, 3);
}

// Ten games of INT_MAX points, season totals at the maximum and a games count of INT_MIN would
// overflow if added or subtracted as plain ints. The sums have to stop at the ends of the range
// instead, and the lowest plus/minus there is lies below every cold limit, hence -3.
TEST(TeamFormDecided, DamagedSeasonLinesNeverOverflow) {
    SeasonSkaterLine s = Skater(10, 0, 0, INT_MIN, INT_MAX);
    for (auto& g : s.recentGames) g = {INT_MAX, INT_MIN};
    s.assists = INT_MAX;
    const auto out = Decide(s);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].form.grade, -3);
    EXPECT_EQ(out[0].form.points, INT_MAX);
    EXPECT_EQ(out[0].form.plusMinus, INT_MIN);
    SeasonGoalieLine g = Goalie(10, 0, 0, INT_MAX, INT_MIN, INT_MAX);
    for (auto& r : g.recentGames) r = {INT_MIN, INT_MAX};
    // Only the number of entries is checked for the goalie; his grade is left open.
    EXPECT_EQ(Decide(g).size(), 1u);
}

TEST(WithPriorWindow, PriorGamesGoFirstAndTheNewestTenStay) {
    SeasonTeamLines now;
    SeasonSkaterLine cur = Skater(4, 0, 0, 4);
    // This season's games are marked from 100 and the prior ones from 0, so the points tell where
    // each game in the joined window came from.
    for (int i = 0; i < 4; ++i) cur.recentGames[static_cast<size_t>(i)] = {100 + i, 0};
    cur.goals = 7;
    now.skaters.push_back(cur);
    // Shares the number but not the name, so it must keep its own four games.
    SeasonSkaterLine sameNumberOtherName = cur;
    sameNumberOtherName.name = "Other";
    now.skaters.push_back(sameNumberOtherName);

    SeasonStatTable prior;
    SeasonSkaterLine old = cur;
    old.recentGames.clear();
    for (int i = 0; i < 9; ++i) old.recentGames.push_back({i, 0});
    old.goals = 40;
    prior.skaters.push_back(old);
    SeasonSkaterLine elsewhere = old;
    elsewhere.club = "rival";  // another club's line is not read
    // Under its own name this line would appear as an extra skater if the club were ignored, and
    // the count of three below would fail.
    elsewhere.name = "Rival";
    prior.skaters.push_back(elsewhere);
    // A player only in the prior season is added with his name, key and window but with zero games
    // and totals, so last season's 40 goals do not count in this one.
    SeasonSkaterLine gone = old;
    gone.name = "Gone";
    gone.key = 44;
    gone.recentGames = {{5, 1}, {6, 2}};
    prior.skaters.push_back(gone);
    SeasonGoalieLine oldGoalie = Goalie(3, 80, 90, 3);
    prior.goalies.push_back(oldGoalie);

    const SeasonTeamLines out = WithPriorWindow(now, prior, "club");
    ASSERT_EQ(out.skaters.size(), 3u);
    const auto& w = out.skaters[0].recentGames;
    // 9 prior games and 4 current ones make 13, so the three oldest, marked 0 to 2, are dropped.
    ASSERT_EQ(w.size(), 10u);
    EXPECT_EQ(w[0].points, 3);  // prior games 3..8, then the four of this season
    EXPECT_EQ(w[5].points, 8);
    EXPECT_EQ(w[6].points, 100);
    EXPECT_EQ(w[9].points, 103);
    EXPECT_EQ(out.skaters[0].goals, 7);  // totals stay this season's
    EXPECT_EQ(out.skaters[1].recentGames.size(), 4u);
    const SeasonSkaterLine& added = out.skaters[2];
    EXPECT_EQ(added.name, "Gone");
    EXPECT_EQ(added.club, "club");
    EXPECT_EQ(added.key, 44u);
    EXPECT_EQ(added.gamesPlayed, 0);
    EXPECT_EQ(added.goals, 0);
    EXPECT_EQ(added.recentGames.size(), 2u);
    ASSERT_EQ(out.goalies.size(), 1u);  // the goalie only the prior table has
    EXPECT_EQ(out.goalies[0].saves, 0);
    EXPECT_EQ(out.goalies[0].recentGames.size(), 3u);
}

// Both current lines fit the same prior line. Its single game goes in front of the later one,
// making 1 + 3 = 4 games, and the earlier line keeps its 3.
TEST(WithPriorWindow, TheLastMatchingLineTakesThePriorWindow) {
    SeasonTeamLines now;
    SeasonSkaterLine a = Skater(3, 0, 0, 3);
    now.skaters = {a, a};
    SeasonStatTable prior;
    SeasonSkaterLine old = a;
    old.recentGames = {{9, 9}};
    prior.skaters.push_back(old);
    const SeasonTeamLines out = WithPriorWindow(now, prior, "club");
    EXPECT_EQ(out.skaters[0].recentGames.size(), 3u);
    EXPECT_EQ(out.skaters[1].recentGames.size(), 4u);
    EXPECT_EQ(out.skaters[1].recentGames.front().points, 9);
}

TEST(WithPriorWindow, AStartingSeasonIsGradedByTheShortTables) {
    // Two games this season after a hot end of last season: ten games in the
    // window but only two played, so the tables decide.
    SeasonTeamLines now;
    now.skaters.push_back(Skater(2, 2, 0, 2));
    SeasonStatTable prior;
    SeasonSkaterLine old = Skater(8, 9, 0, 82, 60);
    prior.skaters.push_back(old);
    // The window holds 8 + 2 = 10 games with 9 + 2 = 11 points, and the ten-game row puts 11 at
    // grade 2. Games played stay at this season's 2, without the 82 of the last, so there are no
    // five earlier games to compare with.
    const auto out = TeamFormDecided(WithPriorWindow(now, prior, "club"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].form, (FormLine{2, 0, 10, 11, 0, 0, 0}));
}
