// The quick game's line spreading dealt into a kept scratch record: game after
// game, over clubs of every shape, it gives the box score a fresh one gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/season/simLines.h"
#include "franchise/statCounters.h"
#include "simRosterFixture.h"

namespace {

// Every field of two box scores, named in the failure.
void ExpectSameBox(const GameStats& kept, const GameStats& fresh, int game) {
    EXPECT_EQ(kept.teamTallies, fresh.teamTallies) << "game " << game;
    ASSERT_EQ(kept.skaters.size(), fresh.skaters.size()) << "game " << game;
    for (size_t i = 0; i < fresh.skaters.size(); ++i) {
        const PlayerStatLine& k = kept.skaters[i];
        const PlayerStatLine& f = fresh.skaters[i];
        EXPECT_EQ(k.id, f.id) << "game " << game << " line " << i;
        EXPECT_EQ(k.name, f.name) << "game " << game << " line " << i;
        EXPECT_EQ(k.home, f.home) << "game " << game << " line " << i;
        for (const auto& counter : kSkaterCounters)
            EXPECT_EQ(k.*counter.game, f.*counter.game) << "game " << game << " line " << i << " " << counter.column;
        for (const auto& time : kSkaterTimes)
            EXPECT_EQ(k.*time.game, f.*time.game) << "game " << game << " line " << i << " " << time.column;
    }
    ASSERT_EQ(kept.goalies.size(), fresh.goalies.size()) << "game " << game;
    for (size_t i = 0; i < fresh.goalies.size(); ++i) {
        const GoalieStatLine& k = kept.goalies[i];
        const GoalieStatLine& f = fresh.goalies[i];
        EXPECT_EQ(k.id, f.id) << "game " << game << " goalie " << i;
        EXPECT_EQ(k.name, f.name) << "game " << game << " goalie " << i;
        EXPECT_EQ(k.home, f.home) << "game " << game << " goalie " << i;
        for (const auto& counter : kGoalieCounters)
            EXPECT_EQ(k.*counter.game, f.*counter.game) << "game " << game << " goalie " << i << " " << counter.column;
        for (const auto& time : kGoalieTimes)
            EXPECT_EQ(k.*time.game, f.*time.game) << "game " << game << " goalie " << i << " " << time.column;
    }
    EXPECT_TRUE(kept.goals.empty());
    EXPECT_TRUE(kept.penalties.empty());
}

struct Game {
    GameResult result;
    Roster home, away;
    uint32_t seed;
    bool fights;
};

// A run of games whose clubs shrink and grow from one to the next: full
// line-ups, gappy ones, a club without skaters or goalies, names longer than
// any short-string room, ties, overtime wins, shutouts and a damaged score.
std::vector<Game> MixedGames() {
    simfixture::Draws d(2031u);
    std::vector<Game> games;
    for (int n = 0; n < 40; ++n) {
        Game g;
        g.home = simfixture::VariedRoster("home", 1, d, n % 3 != 0);
        g.away = simfixture::VariedRoster("away", 1000, d, n % 4 == 1);
        if (n % 5 == 2)
            for (int i = 0; i < kRosterSkaters; ++i)
                SkaterAtPlace(g.home, i).name += " of a family name long enough to need the heap " + std::to_string(n);
        if (n == 7)
            for (int i = 0; i < kRosterSkaters; ++i) SkaterAtPlace(g.away, i) = Player{};
        if (n == 8) g.away.goalies = {};
        g.result.home = "home";
        g.result.away = "away";
        g.result.homeGoals = d.Range(0, 8);
        g.result.awayGoals = n % 6 == 3 ? g.result.homeGoals : d.Range(0, 8);
        g.result.overtime = n % 7 == 4 && g.result.homeGoals != g.result.awayGoals;
        if (n == 11) g.result.homeGoals = 5000;
        g.seed = n == 9 ? 0u : d.Next();
        g.fights = n % 2 == 0;
        games.push_back(std::move(g));
    }
    return games;
}

TEST(SimLines, AKeptScratchDealsEveryGameAsAFreshOne) {
    const std::vector<Game> games = MixedGames();
    SimLinesScratch kept;
    for (size_t n = 0; n < games.size(); ++n) {
        const Game& g = games[n];
        SimLinesScratch fresh;
        const GameStats& once = SimulateGameLines(g.result, g.home, g.away, g.seed, LeagueRules{4, 3}, nullptr,
                                                  nullptr, g.fights, fresh);
        const GameStats& again = SimulateGameLines(g.result, g.home, g.away, g.seed, LeagueRules{4, 3}, nullptr,
                                                   nullptr, g.fights, kept);
        ExpectSameBox(again, once, static_cast<int>(n));
        // The by-value form keeps its own working room from call to call.
        ExpectSameBox(SimulateGameLines(g.result, g.home, g.away, g.seed, LeagueRules{4, 3}, nullptr, nullptr,
                                        g.fights),
                      once, static_cast<int>(n));
    }
}

TEST(SimLines, ShorterLeagueRulesAfterFullOnesDressOnlyTheirLines) {
    simfixture::Draws d(77u);
    const Roster home = simfixture::VariedRoster("home", 1, d, false);
    const Roster away = simfixture::VariedRoster("away", 1000, d, false);
    GameResult result;
    result.homeGoals = 3;
    result.awayGoals = 2;
    SimLinesScratch kept;
    for (const LeagueRules& rules : {LeagueRules{4, 3}, LeagueRules{2, 2}, LeagueRules{1, 1}, LeagueRules{4, 3}}) {
        SimLinesScratch fresh;
        const GameStats& once = SimulateGameLines(result, home, away, 99u, rules, nullptr, nullptr, true, fresh);
        EXPECT_EQ(once.skaters.size(), static_cast<size_t>(2 * (3 * rules.forwardLines + 2 * rules.defencePairs)));
        ExpectSameBox(SimulateGameLines(result, home, away, 99u, rules, nullptr, nullptr, true, kept), once,
                      rules.forwardLines);
    }
}

}  // namespace
