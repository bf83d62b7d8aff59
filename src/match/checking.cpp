// Body checks and poke checks: who is hit, how hard, what becomes of the
// puck, the candidate foul for the referee, the injury roll, hit tension
// and the from-behind test the computer players ask before they hit.
#include "match/checking.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/officiating/fights.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/penalties.h"
#include "match/officiating/rinkBoxQueries.h"
#include "match/replay/replayRecorder.h"
#include "match/rinkLifecycle.h"
#include "match/rinkModelBuild.h"

namespace {

// One row of a foul table: the infraction and its share of a draw from 0 to 99.
struct Weight {
    Infraction infraction;
    int weight;
};

// The weights of each of these tables add up to 100, which makes them percentages. Keep that sum
// when editing: with less, the leftover draws fall to the first row, and with more, the last rows
// lose part of their share.
constexpr Weight kStickTable[] = {
    {Infraction::Hooking, 40}, {Infraction::Holding, 30}, {Infraction::Slashing, 20}, {Infraction::HighSticking, 10}};
constexpr Weight kOffPuckTable[] = {
    {Infraction::Interference, 55}, {Infraction::Roughing, 25}, {Infraction::Holding, 20}};
constexpr Weight kFromBehindTable[] = {
    {Infraction::Tripping, 45}, {Infraction::CrossChecking, 25}, {Infraction::Roughing, 20}, {Infraction::Boarding, 10}};

// Walks the running total until it passes k. In the stick table the totals are 40, 70, 90 and 100,
// so k = 75 gives Slashing.
template <std::size_t N>
Infraction Pick(const Weight (&table)[N], int k) {
    int upTo = 0;
    for (const Weight& w : table) {
        upTo += w.weight;
        if (k < upTo) return w.infraction;
    }
    return table[0].infraction;
}

// A carrier not taking the puck loose is slowed and pushed toward his boards.
void SlowCarrier(RinkModel& m, OnIceSkater& k) {
    // The puck takes its speed from the already slowed carrier. Right of centre, a velocity of
    // (100, 0) becomes (95, 0) and the puck's becomes (76, 0).
    k.component.vel *= 0.55f;
    k.component.vel.x += k.pos.x >= m.centerX ? 40.0f : -40.0f;
    m.world.puck.vel = k.component.vel * 0.8f;
}

// Sends the puck away from the point `from`, or straight along y when it lies on that very point.
// Possession and carrier index are cleared together, so no code finds a loose puck with a carrier.
void StolenPuck(RinkModel& m, glm::vec2 from, float speed) {
    const glm::vec2 d = m.world.puck.pos - from;
    m.world.puck.vel = play::Len(d) < 0.0001f ? glm::vec2(0.0f, speed) : play::Unit(d) * speed;
    m.world.puck.possession = Possession::Loose;
    m.world.puck.carrierIndex = -1;
    m.world.puck.released = false;
    m.world.puck.pickupLockout = 0.3f;
}

}  // namespace

Infraction ClassifyCheck(const CheckEvent& event, float roll) {
    int k = 0;
    // A roll that is not finite or not strictly between 0 and 1 leaves k at 0, the table's first
    // row. Testing before the cast matters, as converting NaN to int is undefined.
    if (std::isfinite(roll) && roll > 0.0f && roll < 1.0f) k = static_cast<int>(100.0f * roll);
    switch (event.kind) {
    case CheckKind::OffPuck: return Pick(kOffPuckTable, k);
    case CheckKind::FromBehind: return Pick(kFromBehindTable, k);
    default: return Pick(kStickTable, k);
    }
}

Infraction StickFoulFor(glm::vec2 carrierPos, glm::vec2 carrierVel, glm::vec2 stickPos, float roll) {
    const float speed = play::Len(carrierVel);
    const glm::vec2 toStick = stickPos - carrierPos;
    // A carrier slower than 60 has no clear direction of travel, so nobody counts as being behind
    // him.
    if (speed < 60.0f || play::Len(toStick) < 0.0001f) return Infraction::NoInfraction;
    // The product is -1 for a stick straight behind the carrier and 0 for one at his side; -0.7
    // asks for an angle of about 134 degrees or more from his direction.
    if (glm::dot(carrierVel / speed, play::Unit(toStick)) > -0.7f) return Infraction::NoInfraction;
    return ClassifyCheck({CheckKind::Stick}, roll);
}

