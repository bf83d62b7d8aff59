// The skater tick: which skaters people drive (slot claims or the single
// person), their skating step and actions, and the computer driver for
// everyone else; with the small skater queries the play code shares.
#include "rink/model/skaterUpdate.h"

#include <algorithm>
#include <limits>

#include "rink/model/plays/playMath.h"
#include "rink/model/puckMotion.h"
#include "rink/model/rinkModel.h"
#include "rink/model/ai/rinkAi.h"

namespace {

// Arrow keys of a slot as a direction (screen y grows downward).
glm::vec2 KeyDirection(const rink::SlotState& st) {
    // Opposite keys cancel to zero. Two keys at right angles give a vector longer than one, since
    // nothing is normalised here.
    return {(st.right ? 1.0f : 0.0f) - (st.left ? 1.0f : 0.0f), (st.down ? 1.0f : 0.0f) - (st.up ? 1.0f : 0.0f)};
}

}  // namespace

// Compares squared distances, which gives the same order without a root. Ties keep the lower
// index, and -1 comes back when nobody of the side is in play with a finite position, so callers
// must test the result before indexing.
int RinkModel::NearestSkaterTo(bool side, glm::vec2 p) const {
    const OnIceSkater* team = side ? world.skaters.home : world.skaters.away;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 5; ++i) {
        if (OutOfPlay(side, i) || !play::Finite(team[i].pos)) continue;
        const glm::vec2 d = team[i].pos - p;
        const float d2 = d.x * d.x + d.y * d.y;
        if (best < 0 || d2 < bestD) {
            best = i;
            bestD = d2;
        }
    }
    return best;
}

namespace rink {

int NearestComputerSkaterTo(const RinkModel& match, bool side, glm::vec2 p) {
    // humanDriven is cleared at the start of UpdateSkaters and filled as people are given their
    // skaters, so the answer is complete only once that has happened, as it has when the computer
    // skaters are updated.
    return match.NearestUnclaimedSkaterTo(side, p, match.control.humanDriven[side ? 0 : 1]);
}

}  // namespace rink

int RinkModel::NearestUnclaimedSkaterTo(bool side, glm::vec2 p, const bool claimed[5]) const {
    const OnIceSkater* team = side ? world.skaters.home : world.skaters.away;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 5; ++i) {
        if (claimed[i] || OutOfPlay(side, i) || !play::Finite(team[i].pos)) continue;
        const glm::vec2 d = team[i].pos - p;
        const float d2 = d.x * d.x + d.y * d.y;
        if (best < 0 || d2 < bestD) {
            best = i;
            bestD = d2;
        }
    }
    // When every usable skater is claimed this falls back to the plain nearest, so the result may
    // be a claimed skater, or -1 if the side has nobody.
    return best >= 0 ? best : NearestSkaterTo(side, p);
}

// Gives one slot its role: 3 covers the point, 2 goes to the net front, 0 is the wide forward on
// the puck's side and 1 is the rest. Each call works out the whole sharing again from the same
// positions, so separate calls for the slots agree as long as nobody moves in between.
int RinkModel::AssignOffenseRole(bool side, int slot) const {
    // Defencemen hold the point; the umbrella of the power play looks for them there.
    if (slot == 3 || slot == 4) return 3;
    const bool holds = world.puck.possession == PossessionOf(side);
    const OnIceSkater* team = side ? world.skaters.home : world.skaters.away;
    const bool towardHigh = AttackDirOf(side) == AttackDir::Bottom;
    // Multiplying y by this sign makes larger values mean deeper in the attack at either end, so
    // the tests below need no second version.
    const float s = towardHigh ? 1.0f : -1.0f;
    const float attackBlue = towardHigh ? blueLineY[1] : blueLineY[0];
    const float goalY = towardHigh ? netY[1] : netY[0];
    bool candidate[3] = {false, false, false};
    // Boxed forwards and the puck carrier take no part in the sharing.
    for (int i = 0; i < 3; ++i) candidate[i] = !IsBoxed(side, i) && !(holds && world.puck.carrierIndex == i);
    // Attacking toward high y with the blue line at 600, a carrying defenceman at 650 is 50 past
    // it and counts as pinching, while one at 630 does not.
    if (holds && (world.puck.carrierIndex == 3 || world.puck.carrierIndex == 4) &&
        (team[world.puck.carrierIndex].pos.y - attackBlue) * s > 40.0f) {
        // A pinching defenceman: the forward farthest back covers the point.
        int back = -1;
        for (int i = 0; i < 3; ++i) {
            if (!candidate[i]) continue;
            if (back < 0 || team[i].pos.y * s < team[back].pos.y * s) back = i;
        }
        if (back >= 0) {
            if (back == slot) return 3;
            // The forward sent back is taken out before the net front and wide roles are handed
            // out, so he can't hold two roles.
            candidate[back] = false;
        }
    }
    // Comes after the point cover, so the carrier, a boxed forward or a slot outside the forwards
    // ends up with the neutral role.
    if (slot < 0 || slot > 2 || !candidate[slot]) return 1;
    const glm::vec2 netFront{centerX, goalY};
    int front = -1;
    float frontD = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (!candidate[i]) continue;
        const glm::vec2 d = team[i].pos - netFront;
        const float d2 = d.x * d.x + d.y * d.y;
        if (front < 0 || d2 < frontD) {
            front = i;
            frontD = d2;
        }
    }
    if (slot == front) return 2;
    const float refX = holds ? rink::CarrierOf(world.puck, world.skaters).pos.x : world.puck.pos.x;
    // The side is taken from the carrier if this side has the puck, otherwise from the puck. With
    // the centre at 500 and the reference at 600, a forward at 620 scores 120 and one at 450
    // scores -50 and is passed over.
    const float sideSign = refX >= centerX ? 1.0f : -1.0f;
    int wide = -1;
    for (int i = 0; i < 3; ++i) {
        if (!candidate[i] || i == front) continue;
        const float out = (team[i].pos.x - centerX) * sideSign;
        if (out <= 0.0f) continue;
        if (wide < 0 || out > (team[wide].pos.x - centerX) * sideSign) wide = i;
    }
    // If no remaining forward is on the puck's side, wide stays -1 and nobody gets role 0.
    return slot == wide ? 0 : 1;
}

