// The skater tick: which skaters people drive (slot claims or the single
// person), their skating step and actions, and the computer driver for
// everyone else; with the small skater queries the play code shares.
#include "match/skaterUpdate.h"

#include <algorithm>
#include <limits>

#include "match/plays/playMath.h"
#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/ai/rinkAi.h"
#include "match/humanActions.h"
#include "match/rinkModelSlots.h"
#include "match/skating.h"
#include "match/slotTable.h"
#include "match/passIntercept.h"
#include "match/rinkHumans.h"

namespace {

// Arrow keys of a slot as a direction (screen y grows downward).
glm::vec2 KeyDirection(const rink::SlotState& st) {
    return {(st.right ? 1.0f : 0.0f) - (st.left ? 1.0f : 0.0f), (st.down ? 1.0f : 0.0f) - (st.up ? 1.0f : 0.0f)};
}

}  // namespace

namespace rink {

int NearestSkaterTo(const RinkModel& match, bool side, glm::vec2 p) {
    const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 5; ++i) {
        if (rink::OutOfPlay(match, side, i) || !play::Finite(team[i].pos)) continue;
        const glm::vec2 d = team[i].pos - p;
        const float d2 = d.x * d.x + d.y * d.y;
        if (best < 0 || d2 < bestD) {
            best = i;
            bestD = d2;
        }
    }
    return best;
}

}  // namespace rink

namespace rink {

int NearestComputerSkaterTo(const RinkModel& match, bool side, glm::vec2 p) {
    return rink::NearestUnclaimedSkaterTo(match, side, p, match.control.humanDriven[side ? 0 : 1]);
}

}  // namespace rink

namespace rink {

int NearestUnclaimedSkaterTo(const RinkModel& match, bool side, glm::vec2 p, const bool claimed[5]) {
    const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 5; ++i) {
        if (claimed[i] || rink::OutOfPlay(match, side, i) || !play::Finite(team[i].pos)) continue;
        const glm::vec2 d = team[i].pos - p;
        const float d2 = d.x * d.x + d.y * d.y;
        if (best < 0 || d2 < bestD) {
            best = i;
            bestD = d2;
        }
    }
    return best >= 0 ? best : NearestSkaterTo(match, side, p);
}

int AutoSwitchSkater(const RinkModel& match, bool side, int current, const bool claimed[5]) {
    const int nearest = NearestUnclaimedSkaterTo(match, side, match.world.puck.pos, claimed);
    if (nearest < 0 || current < 0 || current > 4 || current == nearest || claimed[current] ||
        rink::OutOfPlay(match, side, current))
        return nearest;
    const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
    if (!play::Finite(team[current].pos)) return nearest;
    const float stay = play::Len(team[current].pos - match.world.puck.pos);
    const float other = play::Len(team[nearest].pos - match.world.puck.pos);
    return stay <= other + kAutoSwitchMargin ? current : nearest;
}

int AssignOffenseRole(const RinkModel& match, bool side, int slot) {
    // Defencemen hold the point; the umbrella of the power play looks for them there.
    if (slot == 3 || slot == 4) return 3;
    const bool holds = match.world.puck.possession == PossessionOf(side);
    const OnIceSkater* team = side ? match.world.skaters.home : match.world.skaters.away;
    const bool towardHigh = rink::AttackDirOf(match.world, side) == AttackDir::Bottom;
    const float s = towardHigh ? 1.0f : -1.0f;
    const float attackBlue = towardHigh ? match.blueLineY[1] : match.blueLineY[0];
    const float goalY = towardHigh ? match.netY[1] : match.netY[0];
    bool candidate[3] = {false, false, false};
    for (int i = 0; i < 3; ++i)
        candidate[i] = !rink::IsBoxed(match, side, i) && !(holds && match.world.puck.carrierIndex == i);
    if (holds && (match.world.puck.carrierIndex == 3 || match.world.puck.carrierIndex == 4) &&
        (team[match.world.puck.carrierIndex].pos.y - attackBlue) * s > 40.0f) {
        // A pinching defenceman: the forward farthest back covers the point.
        int back = -1;
        for (int i = 0; i < 3; ++i) {
            if (!candidate[i]) continue;
            if (back < 0 || team[i].pos.y * s < team[back].pos.y * s) back = i;
        }
        if (back >= 0) {
            if (back == slot) return 3;
            candidate[back] = false;
        }
    }
    if (slot < 0 || slot > 2 || !candidate[slot]) return 1;
    const glm::vec2 netFront{match.centerX, goalY};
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
    const float refX = holds ? rink::CarrierOf(match.world.puck, match.world.skaters).pos.x : match.world.puck.pos.x;
    const float sideSign = refX >= match.centerX ? 1.0f : -1.0f;
    int wide = -1;
    for (int i = 0; i < 3; ++i) {
        if (!candidate[i] || i == front) continue;
        const float out = (team[i].pos.x - match.centerX) * sideSign;
        if (out <= 0.0f) continue;
        if (wide < 0 || out > (team[wide].pos.x - match.centerX) * sideSign) wide = i;
    }
    return slot == wide ? 0 : 1;
}

