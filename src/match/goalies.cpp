// Goalie motion along the goal mouths: across with the puck, out toward
// it, or by a person's stick; and the idle and save animations.
#include "match/goalies.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/slotTable.h"

namespace {

// Moves v toward target by at most step.
float Approach(float v, float target, float step) {
    // Landing on the target itself keeps a goalie from swinging past it and back: from 10 toward
    // 12, a step of 3 gives 12 and a step of 1 gives 11.
    if (std::fabs(target - v) <= step) return target;
    return v + (target > v ? step : -step);
}

}  // namespace

namespace rink {

void UpdateGoalies(RinkModel& match, float dt) {
    // The negated test also turns away a NaN, so a zero, negative or non-finite step leaves both
    // goalies as they were.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (int k = 0; k < 2; ++k) {
        GoalieComponent& g = match.world.skaters.goalies[k];
        const float lx = match.nets[k].leftPostX, rx = match.nets[k].rightPostX;
        const bool side = rink::DefenderOfNet(match.world, k);
        // A person steering this goalie: the single human on the home side, or a local slot of the side.
        const rink::SlotState* stick = nullptr;
        if (!match.control.usesSlots) {
            if (side && !match.control.homeCpu && match.control.singleHuman.goalieControl)
                stick = &match.control.singleHuman;
        } else {
            // Both lists bound the loop, since a row without a state has no input to read; the
            // first matching row steers.
            for (std::size_t r = 0; r < match.control.slots.size() && r < match.control.slotStates.size(); ++r) {
                const PlayerSlot& row = match.control.slots[r];
                if (row.active == 1 && row.home == side && row.device >= 0 &&
                    row.device < PsetDeviceCount(match.control) && match.control.slotStates[r].goalieControl) {
                    stick = &match.control.slotStates[r];
                    break;
                }
            }
        }
        if (stick) {
            const float sx = static_cast<float>(std::clamp(stick->goalieX, -1, 1));
            const float sy = static_cast<float>(std::clamp(stick->goalieY, -1, 1));
            g.x = std::clamp(g.x + sx * g.speed * 1.3f * dt, lx, rx);
            g.y += sy * g.speed * 1.1f * dt;
            // Depth is measured along outDir so that one range serves both nets: from 6 behind the
            // home line to 46 in front of it.
            const float d = std::clamp((g.y - g.homeLineY) * g.outDir, -6.0f, 46.0f);
            g.y = g.homeLineY + d * g.outDir;
        } else if (play::Finite(match.world.puck.pos)) {
            // A freeze holds only the sideways motion; the depth below still follows the puck.
            if (g.freezeTimer > 0.0f) {
                g.freezeTimer -= dt;
            } else {
                g.x = Approach(g.x, std::clamp(match.world.puck.pos.x, lx, rx), g.speed * dt);
            }
            float depth = 0.0f;
            if ((match.world.puck.pos.y - g.homeLineY) * g.outDir >= 0.0f) {
                // An outDepth from 0 to 1 becomes a reach of 8 to 30, so 0.5 gives 19; values
                // outside are held to the ends.
                const float full = g.outDepth < 0.0f ? 8.0f : (g.outDepth > 1.0f ? 30.0f : 8.0f + 22.0f * g.outDepth);
                const float dist = play::Len(match.world.puck.pos - glm::vec2(g.x, g.homeLineY));
                // The goalie comes out further as the puck goes from 30 to 150 away: at 90, f is
                // 0.5 and a reach of 19 gives a depth of 9.5.
                const float f = (dist - 30.0f) / 120.0f;
                depth = f < 0.0f ? 0.0f : (f > 1.0f ? full : full * f);
            }
            g.y = Approach(g.y, g.homeLineY + depth * g.outDir, g.speed * dt);
        }

        if (g.saveTimer > 0.0f) {
            if (!g.saving) {
                g.animFrame = 0;
                g.animClock = 0.0f;
                g.saving = true;
            }
            // Counted down before the test below, so the frame in which the save runs out already
            // returns to the idle animation.
            g.saveTimer -= dt;
        }
        if (g.saving && g.saveTimer > 0.0f) {
            g.animClock += dt;
            while (g.animClock >= 0.09f) {
                g.animClock -= 0.09f;
                // The save holds frame 3 until its timer ends, while the idle frames go round 0,
                // 1, 2.
                if (g.animFrame < 3) ++g.animFrame;
            }
        } else {
            if (g.saving) {
                g.saving = false;
                g.animFrame = 0;
                g.animClock = 0.0f;
            }
            g.animClock += dt;
            while (g.animClock >= 0.18f) {
                g.animClock -= 0.18f;
                g.animFrame = (g.animFrame + 1) % 3;
            }
        }
    }
}

}  // namespace rink
