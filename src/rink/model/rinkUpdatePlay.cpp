// The play mode of the tick, in its fixed order: goalie substitution, the
// faceoff draw, the box walk, the countdowns, penalties, fatigue, a fight,
// then normal play with line changes, ice time, skaters, puck and the game
// clock, which ends periods and the game.
#include "rink/model/rinkModel.h"

#include "rink/model/matchClock.h"
#include "rink/model/matchSoundSink.h"
#include "rink/model/ai/aiShapes.h"
#include "rink/model/officiating/fightResolution.h"
#include "rink/model/officiating/fights.h"
#include "rink/model/officiating/offsideIcing.h"
#include "rink/model/officiating/penalties.h"
#include "rink/model/officiating/penaltyBox.h"
#include "rink/model/officiating/rinkBoxWalk.h"
#include "rink/model/officiating/rinkFaceoff.h"
#include "rink/model/rinkLifecycle.h"
#include "rink/model/rinkUpdate.h"
#include "rink/model/bodyContacts.h"
#include "rink/model/fatigue.h"
#include "rink/model/goalieSaves.h"
#include "rink/model/goalies.h"
#include "rink/model/lineChanges.h"
#include "rink/model/rinkModelGoalies.h"
#include "rink/model/skaterUpdate.h"
#include "rink/model/lanSnapshot.h"

// Each early return marks a mode that owns the tick: a pending draw, the glide, the box walk, a
// LAN client and a fight all leave before StepClock, so the game clock stands still here while
// they run. The order of the gates is the priority. With a draw timer and a box walk both set, the
// draw runs out first and the walk waits.
void RinkModel::TickPlay(float dt) {
    // Sits above the gates, so a goalie change keeps counting down during a faceoff, a box walk or
    // a fight.
    if (goalies.goalieSubTimer > 0.0f) {
        goalies.goalieSubTimer -= dt;
        if (goalies.goalieSubTimer <= 0.0f) rink::FinishGoalieSubstitution(*this);
    }
    if (world.clock.faceoffTimer > 0.0f) {
        // Nobody moves while a draw is pending.
        world.clock.faceoffTimer -= dt;
        if (lan.clientFaceoffTimer > 0.0f) lan.clientFaceoffTimer -= dt;
        // The draw is resolved on the tick the timer runs out, but that tick still returns; normal
        // play resumes on the next one at the earliest.
        if (world.clock.faceoffTimer <= 0.0f) rink::ResolveFaceoffDraw(*this);
        rink::UpdateCamera(*this);
        return;
    }
    if (world.officiating.boxWalkPhase == BoxWalkPhase::Glide) {
        rink::TickBoxWalkGlide(*this, dt);
        rink::UpdateCamera(*this);
        return;
    }
    if (world.officiating.boxWalkPhase == BoxWalkPhase::Walk) {
        rink::TickBoxWalk(*this, dt);
        return;
    }
    if (lan.netRole == NetRole::Client) {
        // The host's snapshots drive a client's world.
        rink::TickFatigue(*this, dt);
        // The return below keeps a client from running its own puck, contacts, penalties and clock
        // against what the snapshots say.
        rink::NetClientRenderState(*this, dt);
        rink::UpdateCamera(*this);
        return;
    }
    if (world.officiating.offsideGraceTimer > 0.0f) world.officiating.offsideGraceTimer -= dt;
    if (world.puck.shotTimer > 0.0f) world.puck.shotTimer -= dt;
    TickAttackSupport(dt);
    TickInputTimers(dt);
    if (world.puck.timerA > 0.0f) world.puck.timerA -= dt;
    if (world.puck.timerB > 0.0f) world.puck.timerB -= dt;
    if (banners.goalieChangeSeconds > 0.0f) banners.goalieChangeSeconds -= dt;
    // Penalty clocks run on game time; a drill stops them.
    if (setup.practiceDrill == 0) rink::TickPenalties(*this, dt * world.clock.clockRate);
    rink::TickFatigue(*this, dt);
    if (world.officiating.fightPhase == FightPhase::Fighting) {
        // The timer is clamped to exactly zero, which the equality test further down relies on.
        // With 0.03 left and a step of 0.05 it becomes 0, not -0.02.
        world.officiating.fightTimer =
            world.officiating.fightTimer - dt > 0.0f ? world.officiating.fightTimer - dt : 0.0f;
        rink::PresentFightLock(*this, dt);
        // The phase is tested again because PresentFightLock has run since the first test and gets
        // the whole model to work on.
        if (world.officiating.fightPhase == FightPhase::Fighting && world.officiating.fightTimer == 0.0f)
            rink::ResolveCurrentFight(*this);
        rink::UpdateCamera(*this);
        return;
    }

    for (UnitShift* u : {&world.skaters.homeForwardShift, &world.skaters.homeDefenceShift,
                         &world.skaters.awayForwardShift, &world.skaters.awayDefenceShift})
        u->shiftTime += dt;
    rink::TryOtfChange(*this, true);
    rink::TryOtfChange(*this, false);
    rink::UpdateLineChangeChoreo(*this, dt);
    rink::TickFightEcosystem(*this, dt);
    // Ice time is credited before StepClock takes the same step off the clock. CreditGoalieTime
    // reads the period's starting clock on its first call, so the reverse order would record a
    // start that is one step short.
    AccrueIceTime(false, dt);
    AccrueIceTime(true, dt);
    rink::UpdateSkaters(*this, dt);
    rink::UpdateGoalies(*this, dt);
    rink::ResolveBodyContacts(*this);
    if (goalies.goalieContactCooldown > 0.0f) goalies.goalieContactCooldown -= dt;
    rink::CheckGoalieContacts(*this);
    UpdatePuck(dt);
    rink::UpdateOffside(*this);
    // Sides are booleans with true for home, so comparing "home has the puck" with
    // delayedPenaltySide tells whether the penalised side holds it. The loose case is excluded
    // first, as it would otherwise count as away possession.
    const bool penalisedHasPuck = world.puck.possession != Possession::Loose &&
                                  (world.puck.possession == Possession::Home) == world.officiating.delayedPenaltySide;
    rink::TickDelayedPenalty(*this, penalisedHasPuck, false);
    rink::UpdateCamera(*this);
    StepClock(dt);
}

