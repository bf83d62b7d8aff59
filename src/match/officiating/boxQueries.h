// Who sits in the penalty box and who may not play, over the officiating
// and skater records: the queries that power play, penalty kill and every
// "who is on the ice" question are derived from.
#pragma once

#include <cstdint>

#include "match/matchWorld.h"
#include "match/officiating/officiatingRecords.h"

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

inline PenaltyBox& BoxOf(Officiating& officiating, bool side) {
    return side ? officiating.homeBox : officiating.awayBox;
}
inline const PenaltyBox& BoxOf(const Officiating& officiating, bool side) {
    return side ? officiating.homeBox : officiating.awayBox;
}

// The minors being served in the box (full-strength penalties leave the
// side at full strength and do not count).
int ServedMinorCount(const PenaltyBox& box);

// More of the side's skaters serve minors than the other side's.
bool ShortHanded(const Officiating& officiating, bool side);

// The player (by id) is hurt for now, or thrown out of the game.
bool IsInjured(const Officiating& officiating, bool side, std::int32_t playerId);
bool IsEjected(const Officiating& officiating, bool side, std::int32_t playerId);
// Either: he may not be sent out.
bool CannotPlay(const Officiating& officiating, bool side, std::int32_t playerId);

// A box entry stands for the slot: one of its own, or one for the player
// who now skates in it.
bool SeatSpokenFor(const Officiating& officiating, const SkaterSet& skaters, bool side, int skater);

// The walk to the box now under way, as the drawing and the seats read it.
BoxWalk BoxWalkNow(const Officiating& officiating);

}  // namespace rink
