// One game's stat lines on their way to the history archive, kept by the
// day's fixtures and the hub's played and simulated games until the action
// that decided them writes them all at once.
#pragma once

#include <cstdint>

#include "franchise/seasonStats.h"
#include "franchise/standings.h"

// Which table a game's lines belong to; also the game kind of its archive row.
enum class GamePhase : int32_t { Regular = 0, Playoff = 1, CupPhase = 2 };

// The game alone folded into an empty table.
struct ArchivedGame {
    int32_t index = 0;  // the fixture's index, or the playoff or cup game's number
    GamePhase phase = GamePhase::Regular;
    GameResult result;
    SeasonStatTable lines;
};
