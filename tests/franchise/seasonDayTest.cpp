// The user league's fixtures decided headless and the world's seasons made.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/leagueWorld.h"
#include "franchise/season/clubPregameFacts.h"
#include "franchise/season/gameRoster.h"
#include "franchise/season/quickGame.h"
#include "franchise/season/seasonDay.h"
#include "franchise/season/seasonStart.h"
#include "franchise/season/simLines.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "league/rosterGenerator.h"
#include "support/tempBase.h"

namespace {

// Decides fixtures of a small, fixed-seed league and checks that results, statistics and rosters
// come out repeatably. DecideFixture produces a result and adds the game's lines to a
// SeasonDayState, whose stat table and roster cache carry over to the next game; Season::Advance
// then books the result and moves nextGame on. That order matters, because a game's seed comes
// from its index and its form from the table as it stood before. DecideNextDay does both steps for
// a whole day. Further tests cover the filling of empty user rosters, the other leagues' seasons,
// a single season without a franchise, archived lines and dates.
constexpr uint32_t kSeed = 0xC0FFEEu;

FranchiseRoster Generated(const std::string& id) {
    return FromGameRoster(GenerateRoster(id, TeamTemplate(id), 1, nullptr));
}

// The user's club and three others of the top league, ten games a club.
Franchise FourClubLeague() {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "anaheim";
    f.startYear = 2030;
    const std::vector<std::string> clubs = {"anaheim", "boston", "chicago", "detroit"};
    f.roster = Generated("anaheim");
    // Starts at 1 because the user's club lives in f.roster and gets no entry among clubRosters.
    for (size_t i = 1; i < clubs.size(); ++i) f.clubRosters[clubs[i]] = Generated(clubs[i]);
    f.season = StartSeason(f.league, f.playerTeam, clubs, 10, kSeed, 2030, 0);
    return f;
}

TEST(SeasonDay, AFixtureDecidesTheSameFromTheSameSeedAndIndex) {
    Franchise a = FourClubLeague();
    Franchise b = FourClubLeague();
    // Each franchise gets a state of its own, so the second run can't draw on the first one's
    // table or cached rosters.
    SeasonDayState sa, sb;
    const ScheduledGame fixture = a.season.schedule.front();
    EXPECT_EQ(DecideFixture(a, sa, fixture, true), DecideFixture(b, sb, fixture, true));
    EXPECT_EQ(sa.seasonStats, sb.seasonStats);
    // Two empty tables would compare equal too, so this makes sure that the game left lines
    // behind.
    EXPECT_FALSE(sa.seasonStats.skaters.empty());

    // Another index of the same season is another seed.
    EXPECT_NE(FixtureSeed(kSeed, 0), FixtureSeed(kSeed, 1));
    EXPECT_NE(FixtureSeed(kSeed, 0), FixtureSeed(kSeed ^ 1u, 0));
}

// The user's league is simulated with the form its own games made: nobody
// is hot or cold before his games say so, and later the season table's
// recent games decide it, as they do for a game on the rink.
TEST(SeasonDay, TheUsersLeagueIsSimulatedWithTheFormItsGamesMade) {
    Franchise f = FourClubLeague();
    SeasonDayState state;
    // Four clubs with ten games each make 4 * 10 / 2 = 20 fixtures, so 16 stay inside the schedule
    // and are enough for form to build up.
    for (int n = 0; n < 16; ++n) {
        const ScheduledGame fixture = f.season.schedule[static_cast<size_t>(f.season.nextGame)];
        // Has to be taken before Advance moves nextGame, or it would be the next fixture's seed.
        const uint32_t seed = FixtureSeed(f.season.seed, f.season.nextGame);
        // The table is copied, and both clubs' form read, before DecideFixture adds this game.
        // Read afterwards, the form would already include the game being simulated.
        SeasonStatTable expected = state.seasonStats;
        const std::vector<SeasonFormEntry> homeForm =
            ClubPregameFactsFor(state.seasonStats, nullptr, fixture.home, TeamRecordFacts{}).form;
        const std::vector<SeasonFormEntry> awayForm =
            ClubPregameFactsFor(state.seasonStats, nullptr, fixture.away, TeamRecordFacts{}).form;
        const GameResult result = DecideFixture(f, state, fixture, true);
        const Roster& home = RosterFor(f, state, fixture.home, true);
        const Roster& away = RosterFor(f, state, fixture.away, false);
        // Replays the game by hand from the same result, rosters, seed and form, then records it
        // on the copy. Equal tables mean that DecideFixture used that very form.
        expected.Record(SimulateGameLines(result, home, away, seed, LeagueRules{4, 3}, &homeForm, &awayForm, true),
                        fixture.home, home, fixture.away, away);
        // Stops at the first difference, since each later game builds on this table and would fail
        // as well.
        ASSERT_EQ(state.seasonStats, expected) << "fixture " << n;
        f.season.Advance(result);
    }
}

TEST(SeasonDay, RostersAreNumberedBySideAndCachedUntilCleared) {
    Franchise f = FourClubLeague();
    SeasonDayState state;
    for (const std::string club : {"anaheim", "boston"}) {
        const Roster& home = RosterFor(f, state, club, true);
        const Roster& away = RosterFor(f, state, club, false);
        EXPECT_EQ(home.teamId, club);
        // Home players are numbered from 1 and visitors from 1000, so a club has two different
        // match rosters and the cache keeps one for each side.
        EXPECT_EQ(home.lines[0][0].id, 1) << club;
        EXPECT_EQ(away.lines[0][0].id, 1000) << club;
    }
    // The name is copied as a string because clearing the cache below destroys the roster it came
    // from.
    const std::string first = RosterFor(f, state, "boston", true).lines[0][0].name;
    // Empties the source behind the cache's back. The next look-up must still give the old name,
    // and whoever changes a club's players has to clear the cache for the change to show.
    f.clubRosters.at("boston").mainSkaters.clear();
    EXPECT_EQ(RosterFor(f, state, "boston", true).lines[0][0].name, first) << "a cached roster stands";
    state.rosterCache.clear();
    EXPECT_NE(RosterFor(f, state, "boston", true).lines[0][0].name, first);
}

class SeasonDaySeeding : public testsupport::TempBase {};

TEST_F(SeasonDaySeeding, OnlyAnEmptyUserRosterIsSeededAndTheLookUpLeavesTheFranchiseAsItIs) {
    Franchise f = FourClubLeague();
    f.roster = FranchiseRoster{};
    // A look-up gets the franchise itself, so a full copy is kept to show that building a match
    // roster for an empty user club writes nothing back.
    const Franchise before = f;
    SeasonDayState state;
    EXPECT_EQ(RosterFor(f, state, "anaheim", true).teamId, "anaheim");
    EXPECT_EQ(RosterFor(f, state, "boston", false).teamId, "boston");
    EXPECT_EQ(f, before) << "a look-up never fills the user's roster";

    SeedEmptyUserRoster(f);
    ASSERT_FALSE(f.roster.mainSkaters.empty());
    for (const FranchisePlayer& p : f.roster.mainSkaters) EXPECT_TRUE(HasContract(p.contract)) << p.player.name;
    const FranchiseRoster seeded = f.roster;
    // One player fewer tells a short roster from an empty one: 17 skaters must not set off the
    // filling again.
    f.roster.mainSkaters.pop_back();
    const FranchiseRoster thinned = f.roster;
    SeedEmptyUserRoster(f);
    EXPECT_EQ(f.roster, thinned) << "a roster with players stays as it is";
    EXPECT_NE(f.roster, seeded);
}

TEST_F(SeasonDaySeeding, TheUsersFirstFixtureSeedsItsEmptyRosterBeforeTheMatchRoster) {
    Franchise f = FourClubLeague();
    f.roster = FranchiseRoster{};
    SeasonDayState state;
    // Finds the user's first game. The search has no end check and relies on the user's club being
    // in the schedule.
    size_t first = 0;
    while (f.season.schedule[first].home != f.playerTeam && f.season.schedule[first].away != f.playerTeam) ++first;
    for (size_t i = 0; i < first; ++i) {
        // Games between other clubs are decided and booked in order, and none of them may fill the
        // user's roster.
        f.season.Advance(DecideFixture(f, state, f.season.schedule[i], true));
        EXPECT_TRUE(f.roster.mainSkaters.empty()) << "fixture " << i << " is not the user's";
    }
    const ScheduledGame fixture = f.season.schedule[first];
    DecideFixture(f, state, fixture, true);
    ASSERT_FALSE(f.roster.mainSkaters.empty());
    const bool home = fixture.home == f.playerTeam;
    // The cache key is the club and whether it plays at home. The cached roster must match one
    // built from the filled block; had it been built before the filling, the cache would go on
    // serving that earlier roster.
    const Roster& built = state.rosterCache.at({f.playerTeam, home});
    EXPECT_EQ(built.lines[0][0].name, BuildGameRoster(f.roster, home ? 1 : 1000, &f.lines).lines[0][0].name);
}

TEST(SeasonDay, ADayDecidesEveryFixtureOfItsDayTheUsersToo) {
    Franchise f = FourClubLeague();
    SeasonDayState state;
    const int32_t day = f.season.schedule.front().day;
    int onDay = 0;
    // Counts the fixtures that share the first day, which is also how far nextGame must move from
    // 0.
    for (const ScheduledGame& g : f.season.schedule) onDay += g.day == day ? 1 : 0;
    EXPECT_EQ(DecideNextDay(f, state, true), onDay);
    EXPECT_EQ(f.season.nextGame, onDay);
    EXPECT_EQ(f.season.LastCompletedDay(), day);

    // Starts at 1 for the day decided above; the loop ends when a call finds nothing left and
    // returns 0.
    int days = 1;
    while (DecideNextDay(f, state, true) > 0) ++days;
    EXPECT_EQ(f.season.nextGame, static_cast<int32_t>(f.season.schedule.size()));
    EXPECT_EQ(DecideNextDay(f, state, true), 0);

    // The lines add up to the table, and the published copy is what the
    // roster rules read.
    std::map<std::string, int32_t> goals;
    for (const SeasonSkaterLine& line : state.seasonStats.skaters) goals[line.club] += line.goals;
    // Ties two separate records together: the goals summed from the skaters' lines and the goals
    // booked in the standings from the results.
    for (const StandingsRow& row : f.season.standings.rows) EXPECT_EQ(goals[row.club], row.goalsFor) << row.club;
    PublishLeagueMinutes(f, state);
    EXPECT_EQ(f.worldStats.at("TOP_LEAGUE"), state.seasonStats);
    EXPECT_GT(days, 1);
}

TEST(SeasonDay, WorldSeasonsForTheOtherLeaguesOfTheUsersGender) {
    std::string womensClub;
    for (const TeamInfo& t : DefaultTeams())
        if (womensClub.empty() && t.League == "WOMEN_TOP_LEAGUE") womensClub = t.TeamID;
    ASSERT_FALSE(womensClub.empty());
    // Runs once for a men's club and once for a women's, as the leagues that get a season depend
    // on the user's gender.
    for (const std::string& club : {std::string("anaheim"), womensClub}) {
        Franchise f;
        f.playerTeam = club;
        f.league = LeagueForTeam(club);
        f.startYear = 2030;
        // The second year of the franchise, so the world's seasons must start in 2030 + 1 = 2031.
        f.seasonIndex = 1;
        f.season.league = f.league;
        f.season.seed = kSeed;
        EnsureWorldSeasons(f, DefaultTeams());
        std::set<std::string> expected;
        for (const TeamInfo& t : DefaultTeams()) {
            // Builds the expected set from the team list: leagues of the user's gender, without
            // the user's own, whose season the franchise already holds, and without the four
            // catch-all and international groups.
            if (IsWomenLeague(t.League) != IsWomenLeague(f.league) || t.League == f.league) continue;
            if (t.League == "OTHER" || t.League == "WOMEN_OTHER" || t.League == "INTL" || t.League == "WOMEN_INTL")
                continue;
            expected.insert(t.League);
        }
        std::set<std::string> made;
        for (const auto& [league, season] : f.worldSeasons) {
            made.insert(league);
            EXPECT_EQ(season.startYear, 2031);
            EXPECT_TRUE(season.playerTeam.empty());
            EXPECT_FALSE(season.schedule.empty()) << league;
        }
        EXPECT_EQ(made, expected) << club;

        // Made once: a second call keeps them as they are.
        f.worldSeasons.begin()->second.nextGame = 3;
        EnsureWorldSeasons(f, DefaultTeams());
        // The 3 serves as a mark: a season made afresh would have put nextGame back to 0.
        EXPECT_EQ(f.worldSeasons.begin()->second.nextGame, 3);
    }
    // Each year of a franchise gets other world seasons from one season seed.
    EXPECT_NE(WorldSeasonSeed(kSeed, 2030), WorldSeasonSeed(kSeed, 2031));
}

TEST_F(SeasonDaySeeding, ASingleSeasonFillsItsClubsSquadBlockOnceAndDecidesWithoutAFranchise) {
    Franchise f = FourClubLeague();
    // A copy, so filling the season's own squad block leaves the franchise's season with an empty
    // one for the second half of this test.
    Season season = f.season;
    SeasonDayState state;
    SeedSingleSeasonRoster(season, state);
    EXPECT_EQ(season.roster.mainSkaters.size(), 18u);
    EXPECT_EQ(season.roster.mainGoalies.size(), 2u);
    EXPECT_EQ(season.roster.scratchedSkaters.size(), 5u) << "the generated spares";
    EXPECT_EQ(season.roster.scratchedGoalies.size(), 1u);
    EXPECT_TRUE(state.farmLookedUp);
    const FranchiseRoster filled = season.roster;
    season.roster.mainSkaters.pop_back();
    SeedSingleSeasonRoster(season, state);
    EXPECT_EQ(season.roster.mainSkaters.size(), 17u) << "a block with players stays as it is";

    // Decided by the clubs' templates, the user's club from its block, and no game credited anywhere.
    Season single = f.season;
    SeasonDayState alone;
    const ScheduledGame fixture = single.schedule.front();
    const GameResult result = DecideFixture(single, nullptr, alone, fixture, true);
    // The ratings are looked up without a franchise and the fixture's index is 0, so a direct
    // simulation with these inputs must give the same result.
    EXPECT_EQ(result, SimulateGame(fixture.home, ClubRatingsNow(nullptr, fixture.home), fixture.away,
                                   ClubRatingsNow(nullptr, fixture.away), FixtureSeed(single.seed, 0)));
    EXPECT_FALSE(alone.seasonStats.skaters.empty());
    const bool userPlays = fixture.home == single.playerTeam || fixture.away == single.playerTeam;
    // The block is filled when the user's club plays and stays empty when the first fixture is
    // between two others.
    EXPECT_EQ(single.roster.mainSkaters.empty(), !userPlays);
    EXPECT_EQ(f.roster, FourClubLeague().roster);
}

TEST_F(SeasonDaySeeding, ASingleSeasonsSparesWearNumbersOfTheirOwn) {
    // Two players on one number would share one stat line.
    int clubs = 0;
    for (const TeamInfo& t : DefaultTeams()) {
        if (t.League != "TOP_LEAGUE") continue;
        Season season = FourClubLeague().season;
        season.playerTeam = t.TeamID;
        SeasonDayState state;
        // Filling the block leaves this flag set, as the test above shows; setting it beforehand
        // marks the look-up as already done.
        state.farmLookedUp = true;
        SeedSingleSeasonRoster(season, state);
        // One map serves all four lists, so a goalie and a skater on the same number clash as
        // well.
        std::map<int32_t, std::string> worn;
        // Generic because the skater and goalie lists hold different types; both have a player
        // with a jersey and a name.
        const auto wear = [&](const auto& list) {
            for (const auto& p : list) {
                // emplace doesn't overwrite: on a repeat it returns the entry already there, which
                // lets the message name both players.
                const auto [at, fresh] = worn.emplace(p.player.jersey, p.player.name);
                EXPECT_TRUE(fresh) << t.TeamID << ": " << p.player.name << " and " << at->second << " wear #"
                                   << p.player.jersey;
            }
        };
        wear(season.roster.mainSkaters);
        wear(season.roster.scratchedSkaters);
        wear(season.roster.mainGoalies);
        wear(season.roster.scratchedGoalies);
        ++clubs;
    }
    // Without this the test would pass untouched if no team matched the league filter.
    EXPECT_GT(clubs, 20);
}

TEST(SeasonDay, KeptArchiveLinesAreTheGamesAlone) {
    Franchise f = FourClubLeague();
    SeasonDayState state;
    // Set before the day is decided, since the lines are kept while its games are played.
    state.keepArchiveLines = true;
    const int games = DecideNextDay(f, state, true);
    ASSERT_EQ(static_cast<int>(state.archive.size()), games);
    SeasonStatTable together;
    for (size_t i = 0; i < state.archive.size(); ++i) {
        const ArchivedGame& game = state.archive[i];
        EXPECT_EQ(game.index, static_cast<int32_t>(i));
        EXPECT_EQ(game.result, f.season.results[i]);
        EXPECT_EQ(game.phase, GamePhase::Regular);
        int32_t goals = 0;
        for (const SeasonSkaterLine& line : game.lines.skaters) goals += line.goals;
        // The lines must hold this game and no other. Running totals would pass for the first game
        // but exceed the score of a later one once earlier goals were counted in.
        EXPECT_EQ(goals, game.result.homeGoals + game.result.awayGoals);
    }
}

TEST(SeasonDay, TheWorldDateOfADay) {
    Season season;
    season.startYear = 2030;
    EXPECT_EQ(WorldDateFor(season, 5), (CalendarDate{10, 1, 2030})) << "empty schedule";
    // The highest day is 196, so there are 197 game days and 196 steps over the 197-day span. Day
    // 98 gives 98 * 197 / 196 = 98, six days after January 1, and day 196 gives the full 197,
    // April 16.
    season.schedule = {{0, "a", "b"}, {98, "a", "b"}, {196, "b", "a"}};
    struct Case {
        int32_t day;
        CalendarDate date;
    };
    for (const Case& c : {Case{-1, {10, 1, 2030}}, Case{0, {10, 1, 2030}}, Case{98, {1, 7, 2031}},
                          Case{196, {4, 16, 2031}}})
        EXPECT_EQ(WorldDateFor(season, c.day), c.date) << c.day;
}

}  // namespace
