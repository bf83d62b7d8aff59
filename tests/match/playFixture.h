// A built match laid out for on-ice play tests: every skater parked in a
// known spot, the next draw of the match generator chosen, and one play
// tick in the match's order.
#pragma once

#include <cstdint>

#include "match/matchFixture.h"
#include "match/officiating/offsideIcing.h"
#include "match/bodyContacts.h"
#include "match/goalieSaves.h"
#include "match/goalies.h"
#include "match/skaterUpdate.h"
#include "match/puckUpdate.h"

namespace playfixture {

// The state that makes the match generator's next step return value.
inline std::uint32_t StateBefore(std::uint32_t value) {
    std::uint32_t inv = 1664525u;
    for (int i = 0; i < 5; ++i) inv *= 2u - 1664525u * inv;
    return (value - 1013904223u) * inv;
}

// The next roll read as ((x >> 8) mod 1000) / 1000 is per / 1000.
inline void NextPerMille(RinkModel& m, std::uint32_t per) { m.world.rng = StateBefore(per << 8); }
// The next PenaltyRoll is per / 10000.
inline void NextPerTenThousand(RinkModel& m, std::uint32_t per) { m.world.rng = StateBefore(per << 8); }

// A state whose next roll is per / 10000 and whose roll after that is below
// 0.055, so a foul charged by that second roll is called at any penalty level.
inline std::uint32_t StateForRollThenCall(std::uint32_t per) {
    for (std::uint32_t k = 0; k < 100000u; ++k) {
        const std::uint32_t x = (per + 10000u * k) << 8;
        if ((((x * 1664525u + 1013904223u) >> 8) % 10000u) < 550u) return StateBefore(x);
    }
    return StateBefore(per << 8);
}

// The infraction of a called foul on a side without the puck (waiting as the
// delayed call), NoInfraction when none waits for that side.
inline Infraction DelayedCall(const RinkModel& m, bool side) {
    if (!m.world.officiating.delayedPenaltyPending || m.world.officiating.delayedPenaltySide != side)
        return Infraction::NoInfraction;
    return m.world.officiating.delayedPenaltyInfraction;
}

class PlayTest : public matchfixture::MatchTest {
protected:
    std::unique_ptr<RinkModel> Match(bool debug = false) {
        auto m = Build(CalmConfig(), RinkType::NorthAmerican, {}, debug);
        m->intro.introOpen = false;
        m->world.clock.faceoffTimer = 0.0f;
        m->world.officiating.offsideGraceTimer = 0.0f;
        Park(*m);
        return m;
    }

    // Everyone standing still along the side boards, well apart, the puck loose at centre.
    static void Park(RinkModel& m) {
        for (int i = 0; i < 5; ++i) {
            m.world.skaters.home[i].pos = {60.0f, 150.0f + 100.0f * static_cast<float>(i)};
            m.world.skaters.away[i].pos = {460.0f, 150.0f + 100.0f * static_cast<float>(i)};
            m.world.skaters.home[i].component.vel = glm::vec2(0.0f);
            m.world.skaters.away[i].component.vel = glm::vec2(0.0f);
        }
        m.world.puck.possession = Possession::Loose;
        m.world.puck.carrierIndex = -1;
        m.world.puck.pos = {m.centerX, 378.7f};
        m.world.puck.vel = glm::vec2(0.0f);
        m.world.puck.pickupLockout = 0.0f;
    }

    static void Carry(RinkModel& m, bool side, int index) {
        m.world.puck.possession = PossessionOf(side);
        m.world.puck.carrierIndex = index;
        m.world.puck.pos = rink::SkatersOf(m.world, side)[index].pos;
    }

    // One play tick in the match's order, with the countdowns the tick keeps.
    static void Tick(RinkModel& m, float dt) {
        if (m.world.clock.faceoffTimer > 0.0f) m.world.clock.faceoffTimer -= dt;
        if (m.world.officiating.offsideGraceTimer > 0.0f) m.world.officiating.offsideGraceTimer -= dt;
        if (m.goalies.goalieContactCooldown > 0.0f) m.goalies.goalieContactCooldown -= dt;
        if (m.world.puck.timerA > 0.0f) m.world.puck.timerA -= dt;
        rink::UpdateSkaters(m, dt);
        rink::UpdateGoalies(m, dt);
        rink::ResolveBodyContacts(m);
        rink::CheckGoalieContacts(m);
        rink::UpdatePuck(m, dt);
        rink::UpdateOffside(m);
    }
};

}  // namespace playfixture
