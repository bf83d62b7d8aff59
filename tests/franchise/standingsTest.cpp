// Standings recording and ranking, division repair, season progress and playoffs.
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/alignment.h"
#include "franchise/playoffs.h"
#include "franchise/season.h"
#include "franchise/standings.h"

namespace {

// Checks the season's bookkeeping from single results up to a playoff champion, on small tables
// whose outcome can be worked out by hand. Small builders make results, table rows, alignments and
// a five-game season, and each test feeds them to the franchise code and reads back the state it
// changed. Several tests work on one object from top to bottom, so each expectation depends on the
// calls above it and steps cannot be reordered freely.
GameResult Result(const std::string& home, const std::string& away, int hg, int ag, bool ot = false) {
    GameResult r;
    r.home = home;
    r.away = away;
    r.homeGoals = hg;
    r.awayGoals = ag;
    r.overtime = ot;
    return r;
}

// Games played is derived from the three counts, so a row made here cannot contradict itself.
StandingsRow Row(const std::string& club, int w, int l, int t, int gf, int ga) {
    StandingsRow r;
    r.club = club;
    r.wins = w;
    r.losses = l;
    r.ties = t;
    r.goalsFor = gf;
    r.goalsAgainst = ga;
    r.gamesPlayed = w + l + t;
    return r;
}

}  // namespace

// A missing away club, a missing home club and a club meeting itself must each leave the table
// without even a new row.
TEST(Standings, IgnoresResultsWithoutTwoDistinctClubs) {
    Standings s;
    s.Record(Result("a", "", 3, 1));
    s.Record(Result("", "b", 3, 1));
    s.Record(Result("a", "a", 3, 1));
    EXPECT_TRUE(s.rows.empty());
}

TEST(Standings, RecordsTiesWinsAndOvertimeAsOrdinaryResults) {
    Standings s;
    s.Record(Result("home", "away", 3, 3));
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].club, "home");  // the first result creates the home row first
    EXPECT_EQ(s.rows[0].ties, 1);
    EXPECT_EQ(s.rows[1].ties, 1);
    EXPECT_EQ(s.rows[0].goalsFor, 3);
    EXPECT_EQ(s.rows[1].goalsAgainst, 3);
    s.Record(Result("home", "away", 4, 3, true));
    // The overtime winner gets a plain win and the loser a plain loss; the one tie below is still
    // that of the first game.
    EXPECT_EQ(s.rows[0].wins, 1);
    EXPECT_EQ(s.rows[1].losses, 1);
    EXPECT_EQ(s.rows[1].ties, 1);
    EXPECT_EQ(s.rows[0].gamesPlayed, 2);
    s.Record(Result("third", "home", 5, 0));  // a new club appended after the others
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.rows[2].club, "third");
    EXPECT_EQ(s.rows[0].losses, 1);
    // 3 against from the tie, 3 from the overtime win and 5 from the loss make 11.
    EXPECT_EQ(s.rows[0].goalsAgainst, 11);
}

// Each case settles on one criterion while a later one often favours the other row, so a wrong
// order of criteria shows up. In the wins case both rows hold 9 points at three for a win and one
// for a tie: 3 wins against 2 wins and 3 ties.
TEST(Standings, TieBreaksFollowPointsWinsDifferenceGoalsThenClubId) {
    struct Case {
        const char* why;
        StandingsRow better;
        StandingsRow worse;
    } cases[] = {
        {"more points", Row("z", 3, 0, 1, 5, 5), Row("a", 3, 0, 0, 9, 1)},
        {"equal points fall to wins", Row("z", 3, 0, 0, 3, 3), Row("a", 2, 0, 3, 9, 1)},
        {"then goal difference", Row("z", 2, 1, 0, 6, 2), Row("a", 2, 1, 0, 9, 6)},
        {"then goals for", Row("z", 2, 1, 0, 9, 5), Row("a", 2, 1, 0, 8, 4)},
        {"then club id in byte order", Row("a", 1, 1, 0, 4, 4), Row("b", 1, 1, 0, 4, 4)},
        {"a prefix ranks first", Row("ab", 1, 1, 0, 4, 4), Row("abc", 1, 1, 0, 4, 4)},
        {"upper case bytes sort before lower", Row("Z", 0, 0, 0, 0, 0), Row("a", 0, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(StandingsBetter(c.better, c.worse)) << c.why;
        // Asking the reverse as well catches a comparison that answers true both ways, which would
        // break a sort.
        EXPECT_FALSE(StandingsBetter(c.worse, c.better)) << c.why;
    }
    // Identical rows must not rank before each other, since std::sort requires a strict ordering.
    EXPECT_FALSE(StandingsBetter(Row("a", 1, 0, 0, 1, 0), Row("a", 1, 0, 0, 1, 0)));
}

TEST(Standings, SortedRanksACopyAndLeavesTheTable) {
    Standings s;
    s.Record(Result("c", "b", 1, 2));
    s.Record(Result("a", "c", 0, 0));
    // By hand: b has a win, a has a tie at 0 goal difference, and c has a tie and a 1-2 loss, so
    // -1.
    const auto sorted = s.Sorted();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].club, "b");
    EXPECT_EQ(sorted[1].club, "a");  // a and c both have a tie; a's goal difference is better
    EXPECT_EQ(sorted[2].club, "c");
    // The table keeps the order in which clubs first appeared, and c was the home club of the
    // first result.
    EXPECT_EQ(s.rows[0].club, "c");
}