// Keeps a five second window alive for the side with the puck. Zones 1 and 2 refill it, any other
// zone lets it drain, and a loose puck or a change of side empties it at once, so one side never
// inherits the other's time.
void RinkModel::TickAttackSupport(float dt) {
    if (world.puck.possession != Possession::Home && world.puck.possession != Possession::Away) {
        crowd.attackSupportTimer = 0.0f;
        return;
    }
    const bool side = world.puck.possession == Possession::Home;
    if (side != crowd.attackSupportSide) {
        crowd.attackSupportSide = side;
        crowd.attackSupportTimer = 0.0f;
    }
    const int zone = rink::PuckZoneFor(*this, side);
    if (zone == 1 || zone == 2) {
        crowd.attackSupportTimer = 5.0f;
    } else if (crowd.attackSupportTimer > 0.0f) {
        crowd.attackSupportTimer -= dt;
    }
}

void RinkModel::TickInputTimers(float dt) {
    // The shot charge and the pass hold grow while running; a pass held long
    // enough hands the human his goalie.
    const auto hold = [dt](rink::SlotState& s, bool slot) {
        // A negative value means the key action is not running, and zero means it has just begun,
        // hence the test includes zero.
        if (s.shotCharge >= 0.0f) s.shotCharge += dt;
        if (s.passHold >= 0.0f) {
            s.passHold += dt;
            if (s.passHold >= 0.35f) s.goalieControl = true;
        }
        // Only slot states count their poke cooldown here. The separate control.pokeCooldown is
        // counted down in UpdateSkaters.
        if (slot && s.pokeCooldown > 0.0f) s.pokeCooldown -= dt;
    };
    hold(control.singleHuman, false);
    if (control.usesSlots)
        for (rink::SlotState& s : control.slotStates) hold(s, true);
}

void RinkModel::AccrueIceTime(bool side, float dt) {
    const float gameSeconds = dt * world.clock.clockRate;
    AccrueSkaterTime(side, gameSeconds);
    CreditGoalieTime(side, gameSeconds);
}

void RinkModel::AccrueSkaterTime(bool side, float gameSeconds) {
    // The counts are taken once per call, so all five skaters are judged by the same strength.
    // With one minor served against two for the opponent the time goes to the power play, and with
    // equal counts to neither special line.
    const int own = ServedMinorCount(side);
    const int opp = ServedMinorCount(!side);
    for (int i = 0; i < 5; ++i) {
        if (IsBoxed(side, i) || SkatersOf(side)[i].playerId < 0) continue;
        PlayerStatLine& line = rink::SkaterLine(*this, side, i);
        line.timeOnIce += gameSeconds;
        if (own < opp) line.powerPlayTime += gameSeconds;
        else if (own > opp) line.shortHandedTime += gameSeconds;
    }
}

