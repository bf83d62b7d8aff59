// Restarting play: the whistle that sets up a faceoff (fight check, goalie
// and line changes, lineups, the organ), the reset of the per-play state on
// the dot, and the draw itself.
#include "rink/model/rinkModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "rink/model/lineChanges.h"
#include "rink/model/teamTallies.h"

namespace {

// Seconds from setup to the draw. Host and client both start their own timer from it, which keeps
// the two countdowns equally long.
constexpr float kFaceoffCountdown = 0.7f;

// A coordinate as the faceoff event carries it: x 256, half away from zero,
// kept within the 32-bit range whatever the input.
std::int32_t WireCoordinate(float v) {
    // Done in double because a float can't hold the largest 32-bit value exactly, which the clamp
    // needs. 12.5 is sent as 3200, and ApplyFaceoffEvent divides it back to 12.5.
    const double scaled = static_cast<double>(v) * 256.0;
    // NaN is the one value unequal to itself; it would pass through the clamp and have no valid
    // integer.
    if (!(scaled == scaled)) return 0;  // NaN
    const double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    const double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::lround(std::clamp(scaled, lo, hi)));
}

// The weights add up to 1, so the result stays on the scale of the ratings. Strength 80, stick
// checking 70 and agility 60 give 32 + 28 + 12 = 72.
float DrawStrength(const SkaterRatings& r) {
    return 0.4f * static_cast<float>(r.Strength) + 0.4f * static_cast<float>(r.StickChecking) +
           0.2f * static_cast<float>(r.Agility);
}

}  // namespace

// Plays the organ if one was asked for; clearing the flag keeps it from sounding again at the next
// whistle.
void RinkModel::PlayPendingSting() {
    if (!celebration.stingPending) return;
    Sound().PlaySfx(rink::kSfxOrgan, 1);
    celebration.stingPending = false;
}

// Sets up a restart. The host's order is fight check, goalie changes, unit changes, reset,
// lineups, countdown and then the event to the client. It can return without a faceoff when a
// fight starts or practice is on.
void RinkModel::Faceoff(Stoppage stoppage, float x, float y, AttackDir dir) {
    if (lan.netRole == NetRole::Client) {
        // A client replays the host's faceoff: no fight check, no changes,
        // no lineups, nothing sent.
        banners.flashTexts.clear();
        if (celebration.celebrating) EndGoalCelebration();
        CloseIntro();
        ResetForFaceoff(FaceoffDotFor(*this, stoppage, x, y, dir));
        // A countdown already running is left alone, so a repeated faceoff event does not lengthen
        // it.
        if (lan.clientFaceoffTimer <= 0.0f) lan.clientFaceoffTimer = kFaceoffCountdown;
        PlayPendingSting();
        return;
    }
    if (setup.practiceDrill != 0) {
        SetupPractice();
        return;
    }
    banners.flashTexts.clear();
    // The stoppage that follows a fight or a booked scrum skips the fight check. Both flags are
    // used up here, so the next whistle checks again.
    if (world.officiating.fightJustResolved || world.officiating.roughingJustBooked) {
        world.officiating.nextWalkerPending = false;
        world.officiating.fightJustResolved = false;
        world.officiating.roughingJustBooked = false;
    } else {
        world.officiating.nextWalkerPending = false;
        // A true result means the check has taken over this whistle, so nothing is set up now.
        if (stoppage != Stoppage::PeriodStart && !postGame.on && MaybePostWhistleFight(x, dir)) return;
    }
    if (world.officiating.fightPhase == FightPhase::Fighting) return;

    const FaceoffDot dot = FaceoffDotFor(*this, stoppage, x, y, dir);
    for (bool side : {true, false}) {
        // A reference, so the -1 below clears the stored request and the change is made once.
        std::int32_t& pending = goalies.pendingGoalieSlot[side ? 0 : 1];
        if (pending >= 0) {
            PerformGoalieChange(side, pending);
            pending = -1;
        }
    }
    // Units are rotated and the play state is reset before the lineups are placed, so that the
    // skaters set on the dot follow the new choices.
    RotateUnitsAtWhistle();
    ResetForFaceoff(dot);
    PlaceLineups(dot);
    PlayPendingSting();
    world.clock.faceoffTimer = kFaceoffCountdown;
    // Sends the arguments and not the finished dot; the client works out the dot from them with
    // the same FaceoffDotFor call.
    const std::int32_t values[4] = {static_cast<std::int32_t>(stoppage), WireCoordinate(x), WireCoordinate(y),
                                    static_cast<std::int32_t>(dir)};
    NetEmitEvent(rink::MatchEvent::Faceoff, values);
}

// Picks the forward and defence unit of each side. A requested change comes first and works even
// with automatic changes off; otherwise a unit is replaced once its shift time reaches a limit set
// by endurance.
void RinkModel::RotateUnitsAtWhistle() {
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
        const float e = rink::AverageLineEndurance(SkatersOf(unit.side), unit.forwards);
        if (u.requested >= 0) {
            // The remainder keeps the choice in range: request 5 with 4 units gives 1. The count
            // is tested first to avoid dividing by zero.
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
        // Endurance 0 allows half the shift length and 100 the full length. With endurance 80, a
        // factor of 1.2 and a length of 40, the limit is 0.9 * 1.2 * 40 = 43.2.
        const float limit = (0.5f + 0.5f * e / 100.0f) * m * u.shiftLength;
        if (u.shiftTime >= limit) {
            u.current = u.count > 0 ? (u.current + 1) % u.count : 0;
            u.shiftTime = 0.0f;
            u.requested = -1;
        }
    }
}

