// The play mode of the tick, in its fixed order: goalie substitution, the
// faceoff draw, the box walk, the countdowns, penalties, fatigue, a fight,
// then normal play with line changes, ice time, skaters, puck and the game
// clock, which ends periods and the game.
#include "match/rinkUpdatePlay.h"

#include "match/rinkModel.h"

#include "match/matchClock.h"
#include "match/matchSoundSink.h"
#include "match/ai/aiShapes.h"
#include "match/officiating/fightResolution.h"
#include "match/officiating/fights.h"
#include "match/officiating/offsideIcing.h"
#include "match/officiating/penalties.h"
#include "match/officiating/penaltyBox.h"
#include "match/officiating/rinkBoxWalk.h"
#include "match/officiating/rinkFaceoff.h"
#include "match/rinkLifecycle.h"
#include "match/rinkUpdate.h"
#include "match/bodyContacts.h"
#include "match/fatigue.h"
#include "match/goalieSaves.h"
#include "match/goalies.h"
#include "match/lineChanges.h"
#include "match/rinkModelGoalies.h"
#include "match/skaterUpdate.h"
#include "match/lanSnapshot.h"
#include "match/puckUpdate.h"
#include "match/rinkPeriods.h"
#include "match/lanEvents.h"
#include "match/overlays/statusBanners.h"

namespace rink {
namespace {

void TickAttackSupport(RinkModel& match, float dt);
void TickInputTimers(HumanControl& control, float dt);
void AccrueIceTime(RinkModel& match, bool side, float dt);
void AccrueSkaterTime(RinkModel& match, bool side, float gameSeconds);
void CreditGoalieTime(RinkModel& match, bool side, double gameSeconds);
void StepClock(RinkModel& match, float dt);

}  // namespace
}  // namespace rink

namespace rink {

void TickPlay(RinkModel& match, float dt) {
    // A client's clock follows the host's through stoppages as well.
    rink::NetClientFollowClock(match, dt);
    if (match.goalies.goalieSubTimer > 0.0f) {
        match.goalies.goalieSubTimer -= dt;
        if (match.goalies.goalieSubTimer <= 0.0f) rink::FinishGoalieSubstitution(match);
    }
    if (match.world.clock.faceoffTimer > 0.0f) {
        // Nobody moves while a draw is pending.
        match.world.clock.faceoffTimer -= dt;
        if (match.lan.clientFaceoffTimer > 0.0f) match.lan.clientFaceoffTimer -= dt;
        if (match.world.clock.faceoffTimer <= 0.0f) rink::ResolveFaceoffDraw(match);
        rink::UpdateCamera(match);
        return;
    }
    if (match.world.officiating.boxWalkPhase == BoxWalkPhase::Glide) {
        rink::TickBoxWalkGlide(match, dt);
        rink::UpdateCamera(match);
        return;
    }
    if (match.world.officiating.boxWalkPhase == BoxWalkPhase::Walk) {
        rink::TickBoxWalk(match, dt);
        return;
    }
    if (match.lan.netRole == RinkModel::NetRole::Client) {
        // The host's snapshots drive a client's world; its banner runs out as the host's does, here.
        if (match.banners.goalieChangeSeconds > 0.0f) match.banners.goalieChangeSeconds -= dt;
        rink::TickFatigue(match, dt);
        rink::NetClientRenderState(match, dt);
        rink::UpdateCamera(match);
        return;
    }
    if (match.world.officiating.offsideGraceTimer > 0.0f) match.world.officiating.offsideGraceTimer -= dt;
    if (match.world.puck.shotTimer > 0.0f) match.world.puck.shotTimer -= dt;
    TickAttackSupport(match, dt);
    TickInputTimers(match.control, dt);
    if (match.world.puck.timerA > 0.0f) match.world.puck.timerA -= dt;
    if (match.world.puck.timerB > 0.0f) match.world.puck.timerB -= dt;
    if (match.banners.goalieChangeSeconds > 0.0f) match.banners.goalieChangeSeconds -= dt;
    // Penalty clocks run on game time; a drill stops them.
    if (match.setup.practiceDrill == 0) rink::TickPenalties(match, dt * match.world.clock.clockRate);
    rink::TickFatigue(match, dt);
    if (match.world.officiating.fightPhase == FightPhase::Fighting) {
        match.world.officiating.fightTimer =
            match.world.officiating.fightTimer - dt > 0.0f ? match.world.officiating.fightTimer - dt : 0.0f;
        rink::PresentFightLock(match, dt);
        if (match.world.officiating.fightPhase == FightPhase::Fighting && match.world.officiating.fightTimer == 0.0f)
            rink::ResolveCurrentFight(match);
        rink::UpdateCamera(match);
        return;
    }

    for (UnitShift* u : {&match.world.skaters.homeForwardShift, &match.world.skaters.homeDefenceShift,
                         &match.world.skaters.awayForwardShift, &match.world.skaters.awayDefenceShift})
        u->shiftTime += dt;
    rink::TryOtfChange(match, true);
    rink::TryOtfChange(match, false);
    rink::UpdateLineChangeChoreo(match, dt);
    rink::TickFightEcosystem(match, dt);
    AccrueIceTime(match, false, dt);
    AccrueIceTime(match, true, dt);
    rink::UpdateSkaters(match, dt);
    rink::UpdateGoalies(match, dt);
    rink::ResolveBodyContacts(match);
    if (match.goalies.goalieContactCooldown > 0.0f) match.goalies.goalieContactCooldown -= dt;
    rink::CheckGoalieContacts(match);
    UpdatePuck(match, dt);
    rink::UpdateOffside(match);
    const bool penalisedHasPuck =
        match.world.puck.possession != Possession::Loose &&
        (match.world.puck.possession == Possession::Home) == match.world.officiating.delayedPenaltySide;
    rink::TickDelayedPenalty(match, penalisedHasPuck, false);
    rink::UpdateCamera(match);
    StepClock(match, dt);
}

}  // namespace rink