namespace {

// Each side's computer skaters in slot order, the sides taking turns at
// going first: a side that always went second would always see the other
// side's moves of this tick, and always be checked before it could pass.
template <typename Drives>
void UpdateComputerSkaters(RinkModel& match, float dt, const Drives& computerDrives) {
    const bool awayFirst = match.world.skaters.awayTurnFirst;
    match.world.skaters.awayTurnFirst = !awayFirst;
    for (const bool side : {!awayFirst, awayFirst})
        for (int i = 0; i < 5; ++i)
            if (computerDrives(side, i)) rink::UpdateAiSkater(match, side, i, dt);
}

}  // namespace

void UpdateSkaters(RinkModel& match, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // A damaged position or velocity (a bad snapshot, a broken caller) is
    // put right before anything measures a distance with it.
    for (bool side : {true, false}) {
        OnIceSkater* team = rink::SkatersOf(match.world, side);
        for (int i = 0; i < 5; ++i) {
            OnIceSkater& s = team[i];
            if (play::Finite(s.pos) && play::Finite(s.component.vel)) continue;
            match.logger.Err("RinkState: skater " + std::to_string(i) + (side ? " home" : " away") +
                             " had a non-finite position or velocity; reset to his lineup spot");
            s.pos = play::Finite(s.anchor) ? s.anchor : glm::vec2(match.centerX, match.centerY);
            s.component.vel = glm::vec2(0.0f);
        }
    }
    if (match.control.pokeCooldown > 0.0f) match.control.pokeCooldown -= dt;
    if (match.control.checkCooldown > 0.0f) match.control.checkCooldown -= dt;
    for (auto& side : match.control.humanDriven)
        for (bool& b : side) b = false;

    if (match.control.usesSlots) {
        SyncSlotStates(match.control);
        const int devices = PsetDeviceCount(match.control);
        auto counts = [&](const PlayerSlot& row, bool forClaim) {
            if (row.active == 0) return false;
            if (row.active == 2) {
                if (match.lan.netRole == RinkModel::NetRole::Host)
                    return row.seat >= 0 && row.seat < 12 && match.lan.seatConnected[row.seat];
                return row.seat >= 0 && row.seat < 12 && match.lan.slotActive[row.seat];
            }
            if (row.active == 1) return !forClaim || (row.device >= 0 && row.device < devices);
            return false;
        };
        // A local row on a device that is not there drives nothing at all.
        auto drives = [&](const PlayerSlot& row) {
            return counts(row, true) && row.position != 5;
        };
        bool claimed[2][5]{};
        for (std::size_t r = 0; r < match.control.slots.size(); ++r) {
            const PlayerSlot& row = match.control.slots[r];
            if (!drives(row) || row.position == -1) continue;
            const int k = match.control.slotStates[r].skater;
            if (k >= 0 && k <= 4) claimed[row.home ? 0 : 1][k] = true;
        }
        for (std::size_t r = 0; r < match.control.slots.size(); ++r) {
            const PlayerSlot& row = match.control.slots[r];
            if (!drives(row)) continue;
            rink::SlotState& st = match.control.slotStates[r];
            st.keysIdle += dt;
            const bool side = row.home;
            const int si = side ? 0 : 1;
            int m = st.skater;
            if (row.position == -2) {
                if (m < 0 || m > 4 || rink::OutOfPlay(match, side, m))
                    m = NearestUnclaimedSkaterTo(match, side, match.world.puck.pos, claimed[si]);
            } else if (row.position == -1) {
                const bool holds = match.world.puck.possession == PossessionOf(side);
                if (holds && match.world.puck.carrierIndex >= 0 && match.world.puck.carrierIndex <= 4 &&
                    !claimed[si][match.world.puck.carrierIndex])
                    m = match.world.puck.carrierIndex;
                else m = AutoSwitchSkater(match, side, m, claimed[si]);
            } else if (row.position >= 0 && row.position <= 4) {
                m = rink::OutOfPlay(match, side, row.position)
                        ? NearestUnclaimedSkaterTo(match, side, match.world.puck.pos, claimed[si])
                        : row.position;
            }
            if (m < 0 || m > 4) m = (st.skater >= 0 && st.skater <= 4) ? st.skater : -1;
            if (m < 0) continue;  // nobody of the side is in play
            st.skater = m;
            // A person who has stepped away from the keys leaves his skater
            // to the computer, so his side does not play a man short.
            if (rink::LeftToComputer(match, side, m)) continue;
            match.control.humanDriven[si][m] = true;
            OnIceSkater& s = rink::SkatersOf(match.world, side)[m];
            glm::vec2 dir(0.0f);
            if (s.controlLock > 0.0f) s.controlLock -= dt;
            else dir = KeyDirection(st);
            dir = rink::AssistPassReceiver(match, side, m, dir);
            StepSkater(match, s, dir, dt, 1.0f);
            ProcessHumanActions(match, st, side, m, s, dt, row.position == -2);
        }
        UpdateComputerSkaters(match, dt, [&](bool side, int i) { return !match.control.humanDriven[side ? 0 : 1][i]; });
        return;
    }

    if (match.control.controlledIndex < 0 || match.control.controlledIndex > 4) match.control.controlledIndex = 1;
    glm::vec2 dir(0.0f);
    if (!match.control.homeCpu) {
        match.control.singleHuman.keysIdle += dt;
        if (match.control.manualSwitch == 0) {
            static constexpr bool kNoneClaimed[5]{};
            const int n = match.world.puck.possession == Possession::Home && match.world.puck.carrierIndex >= 0 &&
                                  match.world.puck.carrierIndex <= 4
                              ? match.world.puck.carrierIndex
                              : AutoSwitchSkater(match, true, match.control.controlledIndex, kNoneClaimed);
            if (n >= 0) match.control.controlledIndex = n;
        }
        OnIceSkater& s = match.world.skaters.home[match.control.controlledIndex];
        if (s.controlLock > 0.0f) s.controlLock -= dt;
        else dir = KeyDirection(match.control.singleHuman);
        dir = rink::AssistPassReceiver(match, true, match.control.controlledIndex, dir);
    }
    // The person who has stepped away leaves his skater to the computer, as
    // a seat's person does.
    const bool personPlays = !match.control.homeCpu && !rink::LeftToComputer(match, true, match.control.controlledIndex);
    // With the computer on the home side the skater a person would drive is
    // the computer's like the other four: a glide here as well as his own
    // step below would carry him twice as far each tick as anybody else.
    if (personPlays) {
        match.control.humanDriven[0][match.control.controlledIndex] = true;
        OnIceSkater& s = match.world.skaters.home[match.control.controlledIndex];
        StepSkater(match, s, dir, dt, 1.0f);
        match.control.singleHuman.skater = match.control.controlledIndex;
        ProcessHumanActions(match, match.control.singleHuman, true, match.control.controlledIndex, s, dt,
                            match.control.manualSwitch == 1);
        if (match.control.singleHuman.skater >= 0 && match.control.singleHuman.skater <= 4)
            match.control.controlledIndex = match.control.singleHuman.skater;
    }
    const int driven = match.control.controlledIndex;
    UpdateComputerSkaters(match, dt, [&](bool side, int i) {
        return side ? !personPlays || i != driven : match.control.awayCpu;
    });
}

}  // namespace rink