// Clears what the last play left behind, for host and client alike: puck, offside state, held
// shots and passes. The clock and the skaters' positions are not touched.
void RinkModel::ResetForFaceoff(const FaceoffDot& dot) {
    world.puck.pos = dot.pos;
    world.puck.vel = glm::vec2(0.0f);
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;
    world.puck.pickupLockout = 0.5f;
    // Set from the dot and not from the play before, so the flags match where the puck now lies.
    world.puck.beyondBlue[0] = dot.pos.y < blueLineY[0];
    world.puck.beyondBlue[1] = dot.pos.y > blueLineY[1];
    world.officiating.offsideGraceTimer = 1.8f;
    world.officiating.delayedOffside = -1;
    world.puck.released = false;
    crowd.attackSupportTimer = 0.0f;
    world.puck.shotInFlight = false;
    world.puck.passExplicit = false;
    world.puck.passAssistPending = false;
    control.singleHuman.shotCharge = -1.0f;
    control.singleHuman.goalieControl = false;
    // The same clearing for the slot players, so a shot, pass or check held at the whistle does
    // not carry over into the new play.
    if (control.usesSlots) {
        for (rink::SlotState& s : control.slotStates) {
            s.shotCharge = -1.0f;
            s.passHold = -1.0f;
            s.checkRequest = false;
            s.pokeRequest = false;
            s.hookRequest = false;
        }
    }
    // With as many minors on both sides no special units are needed; with unequal counts the
    // current choice stays.
    if (ServedMinorCount(true) == ServedMinorCount(false)) {
        setup.specialUnit[0] = -1;
        setup.specialUnit[1] = -1;
    }
}

// Decides the draw between the skaters in slot 1 of each side, books the statistics and sends the
// puck off.
void RinkModel::ResolveFaceoffDraw() {
    OnIceSkater& homeCentre = world.skaters.home[1];
    OnIceSkater& awayCentre = world.skaters.away[1];
    const float h = DrawStrength(homeCentre.ratings);
    const float a = DrawStrength(awayCentre.ratings);
    const std::uint32_t x = NextRandom();
    // A logistic curve on the strength difference plus 0.03 for the home side. Equal centres give
    // home 0.53, and a lead of 12 gives about 0.76.
    float p = 1.0f / (1.0f + std::exp(-(h - a) / 12.0f)) + 0.03f;
    // Even the weaker centre keeps a chance of at least 15 percent.
    p = std::clamp(p, 0.15f, 0.85f);
    // Gives 0 to 0.9999 in steps of 1/10000, leaving out the lowest 8 bits of the random number.
    const float roll = static_cast<float>((x >> 8) % 10000u) / 10000.0f;
    const bool homeWins = p > roll;

    if (homeCentre.playerId >= 0) ++SkaterLine(true, 1).faceoffsTaken;
    if (awayCentre.playerId >= 0) ++SkaterLine(false, 1).faceoffsTaken;
    ++world.stats.teamTallies[rink::TallySide(homeWins)][rink::kTallyFaceoffsWon];
    OnIceSkater& winner = homeWins ? homeCentre : awayCentre;
    if (winner.playerId >= 0) ++SkaterLine(homeWins, 1).faceoffsWon;
    winner.hitFlash = 0.3f;

    const float aimLength = std::sqrt(control.drawAim.x * control.drawAim.x + control.drawAim.y * control.drawAim.y);
    // The length test also prevents a division by zero. An aim of 3 and 4 has length 5 and sends
    // the puck at 96 and 128, so the aim sets the direction but not the speed.
    if (SideHasHuman(homeWins) && aimLength > 0.0f) {
        world.puck.vel = control.drawAim / aimLength * 160.0f;
    } else {
        // Back toward the winner's own net, and a little across.
        const AttackDir winnerDir = homeWins ? world.clock.homeAttackDir : world.clock.awayAttackDir;
        world.puck.vel.y = winnerDir == AttackDir::Top ? 140.0f : -140.0f;
        const std::uint32_t across = NextRandom();
        // Gives -50 to 49. The cast to int comes before the subtraction, which would wrap around
        // in unsigned arithmetic.
        world.puck.vel.x = static_cast<float>(static_cast<int>((across >> 8) % 100u) - 50);
    }
    world.puck.pickupLockout = 0.15f;
    // Cleared so that this aim does not steer the next draw.
    control.drawAim = glm::vec2(0.0f);
    world.officiating.drawTimer = 0.0f;
    if (setup.debug) {
        const bool endZone = world.puck.pos.y <= blueLineY[0] || world.puck.pos.y >= blueLineY[1];
        logger.Log("DROP y=" + std::to_string(static_cast<long long>(world.puck.pos.y)) +
                   " winner=" + (homeWins ? "H" : "A") + " zone=" + (endZone ? "E" : "N"));
    }
}

namespace rink {

// Undoes the scaling of WireCoordinate and calls Faceoff, whose client branch replays the
// stoppage.
void ApplyFaceoffEvent(RinkModel& m, const std::int32_t* v) {
    m.Faceoff(static_cast<Stoppage>(v[0]), static_cast<float>(v[1]) / 256.0f, static_cast<float>(v[2]) / 256.0f,
              static_cast<AttackDir>(v[3]));
}

}  // namespace rink
