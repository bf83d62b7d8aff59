// The lines about a playoff series that the season hub and the stand-alone
// playoffs show: the user's series before its next game, and one simulated
// game with where the series stands after it.
#pragma once

#include <string>

#include "franchise/playoffs.h"
#include "franchise/standings.h"

namespace ui {

// "SINGLE GAME  vs X" for a series of one win, else "GAME 3  at X  SERIES 2-0":
// the next game's number, "vs " when the user's club is at home ("at "
// otherwise), the opponent, and the user's club's wins first.
std::string PlayerSeriesLine(const PlayoffSeries& series, bool userIsHigherSeed, bool higherSeedAtHome,
                             const std::string& opponent);

// "AAA 3 - BBB 2 OT  AAA LEADS 2-1": the winner and its score first, the
// overtime periods ("OT", "2OT", ...), then the series after the game: tied,
// led, won ("WINS SERIES 4-2"), or for a single game "ADVANCES". The labels
// are those of the home club, the away club and the two seeds.
std::string SimGameFlash(const GameResult& game, const PlayoffSeries& series, const std::string& homeLabel,
                         const std::string& awayLabel, const std::string& higherLabel, const std::string& lowerLabel);

// "NORTH 2-1 SOUTH   GAME 4 AT SOUTH": the higher seed's label and wins,
// the lower seed's wins and label, the next game's number and the label of
// the club at home in it.
std::string NeutralSeriesLine(const PlayoffSeries& series, bool higherSeedAtHome, const std::string& higherLabel,
                              const std::string& lowerLabel);

}  // namespace ui