namespace {

// Every club starts in conference 0 and division numbers are taken as given, even outside the
// range, so tests can set up damaged alignments.
LeagueAlignment Alignment(int conferences, int divisions, std::vector<std::pair<std::string, int>> teams) {
    LeagueAlignment a;
    a.conferences = conferences;
    a.divisions = divisions;
    for (auto& [club, division] : teams) a.teams.push_back({club, 0, division});
    return a;
}

std::vector<int> DivisionSizes(const LeagueAlignment& a) {
    // One slot per division of the alignment, so comparing the returned list also checks how many
    // divisions there are. The at() below throws for a division outside them, negative ones
    // included, rather than counting past the end.
    std::vector<int> sizes(static_cast<size_t>(a.divisions), 0);
    for (const auto& t : a.teams) ++sizes.at(static_cast<size_t>(t.division));
    return sizes;
}

}  // namespace

// Clubs are listed in reverse id order, so the ascending order afterwards can only come from the
// repair. Three clubs in five divisions shrink to three divisions of one, and ten clubs over three
// divisions give 4, 3 and 3, with the extra club in the first. Four divisions end up in two
// conferences, three in one.
TEST(DivisionSpans, RebuildsWhenADivisionIsEmpty) {
    struct Case {
        const char* why;
        LeagueAlignment in;
        int conferences;
        std::vector<int> sizes;
    } cases[] = {
        {"8 clubs in 4 divisions, two used",
         Alignment(1, 4, {{"h", 0}, {"g", 1}, {"f", 0}, {"e", 1}, {"d", 0}, {"c", 1}, {"b", 0}, {"a", 1}}), 2,
         {2, 2, 2, 2}},
        {"3 clubs, 5 divisions", Alignment(1, 5, {{"c", 0}, {"b", 0}, {"a", 4}}), 1, {1, 1, 1}},
        {"10 clubs, 3 divisions, one empty",
         Alignment(1, 3,
                   {{"j", 0}, {"i", 0}, {"h", 0}, {"g", 0}, {"f", 0}, {"e", 2}, {"d", 2}, {"c", 2}, {"b", 2}, {"a", 2}}),
         1, {4, 3, 3}},
    };
    for (auto& c : cases) {
        RepairDivisionSpans(c.in);
        EXPECT_EQ(c.in.conferences, c.conferences) << c.why;
        EXPECT_EQ(DivisionSizes(c.in), c.sizes) << c.why;
        for (size_t i = 1; i < c.in.teams.size(); ++i)
            EXPECT_LT(c.in.teams[i - 1].club, c.in.teams[i].club) << c.why;  // dealt in id order
    }
}

// Eight clubs dealt over four divisions put a and b in 0, c and d in 1, e and f in 2, g and h in
// 3. Divisions 0 and 1 form conference 0, and the other two form conference 1, so d and e stand on
// either side of the split.
TEST(DivisionSpans, SplitsConferencesAtTheMiddleDivision) {
    LeagueAlignment a =
        Alignment(1, 4, {{"h", 0}, {"g", 1}, {"f", 0}, {"e", 1}, {"d", 0}, {"c", 1}, {"b", 0}, {"a", 1}});
    RepairDivisionSpans(a);
    ASSERT_EQ(a.teams.size(), 8u);
    EXPECT_EQ(a.teams[0].club, "a");
    EXPECT_EQ(a.teams[0].division, 0);
    EXPECT_EQ(a.teams[3].division, 1);
    EXPECT_EQ(a.teams[3].conference, 0);
    EXPECT_EQ(a.teams[4].division, 2);
    EXPECT_EQ(a.teams[4].conference, 1);
    EXPECT_EQ(a.teams[7].conference, 1);
}

