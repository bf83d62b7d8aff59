// The lines about a playoff series: the user's next game and one simulated game.
#include <gtest/gtest.h>

#include "ui/seriesText.h"

namespace {

// The ids match the home and away ids that the game lambda below uses, so "aaa" is both the higher
// seed and the home side. Passing 1 for needed makes the series a single game.
PlayoffSeries Series(int32_t higher, int32_t lower, int32_t needed = 4) {
    PlayoffSeries s;
    s.higherSeed = "aaa";
    s.lowerSeed = "bbb";
    s.higherWins = higher;
    s.lowerWins = lower;
    s.winsNeeded = needed;
    return s;
}

TEST(SeriesText, ThePlayersSeriesLine) {
    struct Case {
        PlayoffSeries series;
        bool userHigher, higherHome;
        const char* line;
    };
    // The game number is the wins of both sides plus one, so 2-0 leads to game 3. The record puts
    // the user's wins first, turning 2-0 into 0-2 for the lower seed, and "vs" appears when the
    // user's side is the one at home.
    for (const Case& c : {Case{Series(2, 0), true, false, "GAME 3  at X  SERIES 2-0"},
                          Case{Series(2, 0), false, false, "GAME 3  vs X  SERIES 0-2"},
                          Case{Series(0, 0), true, true, "GAME 1  vs X  SERIES 0-0"},
                          Case{Series(0, 0, 1), true, true, "SINGLE GAME  vs X"},
                          Case{Series(0, 0, 1), false, true, "SINGLE GAME  at X"}})
        EXPECT_EQ(ui::PlayerSeriesLine(c.series, c.userHigher, c.higherHome, "X"), c.line);
}

TEST(SeriesText, ASimulatedGameAndTheSeriesAfterIt) {
    // More than three periods means overtime: 4 gives "OT" and 5 gives "2OT".
    auto game = [](int32_t home, int32_t away, int32_t periods) {
        return GameResult{"aaa", "bbb", home, away, periods > 3, periods};
    };
    struct Case {
        GameResult game;
        PlayoffSeries after;
        const char* line;
    };
    // The winner of the game comes first even when it played away, and the leader's wins come
    // first in the series part, so 1-2 reads "BBB LEADS 2-1". Reaching winsNeeded changes the
    // ending to "WINS SERIES", or to "ADVANCES" when one win was enough.
    for (const Case& c :
         {Case{game(3, 2, 4), Series(2, 1), "AAA 3 - BBB 2 OT  AAA LEADS 2-1"},
          Case{game(1, 2, 5), Series(1, 2), "BBB 2 - AAA 1 2OT  BBB LEADS 2-1"},
          Case{game(4, 0, 3), Series(2, 2), "AAA 4 - BBB 0  SERIES TIED 2-2"},
          Case{game(5, 1, 3), Series(4, 2), "AAA 5 - BBB 1  AAA WINS SERIES 4-2"},
          Case{game(0, 1, 4), Series(0, 1, 1), "BBB 1 - AAA 0 OT  BBB ADVANCES"}})
        EXPECT_EQ(ui::SimGameFlash(c.game, c.after, "AAA", "BBB", "AAA", "BBB"), c.line);
}

}  // namespace
