// Whether a goalie stops a shot, what a skater running into a goalie
// brings (an interference call, a hurt goalie) and the timed replacement
// of a hurt goalie.
#include "match/goalieSaves.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/penalties.h"
#include "match/rinkModelGoalies.h"
#include "match/rinkModelBuild.h"

namespace rink {

// Settles shots on goal and collisions with goalies. A save becomes a chance built from the puck's
// offset, the goalie's ratings and the shot's circumstances, then one random draw decides. A hard
// enough collision may bring a penalty and an injury; a noted injury stops play and sets up a
// change to the backup. That change is only recorded at first and carried out by a separate
// finishing call.
bool GoalieMakesSave(RinkModel& match, const GoalieComponent& goalie, float reach, const GoalieRatings& ratings) {
    // A puck that is not a shot is stopped without drawing a random number, so the match's random
    // sequence does not move.
    if (!match.world.puck.shotInFlight) return true;
    // The release point is stored with y first, hence the swapped indices.
    const glm::vec2 release{match.world.puck.releasePoint[1], match.world.puck.releasePoint[0]};
    const glm::vec2 gpos{goalie.x, goalie.y};
    const float lateral = std::fabs(match.world.puck.pos.x - goalie.x);
    // Distance from release to goalie along the ice, full at 260 units, where it adds 0.1 to the
    // chance.
    const float depth = std::min(1.0f, std::fabs(release.y - goalie.y) / 260.0f);
    float s = 1.0f;
    bool screened = false;
    if (match.world.puck.lastCarrierKnown) {
        const glm::vec2 line = gpos - release;
        const float l = play::Len(line);
        // A release on top of the goalie gives no direction to divide by, so no screen is looked
        // for.
        if (l >= 0.0001f) {
            const glm::vec2 u = line / l;
            const OnIceSkater* team =
                match.world.puck.lastCarrierSide ? match.world.skaters.home : match.world.skaters.away;
            for (int i = 0; i < 5 && !screened; ++i) {
                if (i == match.world.puck.lastCarrierIndex || rink::IsBoxed(match, match.world.puck.lastCarrierSide, i))
                    continue;
                const glm::vec2 off = team[i].pos - release;
                const float t = glm::dot(u, off);
                // A screen is an unboxed teammate of the shooter less than 15 units off the shot's
                // line and at least 5 from either end. Subtracting the part along the line leaves
                // his sideways distance. One is enough; more do not add up.
                if (t >= 5.0f && t <= l - 5.0f && play::Len(off - t * u) < 15.0f) {
                    s = 0.8f;
                    screened = true;
                }
            }
        }
    }
    const float p = ratings.Positioning < 0 ? 0.0f : play::RatingShare(ratings.Positioning);
    const float angles = ratings.Angles < 0 ? 0.0f : play::RatingShare(ratings.Angles);
    // With reach 16, a positioning share of 0.8 and an angles share of 0.5, this covers 16 x 1.35
    // + 3 = 24.6 units; a screen cuts it to 22.08.
    const float eff = reach * (0.75f + 0.75f * p * s) + 6.0f * angles * s;
    float chance = 0.0f;
    if (eff > 0.0f && lateral <= eff) {
        // Continuing that unscreened example, a puck 12.3 units across is halfway out: 0.7 + 0.12
        // + 0.5 x 0.276 = 0.958 before the adjustments below.
        chance = 0.7f + 0.15f * p + (1.0f - lateral / eff) * (0.18f + 0.12f * p);
    } else {
        const float reflex = ratings.Reflexes < 0 ? 0.0f : 0.55f * play::RatingShare(ratings.Reflexes);
        // Beyond his cover only reflexes help, and each 22 units further out costs a whole 1.0. A
        // reflex share of 0.5 gives 0.525 at the edge and 0.025 eleven units past it.
        chance = 0.25f + reflex - (lateral - eff) / 22.0f;
    }
    chance += 0.1f * depth;
    const bool noReflex = ratings.Reflexes < 0;
    const float f = play::RatingShare(ratings.Reflexes);
    // Reflexes soften the penalty for being frozen, from 0.45 down to 0.18 at a full share; a
    // negative rating takes it whole.
    if (goalie.freezeTimer > 0.0f) chance -= noReflex ? 0.45f : 0.45f * (1.0f - 0.6f * f);
    if (match.world.puck.crossIceShot) chance -= noReflex ? 0.15f : 0.15f * (1.0f - 0.5f * f);
    if (screened) chance -= 0.1f;
    // Must come before the clamp, which would turn an infinite chance into a near-certain save.
    if (!std::isfinite(chance)) chance = 0.0f;
    chance = std::clamp(chance, 0.0f, 0.995f);
    const std::uint32_t x = rink::NextRandom(match.world);
    // The roll runs from 0.000 to 0.999 and must be beaten, so a chance of 0 never saves and the
    // cap of 0.995 still lets in five rolls of a thousand.
    return chance > static_cast<float>((x >> 8) % 1000u) / 1000.0f;
}

// Handles at most one collision a call, home skaters first. A cooldown still running, a faceoff, a
// celebration, a box walk or a practice drill skips the whole check.
void CheckGoalieContacts(RinkModel& match) {
    if (match.world.officiating.boxWalkPhase != BoxWalkPhase::None || match.celebration.celebrating ||
        match.world.clock.faceoffTimer > 0.0f || match.goalies.goalieContactCooldown > 0.0f ||
        match.setup.practiceDrill != 0)
        return;
    const float sr = static_cast<float>(match.world.clock.rules.skaterBodyRadius);
    const float gr = static_cast<float>(match.world.clock.rules.goalieBodyRadius);
    const float contact = gr + sr + 2.0f;
    const float crease = sr > 0.0f ? sr + 24.0f : 24.0f;
    for (bool side : {true, false}) {
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        for (int i = 0; i < 5; ++i) {
            const OnIceSkater& sk = team[i];
            if (sk.fallTimer > 0.0f || !play::Finite(sk.pos)) continue;
            for (int k = 0; k < 2; ++k) {
                const GoalieComponent& g = match.world.skaters.goalies[k];
                const glm::vec2 d = glm::vec2(g.x, g.y) - sk.pos;
                const float l = play::Len(d);
                if (l > contact) continue;
                // Only the speed straight toward the goalie counts: 150 units a second at 60
                // degrees off is 75, too slow to matter. Coinciding centres give no direction and
                // count as 0.
                const float o = l < 0.0001f ? 0.0f : std::max(0.0f, glm::dot(d / l, sk.component.vel));
                if (o < 110.0f) continue;
                const bool goalieSide = rink::DefenderOfNet(match.world, k);
                const GoalNet& net = match.nets[k];
                // Net 0 is at the low-y end, so its ice lies at greater y; for net 1 the test
                // turns round. A skater behind the goal line draws no call.
                const bool iceSide = k == 0 ? sk.pos.y >= net.goalLineY : sk.pos.y <= net.goalLineY;
                const glm::vec2 mouth{(net.leftPostX + net.rightPostX) / 2.0f, net.goalLineY};
                // Running into his own goalie is no foul, yet it still counts as a contact and can
                // hurt him.
                const bool foul = iceSide && play::Len(sk.pos - mouth) <= crease && goalieSide != side;
                ++(side ? match.playtestTally.home : match.playtestTally.away).goalieContacts;
                if (foul) rink::AssessPenalty(match, side, i, Infraction::Interference);
                // Set before the injury roll, so a harmless contact also holds off the next one.
                match.goalies.goalieContactCooldown = 2.0f;
                // Mixes both players' ids with the current random state, so the same pair does not
                // get the same seed at every meeting.
                const std::uint32_t seed = static_cast<std::uint32_t>(sk.playerId) * 40503u ^ match.world.rng ^
                                           static_cast<std::uint32_t>(Starter(match, goalieSide).id) * 2654435761u;
                const GameInjury injury = rink::RollInjury(match.world, seed, 0.16f);
                if (!rink::NoteGoalieInjury(match, goalieSide, injury)) return;
                if (match.setup.debug)
                    match.logger.Log(std::string("GOALIE HURT ") + (goalieSide ? "home" : "away") + " " +
                                     Starter(match, goalieSide).name + ": run into by " +
                                     (side == goalieSide ? "his own " : "an opposing ") + "skater (id " +
                                     std::to_string(sk.playerId) + ") at " + std::to_string(static_cast<int>(o)) +
                                     " units/s, " + injury.name + " (tier " + std::to_string(injury.tier) + ")");
                // The phase was None on entry, so another value here means a stoppage began during
                // this contact; its walker and timer must not be overwritten.
                if (match.world.officiating.boxWalkPhase == BoxWalkPhase::None) {
                    match.Sound().PlaySfx(rink::kSfxWhistle, 1);
                    match.world.puck.vel = glm::vec2(0.0f);
                    match.world.puck.possession = Possession::Loose;
                    match.world.puck.carrierIndex = -1;
                    match.world.puck.pickupLockout = 0.5f;
                    // No skater is walking to the box; the phase is used here only to hold play.
                    match.world.officiating.boxWalkerIndex = -1;
                    match.world.officiating.boxWalkPhase = BoxWalkPhase::Glide;
                    match.world.officiating.boxWalkTimer = 0.8f;
                }
                BeginGoalieSubstitution(match, goalieSide);
                return;
            }
        }
    }
}

void BeginGoalieSubstitution(RinkModel& match, bool side) {
    const int starter = side ? match.goalies.homeStarterIndex : match.goalies.awayStarterIndex;
    // The backup is found as 1 - starter, which names a real slot only for 0 and 1. Here and at
    // the checks below, with no backup fit to play, the hurt goalie stays in and nothing is
    // recorded.
    if (starter != 0 && starter != 1) return;
    const Roster& r = rink::RosterOf(match.setup, side);
    const int other = 1 - starter;
    if (static_cast<std::size_t>(other) >= r.goalies.size()) return;
    const Goalie& backup = r.goalies[static_cast<std::size_t>(other)];
    if (backup.id < 0) return;
    for (const RinkModel::HurtSkater& h :
         side ? match.world.officiating.homeInjured : match.world.officiating.awayInjured)
        if (h.playerId == backup.id) return;
    match.goalies.goalieSubSide = side;
    // A slot of 0 or 1 marks a change as pending; -1 means none.
    match.goalies.goalieSubSlot = other;
    match.goalies.goalieSubTimer = 7.0f;
    match.banners.injuryFlashes.push_back(ui::FlashEntry{"REPLACING GOALIE", 1, 3.5f});
}

void FinishGoalieSubstitution(RinkModel& match) {
    if (match.goalies.goalieSubSlot < 0) return;
    match.goalies.goalieSubTimer = 0.0f;
    const int slot = match.goalies.goalieSubSlot;
    // Cleared before the change is made, so a repeated call finds nothing pending and returns.
    match.goalies.goalieSubSlot = -1;
    PerformGoalieChange(match, match.goalies.goalieSubSide, slot, GoalieChangeReason::Hurt,
                        "the goalie in net is hurt");
    // Removes every flash of kind 1, the kind pushed when the change was set up, in case one is
    // still showing.
    match.banners.injuryFlashes.erase(
        std::remove_if(match.banners.injuryFlashes.begin(), match.banners.injuryFlashes.end(),
                       [](const ui::FlashEntry& e) { return e.kind == 1; }),
        match.banners.injuryFlashes.end());
}

}  // namespace rink