// Nothing is rebuilt with a single division, with no empty division, or with no clubs.
// Out-of-range numbers such as 7, -2 and 9 do not by themselves set off a rebuild and stay as they
// were.
TEST(DivisionSpans, LeavesSoundOrSingleDivisionAlignmentsUntouched) {
    LeagueAlignment one = Alignment(1, 1, {{"b", 7}, {"a", -2}});
    LeagueAlignment full = Alignment(2, 2, {{"b", 0}, {"a", 1}, {"c", 9}});
    LeagueAlignment empty = Alignment(1, 3, {});
    for (LeagueAlignment* a : {&one, &full, &empty}) {
        // The repair works in place, so the copy must be taken before the call.
        const LeagueAlignment before = *a;
        RepairDivisionSpans(*a);
        EXPECT_EQ(a->divisions, before.divisions);
        EXPECT_EQ(a->conferences, before.conferences);
        ASSERT_EQ(a->teams.size(), before.teams.size());
        for (size_t i = 0; i < a->teams.size(); ++i) {
            EXPECT_EQ(a->teams[i].club, before.teams[i].club);
            EXPECT_EQ(a->teams[i].division, before.teams[i].division);
        }
    }
}

namespace {

// The fixtures lie on days 0, 1 and 2. The player's club plays on the first two only, which leaves
// a last game between others.
Season TwoDaySeason() {
    Season s;
    s.playerTeam = "me";
    s.schedule = {{0, "me", "b"}, {0, "c", "d"}, {1, "b", "c"}, {1, "d", "me"}, {2, "c", "b"}};
    return s;
}

}  // namespace

TEST(SeasonProgress, AdvanceTakesOnlyTheNextFixtureInEitherOrientation) {
    Season s = TwoDaySeason();
    s.Advance(Result("c", "d", 1, 0));  // the second fixture, not the next
    EXPECT_EQ(s.nextGame, 0);
    s.Advance(Result("b", "me", 2, 5));  // reversed: stored turned round
    // An assertion, because the lines below index the first stored result.
    ASSERT_EQ(s.nextGame, 1);
    EXPECT_EQ(s.results[0].home, "me");
    EXPECT_EQ(s.results[0].homeGoals, 5);
    EXPECT_EQ(s.results[0].awayGoals, 2);
    const auto rows = s.standings.Sorted();
    EXPECT_EQ(rows[0].club, "me");
    EXPECT_EQ(rows[0].wins, 1);
    // Day 0 has a second game still to come, so no day is complete yet.
    EXPECT_EQ(s.LastCompletedDay(), -1);
    s.Advance(Result("c", "d", 1, 1));
    s.Advance(Result("b", "c", 0, 2));
    EXPECT_EQ(s.LastCompletedDay(), 0);
    // A day's results can be read before the day is complete: only one of the two games of day 1
    // has been played here.
    EXPECT_EQ(s.ResultsOn(1).size(), 1u);
    EXPECT_EQ(s.ResultsOn(0).size(), 2u);
    EXPECT_TRUE(s.ResultsOn(9).empty());
    ASSERT_TRUE(s.NextPlayerFixture().has_value());
    EXPECT_EQ(s.NextPlayerFixture()->home, "d");
    s.Advance(Result("d", "me", 1, 2));
    EXPECT_FALSE(s.NextPlayerFixture().has_value());  // others still play
    // Four of the five games are in, which completes day 1 and leaves the game of day 2.
    EXPECT_EQ(s.LastCompletedDay(), 1);
}

TEST(SeasonProgress, RecordAndStreakFacts) {
    std::vector<GameResult> results;
    // Games 0, 3, 6 and 9 end 1-1 and the other eight 2-1, hence 4 ties and 8 wins.
    for (int i = 0; i < 12; ++i) results.push_back(Result("x", "y", i % 3 == 0 ? 1 : 2, 1));
    const TeamRecordFacts rec = TeamRecordFrom(results, "x");
    EXPECT_EQ(rec.wins, 8);
    EXPECT_EQ(rec.ties, 4);
    EXPECT_EQ(rec.lastTen.size(), 10u);
    EXPECT_EQ(TeamRecordFrom(results, "nobody").lastTen, "");
    std::vector<GameResult> form = {Result("x", "y", 2, 1), Result("y", "x", 0, 3), Result("x", "y", 1, 1),
                                    Result("x", "y", 4, 0)};
    const TeamStreakFacts streak = TeamStreakFrom(form, "x");
    // The list runs from oldest to newest: win, away win, tie, win. The tie cuts the streak to the
    // last game, while the last-five figures count across it.
    EXPECT_EQ(streak.winStreak, 1);
    EXPECT_EQ(streak.lastFiveWins, 3);
    EXPECT_EQ(streak.lastFiveTies, 1);
}

