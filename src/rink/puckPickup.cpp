// A loose puck taken by the nearest skater: the assisted catch of a pass,
// the debug lines of the pickup, the outcome of a watched release (a
// turnover, a fumbled reception or a completed pass) and the one-timer.
#include <algorithm>
#include <cmath>
#include <limits>

#include "rink/plays/playMath.h"
#include "rink/rinkModel.h"
#include "rink/teamTallies.h"

namespace {

// Only the flags are dropped. passSide, passSource, passOrigin and the rest keep their last
// values, so read them only while a flag is up.
void ClearWatch(RinkModel& m) {
    m.passExplicit = false;
    m.passIsPass = false;
    m.passAssistPending = false;
}

}  // namespace

// Picks the taker first, an assisted receiver before the plain nearest man, then settles the
// watched release, and only then records the carrier. The fumble and the two-line whistle leave
// early, so neither reaches NoteCarrier.
void RinkModel::TakeLoosePuck() {
    const float inf = std::numeric_limits<float>::infinity();
    const int hn = NearestSkaterTo(true, puckPos);
    const int an = NearestSkaterTo(false, puckPos);
    // A side with nobody to offer gets an infinite distance, which fails the range tests below
    // without a separate check.
    const float hd = hn >= 0 ? play::Len(homeSkaters[hn].pos - puckPos) : inf;
    const float ad = an >= 0 ? play::Len(awaySkaters[an].pos - puckPos) : inf;

    bool side = true;
    int taker = -1;
    bool assisted = false;
    // A level outside 0 to 3 falls back to 3, which keeps the index into passTuning valid.
    const int level = rules.passAssist >= 0 && rules.passAssist <= 3 ? rules.passAssist : 3;
    const rink::PassTuning& tuning = rules.passTuning[static_cast<std::size_t>(level)];
    if (AssistedPassSide() != 0 && tuning.first) {
        bool claimed[5]{};
        // The passer is marked as claimed so the assist cannot hand him back his own pass.
        if (passSource >= 0 && passSource <= 4) claimed[passSource] = true;
        const int c = NearestUnclaimedSkaterTo(passSide, puckPos, claimed);
        if (c >= 0 && c != passSource &&
            play::Len(SkatersOf(passSide)[c].pos - puckPos) <= static_cast<float>(tuning.reach)) {
            side = passSide;
            taker = c;
            assisted = true;
        }
    }
    if (taker < 0) {
        // Both sides reach 22 units and home wins an exact tie. With home at 20 and away at 18 the
        // first test fails and away takes the puck; with both at 15 home does.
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
    possession = PossessionOf(side);
    carrierIndex = taker;
    shotInFlight = false;
    OnIceSkater& t = SkatersOf(side)[taker];

    const char* sideText = side ? "H" : "A";
    if (loosePuckClock > 0.3f && debug) {
        const bool high = AttackDirOf(side) == AttackDir::Bottom;
        const float ownBlue = high ? blueLineY[0] : blueLineY[1];
        const float farBlue = high ? blueLineY[1] : blueLineY[0];
        // The sign turns distances so that positive means up the ice for the taker's side, and one
        // pair of comparisons serves both directions.
        const float s = high ? 1.0f : -1.0f;
        const char* zone = (puckPos.y - ownBlue) * s < 0.0f ? "OWN" : ((puckPos.y - farBlue) * s > 0.0f ? "OFF" : "NEU");
        logger.Log("LOOSE dt=" + play::FloatPrefix(loosePuckClock, 4) + " zone=" + zone + " side=" + sideText);
    }
    loosePuckClock = 0.0f;
    if (drawTimer >= 0.0f) {
        if (debug)
            logger.Log("PICKUP dt=" + play::FloatPrefix(drawTimer, 4) + " side=" + sideText +
                       " role=" + std::to_string(assisted ? 0 : taker));
        drawTimer = -1.0f;
        // Starts the clock that ReleaseAiPuck logs at the first computer release after the draw,
        // then sets to -1.
        drawActionClock = 0.0f;
    }

    if (passExplicit || passAssistPending) {
        const bool wasPass = PassWatchIsPass();
        if (side != passSide) {
            // The giveaway is charged to the man who released the puck, for a flip as well as for
            // a pass; the interception tallies below need a real pass.
            if (passSource >= 0 && passSource <= 4) {
                ++stats.teamTallies[rink::TallySide(passSide)][rink::kTallyGiveaways];
                if (SkatersOf(passSide)[passSource].playerId >= 0) ++SkaterLine(passSide, passSource).giveaways;
            }
            if (wasPass) {
                rink::SideTally& tally = passSide ? playtestTally.home : playtestTally.away;
                ++tally.intercepted;
                if (passTarget >= 0 && passTarget <= 4 &&
                    play::Len(SkatersOf(passSide)[passTarget].pos - puckPos) <= 40.0f)
                    ++tally.nearPicks;
            }
        } else {
            if (!passInFlight && !(assisted && tuning.hands)) {
                // Weak hands, a long pass and a large speed difference raise the risk. With a
                // PuckControl share of 0.4 the base is 0.15; a pass from 100 units away scales it
                // by 0.75 to 0.1125, and a velocity gap of 50 by 0.625 to about 0.07.
                float p = 0.25f * (1.0f - play::RatingShare(t.ratings.PuckControl));
                const float a = play::Len(passOrigin - t.pos) / 200.0f;
                if (a <= 1.0f) p *= 0.5f + 0.5f * a;
                const float b = play::Len(passerVelocity - t.component.vel) / 200.0f;
                if (b <= 1.0f) p *= 0.5f + 0.5f * b;
                p = std::min(p, 0.35f);
                const std::uint32_t x = NextRandom();
                if (static_cast<float>((x >> 8) % 1000u) / 1000.0f < p) {
                    possession = Possession::Loose;
                    carrierIndex = -1;
                    pickupLockout = 0.15f;
                    // The same draw gives the direction: 0 to 6.27 radians, nearly a full circle.
                    const float angle = static_cast<float>((x >> 8) % 628u) / 100.0f;
                    puckVel = glm::vec2(std::cos(angle), std::sin(angle)) * 30.0f;
                    if (wasPass) ++(passSide ? playtestTally.home : playtestTally.away).bobbles;
                    // The watch ends with the fumble, or the next pickup would be judged as the
                    // result of the same pass.
                    ClearWatch(*this);
                    return;
                }
            }
            if (wasPass) {
                ++(passSide ? playtestTally.home : playtestTally.away).passesOk;
                // On a whistle the faceoff has already been called, so the carrier must not be
                // recorded after it.
                if (TestTwoLinePass(side, t.pos)) return;
            }
        }
    }

    NoteCarrier(side, taker);
    // Ends the icing watch, since TestIcing needs puckReleased. It has to come before the
    // one-timer, whose release sets the flag again.
    puckReleased = false;
    ClearWatch(*this);
    if (passInFlight && puckTimerA > 0.0f) {
        puckTimerA = 0.0f;
        // passInFlight must still be set during this call: ClearWatch has dropped the other flags,
        // and CommonRelease needs one of them to recognise a cross-ice shot.
        FireOneTimer();
    }
    passInFlight = false;
}
