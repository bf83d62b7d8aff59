// The puck's tick in the match: its motion (puckMotion.h), then what the
// rules make of it: the blocked shot's tallies and injury roll, the save or
// goal, icing and the pickup by the nearest skater.
#include "match/puckUpdate.h"

#include <cmath>

#include "match/puckMotion.h"
#include "match/rinkModel.h"
#include "match/teamTallies.h"
#include "match/officiating/offsideIcing.h"
#include "match/rinkLifecycle.h"
#include "match/puckPickup.h"
#include "match/puckShots.h"

namespace rink {

void UpdatePuck(RinkModel& match, float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    // The clocks of the debug lines: since the draw until the first pickup,
    // and from that pickup until the next release.
    if (match.world.officiating.drawTimer >= 0.0f) match.world.officiating.drawTimer += dt;
    if (match.world.officiating.drawActionClock >= 0.0f) match.world.officiating.drawActionClock += dt;

    // Who could block a shot in flight is known before the step: only the
    // other side's slots in the box are left out.
    rink::SlotFlags blockersOff{};
    const bool blockSide = !match.world.puck.lastCarrierSide;
    if (match.world.puck.shotInFlight && match.world.puck.lastCarrierKnown)
        for (int i = 0; i < 5; ++i) blockersOff[static_cast<std::size_t>(i)] = IsBoxed(match, blockSide, i);
    const rink::PuckStep step =
        rink::UpdatePuck(match.world.puck, match, match.world.skaters,
                         {match.setup.puckHandling[0], match.setup.puckHandling[1]}, blockersOff, dt);
    if (step.carried) return;
    match.world.officiating.loosePuckClock += dt;

    if (step.blocker >= 0) {
        ++match.world.stats.teamTallies[rink::TallySide(blockSide)][rink::kTallyBlockedShots];
        if (SkatersOf(match.world, blockSide)[step.blocker].playerId >= 0)
            ++rink::SkaterLine(match, blockSide, step.blocker).blockedShots;
        if (BlockInjury(match, blockSide, step.blocker, step.blockSpeed)) return;
    }

    // Save or goal.
    if (step.crossedNet >= 0 && ResolveGoalLine(match, step.crossedNet)) return;

    if (rink::TestIcing(match)) return;

    if (match.world.puck.pickupLockout > 0.0f) return;
    TakeLoosePuck(match);
}

}  // namespace rink
