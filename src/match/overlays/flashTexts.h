// The referee's words: infraction texts and their announcer lines, the
// position labels of the on-ice slots, and the flash lines of penalties,
// served-by notes and injuries. Plain text functions; names are UTF-8 and an
// initial is always a whole code point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "match/officiating/injuryTable.h"
#include "match/matchRecords.h"

namespace rink {

// "HOOKING" .. "GAME MISCONDUCT"; empty for NoInfraction and unknown values.
const char* InfractionText(Infraction infraction);
// The announcer line (the engine's Say value, infraction + 6) for 1..9; -1 for none.
std::int32_t InfractionSay(Infraction infraction);
// The announcer clip name ("penalty_hooking"); empty for none.
const char* InfractionClip(Infraction infraction);
// True for the values 0..11.
bool IsKnownInfraction(std::int32_t value);

// "LW", "C", "RW", "LD", "RD" for slots 0..4; empty otherwise.
const char* SlotLabel(int slot);


// The name itself without an inner blank, else its first code point, ". "
// and everything after the first blank.
std::string FlashShortName(const std::string& name);

}  // namespace rink

namespace ui {

// "PENALTY - LW J. DOE - HOOKING", with the parts that are empty left out.
std::string PenaltyFlashText(const std::string& position, const std::string& name, const std::string& infraction);
// "SERVED BY RW J. DOE"; empty when the short name is empty.
std::string PenaltyServedByText(const std::string& position, const std::string& name);
// "J. DOE - INJURED - OUT FOR THE PERIOD"; empty for tier 0 and unknown tiers.
std::string InjuryFlashText(const std::string& name, const GameInjury& injury, bool franchiseGame);

}  // namespace ui
