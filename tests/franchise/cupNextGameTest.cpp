// What the cup screens and the hub read from a run: the next game, whether
// the cup is over, and how many games it has recorded.
#include <gtest/gtest.h>

#include "franchise/cupNextGame.h"
#include "franchise/cupRules.h"

namespace {

// Plays whole cups through CupNextGame and CupRecordResult and checks after each game that the
// announced game, the cursors and the game count agree. The squads carry only a nation and no
// ratings are given, since the draw and the schedule need no players. Each loop asks for the next
// game, records a result for exactly that pairing and asks again.
season::CupRun Started(int nations) {
    std::vector<season::NationalSquad> squads;
    for (int i = 0; i < nations; ++i) {
        season::NationalSquad squad;
        squad.nation = static_cast<Nationality>(i);
        squads.push_back(squad);
    }
    return season::CupStart(squads, {}, 7);
}

TEST(CupNextGame, GroupsAlternateFromAThenTheKnockoutHigherSeedAtHomeThenNothing) {
    for (int nations : {8, 10}) {
        season::CupRun run = Started(nations);
        ASSERT_FALSE(run.squads.empty());
        int games = 0;
        while (const std::optional<season::CupGame> next = season::CupNextGame(run)) {
            // Taken before the result is recorded, so that the check below can tell whether this
            // game moved group A's cursor or group B's.
            const uint64_t a = run.nextA;
            const int groupGames = static_cast<int>(run.groupAFixtures.size() + run.groupBFixtures.size());
            EXPECT_EQ(next->knockout, games >= groupGames);
            // The away side wins every third game: seeds and upsets both come up.
            const bool upset = games % 3 == 2;
            ASSERT_TRUE(season::CupRecordResult(run, GameResult{next->home, next->away, upset ? 1 : 3, upset ? 2 : 0,
                                                                false, 3}));
            if (!next->knockout) {
                EXPECT_EQ(run.nextA != a, games % 2 == 0) << "game " << games;
            }
            ++games;
            EXPECT_EQ(season::CupGamesRecorded(run), games);
            // Stops a cup that never ends: the longer of the two has 27 games.
            ASSERT_LT(games, 40);
        }
        EXPECT_TRUE(season::CupComplete(run));
        EXPECT_FALSE(run.champion.empty());
        // Two groups of five play 10 games each and two groups of four play 6 each. Eight nations
        // then need 4 + 2 + 1 = 7 knockout games, so the totals are 27 and 19.
        EXPECT_EQ(games, (nations == 10 ? 20 : 12) + 7);
    }
}

TEST(CupNextGame, AKnockoutGameIsTheFirstOpenSeriesWithItsHigherSeedAtHome) {
    season::CupRun run = Started(8);
    // Ends with the first knockout game announced but not yet played, so the bracket is still
    // untouched below.
    while (season::CupNextGame(run) && !season::CupNextGame(run)->knockout) {
        const season::CupGame g = *season::CupNextGame(run);
        ASSERT_TRUE(season::CupRecordResult(run, GameResult{g.home, g.away, 2, 1, false, 3}));
    }
    ASSERT_TRUE(run.knockoutStarted);
    const PlayoffSeries& first = run.knockout.rounds[0][0];
    EXPECT_EQ(*season::CupNextGame(run), (season::CupGame{first.higherSeed, first.lowerSeed, true}));
    EXPECT_FALSE(season::CupComplete(run));
    // An empty run has no next game and is not complete either, so a missing next game alone does
    // not mean that a cup was played out.
    EXPECT_FALSE(season::CupNextGame(season::CupRun{}).has_value());
    EXPECT_FALSE(season::CupComplete(season::CupRun{}));
}

}  // namespace