namespace rink {

float SkaterBodyRadius(const RuleSettings& rules) {
    // A setting of zero or less means the default, so the check reach built from this radius stays
    // positive.
    return rules.skaterBodyRadius > 0 ? static_cast<float>(rules.skaterBodyRadius) : 12.0f;
}

float GoalieBodyRadius(const RuleSettings& rules) {
    return rules.goalieBodyRadius > 0 ? static_cast<float>(rules.goalieBodyRadius) : 13.0f;
}

// Picks the nearest opponent within reach whom the hitter is skating toward at 90 or more. The
// opponent's own speed plays no part. An index below 0 in the result means there was none.
CheckTarget FindCheckTarget(const OnIceSkater& h, const OnIceSkater* opp, const SlotFlags& off, float reach) {
    const glm::vec2 hv = h.component.vel;
    CheckTarget best;
    for (int j = 0; j < 5; ++j) {
        if (off[static_cast<std::size_t>(j)]) continue;
        const glm::vec2 d = opp[j].pos - h.pos;
        const float l = play::Len(d);
        if (!play::Finite(d) || l > reach || l < 0.0001f) continue;
        const float c = glm::dot(d / l, hv);
        // Written as a negation so that a NaN closing speed is rejected as well.
        if (!(c >= 90.0f)) continue;
        if (best.index < 0 || l < best.distance) best = CheckTarget{j, l, c, d};
    }
    return best;
}

float HitStrength(float closing) {
    // Rises in a straight line from 0.12 at a closing speed of 90 to 0.5 at 210: a speed of 150
    // gives 0.12 + 0.38 * 0.5 = 0.31.
    const float tt = (closing - 90.0f) / 120.0f;
    return tt <= 0.0f ? 0.12f : (tt >= 1.0f ? 0.5f : 0.12f + 0.38f * tt);
}

float HitTension(float strength, std::int32_t penaltyLevel) {
    if (!std::isfinite(strength)) return 0.0f;
    float a = 0.0f;
    // The two formulas meet at 0.35, where both give 16.4. Below it the square keeps light hits
    // almost free, down to 0 at strength 0.12; a full hit of 0.5 gives 20.
    if (strength >= 0.35f) {
        a = 8.0f + 24.0f * strength;
    } else {
        const float u = (strength - 0.12f) / 0.23f;
        if (u < 0.0f) return 0.0f;
        a = u > 1.0f ? 16.4f : 16.4f * u * u;
    }
    if (a <= 0.0f) return 0.0f;
    // Level 0 halves the tension, level 1 keeps it and any other level doubles it: 20 becomes 10,
    // 20 or 40.
    if (penaltyLevel == 0) a *= 0.5f;
    else if (penaltyLevel != 1) a *= 2.0f;
    return a;
}

// A question only: it changes nothing and draws no roll. Reach, closing speed and angle use the
// same limits as TryBodyCheck, so change both together or the computer players will misjudge their
// hits.
bool WouldBeFromBehind(const PuckState& puck, const SkaterSet& skaters, bool side, int index, float bodyRadius) {
    if (puck.possession == Possession::Loose || puck.possession == PossessionOf(side) || puck.carrierIndex < 0 ||
        puck.carrierIndex > 4)
        return false;
    if (index < 0 || index > 4) return false;
    const OnIceSkater& k = CarrierOf(puck, skaters);
    const OnIceSkater& h = (side ? skaters.home : skaters.away)[index];
    const glm::vec2 d = k.pos - h.pos;
    const float l = play::Len(d);
    if (l > 2.0f * bodyRadius + 6.0f || l < 0.0001f) return false;
    if (glm::dot(d / l, h.component.vel) < 90.0f) return false;
    const float ks = play::Len(k.component.vel);
    if (ks < 60.0f) return false;
    // -d / l points from the carrier back to the hitter, so -0.5 or less puts the hitter at least
    // 120 degrees off the carrier's direction of travel.
    return glm::dot(k.component.vel / ks, -d / l) <= -0.5f;
}

}  // namespace rink

