// A person's keys turned into his skater's play for one frame.
#include "match/seatPlay.h"

#include "match/puckRelease.h"
#include "match/rinkModel.h"
#include "match/skaterUpdate.h"
#include "match/slotTable.h"

namespace rink {

// Shots, passes, flips and skater switches take effect here at once, while checks, pokes, hooks
// and directions are only left in the slot state for later. The goalie branches return early with
// the directions cleared, so the same keys do not also move a skater.
float PlaySeatKeys(RinkModel& match, int row, const SeatKeys& in) {
    const bool single = row < 0;
    // Slots and their states are separate tables, so the row must exist in both before either is
    // indexed.
    if (!single && (static_cast<std::size_t>(row) >= match.control.slots.size() ||
                    static_cast<std::size_t>(row) >= match.control.slotStates.size()))
        return 0.0f;
    SlotState& st = single ? match.control.singleHuman : match.control.slotStates[static_cast<std::size_t>(row)];
    const bool side = single ? true : match.control.slots[static_cast<std::size_t>(row)].home;
    const int lock = single ? -1 : match.control.slots[static_cast<std::size_t>(row)].position;
    // The computer has the home side: what the person left behind is wiped, so no held direction
    // or half-charged shot acts later. A charge or hold of -1 means none is under way.
    if (single && match.control.homeCpu) {
        st.up = st.left = st.down = st.right = false;
        st.burst = false;
        st.shotCharge = -1.0f;
        st.passHold = -1.0f;
        st.goalieControl = false;
        return 0.0f;
    }
    if (single) st.skater = match.control.controlledIndex;
    // The skater tick keeps adding to keysIdle, so this restarts the count. Releases are listed
    // too, because a released key is no longer held in that frame.
    if (in.up || in.down || in.left || in.right || in.shoot || in.pass || in.burst || in.utility || in.linePrev ||
        in.lineNext || in.shootReleased || in.passReleased)
        st.keysIdle = 0.0f;
    // 1. Line keys.
    if (in.linePrevPressed || in.lineNextPressed) HandleLineKeys(match, side, in.lineNextPressed ? 1 : -1);
    // 2. Burst.
    st.burst = in.burst;
    // The goalie is found by asking who defends each net, not by a fixed index for the side.
    const auto savePose = [&] {
        st.goalieSaveTimer = 0.45f;
        for (int net = 0; net < 2; ++net)
            if (DefenderOfNet(match.world, net) == side) match.world.skaters.goalies[net].saveTimer = 0.45f;
    };
    const auto clearDirs = [&] { st.up = st.left = st.down = st.right = false; };
    // 3. A goalie slot.
    if (!single && lock == 5) {
        st.goalieControl = true;
        // Left and right held together cancel to 0.
        st.goalieX = (in.right ? 1 : 0) - (in.left ? 1 : 0);
        if (in.shootPressed) savePose();
        clearDirs();
        return 0.0f;
    }
    // 4. Manual switching.
    bool switched = false;
    const bool manual = single ? match.control.manualSwitch == 1 : lock == -2;
    if (manual && in.passPressed) {
        // The switch goes to the skater nearest the puck. The press is remembered in switched so
        // that it does not also begin a poke below.
        const int n = NearestSkaterTo(match, side, match.world.puck.pos);
        if (n >= 0 && n != st.skater && !OutOfPlay(match, side, n)) {
            st.skater = n;
            if (single) match.control.controlledIndex = n;
            switched = true;
        }
    }
    float shotPower = 0.0f;
    // Worked out after the switch, so the rest of the frame acts for the skater driven now.
    const bool carrying =
        match.world.puck.possession == PossessionOf(side) && match.world.puck.carrierIndex == st.skater;
    if (carrying) {
        // 5. With the puck.
        st.goalieControl = false;
        st.passHold = -1.0f;
        const float power = SkatersOf(match.world, side)[st.skater].shotSpeed;
        const auto shoot = [&](float factor) {
            shotPower = power * factor;
            ReleasePuck(match, power * factor);
            match.Sound().PlaySfx(3, 1);
            st.shotCharge = -1.0f;
        };
        // A pass wins over a shot in the same frame and drops the charge, so a later release of
        // the shoot key does not fire.
        if (in.passPressed) {
            st.shotCharge = -1.0f;
            ReleaseHumanPass(match);
        } else if (in.shootPressed) {
            st.shotCharge = 0.0f;
            // Press and release arriving together shoot at once, at the plain factor.
            if (in.shootReleased) shoot(1.0f);
        } else if (in.shootReleased && st.shotCharge >= 0.0f) {
            // A charge of 0.35 or more is the strong shot: with a shotSpeed of 500 it leaves at
            // about 675, a shorter one at 500. A release without a charge under way does nothing.
            shoot(st.shotCharge >= 0.35f ? 1.35f : 1.0f);
        }
        // Possession is read again, since carrying was worked out before the pass or shot above
        // could send the puck away.
        if (in.utilityPressed && match.world.puck.possession == PossessionOf(side)) {
            st.shotCharge = -1.0f;
            ReleaseFlipClear(match.world);
        }
    } else {
        // 6. Without it.
        st.shotCharge = -1.0f;
        if (st.goalieControl) {
            st.goalieX = (in.right ? 1 : 0) - (in.left ? 1 : 0);
            st.goalieY = (in.down ? 1 : 0) - (in.up ? 1 : 0);
            if (in.shootPressed) savePose();
            // Releasing the pass key hands control back from the goalie, except for the single
            // person in drill 9, who stays in goal.
            if (in.passReleased && !(single && match.setup.practiceDrill == 9)) {
                st.goalieControl = false;
                st.passHold = -1.0f;
            }
            clearDirs();
            return 0.0f;
        }
        if (in.passPressed && !switched) st.passHold = 0.0f;
        if (in.passReleased) {
            // Only a short hold pokes: released at 0.2 it asks for a poke, at 0.35 or later it
            // does not.
            if (st.passHold >= 0.0f && st.passHold < 0.35f) st.pokeRequest = true;
            st.passHold = -1.0f;
        }
        if (in.shootPressed) {
            // While his own side's pass is in flight the key sets the puck's timer instead of
            // asking for a check, so one press never does both.
            const bool ownPass = match.world.puck.passInFlight && match.world.puck.passSide == side;
            if (ownPass) match.world.puck.timerA = 0.8f;
            else st.checkRequest = true;
        }
        if (in.utilityPressed) st.hookRequest = true;
    }
    // 7. Directions.
    st.up = in.up;
    st.left = in.left;
    st.down = in.down;
    st.right = in.right;
    return shotPower;
}

// The edge flags set here replace those copied from held. The second argument must be the previous
// frame's keys: with an older set a press would be reported again, and with the current set there
// would be no edges at all.
SeatKeys WithEdges(const SeatKeys& held, const SeatKeys& before) {
    SeatKeys k = held;
    k.shootPressed = held.shoot && !before.shoot;
    k.shootReleased = !held.shoot && before.shoot;
    k.passPressed = held.pass && !before.pass;
    k.passReleased = !held.pass && before.pass;
    k.utilityPressed = held.utility && !before.utility;
    k.linePrevPressed = held.linePrev && !before.linePrev;
    k.lineNextPressed = held.lineNext && !before.lineNext;
    return k;
}

}  // namespace rink
