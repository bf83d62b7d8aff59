// The whistles of the rules: offside with its delayed call and tag-up,
// icing (waived for a side killing more penalties) and the two-line pass.
#include <algorithm>

#include "rink/rinkModel.h"

namespace {

// The side that attacks toward net k, if either does.
bool AttackerOfZone(const RinkModel& m, int zone, bool& side) {
    // Zone 0 lies past blueLineY[0] at the low-y end and belongs to the side attacking Top, zone 1
    // to the side attacking Bottom. When neither side matches, the result is false and side keeps
    // its old value, so check the result first.
    const AttackDir want = zone == 0 ? AttackDir::Top : AttackDir::Bottom;
    if (m.homeAttackDir == want) { side = true; return true; }
    if (m.awayAttackDir == want) { side = false; return true; }
    return false;
}

}  // namespace

// Runs as a small state machine: delayedOffside holds -1 for nothing pending, or the zone (0 or 1)
// where delayedOffsideFlag's side is caught. puckBeyondBlue carries the puck's zone from one run
// to the next, which is how a fresh entry is told from a puck already inside.
void RinkModel::UpdateOffside() {
    if (!rules.offside || celebrating || faceoffTimer > 0.0f || fightActive) return;
    const bool top = puckPos.y < blueLineY[0];
    const bool bottom = puckPos.y > blueLineY[1];
    auto eligible = [&](bool side, int i) {
        if (OutOfPlay(side, i)) return false;
        const int count = side ? homeSkaterCount : awaySkaterCount;
        return practiceDrill == 0 || i < count;
    };
    auto inZone = [&](int zone, float y) { return zone == 0 ? y < blueLineY[0] : y > blueLineY[1]; };
    auto anyInZone = [&](bool side, int zone, bool skipCarrier) {
        const OnIceSkater* team = side ? homeSkaters : awaySkaters;
        for (int i = 0; i < 5; ++i) {
            if (!eligible(side, i)) continue;
            // The carrier is left out when an entry is judged, so a man who skates in just ahead
            // of his own puck is not offside by himself.
            if (skipCarrier && possession == PossessionOf(side) && carrierIndex == i) continue;
            if (inZone(zone, team[i].pos.y)) return true;
        }
        return false;
    };

    if (offsideGraceTimer <= 0.0f && delayedOffside < 0) {
        bool side = false;
        // The old puckBeyondBlue value makes this true only on the first run after the puck
        // crosses the line.
        if (top && !puckBeyondBlue[0]) {
            if (AttackerOfZone(*this, 0, side) && anyInZone(side, 0, true)) {
                delayedOffside = 0;
                delayedOffsideFlag = side;
            }
        } else if (bottom && !puckBeyondBlue[1]) {
            if (AttackerOfZone(*this, 1, side) && anyInZone(side, 1, true)) {
                delayedOffside = 1;
                delayedOffsideFlag = side;
            }
        }
    }

    // This follows the entry test in the same run, so a side that carries the puck in behind a
    // waiting teammate is whistled at once.
    if (delayedOffside == 0 || delayedOffside == 1) {
        const int zone = delayedOffside;
        const bool side = delayedOffsideFlag;
        const AttackDir want = zone == 0 ? AttackDir::Top : AttackDir::Bottom;
        // The call lapses once the last eligible attacker has left the zone, the puck comes out,
        // or the side no longer attacks that end.
        if (AttackDirOf(side) != want || !anyInZone(side, zone, false) || !inZone(zone, puckPos.y)) {
            delayedOffside = -1;
        } else if (possession == PossessionOf(side)) {
            ++(side ? homeOffsides : awayOffsides);
            // The early return skips the update at the bottom, so the puck's zone is stored here
            // as well.
            puckBeyondBlue[0] = top;
            puckBeyondBlue[1] = bottom;
            delayedOffside = -1;
            Sound().PlaySfx(rink::kSfxWhistle, 1);
            Sound().Announce(0);
            Faceoff(Stoppage::Offside, puckPos.x, blueLineY[zone], AttackDir::Top);
            return;
        } else if (possession != Possession::Loose) {
            delayedOffside = -1;
        }
    } else {
        delayedOffside = -1;
    }
    puckBeyondBlue[0] = top;
    puckBeyondBlue[1] = bottom;
}

bool RinkModel::TestIcing() {
    if (!puckReleased || !rules.icing) return false;
    const bool side = releaseDir == homeAttackDir;
    // Waived only for the side with more minors being served: 2 against 1 waives it, 1 against 1
    // does not.
    if (ServedMinorCount(side) > ServedMinorCount(!side)) return false;
    const int net = releaseDir == AttackDir::Top ? 0 : 1;
    const bool wide = puckPos.x < nets[net].leftPostX || puckPos.x > nets[net].rightPostX;
    // releasePoint[0] is the y that CommonRelease stored. A release exactly on the centre line
    // still counts, while a puck between the posts does not.
    const bool iced = net == 0 ? wide && puckPos.y <= netY[0] && releasePoint[0] >= centerY
                               : wide && puckPos.y >= netY[1] && releasePoint[0] <= centerY;
    if (!iced) return false;
    Sound().PlaySfx(rink::kSfxWhistle, 1);
    Sound().Announce(1);
    Faceoff(Stoppage::Icing, puckPos.x, puckPos.y, releaseDir);
    return true;
}

bool RinkModel::TestTwoLinePass(bool side, glm::vec2 receiverPos) {
    // A set flag means the long pass is allowed, so there is nothing to test.
    if (rules.twoLinePass) return false;
    const float releaseY = passOrigin.y;
    // Both lines must be crossed: released behind the passer's own blue line and received beyond
    // centre. A position exactly on either line is legal.
    const bool whistled = AttackDirOf(side) == AttackDir::Top ? releaseY > blueLineY[1] && receiverPos.y < centerY
                                                              : releaseY < blueLineY[0] && receiverPos.y > centerY;
    if (!whistled) return false;
    Sound().PlaySfx(rink::kSfxWhistle, 1);
    maybePlayArenaSting();
    Faceoff(Stoppage::Offside, passOrigin.x, releaseY, AttackDirOf(side));
    return true;
}