namespace rink {

bool TryBodyCheck(RinkModel& match, bool side, int index) {
    // The cooldown is one value for the whole match, not one per skater or side. A refused check
    // returns before any roll is drawn.
    if (match.control.checkCooldown > 0.0f || index < 0 || index > 4) return false;
    OnIceSkater& h = rink::SkatersOf(match.world, side)[index];
    OnIceSkater* opp = rink::SkatersOf(match.world, !side);
    const float reach = 2.0f * rink::SkaterBodyRadius(match.world.clock.rules) + 6.0f;
    const glm::vec2 hv = h.component.vel;
    const rink::CheckTarget aim = rink::FindCheckTarget(h, opp, rink::BoxedSlots(match)[side ? 1 : 0], reach);
    if (aim.index < 0) return false;
    const int target = aim.index;
    const float bestDist = aim.distance;
    const float closing = aim.closing;
    const glm::vec2 dBest = aim.delta;
    OnIceSkater& t = opp[target];
    const bool onCarrier =
        match.world.puck.possession == PossessionOf(!side) && match.world.puck.carrierIndex == target;
    // Drawn for each check that finds a target, even when a clean hit on the carrier then leaves
    // it unused.
    const float r = rink::PenaltyRoll(match.world);
    Infraction foul = Infraction::NoInfraction;
    if (!onCarrier) {
        foul = ClassifyCheck({CheckKind::OffPuck}, r);
    } else {
        const float ts = play::Len(t.component.vel);
        const glm::vec2 toH = h.pos - t.pos;
        // This reads the target's own direction, so it has to come before the knock-back
        // overwrites his velocity.
        if (ts >= 60.0f && play::Len(toH) >= 0.0001f &&
            glm::dot(t.component.vel / ts, play::Unit(toH)) <= -0.5f)
            foul = ClassifyCheck({CheckKind::FromBehind}, r);
    }
    // The carrier's own speed decides the dislodge, so it is taken before the knock-back.
    const float targetSpeed = play::Len(t.component.vel);
    const glm::vec2 n = dBest / bestDist;
    // The old velocity is replaced, not added to. The product here equals the closing speed, so a
    // hit at 150 sends the target off at 220 + 75 = 295.
    t.component.vel = n * (220.0f + 0.5f * glm::dot(hv, n));
    const float strength = rink::HitStrength(closing);
    // The strength also serves as the time the target loses control, and the lock is what the
    // retaliation call at the end receives.
    t.controlLock = strength;
    t.hitFlash = 0.3f;
    AddHitTension(match.world, strength);
    rink::SideTally& tally = side ? match.playtestTally.home : match.playtestTally.away;
    ++tally.hits;
    const bool big = strength >= 0.35f;
    if (big) ++tally.bigHits;
    float cheer = big ? 1.5f : 1.0f;
    // A hit by the away side excites the crowd half as much; the total is capped at 3.
    if (!side) cheer *= 0.5f;
    match.crowd.crowdExcitement = std::min(3.0f, match.crowd.crowdExcitement + cheer);
    if (match.setup.debug)
        match.logger.Log("HIT stun=" + play::FloatPrefix(strength, 4) + " big=" + (big ? "1" : "0") +
                         " foul=" + (foul != Infraction::NoInfraction ? "1" : "0") +
                         " enfv=" + (rink::EnforcerIsDesignated(match, !side) ? "1" : "0") +
                         " t=" + std::to_string(static_cast<int>(match.world.officiating.tension)));
    match.control.checkCooldown = 0.6f;
    ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyHits];
    // A skater without an id still counts in the team's tally but has no line of his own to
    // update.
    if (h.playerId >= 0) ++rink::SkaterLine(match, side, index).hits;
    rink::MarkReplayEvent(match, rink::ReplayEvent::Hit, rink::PlayerName(match, side, index),
                          rink::PlayerName(match, !side, target));
    match.Sound().PlaySfx(rink::kSfxCrash, 1);
    if (onCarrier) {
        const float r2 = rink::PenaltyRoll(match.world);
        // The chance of losing the puck falls with the carrier's speed: 0.5 standing still, 0.25 *
        // (2 - 0.5) = 0.375 at 30, and 0.25 from 60 up.
        const float p = targetSpeed <= 0.0f ? 0.5f : (targetSpeed >= 60.0f ? 0.25f : 0.25f * (2.0f - targetSpeed / 60.0f));
        if (p > r2) {
            StolenPuck(match, h.pos, 260.0f);
            ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyTakeaways];
            if (h.playerId >= 0) ++rink::SkaterLine(match, side, index).takeaways;
        } else {
            SlowCarrier(match, t);
        }
    }
    // The puck is settled first, so a foul is assessed on the state after the hit.
    if (foul != Infraction::NoInfraction) rink::AssessPenalty(match, side, index, foul);
    // Mixes both ids with the match's random state in unsigned arithmetic, where overflow simply
    // wraps and an id of -1 is harmless.
    const std::uint32_t seed = static_cast<std::uint32_t>(h.playerId) * 40503u ^ match.world.rng ^
                               static_cast<std::uint32_t>(t.playerId) * 2654435761u;
    const GameInjury injury = rink::RollInjury(match.world, seed, 0.4f);
    const bool stopped = rink::AssessInjury(match, !side, target, injury);
    // No fight is tried when the injury stopped play or when the hit already brought a foul.
    if (!stopped && foul == Infraction::NoInfraction) rink::MaybeRetaliationFight(match, !side, t.controlLock);
    return true;
}

