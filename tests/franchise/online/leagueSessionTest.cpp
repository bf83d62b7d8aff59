// The session notions of an online league on hand-made seasons: day blocks
// and the fixtures still to play, the session day through the playoffs,
// when a day is complete, the bracket a session starts and the lobby's
// series facts and vote titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/online/leagueSession.h"
#include "franchise/season.h"

namespace {

// Three regular days: two fixtures, one, two.
Season ThreeDays(int played) {
    // Results go in by schedule order, so played = 2 closes day 0, 3 closes day 1 and 5 the
    // season. More than 5 would index past the schedule.
    Season s;
    s.league = "TOP_LEAGUE";
    // Each day's fixtures lie next to each other, at indices 0-1, 2 and 3-4, which is what lets a
    // day be described as a first index and a count.
    s.schedule = {{0, "a", "b"}, {0, "c", "d"}, {1, "a", "c"}, {2, "b", "d"}, {2, "a", "d"}};
    for (const std::string club : {"a", "b", "c", "d"}) s.alignment.teams.push_back({club, 0, 0});
    for (int i = 0; i < played; ++i) {
        const ScheduledGame& g = s.schedule[static_cast<size_t>(i)];
        // The home score starts at 2 against a fixed 1, so the home club wins every game and no
        // result is a tie.
        s.Advance({g.home, g.away, 2 + i, 1, false, 3});
    }
    return s;
}

// n clubs, one fixture each pair of neighbours on day 0, all played; the
// earlier club of each pair wins.
Season PlayedSeason(const std::string& league, int clubs) {
    Season s;
    s.league = league;
    for (int i = 0; i + 1 < clubs; i += 2)
        s.schedule.push_back({0, "c" + std::to_string(i), "c" + std::to_string(i + 1)});
    // An odd count leaves the last club without a neighbour, so it hosts c0 on day 1. With 3 clubs
    // that makes c0-c1 and then c2-c0, and every club has a result.
    if (clubs % 2 == 1) s.schedule.push_back({1, "c" + std::to_string(clubs - 1), "c0"});
    for (const ScheduledGame& g : s.schedule) s.Advance({g.home, g.away, 3, 1, false, 3});
    return s;
}

// Fixes the element type, so nested braces of club names in a case table are read as fixtures.
std::vector<league::SessionFixture> Fixtures(std::initializer_list<league::SessionFixture> list) { return list; }

}  // namespace

