// Who is off the ice and why: the penalty-box queries that power play and
// penalty kill are derived from, and the hurt and ejected lists.
#include "rink/model/rinkModel.h"

#include <algorithm>

bool RinkModel::IsBoxed(bool side, int skater) const {
    // A drill that fields fewer skaters keeps the spare slots off the ice.
    if (practiceDrill != 0 && skater >= (side ? world.skaters.homeSkaterCount : world.skaters.awaySkaterCount))
        return true;
    if (skater < 0 || skater > 4) return false;
    const PenaltyBox& box = side ? world.officiating.homeBox : world.officiating.awayBox;
    for (const BoxedPenalty& entry : box.entries) {
        if (entry.skater != skater) continue;
        if (!entry.fullStrength) return true;
        // A full-strength penalty keeps the slot boxed only until a
        // substitute has taken it.
        const std::int32_t occupant =
            (side ? world.officiating.homeBoxOccupant : world.officiating.awayBoxOccupant)[skater];
        return occupant == 0 || occupant == SkatersOf(side)[skater].playerId;
    }
    return false;
}

rink::SideSlotFlags RinkModel::BoxedSlots() const {
    rink::SideSlotFlags out{};
    for (int i = 0; i < 5; ++i) {
        out[0][static_cast<std::size_t>(i)] = IsBoxed(true, i);
        out[1][static_cast<std::size_t>(i)] = IsBoxed(false, i);
    }
    return out;
}

int RinkModel::ServedMinorCount(bool side) const {
    const PenaltyBox& box = side ? world.officiating.homeBox : world.officiating.awayBox;
    return static_cast<int>(
        std::count_if(box.entries.begin(), box.entries.end(), [](const BoxedPenalty& e) { return !e.fullStrength; }));
}

bool RinkModel::IsInjured(bool side, int playerId) const {
    const std::vector<HurtSkater>& hurt = side ? world.officiating.homeInjured : world.officiating.awayInjured;
    return std::any_of(hurt.begin(), hurt.end(), [&](const HurtSkater& h) { return h.playerId == playerId; });
}

bool RinkModel::IsEjected(bool side, int playerId) const {
    const std::vector<std::int32_t>& ejected = side ? world.officiating.homeEjected : world.officiating.awayEjected;
    return std::find(ejected.begin(), ejected.end(), playerId) != ejected.end();
}
