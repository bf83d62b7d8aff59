// A men's world's regular season played headless: repeatable from its seed,
// and whole at the end (every schedule played, lines adding up to the
// tables, every player on one roster, injuries spread over every league).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "franchise/rosterRules.h"
#include "franchise/rosterWalk.h"
#include "franchise/season/playedLines.h"
#include "franchise/season/seasonDay.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/seasonRunner.h"
#include "league/defaultTeams.h"
#include "league/leagueRules.h"
#include "upkeepWorld.h"

namespace {

// Every run in these tests starts from this seed, except the one that uses the next number to show
// that another seed gives another season.
constexpr uint32_t kSeed = 20310901u;

// The franchise and its run belong together: the run holds the day state and the user's league
// statistics that go with exactly this franchise. To play on from a finished season, copy both.
struct PlayedSeason {
    Franchise franchise;
    SeasonRun run;
    int32_t days = 0;
};

// Builds a fresh world, starts a run on it and plays. The franchise has to be in place before
// StartSeasonRun, which works on it. The default of -1 sets no limit on days; days holds the
// number really played, which is smaller than maxDays if the schedule ends first.
PlayedSeason Play(uint32_t seed, int32_t maxDays = -1) {
    PlayedSeason p;
    p.franchise = upkeep::MensWorld();
    p.run = StartSeasonRun(p.franchise, DefaultTeams(), upkeep::Affiliations(), seed, SeasonRunRules{});
    p.days = PlayRegularSeason(p.franchise, p.run, maxDays);
    return p;
}

// One whole season, played once for the tests that only read it.
const PlayedSeason& WholeSeason() {
    // Built on the first call and kept for the rest of the process, so the costly full season is
    // played once. It is const because several tests share it; a test that wants to change it
    // takes copies.
    static const PlayedSeason season = Play(kSeed);
    return season;
}

// Goals are added up under the club named on the line, so several lines for one club add together.
// A club without any skater line is absent from the map, which the caller has to read as zero.
std::map<std::string, int32_t> SkaterGoalsByClub(const SeasonStatTable& table) {
    std::map<std::string, int32_t> goals;
    for (const SeasonSkaterLine& line : table.skaters) goals[line.club] += line.goals;
    return goals;
}

TEST(SeasonRunner, RulesGiveTheSettingsInjuryRate) {
    // The default rules give 35. Switching injuries off gives 0 whatever the frequency, and with
    // injuries on the lowest frequency also gives 0; the next step up is the first that gives a
    // rate above it.
    EXPECT_EQ(SeasonInjuryRate(SeasonRunRules{}), 35);
    SeasonRunRules off;
    off.injuries = false;
    EXPECT_EQ(SeasonInjuryRate(off), 0);
    SeasonRunRules low;
    low.injuryFrequency = 1;
    EXPECT_EQ(SeasonInjuryRate(low), 0);
    low.injuryFrequency = 2;
    EXPECT_EQ(SeasonInjuryRate(low), 1);
}

TEST(SeasonRunner, PlaysTheWholeRegularSeasonOfEveryLeague) {
    const PlayedSeason& p = WholeSeason();
    const Franchise& f = p.franchise;
    ASSERT_FALSE(f.season.schedule.empty());
    EXPECT_EQ(f.season.nextGame, static_cast<int32_t>(f.season.schedule.size()));
    // Days count from 0, so a season whose last completed day is 99 took 100 calls.
    EXPECT_EQ(p.days, f.season.LastCompletedDay() + 1) << "one call per game day";
    EXPECT_EQ(p.run.days, p.days);
    EXPECT_FALSE(f.worldSeasons.empty());

    // The expected total is rebuilt from the seasons themselves: all regular games, plus the
    // playoff games of the other leagues. The user's own playoffs add nothing, because the run
    // stops at the end of the regular season.
    int64_t games = f.season.nextGame;
    for (const auto& [league, season] : f.worldSeasons) {
        EXPECT_EQ(season.nextGame, static_cast<int32_t>(season.schedule.size())) << league;
        games += season.nextGame + static_cast<int64_t>(season.playoffs.gameLog.size());
        // Every season ends on the user's last day, so each bracket is done too.
        if (season.standings.rows.size() >= 4) {
            // Leagues with fewer than four clubs in the table are left out, so a missing champion
            // is an error only where a bracket can be expected.
            EXPECT_FALSE(season.playoffs.champion().empty()) << league;
        }
    }
    EXPECT_EQ(p.run.games, games);
    // A loose bound on purpose-neutral ground: the three parts may all be zero on a quick run, but
    // a sum that is not a number fails.
    EXPECT_GT(p.run.split.fixtures + p.run.split.dayAdvance + p.run.split.worldAdvance, -1.0);
}

TEST(SeasonRunner, EveryClubsSkaterGoalsAreItsGoalsFor) {
    const PlayedSeason& p = WholeSeason();
    const Franchise& f = p.franchise;
    // Holds for one league at a time: each club's goals in the table must equal the sum of its
    // skaters' goals exactly. A club without skater lines is expected to have scored none.
    auto check = [](const std::string& league, const Season& season, const SeasonStatTable& table) {
        const std::map<std::string, int32_t> goals = SkaterGoalsByClub(table);
        for (const StandingsRow& row : season.standings.rows) {
            const auto it = goals.find(row.club);
            EXPECT_EQ(it == goals.end() ? 0 : it->second, row.goalsFor) << league << " " << row.club;
        }
    };
    check(f.league, f.season, p.run.day.seasonStats);
    // The user's league keeps its statistics in the run's day state, and worldStats must hold an
    // equal table under the league's name.
    EXPECT_EQ(f.worldStats.at(f.league), p.run.day.seasonStats) << "published where the roster rules read it";
    for (const auto& [league, season] : f.worldSeasons) {
        // Asserted first, because at() throws on a league that is missing.
        ASSERT_TRUE(f.worldStats.count(league)) << league;
        check(league, season, f.worldStats.at(league));
    }
}

TEST(SeasonRunner, NoPlayerStandsOnTwoRosters) {
    const Franchise& f = WholeSeason().franchise;
    // Maps each player key to the place it was first seen. A second emplace of the same key
    // changes nothing and returns the first entry, so the message can name both places.
    std::map<uint64_t, std::string> seen;
    auto note = [&](const std::string& where, uint64_t key) {
        const auto [it, fresh] = seen.emplace(key, where);
        EXPECT_TRUE(fresh) << "key " << key << " at " << it->second << " and " << where;
    };
    ForEachRoster(f, [&](const std::string& club, const FranchiseRoster& roster) {
        // The lambda takes its entry as auto because skaters and goalies are different types that
        // both carry player.key.
        ForEachEntry(roster, [&](const auto& entry) { note(club, entry.player.key); });
    });
    // Free agents are added to the same map, so a player who was signed but never left the pool is
    // caught as well.
    for (const FranchisePlayer& p : f.freeAgentPool.mainSkaters) note("pool", p.player.key);
    for (const FranchiseGoalie& g : f.freeAgentPool.mainGoalies) note("pool", g.player.key);
    // Keeps the test from passing on a walk that visits few rosters or none.
    EXPECT_GT(seen.size(), 10000u);
}

TEST(SeasonRunner, OtherLeaguesAreInjuredAboutAsOftenAsTheUsersLeague) {
    const Franchise& f = WholeSeason().franchise;
    // Counts, per league, the injuries that cost at least one day. The league comes from the club
    // named in the event.
    std::map<std::string, int64_t> hurt;
    for (const InjuryEvent& e : f.injuryEvents)
        if (e.daysOut > 0) ++hurt[LeagueForTeam(e.club)];
    auto perClubGame = [&](const std::string& league, const Season& season) {
        // Two clubs play in each game, so the rate is per club and game: 30 injuries in 100 games
        // give 30 / 200 = 0.15.
        return static_cast<double>(hurt[league]) / (2.0 * static_cast<double>(season.nextGame));
    };
    const double own = perClubGame(f.league, f.season);
    // With a rate of zero both bounds below would be zero and no value could pass, so the test
    // stops here.
    ASSERT_GT(own, 0.0);
    double others = 0.0;
    int64_t otherGames = 0;
    // Injuries and games of the other leagues are summed before dividing. A league with few games
    // therefore weighs little, where an average of the leagues' rates would let it swing the
    // result.
    for (const auto& [league, season] : f.worldSeasons) {
        others += static_cast<double>(hurt[league]);
        otherGames += season.nextGame;
    }
    const double world = others / (2.0 * static_cast<double>(otherGames));
    // The bounds are wide because injuries are random: an own rate of 0.10 accepts anything
    // between 0.04 and 0.25 for the other leagues.
    EXPECT_GT(world, own * 0.4) << "own " << own << " world " << world;
    EXPECT_LT(world, own * 2.5) << "own " << own << " world " << world;
}

TEST(SeasonRunner, OneSeedPlaysTheSameSeasonTwice) {
    // Both runs start from a world built anew, so nothing can carry over from one to the other.
    // Thirty days keep the test short.
    const PlayedSeason again = Play(kSeed, 30);
    const PlayedSeason first = Play(kSeed, 30);
    EXPECT_EQ(first.days, 30);
    EXPECT_EQ(SerializeFranchise(first.franchise), SerializeFranchise(again.franchise));
    EXPECT_EQ(first.run.day.seasonStats, again.run.day.seasonStats);
    EXPECT_EQ(first.run.games, again.run.games);
    EXPECT_EQ(first.franchise.season.standings, again.franchise.season.standings);

    // The counterpart: if the seed had no effect, the comparisons above would pass without proving
    // anything.
    const PlayedSeason other = Play(kSeed + 1, 30);
    EXPECT_NE(SerializeFranchise(first.franchise), SerializeFranchise(other.franchise));
}

TEST(SeasonRunner, DaysAfterTheSeasonChangeNothing) {
    PlayedSeason p = Play(kSeed, 2);
    EXPECT_EQ(p.days, 2);
    EXPECT_EQ(p.franchise.season.LastCompletedDay() >= 1, true);
    // Copies, since the shared season must stay as it is for the other tests.
    Franchise done = WholeSeason().franchise;
    SeasonRun run = WholeSeason().run;
    const std::string before = SerializeFranchise(done);
    // With no game day left, a single day answers -1 and the whole-season call answers 0 days.
    // Neither may change the franchise, so its text before and after is compared.
    EXPECT_EQ(PlaySeasonDay(done, run), -1);
    EXPECT_EQ(PlayRegularSeason(done, run), 0);
    EXPECT_EQ(SerializeFranchise(done), before);
}

}  // namespace

