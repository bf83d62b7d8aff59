// A loose puck taken by the nearest skater: the assisted catch of a pass,
// the debug lines of the pickup, the outcome of a watched release (a
// turnover, a fumbled reception or a completed pass) and the one-timer.
#include "match/puckPickup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "match/puckPasses.h"
#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/officiating/offsideIcing.h"
#include "match/rinkLifecycle.h"
#include "match/skaterUpdate.h"
#include "match/passIntercept.h"
#include "match/puckRelease.h"
#include "match/rinkCelebration.h"
#include "match/rinkModelBuild.h"

namespace {

// Drops the three flags that keep a watched release alive; the passer, target and origin stay in
// the record. passInFlight is left as it is because TakeLoosePuck still reads it after this call.
void ClearWatch(RinkModel& m) {
    m.world.puck.passExplicit = false;
    m.world.puck.passIsPass = false;
    m.world.puck.passAssistPending = false;
}

}  // namespace

namespace rink {

// Works in a fixed order: pick the taker, give him the puck, settle the watched release, then note
// him as carrier and fire a pending one-timer. A fumble or the two-line test can return early, so
// the last steps run only for a pickup that stands. UpdatePuck calls this with no carrier on the
// puck and the pickup lockout run out.
void TakeLoosePuck(RinkModel& match) {
    const float inf = std::numeric_limits<float>::infinity();
    const int hn = rink::NearestSkaterTo(match, true, match.world.puck.pos);
    const int an = rink::NearestSkaterTo(match, false, match.world.puck.pos);
    // A side with no skater to offer gets an infinite distance, so it fails the reach tests below
    // without a check of its own.
    const float hd = hn >= 0 ? play::Len(match.world.skaters.home[hn].pos - match.world.puck.pos) : inf;
    const float ad = an >= 0 ? play::Len(match.world.skaters.away[an].pos - match.world.puck.pos) : inf;

    bool side = true;
    int taker = -1;
    bool assisted = false;
    const rink::PassTuning& tuning = rink::PassTuningOf(match.world.clock.rules);
    if (AssistedPassSide(match) != 0 && tuning.first) {
        // The passer's slot is marked as claimed so the assisted catch cannot hand the puck
        // straight back to him. If the nearest team-mate is beyond tuning.reach, taker stays -1
        // and the ordinary contest below decides.
        bool claimed[5]{};
        if (match.world.puck.passSource >= 0 && match.world.puck.passSource <= 4)
            claimed[match.world.puck.passSource] = true;
        const int c = rink::NearestUnclaimedSkaterTo(match, match.world.puck.passSide, match.world.puck.pos, claimed);
        if (c >= 0 && c != match.world.puck.passSource &&
            play::Len(SkatersOf(match.world, match.world.puck.passSide)[c].pos - match.world.puck.pos) <=
                static_cast<float>(tuning.reach)) {
            side = match.world.puck.passSide;
            taker = c;
            assisted = true;
        }
    }
    if (taker < 0) {
        // Both sides reach 22 units and a tie goes to the home side: 15 against 15 is home's, 20
        // against 18 is away's, and 25 against 23 leaves the puck loose.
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
    match.world.puck.possession = PossessionOf(side);
    match.world.puck.carrierIndex = taker;
    match.world.puck.shotInFlight = false;
    OnIceSkater& t = SkatersOf(match.world, side)[taker];

    const char* sideText = side ? "H" : "A";
    if (match.world.officiating.loosePuckClock > 0.3f && match.setup.debug) {
        // The sign s makes the attacking direction positive for both sides, so one pair of tests
        // serves either end. Attacking Bottom, a y above blueLineY[1] reads OFF; attacking the
        // other way, a y below blueLineY[0] does.
        const bool high = AttackDirOf(match.world, side) == AttackDir::Bottom;
        const float ownBlue = high ? match.blueLineY[0] : match.blueLineY[1];
        const float farBlue = high ? match.blueLineY[1] : match.blueLineY[0];
        const float s = high ? 1.0f : -1.0f;
        const char* zone = (match.world.puck.pos.y - ownBlue) * s < 0.0f
                               ? "OWN"
                               : ((match.world.puck.pos.y - farBlue) * s > 0.0f ? "OFF" : "NEU");
        match.logger.Log("LOOSE dt=" + play::FloatPrefix(match.world.officiating.loosePuckClock, 4) + " zone=" + zone +
                         " side=" + sideText);
    }
    match.world.officiating.loosePuckClock = 0.0f;
    if (match.world.officiating.drawTimer >= 0.0f) {
        if (match.setup.debug)
            match.logger.Log("PICKUP dt=" + play::FloatPrefix(match.world.officiating.drawTimer, 4) +
                             " side=" + sideText + " role=" + std::to_string(assisted ? 0 : taker));
        // A negative clock is a stopped one. The first pickup after a draw stops drawTimer and
        // starts drawActionClock, which ReleaseAiPuck stops in turn when debugging.
        match.world.officiating.drawTimer = -1.0f;
        match.world.officiating.drawActionClock = 0.0f;
    }

    if (match.world.puck.passExplicit || match.world.puck.passAssistPending) {
        const bool wasPass = rink::PassWatchIsPass(match.world.puck);
        if (side != match.world.puck.passSide) {
            if (match.world.puck.passSource >= 0 && match.world.puck.passSource <= 4) {
                // The giveaway is charged for any watched release the other side collects, a flip
                // included; only a real pass goes on to count as intercepted.
                ++match.world.stats.teamTallies[rink::TallySide(match.world.puck.passSide)][rink::kTallyGiveaways];
                if (SkatersOf(match.world, match.world.puck.passSide)[match.world.puck.passSource].playerId >= 0)
                    ++rink::SkaterLine(match, match.world.puck.passSide, match.world.puck.passSource).giveaways;
            }
            if (wasPass) {
                rink::SideTally& tally =
                    match.world.puck.passSide ? match.playtestTally.home : match.playtestTally.away;
                ++tally.intercepted;
                if (match.world.puck.passTarget >= 0 && match.world.puck.passTarget <= 4 &&
                    play::Len(SkatersOf(match.world, match.world.puck.passSide)[match.world.puck.passTarget].pos -
                              match.world.puck.pos) <= 40.0f)
                    ++tally.nearPicks;
            }
        } else {
            if (!match.world.puck.passInFlight && !(assisted && tuning.hands)) {
                // A catch close to the passer, or at nearly his velocity, is easier: each can cut
                // the chance by up to half. With a PuckControl share of 0.6 the base is 0.10; 100
                // units from the origin makes it 0.075, and a velocity difference of 100 makes it
                // about 0.056.
                float p = 0.25f * (1.0f - play::RatingShare(t.ratings.PuckControl));
                const float a = play::Len(match.world.puck.passOrigin - t.pos) / 200.0f;
                if (a <= 1.0f) p *= 0.5f + 0.5f * a;
                const float b = play::Len(match.world.puck.passerVelocity - t.component.vel) / 200.0f;
                if (b <= 1.0f) p *= 0.5f + 0.5f * b;
                p = std::min(p, 0.35f);
                const std::uint32_t x = NextRandom(match.world);
                if (static_cast<float>((x >> 8) % 1000u) / 1000.0f < p) {
                    // Undoes the possession given above. The short lockout keeps the puck from
                    // being taken again on the next tick, and the return comes before NoteCarrier,
                    // so the fumbler is never noted as a carrier.
                    match.world.puck.possession = Possession::Loose;
                    match.world.puck.carrierIndex = -1;
                    match.world.puck.pickupLockout = 0.15f;
                    // The same draw gives the direction, 0 to 6.27 radians, so a fumble uses no
                    // second random number.
                    const float angle = static_cast<float>((x >> 8) % 628u) / 100.0f;
                    match.world.puck.vel = glm::vec2(std::cos(angle), std::sin(angle)) * 30.0f;
                    if (wasPass)
                        ++(match.world.puck.passSide ? match.playtestTally.home : match.playtestTally.away).bobbles;
                    ClearWatch(match);
                    return;
                }
            }
            if (wasPass) {
                // Counted before the two-line test, so a pass that the test then ends is still a
                // completed one in the tally.
                ++(match.world.puck.passSide ? match.playtestTally.home : match.playtestTally.away).passesOk;
                if (rink::TestTwoLinePass(match, side, t.pos)) return;
            }
        }
    }

    NoteCarrier(match, side, taker);
    match.world.puck.released = false;
    ClearWatch(match);
    // The one-timer is the passer's team-mate's: an opponent who takes the
    // pass only gains the puck. Fired by whoever took it, every pass a person
    // armed and lost became an instant shot at his own net and, as often as
    // not, a frozen puck and another faceoff.
    if (match.world.puck.passInFlight && match.world.puck.timerA > 0.0f) {
        match.world.puck.timerA = 0.0f;
        if (side == match.world.puck.passSide) FireOneTimer(match);
    }
    // Cleared only after FireOneTimer. ClearWatch has already dropped the other flags MarkRelease
    // looks at, so without this one a one-timer could not be marked as a cross-ice shot.
    match.world.puck.passInFlight = false;
}

}  // namespace rink
