// Fatigue: skaters tire on the ice (faster while bursting) and recover on
// the bench and in the penalty box. Energy is kept by player id for the whole
// match, so a player who comes back keeps his level.
#include <algorithm>
#include <cmath>
#include <map>

#include "rink/model/rinkModel.h"

namespace {

float EnduranceOf(int rating) { return static_cast<float>(std::clamp(rating, 0, 100)); }

// The stored energy of a player, 1.0 the first time he is looked for.
float& EnergyOf(std::map<std::int32_t, float>& byPlayer, std::int32_t id) {
    const auto it = byPlayer.find(id);
    if (it != byPlayer.end()) return it->second;
    return byPlayer.emplace(id, 1.0f).first->second;
}

}  // namespace

void RinkModel::TickFatigue(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (const bool side : {false, true}) {
        const int si = side ? 0 : 1;
        OnIceSkater* team = SkatersOf(side);
        bool onIce[5]{};
        for (int i = 0; i < 5; ++i) {
            OnIceSkater& s = team[i];
            if (s.playerId < 0) continue;
            onIce[i] = true;
            if (usesSlots) {
                s.bursting = false;
                for (std::size_t r = 0; r < slots.size() && r < slotStates.size(); ++r)
                    if (slots[r].home == side && humanDriven[si][i] && slotStates[r].skater == i && slotStates[r].burst)
                        s.bursting = true;
            } else {
                s.bursting = side && !homeCpu && i == controlledIndex && singleHuman.burst;
            }
            const float e = EnduranceOf(s.ratings.Endurance);
            float& energy = EnergyOf(world.skaters.energyMemory, s.playerId);
            if (IsBoxed(side, i)) energy += dt / (100.0f - 0.2f * e);
            else energy -= dt * (s.bursting ? 2.5f : 1.0f) / (50.0f + 0.45f * e);
            energy = std::clamp(energy, 0.0f, 1.0f);
            s.energy = energy;
        }
        const Roster& roster = RosterOf(side);
        auto rest = [&](const Player& p) {
            if (p.id < 0) return;
            for (int i = 0; i < 5; ++i)
                if (onIce[i] && team[i].playerId == p.id) return;
            float& energy = EnergyOf(world.skaters.energyMemory, p.id);
            energy = std::clamp(energy + dt / (100.0f - 0.2f * EnduranceOf(p.ratings.Endurance)), 0.0f, 1.0f);
        };
        for (const auto& line : roster.lines)
            for (const Player& p : line) rest(p);
        for (const auto& pair : roster.pairs)
            for (const Player& p : pair) rest(p);
    }
}
