// Fatigue over the skater record, and the match's step of it with who
// bursts under a person's control.
#include "match/fatigue.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "match/rinkModel.h"
#include "match/officiating/rinkBoxQueries.h"

namespace rink {

namespace {

// Moves each player's energy between 0 and 1, down while he skates and up while he sits. The
// match's step first settles who is bursting from the human controls, then hands the skaters,
// rosters and boxed slots to the step over the records. Both sides share one energy store keyed by
// player id, and skaters on the ice carry a copy of their entry.
float EnduranceOf(int rating) { return static_cast<float>(std::clamp(rating, 0, 100)); }

// The stored energy of a player, 1.0 the first time he is looked for.
float& EnergyOf(std::map<std::int32_t, float>& byPlayer, std::int32_t id) {
    // Callers write through the returned reference; a std::map keeps it valid when other players
    // are inserted later.
    const auto it = byPlayer.find(id);
    if (it != byPlayer.end()) return it->second;
    return byPlayer.emplace(id, 1.0f).first->second;
}

}  // namespace

void TickFatigue(SkaterSet& skaters, const Roster& homeRoster, const Roster& awayRoster, const SideSlotFlags& boxed,
                 float dt) {
    // The negated test also turns away NaN, which would otherwise spread into the stored energy
    // for good.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (const bool side : {false, true}) {
        OnIceSkater* team = side ? skaters.home : skaters.away;
        bool onIce[5]{};
        for (int i = 0; i < 5; ++i) {
            OnIceSkater& s = team[i];
            if (s.playerId < 0) continue;
            onIce[i] = true;
            const float e = EnduranceOf(s.ratings.Endurance);
            float& energy = EnergyOf(skaters.energyMemory, s.playerId);
            // With endurance held to 0..100 both divisors stay positive. From full, a skater of
            // endurance 100 lasts 95 seconds, or 38 bursting; at 0 it is 50 and 20. A boxed one
            // refills from empty in 80 to 100 seconds.
            if (boxed[side ? 0 : 1][static_cast<std::size_t>(i)]) energy += dt / (100.0f - 0.2f * e);
            else energy -= dt * (s.bursting ? 2.5f : 1.0f) / (50.0f + 0.45f * e);
            energy = std::clamp(energy, 0.0f, 1.0f);
            s.energy = energy;
        }
        const Roster& roster = side ? homeRoster : awayRoster;
        auto rest = [&](const Player& p) {
            if (p.id < 0) return;
            // Whoever is on the ice was handled above, boxed or not, and must not recover a second
            // time as a bench player.
            for (int i = 0; i < 5; ++i)
                if (onIce[i] && team[i].playerId == p.id) return;
            float& energy = EnergyOf(skaters.energyMemory, p.id);
            energy = std::clamp(energy + dt / (100.0f - 0.2f * EnduranceOf(p.ratings.Endurance)), 0.0f, 1.0f);
        };
        for (const auto& line : roster.lines)
            for (const Player& p : line) rest(p);
        for (const auto& pair : roster.pairs)
            for (const Player& p : pair) rest(p);
    }
}

}  // namespace rink

namespace rink {

void TickFatigue(RinkModel& match, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (const bool side : {false, true}) {
        const int si = side ? 0 : 1;
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        for (int i = 0; i < 5; ++i) {
            OnIceSkater& s = team[i];
            if (s.playerId < 0) continue;
            if (match.control.usesSlots) {
                // Cleared before the seats are read, so a burst lasts only while some seat driving
                // this skater still asks for it.
                s.bursting = false;
                for (std::size_t r = 0; r < match.control.slots.size() && r < match.control.slotStates.size(); ++r)
                    if (match.control.slots[r].home == side && match.control.humanDriven[si][i] &&
                        match.control.slotStates[r].skater == i && match.control.slotStates[r].burst)
                        s.bursting = true;
            } else {
                // Without seats only the home side's controlled skater can burst; away skaters and
                // a CPU home side get false.
                s.bursting = side && !match.control.homeCpu && i == match.control.controlledIndex &&
                             match.control.singleHuman.burst;
            }
        }
    }
    // Runs after the flags are set, because the drain reads them in this same step.
    rink::TickFatigue(match.world.skaters, match.setup.homeRoster, match.setup.awayRoster, rink::BoxedSlots(match), dt);
}

}  // namespace rink