namespace rink {
namespace {

void TickAttackSupport(RinkModel& match, float dt) {
    if (match.world.puck.possession != Possession::Home && match.world.puck.possession != Possession::Away) {
        match.crowd.attackSupportTimer = 0.0f;
        return;
    }
    const bool side = match.world.puck.possession == Possession::Home;
    if (side != match.crowd.attackSupportSide) {
        match.crowd.attackSupportSide = side;
        match.crowd.attackSupportTimer = 0.0f;
    }
    const int zone = rink::PuckZoneFor(match, side);
    if (zone == 1 || zone == 2) {
        match.crowd.attackSupportTimer = 5.0f;
    } else if (match.crowd.attackSupportTimer > 0.0f) {
        match.crowd.attackSupportTimer -= dt;
    }
}

void TickInputTimers(HumanControl& control, float dt) {
    // The shot charge and the pass hold grow while running; a pass held long
    // enough hands the human his goalie.
    const auto hold = [dt](rink::SlotState& s, bool slot) {
        if (s.shotCharge >= 0.0f) s.shotCharge += dt;
        if (s.passHold >= 0.0f) {
            s.passHold += dt;
            if (s.passHold >= 0.35f) s.goalieControl = true;
        }
        if (slot && s.pokeCooldown > 0.0f) s.pokeCooldown -= dt;
    };
    hold(control.singleHuman, false);
    if (control.usesSlots)
        for (rink::SlotState& s : control.slotStates) hold(s, true);
}

void AccrueIceTime(RinkModel& match, bool side, float dt) {
    const float gameSeconds = dt * match.world.clock.clockRate;
    AccrueSkaterTime(match, side, gameSeconds);
    CreditGoalieTime(match, side, gameSeconds);
}

void AccrueSkaterTime(RinkModel& match, bool side, float gameSeconds) {
    const int own = ServedMinorCount(match.world, side);
    const int opp = ServedMinorCount(match.world, !side);
    for (int i = 0; i < 5; ++i) {
        if (IsBoxed(match, side, i) || SkatersOf(match.world, side)[i].playerId < 0) continue;
        PlayerStatLine& line = rink::SkaterLine(match, side, i);
        line.timeOnIce += gameSeconds;
        if (own < opp) line.powerPlayTime += gameSeconds;
        else if (own > opp) line.shortHandedTime += gameSeconds;
    }
}

void CreditGoalieTime(RinkModel& match, bool side, double gameSeconds) {
    if (match.goalies.periodClockAtStart < 0.0f) match.goalies.periodClockAtStart = match.world.clock.seconds;
    const int si = side ? 0 : 1;
    match.goalies.periodGoalieSeconds[si] += gameSeconds;
    const Goalie& goalie = rink::Starter(match, side);
    if (goalie.id < 0) return;
    const double total = match.goalies.goalieSeconds[si][goalie.id] += gameSeconds;
    match.world.stats.goalie(side, goalie.id, GoalieName(match, side)).minutes = static_cast<float>(total / 60.0);
}

}  // namespace
}  // namespace rink

