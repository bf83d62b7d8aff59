// The weighted choice of the infraction a check or a stick play may draw:
// bands of a weight table taken in order by the roll's whole percent.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "rink/model/matchRecords.h"

// Which table a check's candidate foul comes from.
enum class CheckKind : std::int32_t {
    Stick = 0,       // poke, hook: HOOKING 40, HOLDING 30, SLASHING 20, HIGH-STICKING 10
    OffPuck = 1,     // hit on a man without the puck: INTERFERENCE 55, ROUGHING 25, HOLDING 20
    FromBehind = 2,  // hit on the carrier from behind: TRIPPING 45, CROSS-CHECKING 25, ROUGHING 20, BOARDING 10
};

struct CheckEvent {
    CheckKind kind = CheckKind::Stick;
};

// k = trunc(100 x roll) picks the band; a k past the table (a roll of 1 or
// more, or a non-finite one) takes the first entry, a negative k the first.
Infraction ClassifyCheck(const CheckEvent& event, float roll);

// The stick foul of a poke or hook on a carrier: only when he skates at 60
// or more and the unit vector from him to the stick man has a dot product
// of -0.7 or less with his direction of travel; NoInfraction otherwise.
Infraction StickFoulFor(glm::vec2 carrierPos, glm::vec2 carrierVel, glm::vec2 stickPos, float roll);
