// A loose puck taken by the nearest skater: the assisted catch of a pass,
// the debug lines of the pickup, the outcome of a watched release (a
// turnover, a fumbled reception or a completed pass) and the one-timer.
#include <algorithm>
#include <cmath>
#include <limits>

#include "rink/model/puckPasses.h"
#include "rink/model/plays/playMath.h"
#include "rink/model/rinkModel.h"
#include "rink/model/teamTallies.h"
#include "rink/model/officiating/offsideIcing.h"
#include "rink/model/rinkLifecycle.h"
#include "rink/model/skaterUpdate.h"

namespace {

// Ends the watch that TakeLoosePuck judges on the next pickup. passInFlight is left alone on
// purpose of order: the one-timer check that follows still reads it.
void ClearWatch(RinkModel& m) {
    m.world.puck.passExplicit = false;
    m.world.puck.passIsPass = false;
    m.world.puck.passAssistPending = false;
}

}  // namespace

// UpdatePuck calls this only while the puck is uncarried and pickupLockout has run out. Possession
// is assigned early and can still be undone by a fumble, so the later steps must keep their order.
void RinkModel::TakeLoosePuck() {
    const float inf = std::numeric_limits<float>::infinity();
    const int hn = rink::NearestSkaterTo(*this, true, world.puck.pos);
    const int an = rink::NearestSkaterTo(*this, false, world.puck.pos);
    // A side without a nearest skater gets an infinite distance, which fails both 22-unit tests
    // below and needs no special case.
    const float hd = hn >= 0 ? play::Len(world.skaters.home[hn].pos - world.puck.pos) : inf;
    const float ad = an >= 0 ? play::Len(world.skaters.away[an].pos - world.puck.pos) : inf;

    bool side = true;
    int taker = -1;
    bool assisted = false;
    const rink::PassTuning& tuning = rink::PassTuningOf(world.clock.rules);
    // The assisted catch is tried before the contest by distance, so a teammate within
    // tuning.reach takes the pass even when an opponent is closer. The passer is marked as
    // claimed, which stops him from catching his own pass.
    if (AssistedPassSide() != 0 && tuning.first) {
        bool claimed[5]{};
        if (world.puck.passSource >= 0 && world.puck.passSource <= 4) claimed[world.puck.passSource] = true;
        const int c = rink::NearestUnclaimedSkaterTo(*this, world.puck.passSide, world.puck.pos, claimed);
        if (c >= 0 && c != world.puck.passSource &&
            play::Len(SkatersOf(world.puck.passSide)[c].pos - world.puck.pos) <= static_cast<float>(tuning.reach)) {
            side = world.puck.passSide;
            taker = c;
            assisted = true;
        }
    }
    if (taker < 0) {
        // Home wins a tie: at 15 units each the home skater takes the puck, while at 20 against 10
        // this test fails and the away branch takes it. Beyond 22 on both sides the puck stays
        // loose.
        if (hd <= 22.0f && (ad > 22.0f || hd <= ad)) {
            side = true;
            taker = hn;
        } else if (ad <= 22.0f) {
            side = false;
            taker = an;
        } else {
            return;
        }
    }
    world.puck.possession = PossessionOf(side);
    world.puck.carrierIndex = taker;
    world.puck.shotInFlight = false;
    OnIceSkater& t = SkatersOf(side)[taker];

    const char* sideText = side ? "H" : "A";
    if (world.officiating.loosePuckClock > 0.3f && setup.debug) {
        const bool high = AttackDirOf(side) == AttackDir::Bottom;
        const float ownBlue = high ? blueLineY[0] : blueLineY[1];
        const float farBlue = high ? blueLineY[1] : blueLineY[0];
        const float s = high ? 1.0f : -1.0f;
        // The sign s makes progress up ice positive for either direction. With blue lines at 200
        // and 400, a puck at 450 is OFF for a side attacking Bottom and OWN for one attacking Top;
        // a puck exactly on a line is NEU.
        const char* zone =
            (world.puck.pos.y - ownBlue) * s < 0.0f ? "OWN" : ((world.puck.pos.y - farBlue) * s > 0.0f ? "OFF" : "NEU");
        logger.Log("LOOSE dt=" + play::FloatPrefix(world.officiating.loosePuckClock, 4) + " zone=" + zone +
                   " side=" + sideText);
    }
    world.officiating.loosePuckClock = 0.0f;
    // A negative drawTimer means idle. The first pickup after a draw stops it and starts
    // drawActionClock, which ReleaseAiPuck reports and stops in debug mode.
    if (world.officiating.drawTimer >= 0.0f) {
        if (setup.debug)
            logger.Log("PICKUP dt=" + play::FloatPrefix(world.officiating.drawTimer, 4) + " side=" + sideText +
                       " role=" + std::to_string(assisted ? 0 : taker));
        world.officiating.drawTimer = -1.0f;
        world.officiating.drawActionClock = 0.0f;
    }

    if (world.puck.passExplicit || world.puck.passAssistPending) {
        const bool wasPass = rink::PassWatchIsPass(world.puck);
        // The giveaway is charged for a flip as well as a pass, while the interception tallies
        // need wasPass. The index checks matter because passTarget is -1 when no receiver was
        // settled.
        if (side != world.puck.passSide) {
            if (world.puck.passSource >= 0 && world.puck.passSource <= 4) {
                ++world.stats.teamTallies[rink::TallySide(world.puck.passSide)][rink::kTallyGiveaways];
                if (SkatersOf(world.puck.passSide)[world.puck.passSource].playerId >= 0)
                    ++rink::SkaterLine(*this, world.puck.passSide, world.puck.passSource).giveaways;
            }
            if (wasPass) {
                rink::SideTally& tally = world.puck.passSide ? playtestTally.home : playtestTally.away;
                ++tally.intercepted;
                if (world.puck.passTarget >= 0 && world.puck.passTarget <= 4 &&
                    play::Len(SkatersOf(world.puck.passSide)[world.puck.passTarget].pos - world.puck.pos) <= 40.0f)
                    ++tally.nearPicks;
            }
        } else {
            if (!world.puck.passInFlight && !(assisted && tuning.hands)) {
                // Only a teammate's reception rolls for a fumble. With a rating share of 0.5 the
                // chance starts at 0.125; a pass from 100 units away scales it by 0.75 to about
                // 0.094, and matching velocities halve that to about 0.047.
                float p = 0.25f * (1.0f - play::RatingShare(t.ratings.PuckControl));
                const float a = play::Len(world.puck.passOrigin - t.pos) / 200.0f;
                if (a <= 1.0f) p *= 0.5f + 0.5f * a;
                const float b = play::Len(world.puck.passerVelocity - t.component.vel) / 200.0f;
                if (b <= 1.0f) p *= 0.5f + 0.5f * b;
                p = std::min(p, 0.35f);
                const std::uint32_t x = NextRandom();
                // One random draw serves both the roll and the angle, where 0 to 627 hundredths of
                // a radian cover nearly a full turn.
                if (static_cast<float>((x >> 8) % 1000u) / 1000.0f < p) {
                    world.puck.possession = Possession::Loose;
                    world.puck.carrierIndex = -1;
                    // The short lockout keeps UpdatePuck from handing the puck straight back to
                    // the same skater. Returning here also skips NoteCarrier, so a fumble never
                    // counts as carrying.
                    world.puck.pickupLockout = 0.15f;
                    const float angle = static_cast<float>((x >> 8) % 628u) / 100.0f;
                    world.puck.vel = glm::vec2(std::cos(angle), std::sin(angle)) * 30.0f;
                    if (wasPass) ++(world.puck.passSide ? playtestTally.home : playtestTally.away).bobbles;
                    ClearWatch(*this);
                    return;
                }
            }
            if (wasPass) {
                ++(world.puck.passSide ? playtestTally.home : playtestTally.away).passesOk;
                // The pass is already tallied as completed at this point. A true result ends the
                // pickup before NoteCarrier and the one-timer.
                if (rink::TestTwoLinePass(*this, side, t.pos)) return;
            }
        }
    }

    NoteCarrier(side, taker);
    // Must come before FireOneTimer, whose MarkRelease sets released again; clearing it afterwards
    // would lose the new release.
    world.puck.released = false;
    ClearWatch(*this);
    // ClearWatch has dropped the other two pass flags, so passInFlight is what still lets
    // MarkRelease recognise a cross-ice one-timer. It is therefore cleared only after the shot.
    if (world.puck.passInFlight && world.puck.timerA > 0.0f) {
        world.puck.timerA = 0.0f;
        FireOneTimer();
    }
    world.puck.passInFlight = false;
}
