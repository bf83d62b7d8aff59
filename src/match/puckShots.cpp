// Shots that reach a goal line: the save or the goal, the freeze that
// covers the puck, the shot and goalie tallies, and the injury a blocked
// shot can cause.
#include "match/puckShots.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/officiating/matchInjuries.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/replay/replayRecorder.h"
#include "match/rinkLifecycle.h"
#include "match/goalieSaves.h"
#include "match/rinkModelGoalies.h"
#include "match/practiceDrills.h"
#include "match/rinkCelebration.h"
#include "match/rinkModelBuild.h"

namespace rink {
namespace {

// Runs for every goal and for each saved shot in flight. One call adds one shot against and either
// a goal or a save, so a goalie's shots against stay the sum of the two.
void RecordShot(RinkModel& match, bool side, bool goal) {
    const bool defending = !side;
    ++match.world.stats.teamTallies[rink::TallySide(side)][rink::kTallyShots];
    // The skater is credited only if the last carrier was on the shooting side. When the defenders
    // touched it last, the team gets the shot and no skater does.
    if (match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierSide == side &&
        match.world.puck.lastCarrierIndex >= 0 && match.world.puck.lastCarrierIndex <= 4) {
        const OnIceSkater& shooter =
            (side ? match.world.skaters.home : match.world.skaters.away)[match.world.puck.lastCarrierIndex];
        if (shooter.playerId >= 0) ++rink::SkaterLine(match, side, match.world.puck.lastCarrierIndex).shots;
    }
    const Goalie& g = rink::Starter(match, defending);
    if (g.id >= 0) {
        GoalieStatLine& line = match.world.stats.goalie(defending, g.id, g.name);
        ++line.shotsAgainst;
        if (goal) ++line.goalsAgainst;
        else ++line.saves;
    }
    if (match.setup.practiceDrill != 0) TallyDrillShot(match, side, goal);
    if (goal) {
        rink::MarkReplayEvent(match, rink::ReplayEvent::Goal, ReplayShooterName(match, side),
                              GoalieName(match, defending));
        // A home goal lifts the excitement to its ceiling and an away goal empties it. Saved shots
        // only add to it, home ones twice as much.
        match.crowd.crowdExcitement = side ? 3.0f : 0.0f;
    } else {
        match.crowd.crowdExcitement = std::min(3.0f, match.crowd.crowdExcitement + (side ? 1.0f : 0.5f));
    }
}

}  // namespace
}  // namespace rink

namespace rink {

// Returns true when play has stopped, and UpdatePuck then skips icing and the pickup.
bool ResolveGoalLine(RinkModel& match, int net) {
    const bool defending = DefenderOfNet(match.world, net);
    const bool shooting = !defending;
    GoalieComponent& g = match.world.skaters.goalies[net];
    const float reach = g.reach;
    // Read before the flag is cleared below; the save branch needs it to tell a shot from a puck
    // that merely slid in.
    const bool shot = match.world.puck.shotInFlight;
    if (!rink::GoalieMakesSave(match, g, reach, GoalieRatingsOf(match.setup, defending))) {
        if (!match.world.clock.gameOver) {
            ++(shooting ? match.world.clock.homeScore : match.world.clock.awayScore);
            // Any goal past regulation ends the game: with three regulation periods, one in period
            // 4 does. Once the game is over the score stays fixed.
            if (match.world.clock.period > match.world.clock.regulationPeriods) match.world.clock.gameOver = true;
        }
        RecordShot(match, shooting, true);
        NoteGoalAgainst(match, defending);
        match.world.puck.shotInFlight = false;
        BeginGoalCelebration(match, shooting, rink::Starter(match, true).id, rink::Starter(match, false).id);
        return true;
    }
    // Puts the puck back on the ice side of the line, clear by its radius and one unit. With the
    // line at 100 and a radius of 4, net 0 gives 105.
    match.world.puck.pos.y =
        net == 0 ? match.netY[0] + match.world.puck.radius + 1.0f : match.netY[1] - match.world.puck.radius - 1.0f;
    g.freezeTimer = 0.0f;
    g.saveTimer = 0.45f;
    match.world.puck.released = false;
    match.world.puck.shotInFlight = false;
    const int rc = GoalieRatingsOf(match.setup, defending).ReboundControl;
    const float rcShare = play::RatingShare(rc);
    match.world.puck.vel.x *= 0.3f;
    // The puck comes out away from the net, slower off a goalie with better control: 40 at a share
    // of 1, 82.5 at 0.5, 125 at 0.
    match.world.puck.vel.y = (40.0f + 85.0f * (1.0f - rcShare)) * (net == 0 ? 1.0f : -1.0f);
    if (!shot) return false;
    RecordShot(match, shooting, false);
    const std::uint32_t x = NextRandom(match.world);
    const float roll = static_cast<float>((x >> 8) % 100u) / 100.0f;
    // A share of 0.6 freezes the puck about 52 times in 100. Otherwise the rebound stays in play.
    if (roll < 0.25f + 0.45f * rcShare) {
        match.Sound().PlaySfx(rink::kSfxWhistle, 1);
        maybePlayArenaSting(match);
        rink::Faceoff(match, Stoppage::Freeze, match.world.puck.pos.x, match.world.puck.pos.y,
                      AttackDirOf(match.world, shooting));
        return true;
    }
    return false;
}

bool BlockInjury(RinkModel& match, bool side, int index, float speed) {
    float f = 0.0f;
    // Blocks below 135 never injure. From there the factor starts at 0.25 and grows with speed:
    // 270 gives 0.5, and 1080 or more gives 2.
    if (speed >= 135.0f) f = std::clamp(speed / 540.0f, 0.25f, 2.0f);
    if (f <= 0.0f || !match.world.clock.rules.injuries) return false;
    // At a frequency of 100 this is 0.4; with a factor of 0.5, the scale p comes to 0.05.
    const float k = 0.4f * static_cast<float>(std::clamp(match.world.clock.rules.injuryFrequency, 25, 1000)) / 100.0f;
    const float p = k * f * 25.0f / 100.0f;
    const OnIceSkater& blocker = SkatersOf(match.world, side)[index];
    std::int32_t shooterId = -1;
    if (match.world.puck.lastCarrierKnown && match.world.puck.lastCarrierIndex >= 0 &&
        match.world.puck.lastCarrierIndex <= 4)
        shooterId = (match.world.puck.lastCarrierSide ? match.world.skaters.home
                                                      : match.world.skaters.away)[match.world.puck.lastCarrierIndex]
                        .playerId;
    // Mixes in the random state without advancing it, so this line leaves the match's random
    // sequence unchanged. An unknown shooter goes in as -1, which wraps harmlessly as unsigned.
    const std::uint32_t seed = static_cast<std::uint32_t>(blocker.playerId) * 0x9e3779b1u ^ match.world.rng ^
                               static_cast<std::uint32_t>(shooterId) * 0x9e37u;
    const GameInjury injury = rink::RollGameInjury(seed, rink::ThresholdsForScale(p), true);
    if (injury.tier == 0) return false;
    return rink::AssessInjury(match, side, index, injury);
}

}  // namespace rink
