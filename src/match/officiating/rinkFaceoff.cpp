// Restarting play: the whistle that sets up a faceoff (fight check, goalie
// and line changes, lineups, the organ), the reset of the per-play state on
// the dot, and the draw itself.
#include "match/officiating/rinkFaceoff.h"

#include "match/rinkModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/lineChanges.h"
#include "match/teamTallies.h"
#include "match/officiating/fights.h"
#include "match/officiating/penalties.h"
#include "match/rinkLifecycle.h"
#include "match/rinkHumans.h"
#include "match/rinkLineups.h"
#include "match/rinkModelGoalies.h"
#include "match/practiceDrills.h"
#include "match/rinkCelebration.h"
#include "match/rinkModelBuild.h"

namespace rink {
namespace {

// Faceoff and game-over helpers.
void RotateUnitsAtWhistle(MatchWorld& world);

}  // namespace
}  // namespace rink

namespace {

// A coordinate as the faceoff event carries it: x 256, half away from zero,
// kept within the 32-bit range whatever the input.
std::int32_t WireCoordinate(float v) {
    const double scaled = static_cast<double>(v) * 256.0;
    if (!(scaled == scaled)) return 0;  // NaN
    const double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    const double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::lround(std::clamp(scaled, lo, hi)));
}

float DrawStrength(const SkaterRatings& r) {
    return 0.4f * static_cast<float>(r.Strength) + 0.4f * static_cast<float>(r.StickChecking) +
           0.2f * static_cast<float>(r.Agility);
}

}  // namespace

namespace rink {
namespace {

void PlayPendingSting(RinkModel& match) {
    if (!match.celebration.stingPending) return;
    match.Sound().PlaySfx(rink::kSfxOrgan, 1);
    match.celebration.stingPending = false;
}

}  // namespace
}  // namespace rink

namespace rink {

void Faceoff(RinkModel& match, Stoppage stoppage, float x, float y, AttackDir dir) {
    if (match.lan.netRole == RinkModel::NetRole::Client) {
        // A client replays the host's faceoff: no fight check, no changes,
        // no lineups, nothing sent.
        match.banners.flashTexts.clear();
        if (match.celebration.celebrating) rink::EndGoalCelebration(match);
        rink::CloseIntro(match);
        ResetForFaceoff(match, FaceoffDotFor(match, stoppage, x, y, dir));
        if (match.lan.clientFaceoffTimer <= 0.0f) match.lan.clientFaceoffTimer = kFaceoffCountdown;
        PlayPendingSting(match);
        return;
    }
    if (match.setup.practiceDrill != 0) {
        rink::SetupPractice(match);
        return;
    }
    // A call the referee held while the other side had the puck is made at
    // this whistle, whatever stopped play: left waiting, it was whistled again
    // at the offender's first touch after the draw, two faceoffs for one
    // stoppage. Its box walk ends in the penalty's own faceoff.
    if (match.world.officiating.delayedPenaltyPending && !match.postGame.on && !match.world.clock.gameOver) {
        rink::TickDelayedPenalty(match, true, false);
        if (match.world.officiating.boxWalkPhase != BoxWalkPhase::None) return;
    }
    match.banners.flashTexts.clear();
    if (match.world.officiating.fightJustResolved || match.world.officiating.roughingJustBooked) {
        match.world.officiating.nextWalkerPending = false;
        match.world.officiating.fightJustResolved = false;
        match.world.officiating.roughingJustBooked = false;
    } else {
        match.world.officiating.nextWalkerPending = false;
        if (stoppage != Stoppage::PeriodStart && !match.postGame.on && MaybePostWhistleFight(match, x, dir)) return;
    }
    if (match.world.officiating.fightPhase == FightPhase::Fighting) return;

    const FaceoffDot dot = FaceoffDotFor(match, stoppage, x, y, dir);
    for (bool side : {true, false}) {
        std::int32_t& pending = match.goalies.pendingGoalieSlot[side ? 0 : 1];
        if (pending >= 0) {
            rink::PerformGoalieChange(match, side, pending, GoalieChangeReason::Choice,
                                      "the player asked for a change at the whistle");
            pending = -1;
        }
    }
    RotateUnitsAtWhistle(match.world);
    ResetForFaceoff(match, dot);
    rink::PlaceLineups(match, dot);
    PlayPendingSting(match);
    match.world.clock.faceoffTimer = kFaceoffCountdown;
    const std::int32_t values[4] = {static_cast<std::int32_t>(stoppage), WireCoordinate(x), WireCoordinate(y),
                                    static_cast<std::int32_t>(dir)};
    match.NetEmitEvent(rink::MatchEvent::Faceoff, values);
}

}  // namespace rink

namespace rink {
namespace {

void RotateUnitsAtWhistle(MatchWorld& world) {
    struct Unit {
        bool side;
        bool forwards;
        UnitShift* shift;
    };
    const Unit units[4] = {{true, true, &world.skaters.homeForwardShift},
                           {false, true, &world.skaters.awayForwardShift},
                           {true, false, &world.skaters.homeDefenceShift},
                           {false, false, &world.skaters.awayDefenceShift}};
    for (const Unit& unit : units) {
        UnitShift& u = *unit.shift;
        const float e = rink::AverageLineEndurance(rink::SkatersOf(world, unit.side), unit.forwards);
        if (u.requested >= 0) {
            u.current = u.count > 0 ? u.requested % u.count : 0;
            u.shiftTime = 0.0f;
            u.requested = -1;
            continue;
        }
        if (!u.autoChange) continue;
        // Late in regulation the top unit plays longer and the last one less.
        float m = 1.0f;
        if (world.clock.period == 3) {
            if (unit.forwards) {
                if (u.current == 0) m = 1.2f;
                if (u.current == 3) m = 0.7f;
            } else {
                if (u.current == 0) m = 1.5f;
                if (u.current == 2) m = 0.7f;
            }
        }
        const float limit = (0.5f + 0.5f * e / 100.0f) * m * u.shiftLength;
        if (u.shiftTime >= limit) {
            u.current = u.count > 0 ? (u.current + 1) % u.count : 0;
            u.shiftTime = 0.0f;
            u.requested = -1;
        }
    }
}

}  // namespace
}  // namespace rink

