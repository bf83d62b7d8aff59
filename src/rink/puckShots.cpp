// Shots that reach a goal line: the save or the goal, the freeze that
// covers the puck, the shot and goalie tallies, and the injury a blocked
// shot can cause.
#include <algorithm>
#include <cmath>

#include "rink/plays/playMath.h"
#include "rink/rinkModel.h"
#include "rink/teamTallies.h"

// The team's tally rises for every shot recorded, while a skater gets credit only if the last
// known carrier was on the shooting side. After a touch by the other side the shot stays with the
// team alone.
void RinkModel::RecordShot(bool side, bool goal) {
    const bool defending = !side;
    ++stats.teamTallies[rink::TallySide(side)][rink::kTallyShots];
    if (lastCarrierKnown && lastCarrierSide == side && lastCarrierIndex >= 0 && lastCarrierIndex <= 4) {
        const OnIceSkater& shooter = (side ? homeSkaters : awaySkaters)[lastCarrierIndex];
        if (shooter.playerId >= 0) ++SkaterLine(side, lastCarrierIndex).shots;
    }
    const Goalie& g = Starter(defending);
    if (g.id >= 0) {
        GoalieStatLine& line = stats.goalie(defending, g.id, g.name);
        // Goals and saves are split here, so each shot against adds to exactly one of them.
        ++line.shotsAgainst;
        if (goal) ++line.goalsAgainst;
        else ++line.saves;
    }
    if (practiceDrill != 0) TallyDrillShot(side, goal);
    if (goal) {
        MarkReplayEvent(rink::ReplayEvent::Goal, ReplayShooterName(side), GoalieName(defending));
        crowdExcitement = side ? 3.0f : 0.0f;
    } else {
        // Home shots excite the crowd twice as much as away shots, up to 3: from 2.5 a saved home
        // shot gives 3, not 3.5.
        crowdExcitement = std::min(3.0f, crowdExcitement + (side ? 1.0f : 0.5f));
    }
}

// True means play has stopped, by a goal or a covered puck; false means the puck is live again
// after a save.
bool RinkModel::ResolveGoalLine(int net) {
    const bool defending = DefenderOfNet(net);
    const bool shooting = !defending;
    GoalieComponent& g = goalies[net];
    const float reach = g.reach;
    // Copied now because the flag is cleared before the save branch asks whether this was a shot.
    const bool shot = shotInFlight;
    if (!GoalieMakesSave(g, reach, GoalieRatingsOf(defending))) {
        if (!gameOver) {
            ++(shooting ? homeScore : awayScore);
            // Past regulation the first goal ends the game.
            if (period > regulationPeriods) gameOver = true;
        }
        RecordShot(shooting, true);
        NoteGoalAgainst(defending);
        shotInFlight = false;
        BeginGoalCelebration(shooting, Starter(true).id, Starter(false).id);
        return true;
    }
    // The puck is set back in front of the line by its radius plus one, clear of the line it has
    // just reached.
    puckPos.y = net == 0 ? netY[0] + puckRadius + 1.0f : netY[1] - puckRadius - 1.0f;
    g.freezeTimer = 0.0f;
    g.saveTimer = 0.45f;
    puckReleased = false;
    shotInFlight = false;
    const int rc = GoalieRatingsOf(defending).ReboundControl;
    const float rcShare = play::RatingShare(rc);
    puckVel.x *= 0.3f;
    // Better rebound control deadens the puck: a share of 0 sends it out at 125, 0.5 at 82.5 and 1
    // at 40. The sign points it away from this net.
    puckVel.y = (40.0f + 85.0f * (1.0f - rcShare)) * (net == 0 ? 1.0f : -1.0f);
    // A stopped puck that was no shot counts for nobody and cannot be frozen.
    if (!shot) return false;
    RecordShot(shooting, false);
    const std::uint32_t x = NextRandom();
    const float roll = static_cast<float>((x >> 8) % 100u) / 100.0f;
    // The chance to cover the puck runs from 25 percent at share 0 to 70 percent at share 1.
    if (roll < 0.25f + 0.45f * rcShare) {
        Sound().PlaySfx(rink::kSfxWhistle, 1);
        maybePlayArenaSting();
        Faceoff(Stoppage::Freeze, puckPos.x, puckPos.y, AttackDirOf(shooting));
        return true;
    }
    return false;
}

bool RinkModel::BlockInjury(bool side, int index, float speed) {
    float f = 0.0f;
    // Blocks below 135 cause no injury. The factor starts at 0.25, since 135 / 540 is just that,
    // and stops growing at 1080.
    if (speed >= 135.0f) f = std::clamp(speed / 540.0f, 0.25f, 2.0f);
    if (f <= 0.0f || !rules.injuries) return false;
    const float k = 0.4f * static_cast<float>(std::clamp(rules.injuryFrequency, 25, 1000)) / 100.0f;
    // At frequency 100 and speed 270, k is 0.4 and f is 0.5, which makes p 0.05.
    const float p = k * f * 25.0f / 100.0f;
    const OnIceSkater& blocker = SkatersOf(side)[index];
    std::int32_t shooterId = -1;
    if (lastCarrierKnown && lastCarrierIndex >= 0 && lastCarrierIndex <= 4)
        shooterId = (lastCarrierSide ? homeSkaters : awaySkaters)[lastCarrierIndex].playerId;
    // Mixes both players with the current rng value without drawing from it, so the roll does not
    // shift later random numbers. An unknown shooter goes in as -1.
    const std::uint32_t seed = static_cast<std::uint32_t>(blocker.playerId) * 0x9e3779b1u ^ rng ^
                               static_cast<std::uint32_t>(shooterId) * 0x9e37u;
    const GameInjury injury = rink::RollGameInjury(seed, rink::ThresholdsForScale(p), true);
    if (injury.tier == 0) return false;
    return AssessInjury(side, index, injury);
}