// The rows also ask for a later day while earlier ones are open (0 played, day 2), and for days 3
// and -1, which have no fixtures and give an empty list.
TEST(LeagueSession, RemainingFixturesAreTheUnplayedOnesOfTheDaysBlock) {
    const struct {
        int played;
        int day;
        std::vector<league::SessionFixture> remaining;
    } cases[] = {
        {0, 0, Fixtures({{"a", "b"}, {"c", "d"}})},
        {1, 0, Fixtures({{"c", "d"}})},
        {2, 0, {}},
        {2, 1, Fixtures({{"a", "c"}})},
        {0, 2, Fixtures({{"b", "d"}, {"a", "d"}})},
        {4, 2, Fixtures({{"a", "d"}})},
        {0, 3, {}},
        {0, -1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(league::RemainingFixtures(ThreeDays(c.played), c.day), c.remaining)
            << c.played << " played, day " << c.day;
    }
    // Day 2 starts at index 3, behind two fixtures of day 0 and one of day 1.
    const league::DayBlock block = league::DayBlockOf(ThreeDays(0), 2);
    EXPECT_EQ(block.first, 3u);
    EXPECT_EQ(block.count, 2u);
    EXPECT_EQ(league::DayBlockOf(ThreeDays(0), 7).count, 0u);
}

// Nothing left to play is not enough: with all 5 played, days -1 and 3 still count as not
// complete, because they have no block at all.
TEST(LeagueSession, ADayIsCompleteWhenItsBlockIsPlayed) {
    const struct {
        int played;
        int day;
        bool complete;
    } cases[] = {
        {0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 1, false}, {3, 1, true},
        {4, 2, false}, {5, 2, true},  {5, 0, true}, {5, -1, false}, {5, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(league::SessionDayComplete(ThreeDays(c.played), c.day), c.complete)
            << c.played << " played, day " << c.day;
    }
}

// All four fixtures fall on day 0, so the playoff days count on from there and playoff game n is
// session day n.
TEST(LeagueSession, PlayoffGamesAreSessionDaysOfTheirOwn) {
    Season s = PlayedSeason("TOP_LEAGUE", 8);
    EXPECT_EQ(league::SessionDay(s), 0);
    ASSERT_TRUE(league::StartSessionPlayoffs(s));
    EXPECT_FALSE(league::StartSessionPlayoffs(s));  // a bracket exists
    for (int game = 1; game <= 3; ++game) {
        EXPECT_FALSE(league::SessionDayComplete(s, 3));
        // Looked up again for each game, because the result before it has changed the bracket.
        const PlayoffSeries* live = league::LiveSeries(s.playoffs);
        ASSERT_NE(live, nullptr);
        ASSERT_TRUE(AdvancePlayoffsChecked(s.playoffs, live->higherSeed));
        EXPECT_EQ(league::SessionDay(s), game);
    }
    EXPECT_TRUE(league::SessionDayComplete(s, 3));
    EXPECT_FALSE(league::SessionDayComplete(s, 4));
    // The title follows the day asked for, not the state of the season: day 0 keeps its regular
    // title after three playoff games.
    EXPECT_EQ(league::SessionVoteTitle(s, 0), "DAY 0 PLAYED");
    EXPECT_EQ(league::SessionVoteTitle(s, 3), "PLAYOFF GAME 3 PLAYED");
    EXPECT_EQ(league::SessionVoteTitle(ThreeDays(3), 1), "DAY 1 PLAYED");
}

TEST(LeagueSession, TheSessionBracketFollowsTheTableAndTheLeague) {
    const struct {
        const char* league;
        int clubs;
        size_t field;
        int wins;
    } cases[] = {
        {"TOP_LEAGUE", 3, 0, 0},   {"TOP_LEAGUE", 4, 2, 4},   {"TOP_LEAGUE", 10, 4, 4},
        {"TOP_LEAGUE", 12, 8, 4},  {"TOP_LEAGUE", 20, 16, 4}, {"TOP_LEAGUE", 40, 16, 4},
        {"COLLEGE", 12, 8, 1},     {"WOMEN_COLLEGE", 8, 4, 1},
    };
    for (const auto& c : cases) {
        Season s = PlayedSeason(c.league, c.clubs);
        // The bracket is drawn from the table, so a club without a row would spoil the field sizes
        // checked below.
        ASSERT_EQ(s.standings.rows.size(), static_cast<size_t>(c.clubs));
        // A field of 0 stands for no bracket: the start returns false, there are no seeds, and the
        // loop over rounds must find nothing to check.
        EXPECT_EQ(league::StartSessionPlayoffs(s), c.field > 0) << c.league << " " << c.clubs;
        EXPECT_EQ(s.playoffs.seeds.size(), c.field) << c.league << " " << c.clubs;
        for (const auto& round : s.playoffs.rounds)
            for (const PlayoffSeries& series : round) EXPECT_EQ(series.winsNeeded, c.wins) << c.league;
        if (c.field > 0) {
            EXPECT_EQ(s.playoffs.rule, BracketRule::Reseed);
        }
    }
    // Not before the last fixture has its result.
    Season early = PlayedSeason("TOP_LEAGUE", 8);
    // Added after the results went in, so the season has five fixtures and four results, and one
    // open game is enough to hold the bracket back.
    early.schedule.push_back({1, "c0", "c1"});
    EXPECT_FALSE(league::StartSessionPlayoffs(early));
    EXPECT_TRUE(early.playoffs.rounds.empty());
}

// Four clubs give a field of two, so the bracket is a single series and its winner is the
// champion.
TEST(LeagueSession, SeriesFactsFollowTheBracket) {
    Season s = PlayedSeason("TOP_LEAGUE", 4);
    EXPECT_EQ(league::OnlineSeries(s), league::OnlineSeriesFacts{});

    ASSERT_TRUE(league::StartSessionPlayoffs(s));
    // Shortened from 4 wins to 2, so that one result leaves the series live and the second decides
    // it.
    for (auto& round : s.playoffs.rounds)
        for (PlayoffSeries& series : round) series.winsNeeded = 2;
    // Copied before any playoff result, so the later checks compare with the seeds as they were
    // drawn.
    const std::string high = s.playoffs.rounds[0][0].higherSeed;
    const std::string low = s.playoffs.rounds[0][0].lowerSeed;
    // The lower seed wins on purpose: clubA must stay the higher seed at 0 wins although clubB
    // leads with 1, which shows that the sides follow the seeding and not the score.
    ASSERT_TRUE(AdvancePlayoffsChecked(s.playoffs, low));
    league::OnlineSeriesFacts live = league::OnlineSeries(s);
    EXPECT_TRUE(live.inPlayoffs);
    EXPECT_TRUE(live.live);
    EXPECT_EQ(live.roundIndex, 0);
    EXPECT_EQ(live.roundCount, 1);
    EXPECT_EQ(live.clubA, high);
    EXPECT_EQ(live.clubB, low);
    EXPECT_EQ(live.winsA, 0);
    EXPECT_EQ(live.winsB, 1);
    EXPECT_EQ(live.winsNeeded, 2);
    EXPECT_EQ(live.champion, "");

    // This is the second of two wins needed, so no series is live any more while inPlayoffs stays
    // true and the champion is set.
    ASSERT_TRUE(AdvancePlayoffsChecked(s.playoffs, low));
    const league::OnlineSeriesFacts done = league::OnlineSeries(s);
    EXPECT_TRUE(done.inPlayoffs);
    EXPECT_FALSE(done.live);
    EXPECT_EQ(done.roundCount, 1);
    EXPECT_EQ(done.roundIndex, 0);  // past the bracket: not set
    EXPECT_EQ(done.champion, low);
}
