// The weighted choice of the infraction a check or a stick play may draw:
// bands of a weight table taken in order by the roll's whole percent.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/gameSettings.h"
#include "match/matchRecords.h"
#include "match/matchWorld.h"
#include "match/slotFlags.h"
#include "match/rinkModel.h"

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

namespace rink {

// A skater's body radius under the rules (12 unless they set one).
float SkaterBodyRadius(const RuleSettings& rules);
float GoalieBodyRadius(const RuleSettings& rules);

// The opponent a hitter would check: the nearest one within reach whom he
// closes on at 90 or more, skipping the slots in off; index -1 for none.
struct CheckTarget {
    int index = -1;
    float distance = 0.0f;
    float closing = 0.0f;  // the hitter's speed toward him
    glm::vec2 delta{0.0f};  // from the hitter to him
};
CheckTarget FindCheckTarget(const OnIceSkater& hitter, const OnIceSkater* opponents, const SlotFlags& off, float reach);

// How hard a check lands for its closing speed: 0.12 at 90, 0.5 from 210 on.
float HitStrength(float closing);

// The tension a hit of that strength adds under the penalty level (halved
// at 0, doubled above 1); 0 for light taps.
float HitTension(float strength, std::int32_t penaltyLevel);

// A check by the side's skater on the other side's carrier would come from
// behind: he closes at 90 or more within reach of the carrier, who skates
// at 60 or more away from him.
bool WouldBeFromBehind(const PuckState& puck, const SkaterSet& skaters, bool side, int index, float bodyRadius);

bool TryBodyCheck(RinkModel& match, bool side, int index);
bool TryPokeCheck(RinkModel& match, bool side, int index, float reach);
void AddHitTension(MatchWorld& world, float strength);

}  // namespace rink