void RinkModel::UpdateSkaters(float dt) {
    // Written as a negated comparison so that a NaN step is rejected along with zero and negative
    // ones.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // A damaged position or velocity (a bad snapshot, a broken caller) is
    // put right before anything measures a distance with it.
    for (bool side : {true, false}) {
        OnIceSkater* team = SkatersOf(side);
        for (int i = 0; i < 5; ++i) {
            OnIceSkater& s = team[i];
            if (play::Finite(s.pos) && play::Finite(s.component.vel)) continue;
            logger.Err("RinkState: skater " + std::to_string(i) + (side ? " home" : " away") +
                       " had a non-finite position or velocity; reset to his lineup spot");
            // The anchor may be damaged as well, so the centre of the rink is the last resort. The
            // velocity is cleared too, or a bad one would spoil the new position on the next step.
            s.pos = play::Finite(s.anchor) ? s.anchor : glm::vec2(centerX, centerY);
            s.component.vel = glm::vec2(0.0f);
        }
    }
    if (control.pokeCooldown > 0.0f) control.pokeCooldown -= dt;
    if (control.checkCooldown > 0.0f) control.checkCooldown -= dt;
    // The marks hold for one tick only. Without the clearing, a skater somebody has let go of
    // would still be passed over by the computer.
    for (auto& side : control.humanDriven)
        for (bool& b : side) b = false;

    if (control.usesSlots) {
        // The loops below index slotStates with the row number of slots, so both must line up
        // before the first pass.
        SyncSlotStates();
        const int devices = PsetDeviceCount();
        auto counts = [&](const PlayerSlot& row, bool forClaim) {
            if (row.active == 0) return false;
            if (row.active == 2) {
                // A remote row counts by its seat: the host looks at its own connections, everyone
                // else at slotActive. The range test comes first in each condition because the
                // seat is used as an index.
                if (lan.netRole == NetRole::Host) return row.seat >= 0 && row.seat < 12 && lan.seatConnected[row.seat];
                return row.seat >= 0 && row.seat < 12 && lan.slotActive[row.seat];
            }
            if (row.active == 1) return !forClaim || (row.device >= 0 && row.device < devices);
            return false;
        };
        // A local row on a device that is not there drives nothing at all.
        auto drives = [&](const PlayerSlot& row) {
            return counts(row, true) && row.position != 5;
        };
        // A first pass over all rows notes the skaters held since the last tick, so a row early in
        // the list can't take one that a later row still holds. Rows at position -1 are left out
        // because they choose anew each tick.
        bool claimed[2][5]{};
        for (std::size_t r = 0; r < control.slots.size(); ++r) {
            const PlayerSlot& row = control.slots[r];
            if (!drives(row) || row.position == -1) continue;
            const int k = control.slotStates[r].skater;
            if (k >= 0 && k <= 4) claimed[row.home ? 0 : 1][k] = true;
        }
        for (std::size_t r = 0; r < control.slots.size(); ++r) {
            const PlayerSlot& row = control.slots[r];
            if (!drives(row)) continue;
            rink::SlotState& st = control.slotStates[r];
            const bool side = row.home;
            const int si = side ? 0 : 1;
            int m = st.skater;
            // Position -2 keeps its skater from tick to tick and gets another only when the old
            // one is invalid or out of play.
            if (row.position == -2) {
                if (m < 0 || m > 4 || OutOfPlay(side, m))
                    m = NearestUnclaimedSkaterTo(side, world.puck.pos, claimed[si]);
            } else if (row.position == -1) {
                // Position -1 follows the puck: the carrier if his side has it and no other row
                // holds him, otherwise the nearest free skater.
                const bool holds = world.puck.possession == PossessionOf(side);
                if (holds && world.puck.carrierIndex >= 0 && world.puck.carrierIndex <= 4 &&
                    !claimed[si][world.puck.carrierIndex])
                    m = world.puck.carrierIndex;
                else m = NearestUnclaimedSkaterTo(side, world.puck.pos, claimed[si]);
            } else if (row.position >= 0 && row.position <= 4) {
                // A row with a fixed position borrows the nearest free skater while its own is out
                // of play, and returns by itself once he is back.
                m = OutOfPlay(side, row.position) ? NearestUnclaimedSkaterTo(side, world.puck.pos, claimed[si])
                                                  : row.position;
            }
            // If the search found nobody, the skater of the last tick is kept when he is valid;
            // the row is skipped only without one.
            if (m < 0 || m > 4) m = (st.skater >= 0 && st.skater <= 4) ? st.skater : -1;
            if (m < 0) continue;  // nobody of the side is in play
            st.skater = m;
            control.humanDriven[si][m] = true;
            OnIceSkater& s = SkatersOf(side)[m];
            glm::vec2 dir(0.0f);
            // During a control lock the keys are ignored, but the skater is still stepped, and
            // AssistPassReceiver still gets to set a direction.
            if (s.controlLock > 0.0f) s.controlLock -= dt;
            else dir = KeyDirection(st);
            dir = AssistPassReceiver(side, m, dir);
            StepSkater(s, dir, dt, 1.0f);
            ProcessHumanActions(st, side, m, s, dt, row.position == -2);
        }
        // The computer skaters come after all people, when humanDriven is complete for both sides.
        for (int i = 0; i < 5; ++i)
            if (!control.humanDriven[0][i]) rink::UpdateAiSkater(*this, true, i, dt);
        for (int i = 0; i < 5; ++i)
            if (!control.humanDriven[1][i]) rink::UpdateAiSkater(*this, false, i, dt);
        return;
    }

    // The index is used on the home array further down even when the computer drives the home
    // side, so it is brought into range first.
    if (control.controlledIndex < 0 || control.controlledIndex > 4) control.controlledIndex = 1;
    glm::vec2 dir(0.0f);
    if (!control.homeCpu) {
        if (control.manualSwitch == 0) {
            // With automatic switching the person gets the home carrier, otherwise the home skater
            // nearest the puck. If nobody qualifies, the previous choice stands.
            const int n = world.puck.possession == Possession::Home && world.puck.carrierIndex >= 0 &&
                                  world.puck.carrierIndex <= 4
                              ? world.puck.carrierIndex
                              : NearestSkaterTo(true, world.puck.pos);
            if (n >= 0) control.controlledIndex = n;
        }
        OnIceSkater& s = world.skaters.home[control.controlledIndex];
        if (s.controlLock > 0.0f) s.controlLock -= dt;
        else dir = KeyDirection(control.singleHuman);
        control.humanDriven[0][control.controlledIndex] = true;
        dir = AssistPassReceiver(true, control.controlledIndex, dir);
    }
    OnIceSkater& s = world.skaters.home[control.controlledIndex];
    StepSkater(s, dir, dt, 1.0f);
    if (!control.homeCpu) {
        // The state carries the index into ProcessHumanActions and is read back afterwards, so a
        // change of skater made there takes effect.
        control.singleHuman.skater = control.controlledIndex;
        ProcessHumanActions(control.singleHuman, true, control.controlledIndex, s, dt, control.manualSwitch == 1);
        if (control.singleHuman.skater >= 0 && control.singleHuman.skater <= 4)
            control.controlledIndex = control.singleHuman.skater;
    }
    const int driven = control.controlledIndex;
    for (int i = 0; i < 5; ++i)
        if (control.homeCpu || i != driven) rink::UpdateAiSkater(*this, true, i, dt);
    if (control.awayCpu)
        for (int i = 0; i < 5; ++i) rink::UpdateAiSkater(*this, false, i, dt);
}
