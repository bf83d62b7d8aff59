// A person's defensive buttons on the skater he drives: the body check,
// the poke check (or a switch of skater when the other side has no puck)
// and the hook, with the stick fouls they can draw.
#include "match/humanActions.h"

#include <algorithm>
#include <limits>

#include "match/checking.h"
#include "match/plays/playMath.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/officiating/penalties.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelBuild.h"

namespace {

// The puck knocked loose from pos toward the puck at the given speed.
void KnockLoose(RinkModel& m, glm::vec2 from, float speed) {
    const glm::vec2 d = m.world.puck.pos - from;
    const glm::vec2 u = play::Unit(d);
    // A puck lying on the given point has no direction to leave in, so it is sent along +y and
    // still moves at the full speed.
    m.world.puck.vel = play::Len(d) < 0.0001f ? glm::vec2(0.0f, speed) : u * speed;
    m.world.puck.pickupLockout = 0.3f;
    m.world.puck.possession = Possession::Loose;
    m.world.puck.carrierIndex = -1;
    m.world.puck.released = false;
}

}  // namespace

namespace rink {

void ProcessHumanActions(RinkModel& match, rink::SlotState& st, bool side, int index, OnIceSkater& s, float dt,
                         bool noSwitch) {
    const bool otherHolds = match.world.puck.possession == PossessionOf(!side) && match.world.puck.carrierIndex >= 0 &&
                            match.world.puck.carrierIndex <= 4;
    const float body = rink::SkaterBodyRadius(match.world.clock.rules);

    if (st.checkRequest) {
        // Each request is cleared whether or not it can act, so a press made at the wrong moment
        // does not fire later.
        st.checkRequest = false;
        if (otherHolds) TryBodyCheck(match, side, index);
    }

    if (st.pokeRequest) {
        st.pokeRequest = false;
        // With the other side on the puck, a poke out of reach or still cooling down does nothing;
        // it never turns into a switch of skater.
        if (otherHolds && st.pokeCooldown <= 0.0f &&
            play::Len(match.world.puck.pos - s.pos) <= body + s.pokeReach + 6.0f) {
            // The carrier has to be looked up before KnockLoose, which sets carrierIndex to -1.
            const OnIceSkater& k = rink::CarrierOf(match.world.puck, match.world.skaters);
            s.pokeTimer = 0.2f;
            s.pokeDir = play::Unit(match.world.puck.pos - s.pos);
            const Infraction foul = StickFoulFor(k.pos, k.component.vel, s.pos, rink::PenaltyRoll(match.world));
            KnockLoose(match, s.pos, s.checkPower);
            st.pokeCooldown = 0.8f;
            if (foul != Infraction::NoInfraction) rink::AssessPenalty(match, side, index, foul);
        } else if (!otherHolds && !noSwitch) {
            const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
            int best = -1;
            float bestD = std::numeric_limits<float>::infinity();
            for (int i = 0; i < 5; ++i) {
                // The skater already driven and those in the box are passed over; if nobody is
                // left, best stays -1 and the person keeps his skater.
                if (i == index || rink::IsBoxed(match, side, i)) continue;
                const glm::vec2 d = team[i].pos - match.world.puck.pos;
                const float d2 = d.x * d.x + d.y * d.y;
                // Squared distances order the same as true ones, so no root is needed; on a tie
                // the lower index stays.
                if (best < 0 || d2 < bestD) {
                    best = i;
                    bestD = d2;
                }
            }
            if (best >= 0) st.skater = best;
        }
    }

    // The cooldown is shared by the poke and the hook. It runs down between them, so one that ends
    // in this step frees the hook now and the poke at the next call.
    if (st.pokeCooldown > 0.0f) st.pokeCooldown -= dt;

    if (st.hookRequest) {
        st.hookRequest = false;
        // Possession is read again because the check or the poke above may have taken the puck off
        // the carrier.
        const bool stillHolds = match.world.puck.possession == PossessionOf(!side) &&
                                match.world.puck.carrierIndex >= 0 && match.world.puck.carrierIndex <= 4;
        if (stillHolds && st.pokeCooldown <= 0.0f) {
            OnIceSkater& k = rink::CarrierOf(match.world.puck, match.world.skaters);
            if (play::Len(k.pos - s.pos) <= body + 1.3f * s.pokeReach) {
                const Infraction foul = StickFoulFor(k.pos, k.component.vel, s.pos, rink::PenaltyRoll(match.world));
                const int pc = k.ratings.PuckControl;
                // Puck control takes up to half off the base chance: 80 gives 0.12 * 0.6 = 0.072,
                // and 100 or more gives 0.06. A negative rating counts as none.
                float chance = pc < 0 ? 0.12f : 0.12f * (1.0f - 0.5f * static_cast<float>(std::min(pc, 100)) / 100.0f);
                const float speed = play::Len(k.component.vel);
                if (speed <= 0.0f) chance *= 3.0f;
                else if (speed < 60.0f) chance *= 1.0f + 2.0f * (1.0f - speed / 60.0f);
                chance = play::Clamp01(chance);
                // The hook slows the carrier even when the puck stays with him; his speed was read
                // above, before this cut.
                k.controlLock = 0.25f;
                k.component.vel *= 0.35f;
                st.pokeCooldown = 1.0f;
                if (rink::PenaltyRoll(match.world) < chance) {
                    KnockLoose(match, s.pos, s.checkPower);
                    ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyTakeaways];
                    // The team's takeaway counts in any case, the skater's own only when he has an
                    // id to file it under.
                    if (s.playerId >= 0) ++rink::SkaterLine(match, side, index).takeaways;
                }
                // The foul does not depend on the takeaway: a hook that wins nothing can still be
                // penalised.
                if (foul != Infraction::NoInfraction) rink::AssessPenalty(match, side, index, foul);
            }
        }
    }
}

}  // namespace rink
