// Who is off the ice and why: the penalty-box queries that power play and
// penalty kill are derived from, and the hurt and ejected lists.
#include "rink/model/rinkModel.h"

#include <algorithm>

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
