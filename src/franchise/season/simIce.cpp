// Special units and the seconds of a quick-simulated game.
#include "franchise/season/simIce.h"

#include <algorithm>

#include "league/roster.h"

namespace {

// A share swung by up to +-amount, in thousandths.
float Swing(uint32_t& state, float amount) {
    return static_cast<float>(static_cast<int32_t>(SimDraw(state, 2001)) - 1000) / 1000.0f * amount;
}

// The slots of one kind, best claim first; equal claims keep slot order.
size_t RankedSlots(const std::vector<SimSkaterSlot>& slots, bool forwards, float SimSkaterSlot::*claim,
                   std::array<size_t, kRosterSkaters>& ranked) {
    size_t count = 0;
    for (size_t i = 0; i < slots.size() && count < ranked.size(); ++i) {
        if (slots[i].forward != forwards) continue;
        size_t at = count++;
        while (at > 0 && slots[ranked[at - 1]].*claim < slots[i].*claim) {
            ranked[at] = ranked[at - 1];
            --at;
        }
        ranked[at] = i;
    }
    return count;
}

// Each unit's forwards are led by the best centre left, so that someone
// takes its draws, then filled by claim; its defencemen by claim alone.
void FillUnits(std::vector<SimSkaterSlot>& slots, float SimSkaterSlot::*claim, int32_t SimSkaterSlot::*unit,
               int forwardsPerUnit) {
    std::array<size_t, kRosterSkaters> ranked{};
    const size_t forwards = RankedSlots(slots, true, claim, ranked);
    std::array<bool, kRosterSkaters> taken{};
    for (int32_t u = 0; u < kSimSpecialUnits; ++u) {
        int filled = 0;
        for (size_t k = 0; k < forwards && filled == 0; ++k) {
            if (taken[k] || !slots[ranked[k]].centre) continue;
            taken[k] = true;
            slots[ranked[k]].*unit = u;
            ++filled;
        }
        for (size_t k = 0; k < forwards && filled < forwardsPerUnit; ++k) {
            if (taken[k]) continue;
            taken[k] = true;
            slots[ranked[k]].*unit = u;
            ++filled;
        }
    }
    const size_t defence = RankedSlots(slots, false, claim, ranked);
    for (size_t k = 0; k < defence; ++k) {
        const size_t u = k / kSpecialUnitDefence;
        slots[ranked[k]].*unit = u < kSimSpecialUnits ? static_cast<int32_t>(u) : -1;
    }
}

// The seconds each of two units is out: the first unit's usual share swung
// by the game, all of it when nobody fills the second.
std::array<float, kSimSpecialUnits> UnitSeconds(float seconds, float firstShare, bool secondFilled) {
    const float first = secondFilled ? seconds * firstShare : seconds;
    return {first, secondFilled ? seconds - first : 0.0f};
}

}  // namespace

void SimChooseUnits(std::vector<SimSkaterSlot>& slots) {
    for (SimSkaterSlot& s : slots) s.powerPlayUnit = s.penaltyKillUnit = -1;
    FillUnits(slots, &SimSkaterSlot::powerPlayWeight, &SimSkaterSlot::powerPlayUnit, kPowerPlayForwards);
    FillUnits(slots, &SimSkaterSlot::penaltyKillWeight, &SimSkaterSlot::penaltyKillUnit, kPenaltyKillForwards);
}

void SimDealIce(const std::vector<SimSkaterSlot>& slots, float evenSeconds, float powerPlaySeconds,
                float penaltyKillSeconds, uint32_t& state, SimIce& ice) {
    const size_t n = slots.size();
    ice.even.assign(n, 0.0f);
    ice.powerPlay.assign(n, 0.0f);
    ice.penaltyKill.assign(n, 0.0f);
    ice.lines = {};
    ice.pairs = {};
    // The bench is shortened or rolled a little differently every game, and
    // a skater plays a few shifts more or fewer than his linemates.
    std::array<float, kForwardLines> lineSwing{};
    std::array<float, kDefencePairs> pairSwing{};
    for (float& swing : lineSwing) swing = 1.0f + Swing(state, 0.12f);
    for (float& swing : pairSwing) swing = 1.0f + Swing(state, 0.10f);
    float forwardSum = 0.0f, defenceSum = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const SimSkaterSlot& s = slots[i];
        const auto unit = static_cast<size_t>(std::max(0, s.unitIndex));
        const float own = 1.0f + Swing(state, s.forward ? 0.06f : 0.05f);
        const float group = s.forward ? lineSwing[std::min<size_t>(unit, kForwardLines - 1)]
                                      : pairSwing[std::min<size_t>(unit, kDefencePairs - 1)];
        ice.even[i] = s.unitShare * group * own;
        (s.forward ? forwardSum : defenceSum) += ice.even[i];
    }
    const float positive = std::max(0.0f, evenSeconds);
    for (size_t i = 0; i < n; ++i) {
        const SimSkaterSlot& s = slots[i];
        const float sum = s.forward ? forwardSum : defenceSum;
        const float onIce = s.forward ? static_cast<float>(kForwardsPerLine) : static_cast<float>(kDefencePerPair);
        ice.even[i] = sum > 0.0f ? std::min(positive, onIce * positive * ice.even[i] / sum) : 0.0f;
        const auto unit = static_cast<size_t>(std::max(0, s.unitIndex));
        if (s.forward) ice.lines[std::min<size_t>(unit, kForwardLines - 1)] += ice.even[i];
        else ice.pairs[std::min<size_t>(unit, kDefencePairs - 1)] += ice.even[i];
    }

    bool powerPlaySecond = false, penaltyKillSecond = false;
    for (const SimSkaterSlot& s : slots) {
        powerPlaySecond = powerPlaySecond || s.powerPlayUnit == 1;
        penaltyKillSecond = penaltyKillSecond || s.penaltyKillUnit == 1;
    }
    // The first units are out about three fifths of the power play and a
    // little over half of the kill.
    ice.powerPlayUnits = UnitSeconds(std::max(0.0f, powerPlaySeconds), 0.60f + Swing(state, 0.08f), powerPlaySecond);
    ice.penaltyKillUnits =
        UnitSeconds(std::max(0.0f, penaltyKillSeconds), 0.55f + Swing(state, 0.06f), penaltyKillSecond);
    for (size_t i = 0; i < n; ++i) {
        const SimSkaterSlot& s = slots[i];
        if (s.powerPlayUnit >= 0) ice.powerPlay[i] = ice.powerPlayUnits[static_cast<size_t>(s.powerPlayUnit)];
        if (s.penaltyKillUnit >= 0) ice.penaltyKill[i] = ice.penaltyKillUnits[static_cast<size_t>(s.penaltyKillUnit)];
    }
}
