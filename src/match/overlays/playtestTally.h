// The words of the playtest tallies: the lines the debug readout draws and
// game over prints, built in one place so both say the same.
#pragma once

#include <cstdint>
#include <string>

#include "match/matchRecords.h"
#include "match/rinkModel.h"

namespace rink {

// (b x 100 + a / 2) / a for a > 0, else 0: b as a percentage of a, rounded half up.
std::int32_t TallyPercent(std::int32_t a, std::int32_t b);

std::string HitsLine(const PlaytestTally& tally);
// "PASS H " + side + "   A " + side.
std::string PassesLine(const PlaytestTally& tally);
std::string PassesSide(const SideTally& side);
// "PICKED " + "H ..." + "   " + "A ...".
std::string PassCausesLine(const PlaytestTally& tally);
std::string PassCausesSide(const char* label, const SideTally& side);
// "INJURIES H " + side + "   A " + side.
std::string InjuriesLine(const PlaytestTally& tally);
std::string InjuriesSide(const SideTally& side);
std::string FoulsLine(int fouls, int calls, int offsides, bool penaltiesOn, bool offsideOn);
std::string TurnoversLine(int homeTake, int homeGive, int awayTake, int awayGive);

// Writes the summary in one write when the debug flag is set, outside a
// drill and the replay viewer; game over calls it.
void WritePlaytestSummary(RinkModel& match);

// The eight PLAYTEST lines game over writes to standard error.
std::string PlaytestSummary(const RinkModel& match);

}  // namespace rink
