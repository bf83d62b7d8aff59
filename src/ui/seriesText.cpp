// The series lines.
#include "ui/seriesText.h"

#include <algorithm>

namespace ui {

// Turns a playoff series and, for the flash, one finished game into single lines of text. Each
// function works only from its arguments and returns a new string. The next game's number is the
// sum of both clubs' wins plus one, so 2-1 gives GAME 4; the sum is widened to 64 bits before
// adding. Both lines for a coming game expect a series that still has one to play.
std::string PlayerSeriesLine(const PlayoffSeries& series, bool userIsHigherSeed, bool higherSeedAtHome,
                             const std::string& opponent) {
    // The user is at home when the two flags agree, so a lower seed also gets "vs " while the
    // higher seed is away.
    const std::string word = userIsHigherSeed == higherSeedAtHome ? "vs " : "at ";
    if (series.winsNeeded <= 1) return "SINGLE GAME  " + word + opponent;
    const int32_t own = userIsHigherSeed ? series.higherWins : series.lowerWins;
    const int32_t theirs = userIsHigherSeed ? series.lowerWins : series.higherWins;
    const int64_t next = int64_t{series.higherWins} + series.lowerWins + 1;
    return "GAME " + std::to_string(next) + "  " + word + opponent + "  SERIES " + std::to_string(own) + "-" +
           std::to_string(theirs);
}

std::string SimGameFlash(const GameResult& game, const PlayoffSeries& series, const std::string& homeLabel,
                         const std::string& awayLabel, const std::string& higherLabel, const std::string& lowerLabel) {
    const bool homeWon = game.homeGoals > game.awayGoals;
    const std::string& winner = homeWon ? homeLabel : awayLabel;
    const std::string& loser = homeWon ? awayLabel : homeLabel;
    const int32_t high = std::max(game.homeGoals, game.awayGoals);
    const int32_t low = std::min(game.homeGoals, game.awayGoals);
    std::string text = winner + " " + std::to_string(high) + " - " + loser + " " + std::to_string(low);
    // Three periods or fewer add nothing, four add "OT", and from five on the count is periods
    // less three: 5 gives "2OT".
    if (game.periods == 4) {
        text += " OT";
    } else if (game.periods > 4) {
        text += ' ';
        text += std::to_string(game.periods - 3);
        text += "OT";
    }
    // The larger count comes first whichever seed holds it, which keeps the score in step with the
    // leader named before it.
    const std::string score = std::to_string(std::max(series.higherWins, series.lowerWins)) + "-" +
                              std::to_string(std::min(series.higherWins, series.lowerWins));
    const std::string& leader = series.lowerWins > series.higherWins ? lowerLabel : higherLabel;
    if (!SeriesDecided(series)) {
        if (series.higherWins == series.lowerWins) return text + "  SERIES TIED " + score;
        return text + "  " + leader + " LEADS " + score;
    }
    // A series of one win would only ever read 1-0, so it names the club and leaves the score out.
    if (series.winsNeeded > 1) return text + "  " + leader + " WINS SERIES " + score;
    return text + "  " + leader + " ADVANCES";
}

std::string NeutralSeriesLine(const PlayoffSeries& series, bool higherSeedAtHome, const std::string& higherLabel,
                              const std::string& lowerLabel) {
    const int64_t next = int64_t{series.higherWins} + series.lowerWins + 1;
    std::string text = higherLabel;
    text += ' ';
    text += std::to_string(series.higherWins);
    text += '-';
    text += std::to_string(series.lowerWins);
    text += ' ';
    text += lowerLabel;
    text += "   GAME ";
    text += std::to_string(next);
    text += " AT ";
    text += higherSeedAtHome ? higherLabel : lowerLabel;
    return text;
}

}  // namespace ui