TEST(Playoffs, SeedsPowersOfTwoAndMovesWinnersOn) {
    Standings table;
    for (int i = 0; i < 8; ++i) {
        StandingsRow r;
        r.club = std::string(1, static_cast<char>('a' + i));
        // Wins fall from 10 for a to 3 for h, so the seeding follows the alphabet.
        r.wins = 10 - i;
        table.rows.push_back(r);
    }
    // 6 is no power of two and a field of 1 has nobody to play, so neither gives a bracket. Asking
    // for 16 takes the clubs there are: 8 make a bracket, while the 12 below do not.
    EXPECT_TRUE(StartPlayoffs(table, 6, BracketRule::Fixed).rounds.empty());
    EXPECT_TRUE(StartPlayoffs(table, 1, BracketRule::Fixed).rounds.empty());
    EXPECT_EQ(StartPlayoffs(table, 16, BracketRule::Fixed).seeds.size(), 8u);  // all 8 rows
    Standings twelve = table;
    for (int i = 8; i < 12; ++i) twelve.rows.push_back(StandingsRow{std::string(1, static_cast<char>('a' + i))});
    EXPECT_TRUE(StartPlayoffs(twelve, 16, BracketRule::Fixed).rounds.empty());

    for (BracketRule rule : {BracketRule::Fixed, BracketRule::Reseed}) {
        Playoffs p = StartPlayoffs(table, 8, rule);
        ASSERT_EQ(p.rounds.size(), 3u);
        EXPECT_EQ(p.rounds[0][0].higherSeed, "a");
        EXPECT_EQ(p.rounds[0][0].lowerSeed, "h");
        // One win settles each series, in later rounds too, so every accepted call below moves on
        // to the next series.
        for (auto& s : p.rounds)
            for (auto& series : s) series.winsNeeded = 1;
        EXPECT_FALSE(AdvancePlayoffsChecked(p, "b"));  // not in the first undecided series
        EXPECT_TRUE(p.gameLog.empty());
        // The order matters, since a winner is accepted only from the first undecided series. The
        // top seed a goes out at once, which makes the two bracket rules differ in the next round.
        for (const char* winner : {"h", "b", "c", "d"}) EXPECT_TRUE(AdvancePlayoffsChecked(p, winner));
        EXPECT_EQ(p.currentRound, 1);
        if (rule == BracketRule::Reseed) {
            // Reseeding pairs the best seed left with the worst: b meets h, and c meets d.
            EXPECT_EQ(p.rounds[1][0].higherSeed, "b");
            EXPECT_EQ(p.rounds[1][0].lowerSeed, "h");
            EXPECT_EQ(p.rounds[1][1].higherSeed, "c");
            EXPECT_EQ(p.rounds[1][1].lowerSeed, "d");
        } else {
            // A fixed bracket keeps the order of the series, so h holds the higher place as winner
            // of the first, although b was seeded above it.
            EXPECT_EQ(p.rounds[1][0].higherSeed, "h");
            EXPECT_EQ(p.rounds[1][0].lowerSeed, "b");
        }
        EXPECT_EQ(p.champion(), "");
        AdvancePlayoffs(p, p.rounds[1][0].higherSeed);
        AdvancePlayoffs(p, "c");
        // The winner of the second semifinal holds the lower place in the final under both rules,
        // so this is c.
        AdvancePlayoffs(p, p.rounds[2][0].lowerSeed);
        EXPECT_EQ(p.champion(), "c");
        EXPECT_FALSE(NextPlayoffSeries(p).has_value());
    }
}

TEST(Playoffs, StoredWinsNeededAreClampedAndFieldSizesFollowTheLeague) {
    PlayoffSeries s;
    s.winsNeeded = 0;
    s.higherWins = 1;
    EXPECT_TRUE(SeriesDecided(s));
    // Nine wins settle a series stored as needing twelve, so the stored number is held to a lower
    // ceiling.
    s.winsNeeded = 12;
    s.higherWins = 9;
    EXPECT_TRUE(SeriesDecided(s));
    // The pairs sit on both sides of each step, at 4, 8, 12 and 20 clubs; 40 shows that the field
    // stops growing at 16.
    const std::pair<int, int> sizes[] = {{3, 0}, {4, 2}, {7, 2}, {8, 4}, {11, 4}, {12, 8}, {19, 8}, {20, 16}, {40, 16}};
    for (auto [clubs, field] : sizes) EXPECT_EQ(PlayoffFieldSize(clubs), field) << clubs;
}
