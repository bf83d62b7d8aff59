// Shots that reach a goal line: the save or the goal, the freeze that
// covers the puck, the shot and goalie tallies, and the injury a blocked
// shot can cause.
#include <algorithm>
#include <cmath>

#include "rink/model/plays/playMath.h"
#include "rink/model/rinkModel.h"
#include "rink/model/teamTallies.h"
#include "rink/model/officiating/matchInjuries.h"
#include "rink/model/officiating/rinkFaceoff.h"
#include "rink/model/replay/replayRecorder.h"
#include "rink/model/rinkLifecycle.h"
#include "rink/model/goalieSaves.h"
#include "rink/model/rinkModelGoalies.h"

// ResolveGoalLine calls this for every goal, but for a save only when the puck was a shot in
// flight.
void RinkModel::RecordShot(bool side, bool goal) {
    const bool defending = !side;
    ++world.stats.teamTallies[rink::TallySide(side)][rink::kTallyShots];
    // The skater is credited only if the last known carrier played for the shooting side. A puck
    // last carried by the defenders still counts as a team shot, with no shooter.
    if (world.puck.lastCarrierKnown && world.puck.lastCarrierSide == side && world.puck.lastCarrierIndex >= 0 &&
        world.puck.lastCarrierIndex <= 4) {
        const OnIceSkater& shooter = (side ? world.skaters.home : world.skaters.away)[world.puck.lastCarrierIndex];
        if (shooter.playerId >= 0) ++rink::SkaterLine(*this, side, world.puck.lastCarrierIndex).shots;
    }
    const Goalie& g = rink::Starter(*this, defending);
    if (g.id >= 0) {
        GoalieStatLine& line = world.stats.goalie(defending, g.id, g.name);
        // Each call adds one shot and either one goal or one save, so these additions keep shots
        // against equal to their sum.
        ++line.shotsAgainst;
        if (goal) ++line.goalsAgainst;
        else ++line.saves;
    }
    if (setup.practiceDrill != 0) TallyDrillShot(side, goal);
    if (goal) {
        rink::MarkReplayEvent(*this, rink::ReplayEvent::Goal, ReplayShooterName(side), GoalieName(defending));
        // A home goal sets excitement to its top value and an away goal empties it. Saves only add
        // to it, up to 3: from 2.5, a saved home shot reaches 3.
        crowd.crowdExcitement = side ? 3.0f : 0.0f;
    } else {
        crowd.crowdExcitement = std::min(3.0f, crowd.crowdExcitement + (side ? 1.0f : 0.5f));
    }
}

// True means play has stopped, by a goal or a freeze, and UpdatePuck then skips icing and pickup.
// False leaves a rebound in play.
bool RinkModel::ResolveGoalLine(int net) {
    const bool defending = DefenderOfNet(net);
    const bool shooting = !defending;
    GoalieComponent& g = world.skaters.goalies[net];
    const float reach = g.reach;
    // Taken now because shotInFlight is cleared before the save decides whether to tally.
    const bool shot = world.puck.shotInFlight;
    if (!rink::GoalieMakesSave(*this, g, reach, GoalieRatingsOf(defending))) {
        if (!world.clock.gameOver) {
            ++(shooting ? world.clock.homeScore : world.clock.awayScore);
            // Any goal past regulation ends the game: with three regulation periods, one in period
            // 4 does. Once gameOver is set, the score no longer changes.
            if (world.clock.period > world.clock.regulationPeriods) world.clock.gameOver = true;
        }
        RecordShot(shooting, true);
        NoteGoalAgainst(defending);
        world.puck.shotInFlight = false;
        BeginGoalCelebration(shooting, rink::Starter(*this, true).id, rink::Starter(*this, false).id);
        return true;
    }
    // Puts the puck clear of the line on the rink side: with a radius of 4 it sits 5 units in
    // front.
    world.puck.pos.y = net == 0 ? netY[0] + world.puck.radius + 1.0f : netY[1] - world.puck.radius - 1.0f;
    g.freezeTimer = 0.0f;
    g.saveTimer = 0.45f;
    world.puck.released = false;
    world.puck.shotInFlight = false;
    const int rc = GoalieRatingsOf(defending).ReboundControl;
    const float rcShare = play::RatingShare(rc);
    world.puck.vel.x *= 0.3f;
    // Better rebound control deadens the puck: shares of 0, 0.5 and 1 give 125, 82.5 and 40,
    // directed away from the net.
    world.puck.vel.y = (40.0f + 85.0f * (1.0f - rcShare)) * (net == 0 ? 1.0f : -1.0f);
    if (!shot) return false;
    RecordShot(shooting, false);
    const std::uint32_t x = NextRandom();
    const float roll = static_cast<float>((x >> 8) % 100u) / 100.0f;
    // The chance of a freeze runs from 0.25 at share 0 to 0.70 at share 1. At 0.5 it is 0.475, so
    // rolls of 0.00 to 0.47 stop play.
    if (roll < 0.25f + 0.45f * rcShare) {
        Sound().PlaySfx(rink::kSfxWhistle, 1);
        maybePlayArenaSting();
        rink::Faceoff(*this, Stoppage::Freeze, world.puck.pos.x, world.puck.pos.y, AttackDirOf(shooting));
        return true;
    }
    return false;
}

bool RinkModel::BlockInjury(bool side, int index, float speed) {
    float f = 0.0f;
    // Blocks slower than 135 cannot injure. The factor is 0.25 at 135, 0.5 at 270 and capped at 2
    // from 1080 up.
    if (speed >= 135.0f) f = std::clamp(speed / 540.0f, 0.25f, 2.0f);
    if (f <= 0.0f || !world.clock.rules.injuries) return false;
    const float k = 0.4f * static_cast<float>(std::clamp(world.clock.rules.injuryFrequency, 25, 1000)) / 100.0f;
    // With injuryFrequency 100, k is 0.4, and a block at 270 gives 0.4 * 0.5 * 0.25 = 0.05.
    const float p = k * f * 25.0f / 100.0f;
    const OnIceSkater& blocker = SkatersOf(side)[index];
    std::int32_t shooterId = -1;
    if (world.puck.lastCarrierKnown && world.puck.lastCarrierIndex >= 0 && world.puck.lastCarrierIndex <= 4)
        shooterId = (world.puck.lastCarrierSide ? world.skaters.home : world.skaters.away)[world.puck.lastCarrierIndex]
                        .playerId;
    // The seed mixes both player ids with world.rng and makes no NextRandom call. An unknown
    // shooter stays -1, which wraps to a valid unsigned value.
    const std::uint32_t seed = static_cast<std::uint32_t>(blocker.playerId) * 0x9e3779b1u ^ world.rng ^
                               static_cast<std::uint32_t>(shooterId) * 0x9e37u;
    const GameInjury injury = rink::RollGameInjury(seed, rink::ThresholdsForScale(p), true);
    if (injury.tier == 0) return false;
    return rink::AssessInjury(*this, side, index, injury);
}
