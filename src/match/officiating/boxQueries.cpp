// The box and availability queries over the officiating record.
#include "match/officiating/boxQueries.h"

#include <algorithm>

namespace rink {

int ServedMinorCount(const PenaltyBox& box) {
    return static_cast<int>(
        std::count_if(box.entries.begin(), box.entries.end(), [](const BoxedPenalty& e) { return !e.fullStrength; }));
}

bool ShortHanded(const Officiating& officiating, bool side) {
    // Strictly more, so one minor each gives false for both sides, and two against one is true
    // just for the side with two.
    return ServedMinorCount(BoxOf(officiating, side)) > ServedMinorCount(BoxOf(officiating, !side));
}

bool IsInjured(const Officiating& officiating, bool side, std::int32_t playerId) {
    const std::vector<HurtSkater>& hurt = side ? officiating.homeInjured : officiating.awayInjured;
    // Tier and return period are not looked at: as long as an entry stays in the list, the player
    // counts as hurt.
    return std::any_of(hurt.begin(), hurt.end(), [&](const HurtSkater& h) { return h.playerId == playerId; });
}

bool IsEjected(const Officiating& officiating, bool side, std::int32_t playerId) {
    const std::vector<std::int32_t>& ejected = side ? officiating.homeEjected : officiating.awayEjected;
    return std::find(ejected.begin(), ejected.end(), playerId) != ejected.end();
}

bool CannotPlay(const Officiating& officiating, bool side, std::int32_t playerId) {
    return IsEjected(officiating, side, playerId) || IsInjured(officiating, side, playerId);
}

bool SeatSpokenFor(const Officiating& officiating, const SkaterSet& skaters, bool side, int skater) {
    if (skater < 0 || skater > 4) return false;
    const OnIceSkater* team = side ? skaters.home : skaters.away;
    const int id = team[skater].playerId;
    for (const BoxedPenalty& e : BoxOf(officiating, side).entries) {
        // Counts full-strength entries too, even after a substitute took the slot, where IsBoxed
        // would say no.
        if (e.skater == skater) return true;
        // With an entry for slot 3 and id 27 in both slots 3 and 1, slot 1 is spoken for as well.
        // The range check guards the array, and negative ids never match each other.
        if (e.skater >= 0 && e.skater <= 4 && team[e.skater].playerId >= 0 && team[e.skater].playerId == id)
            return true;
    }
    return false;
}

BoxWalk BoxWalkNow(const Officiating& o) {
    // The walker fields are copied in every phase, so a set index does not by itself mean a walk
    // is on.
    return BoxWalk{o.boxWalkPhase == BoxWalkPhase::Glide || o.boxWalkPhase == BoxWalkPhase::Walk,
                   o.boxWalkerIndex,
                   o.boxWalkerSide,
                   o.nextWalkerPending,
                   o.nextWalkerIndex,
                   o.nextWalkerSide};
}

}  // namespace rink
