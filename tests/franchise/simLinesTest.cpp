// The quick game's line spreading: what a box score must hold together (goals,
// shots, faceoffs, the game's seconds five skaters at a time, special-teams
// points only to the unit on the ice, plus and minus), and a kept scratch
// record giving game after game the box score a fresh one gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "franchise/season/simLines.h"
#include "franchise/statCounters.h"
#include "simRosterFixture.h"

namespace {

// Every field of two box scores, named in the failure.
void ExpectSameBox(const GameStats& kept, const GameStats& fresh, int game) {
    // The sizes are asserted before the loops so that indexing the kept lists cannot run past
    // their end. A failed ASSERT leaves only this helper; the calling test goes on to its next
    // game.
    EXPECT_EQ(kept.teamTallies, fresh.teamTallies) << "game " << game;
    ASSERT_EQ(kept.skaters.size(), fresh.skaters.size()) << "game " << game;
    for (size_t i = 0; i < fresh.skaters.size(); ++i) {
        const PlayerStatLine& k = kept.skaters[i];
        const PlayerStatLine& f = fresh.skaters[i];
        EXPECT_EQ(k.id, f.id) << "game " << game << " line " << i;
        EXPECT_EQ(k.name, f.name) << "game " << game << " line " << i;
        EXPECT_EQ(k.home, f.home) << "game " << game << " line " << i;
        // The tables hold pointers to members, so a counter added to them is compared here without
        // any change to this function.
        for (const auto& counter : kSkaterCounters)
            EXPECT_EQ(k.*counter.game, f.*counter.game) << "game " << game << " line " << i << " " << counter.column;
        // Times are compared exactly, with no tolerance: the same inputs and seed must go through
        // the same arithmetic, whatever the scratch held before.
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
    // The quick game fills no lists of single goals or penalties, so an entry here would be
    // something left behind.
    EXPECT_TRUE(kept.goals.empty());
    EXPECT_TRUE(kept.penalties.empty());
}

struct Game {
    GameResult result;
    Roster home, away;
    // The seed fixes the whole deal. Replaying a game with the same seed, rosters and result has
    // to give the same box score.
    uint32_t seed;
    bool fights;
};

// A run of games whose clubs shrink and grow from one to the next: full
// line-ups, gappy ones, a club without skaters or goalies, names longer than
// any short-string room, ties, overtime wins, shutouts and a damaged score.
std::vector<Game> MixedGames() {
    // The fixed seed makes each call return the same 40 games, so tests can rely on the game
    // numbers picked out below.
    simfixture::Draws d(2031u);
    std::vector<Game> games;
    for (int n = 0; n < 40; ++n) {
        Game g;
        // The last argument asks for a line-up with gaps. Game 0 has two full clubs, game 1 two
        // gappy ones, and game 2 a gappy home side against a full away side.
        g.home = simfixture::VariedRoster("home", 1, d, n % 3 != 0);
        g.away = simfixture::VariedRoster("away", 1000, d, n % 4 == 1);
        // Long names own heap memory, so a kept record that reuses its strings is tried with long
        // names followed by short ones.
        if (n % 5 == 2)
            for (int i = 0; i < kRosterSkaters; ++i)
                SkaterAtPlace(g.home, i).name += " of a family name long enough to need the heap " + std::to_string(n);
        if (n == 7)
            for (int i = 0; i < kRosterSkaters; ++i) SkaterAtPlace(g.away, i) = Player{};
        // Without a goalie the away side has no goalie line at all, which is why PlayingGoalie can
        // return null.
        if (n == 8) g.away.goalies = {};
        g.result.home = "home";
        g.result.away = "away";
        g.result.homeGoals = d.Range(0, 8);
        g.result.awayGoals = n % 6 == 3 ? g.result.homeGoals : d.Range(0, 8);
        // Overtime needs a winner, so a level score never gets the flag.
        g.result.overtime = n % 7 == 4 && g.result.homeGoals != g.result.awayGoals;
        // Set last, so that the damaged score replaces whatever was drawn. Readers of the box must
        // expect kSimMaxGoals goals, not 5000.
        if (n == 11) g.result.homeGoals = 5000;
        // Game 9 tries the seed 0, a value the draws would hardly ever give.
        g.seed = n == 9 ? 0u : d.Next();
        g.fights = n % 2 == 0;
        games.push_back(std::move(g));
    }
    return games;
}

TEST(SimLines, AKeptScratchDealsEveryGameAsAFreshOne) {
    const std::vector<Game> games = MixedGames();
    // This record lives through all the games while a fresh one is made for each, so any value not
    // cleared between games shows up as a difference.
    SimLinesScratch kept;
    for (size_t n = 0; n < games.size(); ++n) {
        const Game& g = games[n];
        SimLinesScratch fresh;
        // Each call returns a reference, so the two results to be compared come from separate
        // scratch records and neither call can overwrite the other's box.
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
    // The rules shrink and then return to full size. The small line-ups catch lines left over from
    // the larger ones, and the last round catches anything the small ones failed to restore.
    for (const LeagueRules& rules : {LeagueRules{4, 3}, LeagueRules{2, 2}, LeagueRules{1, 1}, LeagueRules{4, 3}}) {
        SimLinesScratch fresh;
        const GameStats& once = SimulateGameLines(result, home, away, 99u, rules, nullptr, nullptr, true, fresh);
        // Both clubs dress three skaters a forward line and two a defence pair: 4 and 3 give 2 *
        // (12 + 6) = 36, 2 and 2 give 20, and 1 and 1 give 10.
        EXPECT_EQ(once.skaters.size(), static_cast<size_t>(2 * (3 * rules.forwardLines + 2 * rules.defencePairs)));
        ExpectSameBox(SimulateGameLines(result, home, away, 99u, rules, nullptr, nullptr, true, kept), once,
                      rules.forwardLines);
    }
}


// Full line-ups of varied ratings, scores 0 to 7 (ties too), every sixth
// game won in overtime.
std::vector<Game> FullGames(int count) {
    simfixture::Draws d(4409u);
    std::vector<Game> games;
    for (int n = 0; n < count; ++n) {
        Game g;
        g.home = simfixture::VariedRoster("home", 1, d, false);
        g.away = simfixture::VariedRoster("away", 1000, d, false);
        g.result.home = "home";
        g.result.away = "away";
        g.result.homeGoals = d.Range(0, 7);
        g.result.awayGoals = d.Range(0, 7);
        if (n % 6 == 5) {
            g.result.overtime = true;
            // An overtime game has 4 to 6 periods, and the time-on-ice test takes its upper limit
            // from this number.
            g.result.periods = 3 + d.Range(1, 3);
            (d.Chance(50) ? g.result.homeGoals : g.result.awayGoals) = g.result.awayGoals + 1;
            // Raising the away score by one can make it level with the home score. From 4 to 3,
            // the away side goes to 4, and the home side is then moved on to 5 so that the game
            // has a winner.
            if (g.result.homeGoals == g.result.awayGoals) ++g.result.homeGoals;
        }
        g.seed = d.Next();
        g.fights = n % 3 != 0;
        games.push_back(std::move(g));
    }
    return games;
}

struct ClubSums {
    // Stays false when a club has no skater lines, which lets a caller tell an empty club from one
    // that merely scored nothing.
    bool dressed = false;
    int32_t goals = 0, powerPlayGoals = 0, shortHandedGoals = 0, shots = 0, taken = 0, won = 0, plusMinus = 0;
    // Skater-seconds, not clock time: five skaters out for one minute add 300.
    double even = 0.0, powerPlay = 0.0, shortHanded = 0.0;
};

ClubSums SumsOf(const GameStats& stats, bool home) {
    ClubSums c;
    for (const PlayerStatLine& l : stats.skaters) {
        if (l.home != home) continue;
        c.dressed = true;
        c.goals += l.goals;
        c.powerPlayGoals += l.powerPlayGoals;
        c.shortHandedGoals += l.shortHandedGoals;
        c.shots += l.shots;
        c.taken += l.faceoffsTaken;
        c.won += l.faceoffsWon;
        c.plusMinus += l.plusMinus;
        // A skater's time on ice includes his special-teams time, so both parts are taken off to
        // leave even strength.
        c.even += l.timeOnIce - l.powerPlayTime - l.shortHandedTime;
        c.powerPlay += l.powerPlayTime;
        c.shortHanded += l.shortHandedTime;
    }
    return c;
}

// Returns the club's first goalie line, or null when it has none. The pointer goes into the given
// stats and is good only as long as they are.
const GoalieStatLine* PlayingGoalie(const GameStats& stats, bool home) {
    for (const GoalieStatLine& g : stats.goalies)
        if (g.home == home) return &g;
    return nullptr;
}

// The box is returned by reference, so finish reading it before playing another game with the same
// scratch.
const GameStats& Play(const Game& g, SimLinesScratch& scratch) {
    return SimulateGameLines(g.result, g.home, g.away, g.seed, LeagueRules{4, 3}, nullptr, nullptr, g.fights,
                             scratch);
}

TEST(SimLines, GoalsShotsAndFaceoffsAddUpForBothClubs) {
    std::vector<Game> games = MixedGames();
    // The 40 mixed games come first and the 300 full ones follow, an order the faceoff limits
    // below depend on.
    for (Game& g : FullGames(300)) games.push_back(std::move(g));
    SimLinesScratch scratch;
    for (size_t n = 0; n < games.size(); ++n) {
        const Game& g = games[n];
        const GameStats& stats = Play(g, scratch);
        const ClubSums sums[2] = {SumsOf(stats, true), SumsOf(stats, false)};
        for (int side = 0; side < 2; ++side) {
            const ClubSums& c = sums[side];
            // A club without skaters may still have a score in the result, but there is nobody to
            // credit the goals to.
            if (!c.dressed) continue;
            const int32_t score = side == 0 ? g.result.homeGoals : g.result.awayGoals;
            EXPECT_EQ(c.goals, std::min(score, kSimMaxGoals)) << "game " << n;
            EXPECT_EQ(c.shots, stats.teamTallies[static_cast<size_t>(side)][0]) << "game " << n;
            // The shots of one side are faced by the other side's goalie: for side 0, the home
            // club, the comparison gives false and so finds the away goalie.
            if (const GoalieStatLine* against = PlayingGoalie(stats, side == 1)) {
                EXPECT_EQ(against->shotsAgainst, c.shots) << "game " << n;
            }
        }
        for (const PlayerStatLine& l : stats.skaters) {
            EXPECT_GE(l.shots, l.goals) << "game " << n << " " << l.name;
            EXPECT_LE(l.faceoffsWon, l.faceoffsTaken) << "game " << n << " " << l.name;
        }
        // Each faceoff has one taker from either club and one winner. With 60 taken by each, the
        // wins might be 33 and 27. In game 7 the away side has no skaters, so the home side must
        // show none taken either.
        EXPECT_EQ(sums[0].taken, sums[1].taken) << "game " << n;
        EXPECT_EQ(sums[0].won + sums[1].won, sums[0].taken) << "game " << n;
        // Only the full line-ups, from game 40 on, are held to a usual number of faceoffs.
        if (n >= MixedGames().size()) {
            EXPECT_GE(sums[0].taken, 50) << "game " << n;
            EXPECT_LE(sums[0].taken, 66) << "game " << n;
        }
    }
}

TEST(SimLines, TheGamesSecondsArePlayedFiveSkatersAtATimeAndFourShortHanded) {
    SimLinesScratch scratch;
    std::set<int> firstLineSeconds;
    int overtimes = 0;
    for (const Game& g : FullGames(300)) {
        const GameStats& stats = Play(g, scratch);
        const ClubSums h = SumsOf(stats, true), a = SumsOf(stats, false);
        // Both clubs play the same even-strength seconds, and each power play
        // is one club's five against the other's four.
        EXPECT_NEAR(h.even, a.even, 0.5);
        // Dividing by the skaters out turns skater-seconds back into clock time. A power play of
        // 120 seconds gives one club 5 * 120 = 600 and the other 4 * 120 = 480, and both come back
        // to 120.
        EXPECT_NEAR(h.powerPlay / 5.0, a.shortHanded / 4.0, 0.5);
        EXPECT_NEAR(a.powerPlay / 5.0, h.shortHanded / 4.0, 0.5);
        // Short-handed time is left out because those seconds are already counted in the other
        // club's power play. For example, 3360 even and 120 for each power play make 3600.
        const double seconds = h.even / 5.0 + h.powerPlay / 5.0 + a.powerPlay / 5.0;
        const GoalieStatLine* goalie = PlayingGoalie(stats, true);
        ASSERT_NE(goalie, nullptr);
        EXPECT_NEAR(goalie->minutes * 60.0, seconds, 0.5);
        if (g.result.overtime) {
            ++overtimes;
            EXPECT_GT(seconds, 3600.0);
            // Each period past the third adds at most 1200 seconds, so a game of 4 periods ends by
            // 4800 and one of 6 by 7200.
            EXPECT_LE(seconds, 3600.0 + 1200.0 * (g.result.periods - 3));
        } else {
            EXPECT_NEAR(seconds, 3600.0, 0.5);
        }
        firstLineSeconds.insert(static_cast<int>(std::lround(stats.skaters[0].timeOnIce)));
        // Linemates' shifts differ a little from game to game.
        EXPECT_NE(stats.skaters[0].timeOnIce, stats.skaters[1].timeOnIce);
    }
    // Every sixth of the 300 games goes to overtime, so this makes sure the overtime branch was
    // really tried.
    EXPECT_GT(overtimes, 20);
    EXPECT_GT(firstLineSeconds.size(), 150u) << "a skater's time on ice varies from game to game";
}

TEST(SimLines, SpecialTeamsPointsGoOnlyToTheUnitOnTheIce) {
    std::vector<Game> games = MixedGames();
    for (Game& g : FullGames(400)) games.push_back(std::move(g));
    SimLinesScratch scratch;
    int onePowerPlayGoal = 0, noMinors = 0, shortHanded = 0;
    for (size_t n = 0; n < games.size(); ++n) {
        const GameStats& stats = Play(games[n], scratch);
        for (const bool home : {true, false}) {
            // Skaters of one power-play unit share exactly the same power-play time, so the number
            // of different times among those with points tells how many units scored.
            std::set<float> unitSeconds;
            for (const PlayerStatLine& l : stats.skaters) {
                if (l.home != home) continue;
                if (l.powerPlayGoals > 0 || l.powerPlayPoints > 0) {
                    EXPECT_GT(l.powerPlayTime, 0.0f) << "game " << n << " " << l.name;
                    unitSeconds.insert(l.powerPlayTime);
                }
                if (l.shortHandedGoals > 0 || l.shortHandedPoints > 0) {
                    ++shortHanded;
                    EXPECT_GT(l.shortHandedTime, 0.0f) << "game " << n << " " << l.name;
                }
                EXPECT_LE(l.powerPlayGoals, l.goals);
                EXPECT_LE(l.powerPlayPoints, l.goals + l.assists);
            }
            const ClubSums c = SumsOf(stats, home);
            // With two goals, both units could rightly have points, so the single-unit check is
            // made only when there was exactly one.
            if (c.powerPlayGoals == 1) {
                ++onePowerPlayGoal;
                EXPECT_EQ(unitSeconds.size(), 1u) << "game " << n << ": its scorer and assistants were out together";
            }
            // Without a minor of the other club there is no power play at all.
            if (stats.teamTallies[home ? 1 : 0][3] == 0) {
                // Index 3 of the tallies holds the minors, read here for the opponent, since it is
                // his penalties that give this club its power play.
                ++noMinors;
                EXPECT_EQ(c.powerPlayGoals, 0) << "game " << n;
                EXPECT_EQ(c.powerPlay, 0.0) << "game " << n;
            }
        }
    }
    // These totals guard the test itself: if the games stopped producing such cases, the
    // conditional checks above would pass without checking anything.
    EXPECT_GT(onePowerPlayGoal, 50);
    EXPECT_GT(noMinors, 10);
    EXPECT_GT(shortHanded, 5);
}

TEST(SimLines, PlusMinusCountsTheSkatersOnTheIceButNotOnThePowerPlay) {
    SimLinesScratch scratch;
    for (const Game& g : FullGames(300)) {
        const GameStats& stats = Play(g, scratch);
        const ClubSums h = SumsOf(stats, true), a = SumsOf(stats, false);
        // Power-play goals are taken out here and appear nowhere in the sums below, because they
        // change nobody's plus or minus.
        const int32_t evenH = h.goals - h.powerPlayGoals - h.shortHandedGoals;
        const int32_t evenA = a.goals - a.powerPlayGoals - a.shortHandedGoals;
        // Five a side at even strength; a short-handed goal is the killers'
        // four against the power play's five.
        EXPECT_EQ(h.plusMinus, 5 * evenH + 4 * h.shortHandedGoals - 5 * evenA - 5 * a.shortHandedGoals);
        // The two totals need not mirror each other. With 3 even goals and 1 short-handed for the
        // home side and 2 even for the away side, home gets 15 + 4 - 10 = 9 and away 10 - 15 - 5 =
        // -10.
        EXPECT_EQ(a.plusMinus, 5 * evenA + 4 * a.shortHandedGoals - 5 * evenH - 5 * h.shortHandedGoals);
    }
}

TEST(SimLines, ANationalTeamsSniperAmongStandInsTakesNoMoreThanALeaguesBusiestShooter) {
    // One sniper and seventeen stand-ins rated 20: dealt by their rates
    // alone she took a third of her side's shots, 10 and more a game.
    Roster nation = simfixture::FullRoster("nation", 1, 20);
    // This is a reference into the roster, so the ratings set on it take effect in the games
    // below.
    Player& sniper = nation.lines[0][0];
    sniper.ratings.Offense = sniper.ratings.ShotAccuracy = sniper.ratings.ShotPower = 80;
    const Roster other = simfixture::FullRoster("other", 1000, 60);
    // The third value caps one skater's share of her side's shots. The other tests leave it at its
    // default.
    const LeagueRules national{4, 3, kNationalShotShareCeiling};
    double hers = 0.0, side = 0.0;
    // One game has too few shots to judge a share, so shots are summed over 300 seeds and divided
    // only at the end.
    for (uint32_t n = 1; n <= 300; ++n) {
        const GameResult result{"nation", "other", 2, 3, false, 3};
        const GameStats stats = SimulateGameLines(result, nation, other, n * 7919u, national, nullptr, nullptr, false);
        for (const PlayerStatLine& l : stats.skaters)
            if (l.home && l.id == sniper.id) hers += l.shots;
        side += stats.teamTallies[0][0];
    }
    EXPECT_LT(hers / side, 0.2) << "a league's busiest shooter takes about a sixth of his club's shots";
    EXPECT_GT(hers / side, 0.12) << "and she is still her side's busiest";

    // A side of one level is dealt exactly as without the ceiling.
    const Roster even = simfixture::FullRoster("nation", 1, 70);
    for (uint32_t n = 1; n <= 20; ++n) {
        const GameResult result{"nation", "other", 4, 1, false, 3};
        // With everyone rated 70 nobody stands out enough to reach the ceiling, so having one set
        // must not change a single number in the box.
        ExpectSameBox(SimulateGameLines(result, even, other, n, national, nullptr, nullptr, false),
                      SimulateGameLines(result, even, other, n, LeagueRules{4, 3}, nullptr, nullptr, false),
                      static_cast<int>(n));
    }
}

}  // namespace
