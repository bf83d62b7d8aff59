// Who sits in the penalty box, over the officiating and skater records:
// the query that power play, penalty kill and every "who is on the ice"
// question are derived from.
#pragma once

#include "rink/model/matchWorld.h"

namespace rink {

// Slot 0..4 of the side serves a penalty that keeps him off the ice: any
// minor, or a full-strength one until a substitute has taken the slot.
// Slots outside 0..4 are never boxed.
inline bool IsBoxed(const Officiating& officiating, const SkaterSet& skaters, bool side, int skater) {
    if (skater < 0 || skater > 4) return false;
    const PenaltyBox& box = side ? officiating.homeBox : officiating.awayBox;
    for (const BoxedPenalty& entry : box.entries) {
        if (entry.skater != skater) continue;
        if (!entry.fullStrength) return true;
        const std::int32_t occupant = (side ? officiating.homeBoxOccupant : officiating.awayBoxOccupant)[skater];
        return occupant == 0 || occupant == (side ? skaters.home : skaters.away)[skater].playerId;
    }
    return false;
}

}  // namespace rink
