// The ice time of one club in a quick-simulated game: who is sent out on the
// power play and the penalty kill, and how a game's even-strength, power-play
// and short-handed seconds fall to its lines, pairs, units and skaters, with
// each game's swing of the bench.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "franchise/season/simSlots.h"

inline constexpr int kSimSpecialUnits = 2;
inline constexpr int kPowerPlayForwards = 3;
inline constexpr int kPenaltyKillForwards = 2;
inline constexpr int kSpecialUnitDefence = 2;

// Gives every slot its power-play and penalty-kill unit (or -1): the best
// claims first, forwards and defencemen apart, ties in slot order. Each unit
// holds three forwards and two defencemen on the power play and two and two
// on the kill, as far as the club dresses them.
void SimChooseUnits(std::vector<SimSkaterSlot>& slots);

// A club's seconds in one game, per slot and per unit.
struct SimIce {
    std::vector<float> even, powerPlay, penaltyKill;  // per slot
    std::array<float, kForwardLines> lines{};         // even-strength seconds of each line's skaters, summed
    std::array<float, kDefencePairs> pairs{};
    std::array<float, kSimSpecialUnits> powerPlayUnits{};  // seconds each unit is out
    std::array<float, kSimSpecialUnits> penaltyKillUnits{};

    float TimeOnIce(size_t slot) const { return even[slot] + powerPlay[slot] + penaltyKill[slot]; }
};

// Deals `evenSeconds` to the club's lines and pairs (three forwards and two
// defencemen at a time) and its power-play and short-handed seconds to its
// units, every share swung a little by the game. Draws, in order: one per
// forward line and defence pair of a full roster, one per slot, then the
// power-play and the penalty-kill split. No skater plays more even-strength
// seconds than there are.
void SimDealIce(const std::vector<SimSkaterSlot>& slots, float evenSeconds, float powerPlaySeconds,
                float penaltyKillSeconds, uint32_t& state, SimIce& ice);
