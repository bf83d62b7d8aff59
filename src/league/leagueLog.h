// Where the online league keeps its event log: one text file per save slot
// beside the game saves.
#pragma once

#include <string>

namespace league {

// "./data/saves/games/leaguelog" + slot in decimal + ".txt".
std::string LeagueLogPath(int slot);

}  // namespace league