TEST(SeasonRunner, TheUsersLinesStayDressableThroughTheDaysMoves) {
    // The user set lines before the first game; every day's injuries,
    // healings and roster repairs then change the squad, and the lines the
    // editor would show must still be the ones the club can dress.
    Franchise f = upkeep::MensWorld();
    SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), kSeed, SeasonRunRules{});
    // The roster has to be filled before the lines are settled, because the lines are chosen from
    // its players.
    SeedEmptyUserRoster(f);
    SettlePlayedLines(f.roster, f.lines, PlayStyle::Balanced);
    std::set<uint64_t> everDressed;
    int changedDays = 0;
    for (int day = 0; day < 40; ++day) {
        const LineAssignment before = f.lines;
        // A negative answer means the schedule is over, which ends the loop early instead of
        // failing.
        if (PlaySeasonDay(f, run) < 0) break;
        if (!(f.lines == before)) ++changedDays;
        for (const RosterIssue& issue : ValidateRoster(f.roster, f.lines, RosterRules{})) {
            // Squad-size issues are tolerated. Any other issue means the lines name somebody the
            // club cannot dress.
            EXPECT_TRUE(IsCountIssue(issue.code) || issue.code == RosterIssueKind::OrganisationTooLarge ||
                        issue.code == RosterIssueKind::TooManyGoalies)
                << "day " << day << ": " << issue.text;
        }
    }
    EXPECT_GT(changedDays, 0) << "no day changed the squad: the test saw nothing";
}