namespace rink {

void ResetForFaceoff(RinkModel& match, const FaceoffDot& dot) {
    match.world.puck.pos = dot.pos;
    match.world.puck.vel = glm::vec2(0.0f);
    match.world.puck.possession = Possession::Loose;
    match.world.puck.carrierIndex = -1;
    match.world.puck.pickupLockout = 0.5f;
    match.world.puck.beyondBlue[0] = dot.pos.y < match.blueLineY[0];
    match.world.puck.beyondBlue[1] = dot.pos.y > match.blueLineY[1];
    match.world.officiating.offsideGraceTimer = 1.8f;
    match.world.officiating.delayedOffside = -1;
    match.world.puck.released = false;
    match.crowd.attackSupportTimer = 0.0f;
    match.world.puck.shotInFlight = false;
    match.world.puck.passExplicit = false;
    match.world.puck.passAssistPending = false;
    // The whistle ends the pass in flight and the one-timer waiting for it:
    // kept, the first touch after the draw was shot at the net at once.
    match.world.puck.passInFlight = false;
    match.world.puck.timerA = 0.0f;
    match.control.singleHuman.shotCharge = -1.0f;
    match.control.singleHuman.goalieControl = false;
    if (match.control.usesSlots) {
        for (rink::SlotState& s : match.control.slotStates) {
            s.shotCharge = -1.0f;
            s.passHold = -1.0f;
            s.checkRequest = false;
            s.pokeRequest = false;
            s.hookRequest = false;
        }
    }
    if (rink::ServedMinorCount(match.world, true) == rink::ServedMinorCount(match.world, false)) {
        match.setup.specialUnit[0] = -1;
        match.setup.specialUnit[1] = -1;
    }
}

void ResolveFaceoffDraw(RinkModel& match) {
    OnIceSkater& homeCentre = match.world.skaters.home[1];
    OnIceSkater& awayCentre = match.world.skaters.away[1];
    const float h = DrawStrength(homeCentre.ratings);
    const float a = DrawStrength(awayCentre.ratings);
    const std::uint32_t x = rink::NextRandom(match.world);
    float p = 1.0f / (1.0f + std::exp(-(h - a) / 12.0f)) + 0.03f;
    p = std::clamp(p, 0.15f, 0.85f);
    const float roll = static_cast<float>((x >> 8) % 10000u) / 10000.0f;
    const bool homeWins = p > roll;

    if (homeCentre.playerId >= 0) ++SkaterLine(match, true, 1).faceoffsTaken;
    if (awayCentre.playerId >= 0) ++SkaterLine(match, false, 1).faceoffsTaken;
    ++match.world.stats.teamTallies[rink::TallySide(homeWins)][rink::kTallyFaceoffsWon];
    OnIceSkater& winner = homeWins ? homeCentre : awayCentre;
    if (winner.playerId >= 0) ++SkaterLine(match, homeWins, 1).faceoffsWon;
    winner.hitFlash = 0.3f;

    const float aimLength = std::sqrt(match.control.drawAim.x * match.control.drawAim.x +
                                      match.control.drawAim.y * match.control.drawAim.y);
    if (rink::SideHasHuman(match, homeWins) && aimLength > 0.0f) {
        match.world.puck.vel = match.control.drawAim / aimLength * 160.0f;
    } else {
        // Back toward the winner's own net, and a little across.
        const AttackDir winnerDir = homeWins ? match.world.clock.homeAttackDir : match.world.clock.awayAttackDir;
        match.world.puck.vel.y = winnerDir == AttackDir::Top ? 140.0f : -140.0f;
        const std::uint32_t across = rink::NextRandom(match.world);
        match.world.puck.vel.x = static_cast<float>(static_cast<int>((across >> 8) % 100u) - 50);
    }
    match.world.puck.pickupLockout = 0.15f;
    match.control.drawAim = glm::vec2(0.0f);
    match.world.officiating.drawTimer = 0.0f;
    if (match.setup.debug) {
        const bool endZone =
            match.world.puck.pos.y <= match.blueLineY[0] || match.world.puck.pos.y >= match.blueLineY[1];
        match.logger.Log("DROP y=" + std::to_string(static_cast<long long>(match.world.puck.pos.y)) +
                         " winner=" + (homeWins ? "H" : "A") + " zone=" + (endZone ? "E" : "N"));
    }
}

}  // namespace rink

namespace rink {

void ApplyFaceoffEvent(RinkModel& m, const std::int32_t* v) {
    rink::Faceoff(m, static_cast<Stoppage>(v[0]), static_cast<float>(v[1]) / 256.0f, static_cast<float>(v[2]) / 256.0f,
                  static_cast<AttackDir>(v[3]));
}

}  // namespace rink
