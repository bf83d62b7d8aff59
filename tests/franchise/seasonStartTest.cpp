// New seasons, the world's other seasons and the roll-over of a franchise's
// own league into the next year.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/season/leagueAlignment.h"
#include "franchise/season/schedule.h"
#include "franchise/season/seasonStart.h"
#include "league/defaultTeams.h"
#include "league/generatorHash.h"
#include "league/leagueRules.h"

namespace {

// Keeps the order of the default team list. The schedule sizes below count on it holding 34 clubs.
std::vector<std::string> TopClubs() {
    std::vector<std::string> out;
    for (const TeamInfo& t : DefaultTeams())
        if (t.League == "TOP_LEAGUE") out.push_back(t.TeamID);
    return out;
}

// Compares day, home and away game by game, so the order matters too. The size check comes first
// and keeps the index within both lists.
bool SameSchedule(const std::vector<ScheduledGame>& a, const std::vector<ScheduledGame>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].day != b[i].day || a[i].home != b[i].home || a[i].away != b[i].away) return false;
    return true;
}

// Sets just the clubs and the goals; every other field keeps its default.
GameResult Result(const std::string& home, const std::string& away, int hg, int ag) {
    GameResult r;
    r.home = home;
    r.away = away;
    r.homeGoals = hg;
    r.awayGoals = ag;
    return r;
}

// Four clubs whose table ends a, b, c, d (best first), with a bracket of
// four played as single games, the higher seed winning each: the first
// `playoffGames` of its three games are played.
Season FinishedSeason(int playoffGames) {
    // By results a wins all three games, b has a win, a loss and a tie, c has one win and d one
    // tie. At three points a win that is 9, 4, 3 and 1, so the seeds are a, b, c, d.
    Season s;
    s.league = "EURO";
    s.playerTeam = "b";
    s.startYear = 2031;
    for (const GameResult& r : {Result("a", "b", 5, 1), Result("a", "c", 4, 1), Result("a", "d", 3, 0),
                                Result("b", "c", 2, 1), Result("b", "d", 2, 2), Result("c", "d", 6, 2)})
        s.standings.Record(r);
    s.playoffs = StartPlayoffs(s.standings, 4, BracketRule::Fixed);
    // Has to happen before the first AdvancePlayoffs: with one win needed, each call ends a
    // series, and three calls finish the bracket.
    for (auto& round : s.playoffs.rounds)
        for (auto& series : round) series.winsNeeded = 1;
    // In order: a beats d, b beats c, then a beats b in the final. playoffGames must lie between 0
    // and 3, the length of this list.
    const char* winners[] = {"a", "b", "a"};
    for (int g = 0; g < playoffGames; ++g) AdvancePlayoffs(s.playoffs, winners[g]);
    return s;
}

}  // namespace

TEST(SeasonStart, StartSeasonSetsTheSeasonAndItsSchedule) {
    const std::vector<std::string> clubs = TopClubs();
    const Season s = StartSeason("TOP_LEAGUE", "boston", clubs, 82, 777, 2031, 0);
    EXPECT_EQ(s.league, "TOP_LEAGUE");
    EXPECT_EQ(s.playerTeam, "boston");
    EXPECT_EQ(s.seed, 777u);
    EXPECT_EQ(s.startYear, 2031);
    EXPECT_EQ(s.runId, 0);
    EXPECT_EQ(s.nextGame, 0);
    EXPECT_TRUE(s.results.empty());
    EXPECT_EQ(s.alignment.teams.front().club, "boston");  // the built-in table
    // The same alignment, games per club and seed must give the same schedule, so a season can be
    // planned again from what it stores.
    EXPECT_TRUE(SameSchedule(s.schedule, GenerateSchedule(s.alignment, 82, 777)));
    // Each game counts for two clubs: 34 clubs with 82 games make 2788 places, or 1394 games.
    EXPECT_EQ(s.schedule.size(), 34u * 82u / 2u);

    // A division count of 0 takes the built-in table, which starts with boston. A count of 2 has
    // the alignment worked out from the club list instead, and then anaheim comes first.
    const Season two = StartSeason("TOP_LEAGUE", "boston", clubs, 82, 777, 2031, 2);
    EXPECT_EQ(two.alignment.divisions, 2);
    EXPECT_EQ(two.alignment.teams.front().club, "anaheim");
    EXPECT_FALSE(two.schedule.empty());

    // One club has no opponent.
    const Season none = StartSeason("TOP_LEAGUE", "boston", {"boston"}, 82, 1, 2031, 0);
    EXPECT_TRUE(none.schedule.empty());  // a season without games, not a failure
}