void RinkModel::CreditGoalieTime(bool side, double gameSeconds) {
    // A negative start means no goalie time has been credited in this period yet. The first credit
    // captures the clock before it has moved.
    if (goalies.periodClockAtStart < 0.0f) goalies.periodClockAtStart = world.clock.seconds;
    const int si = side ? 0 : 1;
    // The period total grows even when no goalie is in net, so it keeps matching the time the
    // clock ran. Only the personal total below needs a valid id.
    goalies.periodGoalieSeconds[si] += gameSeconds;
    const Goalie& goalie = rink::Starter(*this, side);
    if (goalie.id < 0) return;
    // The running total is kept in double and the stat line is rewritten from it, so small steps
    // do not pile up rounding in the float minutes.
    const double total = goalies.goalieSeconds[si][goalie.id] += gameSeconds;
    world.stats.goalie(side, goalie.id, GoalieName(side)).minutes = static_cast<float>(total / 60.0);
}

void RinkModel::StartPeriodGoalieTime() {
    goalies.periodGoalieSeconds[0] = goalies.periodGoalieSeconds[1] = 0.0;
    goalies.periodClockAtStart = -1.0f;
}

// Runs last in the play tick. A period normally ends on the step that would take the clock below
// one second, and the rest goes to the skaters and goalies before the clock is set to zero.
void RinkModel::StepClock(float dt) {
    // A drill gives a step of zero, so the crossing test below can't succeed and the clock holds
    // its value.
    const float step = setup.practiceDrill != 0 ? 0.0f : dt * world.clock.clockRate;
    // At 1.02 seconds with a step of 0.05 the clock would show 0.97, so the period ends now and
    // 0.97 is credited as skipped. The 0.05 was already credited by AccrueIceTime.
    if (!world.clock.gameOver && world.clock.seconds >= 1.0f && world.clock.seconds - step < 1.0f) {
        // The clock never shows the last fraction of a second; whoever is
        // on the ice is still credited with it, the goalies to the whole
        // period the clock ran (the float clock itself drifts a little).
        const float skipped = world.clock.seconds - step;
        for (const bool side : {false, true}) {
            AccrueSkaterTime(side, skipped);
            // For a period that began at 1200 with 1199.03 seconds credited, 0.97 is left, and
            // adding it brings the goalies to 1200 exactly. The range test below allows at most
            // one second more than was skipped.
            const double left =
                static_cast<double>(goalies.periodClockAtStart) - goalies.periodGoalieSeconds[side ? 0 : 1];
            // A clock set from outside the tick gives no period to fill.
            const bool fills =
                goalies.periodClockAtStart >= 0.0f && left >= 0.0 && left <= static_cast<double>(skipped) + 1.0;
            CreditGoalieTime(side, fills ? left : static_cast<double>(skipped));
        }
        // Has to follow the credits above, which still need the old start and totals.
        StartPeriodGoalieTime();
        const bool decided = rink::PeriodDecided(world.clock);
        world.clock.seconds = 0.0f;
        if (decided) {
            world.clock.gameOver = true;
        } else {
            world.clock.endedPeriod = world.clock.period;
            // From the next tick on this flag sends Tick to TickSkateOff instead of TickPlay. The
            // puck is stopped and released so that no carrier is left over from the period.
            world.clock.skatingOff = true;
            world.clock.skateOffTimer = 5.0f;
            Sound().PlaySfx(rink::kSfxGoalHorn, 2);
            world.puck.vel = glm::vec2(0.0f);
            world.puck.possession = Possession::Loose;
            world.puck.carrierIndex = -1;
        }
    } else if (!world.clock.gameOver && world.clock.seconds > 0.0f) {
        world.clock.seconds -= step;
        if (world.clock.seconds <= 0.0f) {
            // Reached only from under a second: the period changes at once.
            if (rink::EndPeriod(world.clock)) StartPeriodGoalieTime();
        }
    }
    rink::SetEndsForPeriod(world.clock);
    if (world.clock.gameOver) EnterGameOver();
}
