// The online league's event log path.
#include "league/leagueLog.h"

namespace league {

std::string LeagueLogPath(int slot) { return "./data/saves/games/leaguelog" + std::to_string(slot) + ".txt"; }

}  // namespace league
