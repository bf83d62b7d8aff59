// The puck's tick in the match: its motion (puckMotion.h), then what the
// rules make of it: the blocked shot's tallies and injury roll, the save or
// goal, icing and the pickup by the nearest skater.
#include <cmath>

#include "rink/model/puckMotion.h"
#include "rink/model/rinkModel.h"
#include "rink/model/teamTallies.h"
#include "rink/model/officiating/offsideIcing.h"
#include "rink/model/rinkLifecycle.h"

void RinkModel::UpdatePuck(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // The clocks of the debug lines: since the draw until the first pickup,
    // and from that pickup until the next release.
    if (world.officiating.drawTimer >= 0.0f) world.officiating.drawTimer += dt;
    if (world.officiating.drawActionClock >= 0.0f) world.officiating.drawActionClock += dt;

    // Who could block a shot in flight is known before the step: only the
    // other side's slots in the box are left out.
    rink::SlotFlags blockersOff{};
    const bool blockSide = !world.puck.lastCarrierSide;
    if (world.puck.shotInFlight && world.puck.lastCarrierKnown)
        for (int i = 0; i < 5; ++i) blockersOff[static_cast<std::size_t>(i)] = IsBoxed(blockSide, i);
    const rink::PuckStep step = rink::UpdatePuck(world.puck, *this, world.skaters,
                                                 {setup.puckHandling[0], setup.puckHandling[1]}, blockersOff, dt);
    if (step.carried) return;
    world.officiating.loosePuckClock += dt;

    if (step.blocker >= 0) {
        ++world.stats.teamTallies[rink::TallySide(blockSide)][rink::kTallyBlockedShots];
        if (SkatersOf(blockSide)[step.blocker].playerId >= 0)
            ++rink::SkaterLine(*this, blockSide, step.blocker).blockedShots;
        if (BlockInjury(blockSide, step.blocker, step.blockSpeed)) return;
    }

    // Save or goal.
    if (step.crossedNet >= 0 && ResolveGoalLine(step.crossedNet)) return;

    if (rink::TestIcing(*this)) return;

    if (world.puck.pickupLockout > 0.0f) return;
    TakeLoosePuck();
}