void AddHitTension(MatchWorld& world, float strength) {
    // Tension only grows here, and is held at 100.
    const float a = rink::HitTension(strength, world.clock.rules.penaltyLevel);
    if (a <= 0.0f) return;
    world.officiating.tension = std::min(100.0f, world.officiating.tension + a);
}

bool TryPokeCheck(RinkModel& match, bool side, int index, float reach) {
    if (match.control.pokeCooldown > 0.0f || index < 0 || index > 4) return false;
    if (match.world.puck.possession != PossessionOf(!side) || match.world.puck.carrierIndex < 0 ||
        match.world.puck.carrierIndex > 4)
        return false;
    OnIceSkater& p = rink::SkatersOf(match.world, side)[index];
    // The negation also turns down a distance that is NaN.
    if (!(play::Len(match.world.puck.pos - p.pos) <= reach)) return false;
    OnIceSkater& k = rink::CarrierOf(match.world.puck, match.world.skaters);
    const float r = rink::PenaltyRoll(match.world);
    Infraction foul = Infraction::NoInfraction;
    const float ks = play::Len(k.component.vel);
    const glm::vec2 toP = p.pos - k.pos;
    if (ks >= 60.0f && play::Len(toP) >= 0.0001f && glm::dot(k.component.vel / ks, play::Unit(toP)) <= -0.7f) {
        foul = ClassifyCheck({CheckKind::Stick}, r);
        // A poke from behind is held back while the timer runs; after that, half of the rolls
        // start a new hold of 1.5. Both ways out leave the poke cooldown unset and the puck
        // untouched.
        if (p.actionTimer > 0.0f) return false;
        if (rink::PenaltyRoll(match.world) >= 0.5f) {
            p.actionTimer = 1.5f;  // he holds back from poking from behind
            return false;
        }
    }
    p.pokeTimer = 0.2f;
    p.pokeDir = play::Unit(match.world.puck.pos - p.pos);
    const float r3 = rink::PenaltyRoll(match.world);
    const int pc = k.ratings.PuckControl;
    // Puck control lowers the chance of a steal: 0.12 at 0 and 0.06 at 100, with higher ratings
    // counted as 100.
    float q = pc < 0 ? 0.12f : 0.12f * (1.0f - 0.5f * static_cast<float>(std::min(pc, 100)) / 100.0f);
    // A slow carrier is easier to rob: three times the chance at a standstill, twice at a speed of
    // 30, and no bonus from 60 up.
    if (ks <= 0.0f) q *= 3.0f;
    else if (ks < 60.0f) q *= 1.0f + 2.0f * (1.0f - ks / 60.0f);
    q = play::Clamp01(q);
    // Kept now because a steal resets the puck's carrier index to -1, and the replay entry below
    // still needs the victim's name.
    const int carrierIndex = match.world.puck.carrierIndex;
    const bool stolen = r3 < q;
    if (stolen) {
        StolenPuck(match, p.pos, p.checkPower);
        ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyTakeaways];
        if (p.playerId >= 0) ++rink::SkaterLine(match, side, index).takeaways;
    } else {
        SlowCarrier(match, k);
    }
    // The cooldown starts after a failed poke as well as a successful one.
    match.control.pokeCooldown = match.setup.aiTuning[4];
    // Only a poke that takes the puck is worth a replay: one for every
    // swing of the stick filled the list with HITs the statistics never
    // counted, and pushed the goals of the first period off its end.
    if (stolen)
        rink::MarkReplayEvent(match, rink::ReplayEvent::Hit, rink::PlayerName(match, side, index),
                              rink::PlayerName(match, !side, carrierIndex));
    // The foul stands whether or not the poke won the puck.
    if (foul != Infraction::NoInfraction) rink::AssessPenalty(match, side, index, foul);
    return true;
}

}  // namespace rink
