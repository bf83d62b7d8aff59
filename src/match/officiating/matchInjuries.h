// Injuries during a match: the roll, recording a hurt skater or goalie on
// the match's lists (with the hand-over record, the flash and the LAN
// event), the whistle pause it causes and the expiry of period-long ones.
#pragma once

#include "match/rinkModel.h"

namespace rink {

void ClearPeriodInjuries(MatchWorld& world);

// The match injury roll for a seed and exposure under this match's rules.
GameInjury RollInjury(const MatchWorld& world, std::uint32_t seed, float exposure);
bool NoteInjury(RinkModel& match, bool side, int index, const GameInjury& injury);
bool AssessInjury(RinkModel& match, bool side, int index, const GameInjury& injury);
bool NoteGoalieInjury(RinkModel& match, bool side, const GameInjury& injury);

}  // namespace rink