TEST(SeasonStart, WorldSeasonsGetTheirOwnSeedsAndSkipWhatIsThere) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.worldSeasons["EURO"].seed = 5;  // already started: left alone
    const std::map<std::string, std::vector<std::string>> byLeague = {
        {"", {"stray1", "stray2"}},
        {"EURO", {"e1", "e2", "e3", "e4"}},
        {"FARM_LEAGUE_TIER_1", {"f1", "f2", "f3", "f4", "f5", "f6"}},
        {"TOP_LEAGUE", {"t1", "t2"}},
        {"WOMEN_EURO", {"w1", "w2", "w3", "w4"}},
    };
    std::vector<std::string> asked;
    // Records each league it is asked about. The check on asked then shows that the games are
    // looked up just for leagues that get a new season, in the map's order.
    const auto gamesFor = [&](const std::string& league) {
        asked.push_back(league);
        return league == "WOMEN_EURO" ? 6 : 10;
    };
    SeedWorldSeasons(f, byLeague, gamesFor, 0xABCD1234u, 2032);

    EXPECT_EQ(asked, (std::vector<std::string>{"FARM_LEAGUE_TIER_1", "WOMEN_EURO"}));
    // EURO, which was there before, and the two new ones. The user's own league and the clubs
    // under an empty league name get no season here.
    ASSERT_EQ(f.worldSeasons.size(), 3u);
    EXPECT_EQ(f.worldSeasons.count("TOP_LEAGUE"), 0u);
    EXPECT_EQ(f.worldSeasons.count(""), 0u);
    EXPECT_EQ(f.worldSeasons["EURO"].seed, 5u);
    EXPECT_TRUE(f.worldSeasons["EURO"].schedule.empty());

    const Season& farm = f.worldSeasons["FARM_LEAGUE_TIER_1"];
    // Each league's seed is the common seed mixed with a hash of its name, so the leagues differ
    // from each other and a league keeps its seed whatever other leagues exist.
    const uint32_t farmSeed = 0xABCD1234u ^ gen::Fnv1a32("FARM_LEAGUE_TIER_1");
    EXPECT_EQ(farm.seed, farmSeed);
    EXPECT_EQ(farm.league, "FARM_LEAGUE_TIER_1");
    EXPECT_EQ(farm.playerTeam, "");
    EXPECT_EQ(farm.startYear, 2032);
    EXPECT_EQ(farm.alignment.divisions, 1);
    EXPECT_TRUE(SameSchedule(farm.schedule,
                             GenerateSchedule(AlignLeague("FARM_LEAGUE_TIER_1", byLeague.at("FARM_LEAGUE_TIER_1")), 10,
                                              farmSeed)));
    EXPECT_EQ(farm.schedule.size(), 6u * 10u / 2u);
    EXPECT_EQ(f.worldSeasons["WOMEN_EURO"].schedule.size(), 4u * 6u / 2u);

    // Without a games callable the league rules give the games.
    Franchise g;
    g.league = "TOP_LEAGUE";
    // An empty callable is allowed and must not be called; LeagueSeasonGames supplies the number
    // instead.
    SeedWorldSeasons(g, {{"WOMEN_EURO", {"w1", "w2", "w3", "w4"}}}, {}, 9, 2032);
    EXPECT_EQ(g.worldSeasons["WOMEN_EURO"].schedule.size(), 4u * LeagueSeasonGames("WOMEN_EURO") / 2u);
}