namespace rink {

void StartPeriodGoalieTime(MatchGoalies& goalies) {
    goalies.periodGoalieSeconds[0] = goalies.periodGoalieSeconds[1] = 0.0;
    goalies.periodClockAtStart = -1.0f;
}

}  // namespace rink

namespace rink {
namespace {

void StepClock(RinkModel& match, float dt) {
    const float step = match.setup.practiceDrill != 0 ? 0.0f : dt * match.world.clock.clockRate;
    if (!match.world.clock.gameOver && match.world.clock.seconds >= 1.0f && match.world.clock.seconds - step < 1.0f) {
        // The clock never shows the last fraction of a second; whoever is
        // on the ice is still credited with it, the goalies to the whole
        // period the clock ran (the float clock itself drifts a little).
        const float skipped = match.world.clock.seconds - step;
        for (const bool side : {false, true}) {
            AccrueSkaterTime(match, side, skipped);
            const double left =
                static_cast<double>(match.goalies.periodClockAtStart) - match.goalies.periodGoalieSeconds[side ? 0 : 1];
            // A clock set from outside the tick gives no period to fill.
            const bool fills =
                match.goalies.periodClockAtStart >= 0.0f && left >= 0.0 && left <= static_cast<double>(skipped) + 1.0;
            CreditGoalieTime(match, side, fills ? left : static_cast<double>(skipped));
        }
        StartPeriodGoalieTime(match.goalies);
        const bool decided = rink::PeriodDecided(match.world.clock);
        match.world.clock.seconds = 0.0f;
        if (decided) {
            match.world.clock.gameOver = true;
        } else {
            match.world.clock.endedPeriod = match.world.clock.period;
            match.world.clock.skatingOff = true;
            match.world.clock.skateOffTimer = rink::kSkateOffSeconds;
            match.Sound().PlaySfx(rink::kSfxGoalHorn, 2);
            match.world.puck.vel = glm::vec2(0.0f);
            match.world.puck.possession = Possession::Loose;
            match.world.puck.carrierIndex = -1;
        }
    } else if (!match.world.clock.gameOver && match.world.clock.seconds > 0.0f) {
        match.world.clock.seconds -= step;
        if (match.world.clock.seconds <= 0.0f) {
            // Reached only from under a second: the period changes at once.
            if (rink::EndPeriod(match.world.clock)) StartPeriodGoalieTime(match.goalies);
        }
    }
    rink::SetEndsForPeriod(match.world.clock);
    // A goalie change still waiting when play stops for the period is made
    // at the horn: its wait runs down only in play, and while it waits it
    // holds every key, the menu's between periods and after the game too.
    if (match.world.clock.skatingOff || match.world.clock.gameOver) {
        rink::FinishGoalieSubstitution(match);
        rink::EndPeriodBanners(match.banners);
    }
    if (match.world.clock.gameOver) EnterGameOver(match);
}

}  // namespace
}  // namespace rink