// A claim left on the wire goes into the next day only while the user takes
// waiver notices; with them off it is dropped unmade.
TEST(SeasonRunner, WaiverClaimsAreDroppedWithWaiverNoticesOff) {
    for (const bool noticesOff : {false, true}) {
        // Each case gets its own world, so mail and waivers of the first cannot reach the second.
        Franchise f = upkeep::MensWorld();
        f.ignoreWaivers = noticesOff;
        SeasonRun run = StartSeasonRun(f, DefaultTeams(), upkeep::Affiliations(), kSeed, SeasonRunRules{});
        run.waiverIntents = {{0x1234567u, 0}};  // nobody waived this key: the claim is lost if made
        ASSERT_GE(PlaySeasonDay(f, run), 0);
        int lost = 0;
        // The mail is the evidence. Nobody waived this key, so a claim that is really made must be
        // lost and bring one such mail, while a dropped claim brings none.
        for (const MailLine& m : f.mail) lost += m.text == "LOST THE CLAIM ON WAIVERS" ? 1 : 0;
        EXPECT_EQ(lost, noticesOff ? 0 : 1) << noticesOff;
        // The list is emptied in both cases, so the same claim is not tried again on the following
        // day.
        EXPECT_TRUE(run.waiverIntents.empty()) << noticesOff;
    }
}