TEST(SeasonStart, SeasonSummariesTellHowFarTheClubWent) {
    struct Case {
        int playoffGames;
        std::string club;
        std::string want;
    };
    // The result depends on how many bracket games are played. For b: with none, the first series
    // is open, so it reached round 1; after two it has beaten c and reached the final; after three
    // it has lost there. A club outside the bracket, or an empty name, missed the playoffs.
    const Case cases[] = {
        {3, "a", "Champions"},          {3, "b", "Lost in the final"}, {3, "c", "Lost in round 1"},
        {0, "b", "Reached round 1"},    {2, "b", "Reached the final"}, {3, "x", "Missed the playoffs"},
        {3, "", "Missed the playoffs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SummarizeSeason(FinishedSeason(c.playoffGames), c.club, 2031).playoffResult, c.want)
            << c.playoffGames << " " << c.club;
    }
    // A season without a table or bracket must give a summary too.
    Season unplayed;
    EXPECT_EQ(SummarizeSeason(unplayed, "a", 2031).playoffResult, "Missed the playoffs");

    const FranchiseSeasonSummary b = SummarizeSeason(FinishedSeason(3), "b", 2031);
    EXPECT_EQ(b.year, 2031);
    EXPECT_EQ(b.place, 2);
    EXPECT_EQ(b.wins, 1);
    EXPECT_EQ(b.losses, 1);
    EXPECT_EQ(b.ties, 1);
    // A place of 0 stands for a club that is not in the table, since real places start at 1.
    EXPECT_EQ(SummarizeSeason(FinishedSeason(3), "nobody", 2031).place, 0);
}

TEST(SeasonStart, AdvanceRollsTheFranchiseIntoTheNextYear) {
    Franchise f;
    f.league = "EURO";
    f.playerTeam = "b";
    // Start year 2030 and index 1 make 2031 the year being played, matching FinishedSeason. The
    // next season therefore starts in 2030 + 2 = 2032.
    f.startYear = 2030;
    f.seasonIndex = 1;
    f.season = FinishedSeason(3);
    // From here to the starter, values are set that differ from the defaults, so that the checks
    // below can tell what is carried over from what is reset.
    f.season.runId = 12;
    f.season.jersey = kJerseyAway;
    f.season.slots.push_back({1, true, 2});
    f.season.controlsPicked = true;
    f.season.lines.lines[0][0] = 4242;
    f.season.starter = 1;
    f.season.alignment = DeriveAlignmentWith({"a", "b", "c", "d"}, 1);
    f.previousDraftOrder = {"old"};
    f.departedSkaterLines.emplace_back();
    f.departedGoalieLines.emplace_back();

    // The new club list has six clubs where the old season had four, so the alignment and schedule
    // have to be built from the list and not from the old season.
    AdvanceToNextSeason(f, {"a", "b", "c", "d", "e", "f"}, 10, 31337);

    ASSERT_EQ(f.seasonHistory.size(), 1u);
    EXPECT_EQ(f.seasonHistory[0].year, 2031);
    EXPECT_EQ(f.seasonHistory[0].playoffResult, "Lost in the final");
    EXPECT_EQ(f.seasonHistory[0].place, 2);
    // The final table turned round: a, b, c, d becomes d, c, b, a, and it replaces the old order
    // instead of being added to it.
    EXPECT_EQ(f.previousDraftOrder, (std::vector<std::string>{"d", "c", "b", "a"}));  // worst first
    EXPECT_TRUE(f.departedSkaterLines.empty());
    EXPECT_TRUE(f.departedGoalieLines.empty());
    EXPECT_EQ(f.seasonIndex, 2);

    const Season& s = f.season;
    EXPECT_EQ(s.league, "EURO");
    EXPECT_EQ(s.playerTeam, "b");
    EXPECT_EQ(s.seed, 31337u);
    EXPECT_EQ(s.startYear, 2032);
    EXPECT_EQ(s.alignment.teams.size(), 6u);
    EXPECT_EQ(s.schedule.size(), 6u * 10u / 2u);
    // Everything that belongs to the games of the old year starts empty, while the run id, jersey,
    // slots and lines below move on to the new season.
    EXPECT_TRUE(s.results.empty());
    EXPECT_TRUE(s.standings.rows.empty());
    EXPECT_TRUE(s.playoffs.rounds.empty());
    EXPECT_EQ(s.nextGame, 0);
    EXPECT_EQ(s.runId, 12);
    EXPECT_EQ(s.jersey, kJerseyAway);
    ASSERT_EQ(s.slots.size(), 1u);
    EXPECT_EQ(s.slots[0].position, 2);
    EXPECT_TRUE(s.controlsPicked);
    EXPECT_EQ(s.lines.lines[0][0], 4242u);
    EXPECT_EQ(s.starter, -1);  // a goalie choice for one game only
}

TEST(SeasonStart, AdvanceKeepsAChosenDivisionCount) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "boston";
    // Two divisions differ from the league's default, so the count is treated as the user's choice
    // and kept over the year.
    f.season.alignment = DeriveAlignmentWith(TopClubs(), 2);
    AdvanceToNextSeason(f, TopClubs(), 82, 5);
    EXPECT_EQ(f.season.alignment.divisions, 2);
    EXPECT_FALSE(f.season.schedule.empty());

    f.season.alignment.divisions = 4;  // the default: the built-in table again
    AdvanceToNextSeason(f, TopClubs(), 82, 5);
    EXPECT_EQ(f.season.alignment.teams.front().club, "boston");
}

TEST(SeasonStart, AdvanceSurvivesADamagedSave) {
    Franchise f;
    f.league = "TOP_LEAGUE";
    f.playerTeam = "boston";
    // Start year and index are at the top of their range, so adding them, or one to the index,
    // would overflow a signed integer. Both results have to stop at the maximum instead.
    f.startYear = std::numeric_limits<int32_t>::max() - 1;
    f.seasonIndex = std::numeric_limits<int32_t>::max();
    // With 34 clubs in 34 divisions no schedule comes out, so the roll-over falls back to the
    // league's own table and plans the full 1394 games.
    f.season.alignment.divisions = 34;  // one club a division: no schedule can be planned
    AdvanceToNextSeason(f, TopClubs(), 82, 5);
    EXPECT_EQ(f.seasonIndex, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(f.season.startYear, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(f.season.alignment.teams.front().club, "boston");  // back on the league's own alignment
    EXPECT_EQ(f.season.schedule.size(), 34u * 82u / 2u);

    // A negative division count together with an empty club list: the roll-over must still return,
    // with a season that has no clubs and no games.
    f.season.alignment.divisions = std::numeric_limits<int32_t>::min();
    AdvanceToNextSeason(f, {}, 82, 5);
    EXPECT_TRUE(f.season.schedule.empty());
    EXPECT_TRUE(f.season.alignment.teams.empty());
}
