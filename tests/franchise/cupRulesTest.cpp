// The cup's tournament rules: the draw, the circle schedule, results taken
// in order, the knockout seeding and the podium.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/cupRules.h"

namespace {

using season::CupRun;

// Drives the cup rules from the draw to the podium and compares whole runs, so that a refused
// result must leave every field as it was. The order of this list decides everything: Squads draws
// from its front, and Strength turns the position into goals, so group tables and seed lists can
// be written down in advance. PlayNext and PlayGroups take a run through its groups, after which
// the tests enter knockout results by hand, in series order.
constexpr Nationality kField[] = {Nationality::CAN, Nationality::USA, Nationality::SWE, Nationality::FIN,
                                  Nationality::RUS, Nationality::CZE, Nationality::SVK, Nationality::GER,
                                  Nationality::SUI, Nationality::NOR, Nationality::DEN};

// The count may not pass the eleven nations of kField. One skater per squad is enough, as these
// rules work on nations.
std::vector<season::NationalSquad> Squads(size_t count) {
    std::vector<season::NationalSquad> squads;
    for (size_t i = 0; i < count; ++i) {
        season::NationalSquad squad;
        squad.nation = kField[i];
        squad.skaters[0] = 1000 + i;
        squad.skaterCount = 1;
        squads.push_back(squad);
    }
    return squads;
}

GameResult Result(const std::string& home, const std::string& away, int32_t homeGoals, int32_t awayGoals) {
    GameResult r;
    r.home = home;
    r.away = away;
    r.homeGoals = homeGoals;
    r.awayGoals = awayGoals;
    return r;
}

// Earlier field positions are stronger: every group game is won by the side
// drawn first, so each table ends in draw order.
int32_t Strength(const std::string& code) {
    // CAN scores 20 and SVK, at position 6, scores 14. The values all differ, so group games are
    // never tied, and a code outside the list gets 0.
    for (size_t i = 0; i < std::size(kField); ++i)
        if (code == NationalityCode(kField[i])) return static_cast<int32_t>(20 - i);
    return 0;
}

bool PlayNext(CupRun& run, bool groupA) {
    const auto& fixtures = groupA ? run.groupAFixtures : run.groupBFixtures;
    const uint64_t next = groupA ? run.nextA : run.nextB;
    // A finished group returns false here, so this never records a knockout game, even after the
    // last group result has seeded the bracket.
    if (next >= fixtures.size()) return false;
    const ScheduledGame& g = fixtures[static_cast<size_t>(next)];
    return season::CupRecordResult(run, Result(g.home, g.away, Strength(g.home), Strength(g.away)));
}

// Alternates the groups, as the hub does.
void PlayGroups(CupRun& run) {
    // The single | calls PlayNext for both groups on every turn, while || would leave group B
    // waiting until group A was over. The loop ends when neither group has a game left.
    while (PlayNext(run, true) | PlayNext(run, false)) {
    }
}

std::vector<std::string> Fixtures(const std::vector<ScheduledGame>& games) {
    std::vector<std::string> out;
    for (const ScheduledGame& g : games) out.push_back(std::to_string(g.day) + ":" + g.home + "-" + g.away);
    return out;
}

std::vector<std::string> Clubs(const Standings& table) {
    std::vector<std::string> out;
    for (const StandingsRow& row : table.rows) out.push_back(row.club);
    return out;
}

TEST(CupRules, OnlyEightOrTenSquadsStartACup) {
    struct Case {
        size_t squads;
        size_t fixturesPerGroup;
    };
    // Zero fixtures stands for a refused start. Four nations meet in 4 * 3 / 2 = 6 games and five
    // in 5 * 4 / 2 = 10.
    for (const Case c : {Case{7, 0}, Case{8, 6}, Case{9, 0}, Case{10, 10}, Case{11, 0}}) {
        const CupRun run = season::CupStart(Squads(c.squads), {}, 7);
        if (c.fixturesPerGroup == 0) {
            // A refused field gives a wholly empty run, in which not even the seed 7 is kept.
            EXPECT_EQ(run, CupRun{}) << c.squads;
            continue;
        }
        EXPECT_EQ(run.squads.size(), c.squads);
        EXPECT_EQ(run.groupAFixtures.size(), c.fixturesPerGroup) << c.squads;
        EXPECT_EQ(run.groupBFixtures.size(), c.fixturesPerGroup) << c.squads;
        EXPECT_EQ(run.groupA.rows.size(), c.squads / 2);
        EXPECT_EQ(run.nextA, 0u);
        EXPECT_FALSE(run.knockoutStarted);
        EXPECT_TRUE(run.champion.empty());
        // Naming only the club leaves the other fields at zero, so this checks that each row
        // starts without games or goals.
        for (const StandingsRow& row : run.groupB.rows) EXPECT_EQ(row, StandingsRow{row.club});
    }
}

TEST(CupRules, EvenFieldPositionsFormGroupAAndOddOnesGroupB) {
    const CupRun run = season::CupStart(Squads(10), {}, 0);
    EXPECT_EQ(Clubs(run.groupA), (std::vector<std::string>{"CAN", "SWE", "RUS", "SVK", "SUI"}));
    EXPECT_EQ(Clubs(run.groupB), (std::vector<std::string>{"USA", "FIN", "CZE", "GER", "NOR"}));
}

TEST(CupRules, TheGameSeedCounterStartsPastTheSeedAndWraps) {
    struct Case {
        uint32_t seed;
        uint32_t gameSeed;
    };
    // The counter is the seed plus 140000 in 32 bits: 4294967295 + 140000 passes 2^32 and comes
    // out as 139999.
    for (const Case c : {Case{0, 140000}, Case{165460281, 165600281}, Case{4294967295u, 139999}}) {
        const CupRun run = season::CupStart(Squads(8), {}, c.seed);
        EXPECT_EQ(run.seed, c.seed);
        EXPECT_EQ(run.gameSeed, c.gameSeed) << c.seed;
    }
}

TEST(CupRules, GroupsPlayACircleScheduleWithAlternatingHomes) {
    // P, Q, R, S and P to T stand for CAN, USA, SWE, FIN, RUS.
    const std::vector<Nationality> four(kField, kField + 4);
    // Each pair meets once, and two games a day use all four nations. CAN is at home on day 0,
    // away on day 1 and at home on day 2.
    EXPECT_EQ(Fixtures(season::GroupFixtures(four)),
              (std::vector<std::string>{"0:CAN-FIN", "0:USA-SWE", "1:SWE-CAN", "1:USA-FIN", "2:CAN-USA",
                                        "2:SWE-FIN"}));
    const std::vector<Nationality> five(kField, kField + 5);
    // With an odd number one nation rests each day: CAN on day 0, then FIN, USA, RUS and SWE.
    EXPECT_EQ(Fixtures(season::GroupFixtures(five)),
              (std::vector<std::string>{"0:USA-RUS", "0:SWE-FIN", "1:RUS-CAN", "1:SWE-USA", "2:CAN-FIN",
                                        "2:RUS-SWE", "3:SWE-CAN", "3:USA-FIN", "4:CAN-USA", "4:FIN-RUS"}));
    // One nation has nobody to meet, so the schedule is empty and not an error.
    EXPECT_TRUE(season::GroupFixtures({Nationality::CAN}).empty());
    EXPECT_EQ(season::GroupFixtures({Nationality::CAN, Nationality::USA}).size(), 1u);
}

TEST(CupRules, AGroupResultIsTakenOnlyAsTheNextFixtureOfOneGroup) {
    const CupRun start = season::CupStart(Squads(8), {}, 1);
    // Group A opens CAN-SVK, group B USA-GER.
    ASSERT_EQ(Fixtures(start.groupAFixtures).front(), "0:CAN-SVK");
    ASSERT_EQ(Fixtures(start.groupBFixtures).front(), "0:USA-GER");
    CupRun run = start;
    // In turn: the right pair with home and away swapped, a nation against itself, an empty code,
    // group A's second fixture ahead of its first, and a pair from two different groups.
    for (const GameResult& refused : {Result("SVK", "CAN", 1, 2), Result("CAN", "CAN", 1, 0),
                                      Result("", "SVK", 1, 0), Result("SWE", "RUS", 1, 0),
                                      Result("CAN", "GER", 3, 0)}) {
        EXPECT_FALSE(season::CupRecordResult(run, refused)) << refused.home << "-" << refused.away;
        // Comparing the whole run shows that a refusal moves no cursor and touches no table.
        EXPECT_EQ(run, start);
    }
    // Group B may go first, and several games ahead of group A.
    EXPECT_TRUE(season::CupRecordResult(run, Result("USA", "GER", 2, 1)));
    EXPECT_TRUE(PlayNext(run, false));
    EXPECT_EQ(run.nextA, 0u);
    EXPECT_EQ(run.nextB, 2u);
    // A tied group game is a tie for both sides.
    EXPECT_TRUE(season::CupRecordResult(run, Result("CAN", "SVK", 2, 2)));
    // After the club a row holds games, wins, losses, ties, goals for and goals against. Rows keep
    // their draw position while games are played: SVK has a tie and SWE has not played yet, but
    // SVK stays in row 3.
    EXPECT_EQ(run.groupA.rows[0], (StandingsRow{"CAN", 1, 0, 0, 1, 2, 2}));
    EXPECT_EQ(run.groupA.rows[3], (StandingsRow{"SVK", 1, 0, 0, 1, 2, 2}));
    EXPECT_EQ(run.groupA.rows.size(), 4u);
    EXPECT_FALSE(run.knockoutStarted);
}

TEST(CupRules, TheLastGroupGameSeedsTheKnockoutGroupWinnerAgainstTheOtherFourth) {
    CupRun run = season::CupStart(Squads(8), {}, 1);
    PlayGroups(run);
    ASSERT_TRUE(run.knockoutStarted);
    // In group places the list reads A1, B2, B1, A2, B3, A4, A3, B4. Pairing first with eighth,
    // second with seventh and so on then makes each quarterfinal a meeting of the two groups.
    EXPECT_EQ(run.knockout.seeds,
              (std::vector<std::string>{"CAN", "FIN", "USA", "SWE", "CZE", "SVK", "RUS", "GER"}));
    ASSERT_EQ(run.knockout.rounds.size(), 3u);
    const auto& quarters = run.knockout.rounds[0];
    ASSERT_EQ(quarters.size(), 4u);
    EXPECT_EQ(quarters[0].higherSeed + "-" + quarters[0].lowerSeed, "CAN-GER");
    EXPECT_EQ(quarters[1].higherSeed + "-" + quarters[1].lowerSeed, "FIN-RUS");
    EXPECT_EQ(quarters[2].higherSeed + "-" + quarters[2].lowerSeed, "USA-SVK");
    EXPECT_EQ(quarters[3].higherSeed + "-" + quarters[3].lowerSeed, "SWE-CZE");
    for (const auto& round : run.knockout.rounds)
        for (const PlayoffSeries& s : round) EXPECT_EQ(s.winsNeeded, 1);
}

TEST(CupRules, KnockoutResultsGoInSeriesOrderEitherWayRoundAndNeverTied) {
    CupRun run = season::CupStart(Squads(8), {}, 1);
    PlayGroups(run);
    const CupRun seeded = run;
    // The second series before the first, a tie, and two nations that do not meet in this round.
    for (const GameResult& refused : {Result("FIN", "RUS", 3, 1), Result("CAN", "GER", 2, 2),
                                      Result("CAN", "FIN", 2, 1)}) {
        EXPECT_FALSE(season::CupRecordResult(run, refused)) << refused.home << "-" << refused.away;
        EXPECT_EQ(run, seeded);
    }
    // The lower seed at home.
    EXPECT_TRUE(season::CupRecordResult(run, Result("GER", "CAN", 1, 3)));
    // The log holds the winner's code, not the home side's: CAN won this one away.
    EXPECT_EQ(run.knockout.gameLog, (std::vector<std::string>{"CAN"}));
    // The same result was refused above; it counts now because the first series is decided.
    EXPECT_TRUE(season::CupRecordResult(run, Result("FIN", "RUS", 3, 1)));
}

TEST(CupRules, EqualRowsAreOrderedByTheirCodes) {
    Standings table;
    // USA and CAN are equal in every number, so only the code can order them. The row that is no
    // nation has the most wins and therefore takes the first place.
    table.rows = {{"USA", 3, 2, 1, 0, 9, 5}, {"CAN", 3, 2, 1, 0, 9, 5}, {"---", 3, 3, 0, 0, 12, 1},
                  {"SWE", 3, 0, 3, 0, 1, 9}};
    // An id that is no nation is passed over and not refilled.
    EXPECT_EQ(season::GroupAdvance(table, 3), (std::vector<Nationality>{Nationality::CAN, Nationality::USA}));
    // Asking for more places than there are rows gives what the table has: four rows, less the one
    // that is no nation.
    EXPECT_EQ(season::GroupAdvance(table, 9).size(), 3u);
    EXPECT_TRUE(season::GroupAdvance(table, 0).empty());
}

TEST(CupRules, TheFinalAloneCrownsAChampionAndTheBronzeFollowsTheSeedList) {
    CupRun run = season::CupStart(Squads(8), {}, 1);
    PlayGroups(run);
    // Quarterfinals: CAN, RUS (over FIN), USA, CZE (over SWE).
    for (const GameResult& r : {Result("CAN", "GER", 4, 0), Result("FIN", "RUS", 0, 1), Result("USA", "SVK", 2, 1),
                                Result("SWE", "CZE", 1, 5)})
        ASSERT_TRUE(season::CupRecordResult(run, r)) << r.home << "-" << r.away;
    EXPECT_TRUE(run.champion.empty());
    // The podium stays empty as a whole until the final is played, even when the bronze could be
    // told from the semifinals.
    EXPECT_EQ(season::CupPodiumFor(run), season::CupPodium{});
    // CAN loses its semifinal heavily, CZE narrowly: CAN stands first in the
    // seed list and takes the bronze all the same.
    ASSERT_TRUE(season::CupRecordResult(run, Result("CAN", "RUS", 0, 9)));
    ASSERT_TRUE(season::CupRecordResult(run, Result("USA", "CZE", 1, 0)));
    EXPECT_TRUE(run.champion.empty());
    EXPECT_EQ(season::CupPodiumFor(run), season::CupPodium{});
    ASSERT_TRUE(season::CupRecordResult(run, Result("RUS", "USA", 2, 3)));
    // USA wins as the away side here, so the champion is taken from the score and not from the
    // order of the names.
    EXPECT_EQ(run.champion, "USA");
    EXPECT_EQ(season::CupPodiumFor(run), (season::CupPodium{"USA", "RUS", "CAN"}));
    const CupRun finished = run;
    // With the final played there is no open series, so even a repeat of the last result is
    // refused.
    EXPECT_FALSE(season::CupRecordResult(run, Result("RUS", "USA", 2, 3)));
    EXPECT_EQ(run, finished);
}

TEST(CupRules, ATenNationCupSeedsFromTheTopFourOfEachGroup) {
    CupRun run = season::CupStart(Squads(10), {}, 3);
    PlayGroups(run);
    ASSERT_TRUE(run.knockoutStarted);
    // The cursor comes to rest at the number of fixtures, one past the last game.
    EXPECT_EQ(run.nextA, 10u);
    // These are the same eight as in the cup of eight: SUI and NOR, fifth in their groups, drop
    // out.
    EXPECT_EQ(run.knockout.seeds,
              (std::vector<std::string>{"CAN", "FIN", "USA", "SWE", "CZE", "SVK", "RUS", "GER"}));
}

TEST(CupRules, AnOrderThatIsNoPowerOfTwoLeavesTheKnockoutWithoutRounds) {
    CupRun run = season::CupStart(Squads(8), {}, 3);
    // This seeds directly, with no group game played, so the caller decides when the groups are
    // over.
    season::CupSeedKnockoutWith(run, std::vector<Nationality>(kField, kField + 6));
    // The run counts as being in the knockout although six nations give no bracket; code that
    // reads rounds must allow for an empty list.
    EXPECT_TRUE(run.knockoutStarted);
    EXPECT_TRUE(run.knockout.rounds.empty());
}

}  // namespace
