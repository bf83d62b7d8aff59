// A side's shape on the ice: the zone of the puck as the side attacks, the
// power-play umbrella test, the rim-around clear and the formation spot each
// computer skater holds when no role calls him.
#include "match/ai/aiShapes.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/ai/rinkAi.h"
#include "match/rinkModel.h"
#include "match/skaterUpdate.h"
#include "match/puckRelease.h"

namespace rink {

// Splits the attacking end by depth past the blue line and distance from the middle. 0 is
// everything up to and on that line, 1 is past the goal line. With 60 or less of depth a wide puck
// gives 3 and a central one 5; deeper, a central puck gives 4 and a wide one 3 up to the dots,
// then 2.
int PuckZoneFor(const RinkModel& match, bool side) {
    const rink::AiFrame f = rink::FrameFor(match, side);
    // Multiplying by f.s makes a positive value mean farther up the ice, whichever end the side
    // attacks.
    const float h = (match.world.puck.pos.y - f.attackBlue) * f.s;
    if (!(h > 0.0f)) return 0;
    if ((match.world.puck.pos.y - f.attackGoal) * f.s > 0.0f) return 1;
    const bool wide = std::fabs(match.world.puck.pos.x - match.centerX) > 90.0f;
    if (h <= 60.0f) return wide ? 3 : 5;
    if (!wide) return 4;
    return (match.world.puck.pos.y - f.attackDotY) * f.s > 0.0f ? 2 : 3;
}

// True only when at least one unboxed skater has role 3 and each such skater, skipIndex aside, is
// near his spot. CarrierDecides passes the carrier as skipIndex, so he is not waited for.
bool UmbrellaSet(const RinkModel& match, bool side, int skipIndex) {
    const rink::AiFrame f = rink::FrameFor(match, side);
    const OnIceSkater* team = rink::SkatersOf(match.world, side);
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        if (i == skipIndex || rink::IsBoxed(match, side, i) || rink::AssignOffenseRole(match, side, i) != 3) continue;
        any = true;
        // The same spot DecideOffenseSpot gives role 3 on the power play; change both together.
        // The half he stands in picks the side, so two men in one half share a spot.
        float x = team[i].pos.x >= match.centerX ? match.centerX + 60.0f : match.centerX - 60.0f;
        x = std::clamp(x, match.boxLineX + 16.0f, match.benchLineX - 16.0f);
        const glm::vec2 spot{x, f.attackBlue + 12.0f * f.s};
        const glm::vec2 d = team[i].pos - spot;
        // 2116 is 46 squared. The negated test also fails a position that is not a number.
        if (!(d.x * d.x + d.y * d.y <= 2116.0f)) return false;
    }
    return any;
}

void ForceRimAround(RinkModel& match, bool side, int index) {
    if (index < 0 || index > 4) return;
    const rink::AiFrame f = rink::FrameFor(match, side);
    OnIceSkater& k = rink::SkatersOf(match.world, side)[index];
    // Across to the far side and 8 past the goal line, so the puck goes behind the net.
    const glm::vec2 target{k.pos.x >= match.centerX ? match.centerX - 175.0f : match.centerX + 175.0f,
                           f.attackGoal + 8.0f * f.s};
    rink::ReleaseAiPuck(match, side, index, 1.15f * k.passSpeed, rink::AiUnitTo(k.pos, target));
    // Cleared after the release, so the clear does not count as a shot in flight.
    match.world.puck.shotInFlight = false;
}

glm::vec2 FormationSpot(const RinkModel& match, bool side, int index) {
    const Strategy& st = side ? match.setup.homeStrategy : match.setup.awayStrategy;
    const rink::AiFrame f = rink::FrameFor(match, side);
    const float s = f.s;
    const bool mine = match.world.puck.possession == PossessionOf(side);
    const bool theirs = match.world.puck.possession == PossessionOf(!side);
    const float mid = (match.boxLineX + match.benchLineX) * 0.5f;
    const float lineX = mid + (match.world.puck.pos.x - mid) * st.strongSide;
    const bool puckInOwnZone = (match.world.puck.pos.y - f.ownBlue) * s < 0.0f;
    const bool puckInAttackZone = (match.world.puck.pos.y - f.attackBlue) * s > 0.0f;
    glm::vec2 spot;
    if (index >= 3) {
        const float spread = puckInOwnZone ? st.tightDefenceSpread : st.defenceSpread;
        spot.x = index == 4 ? lineX + spread : lineX - spread;
        spot.y = match.world.puck.pos.y - s * st.dBack;
        // The other side holds the puck deep in its end: the defence wait 24 outside the blue line
        // instead of following.
        if (theirs && !puckInOwnZone && (match.world.puck.pos.y - f.attackBlue) * s > st.holdDepth)
            spot.y = f.attackBlue - 24.0f * s;
    } else {
        const float lead = mine ? st.leadAttack : (theirs ? -st.leadDefend : st.leadLoose);
        spot.y = match.world.puck.pos.y + s * lead;
        spot.x = index == 0 ? lineX - st.wingSpread : (index == 2 ? lineX + st.wingSpread : lineX);
    }
    const int ours = rink::ServedMinorCount(match.world, side);
    const int other = rink::ServedMinorCount(match.world, !side);
    if (ours != other) {
        // The side with fewer men serving moves up, the other drops back. A spot 100 from that
        // goal ends 65 from it.
        const float toward = ours < other ? f.attackGoal : f.ownGoal;
        spot.y += 0.35f * (toward - spot.y);
        spot.x += 0.35f * (match.centerX - spot.x);
    }
    if (match.world.officiating.delayedPenaltyPending) {
        if (match.world.officiating.delayedPenaltySide != side) {
            // The call goes against them: the side is a skater up until they
            // touch the puck, so it pushes everybody a step deeper.
            spot.y += 0.25f * (f.attackGoal - spot.y);
            if (index >= 3) spot.x += 0.3f * (match.centerX - spot.x);
        } else if (index < 3) {
            // The offending side only has to touch the puck to stop play.
            spot += 0.5f * (match.world.puck.pos - spot);
        }
    }
    // Must follow the shifts above, which can carry a forward over the line. Attacking toward
    // smaller y with the line at 200 and a margin of 10, the limit is 210, so a spot at 190 goes
    // back to 210.
    if (index < 3) {
        if (!puckInAttackZone) {
            const float limit = f.attackBlue - st.onsideMargin * s;
            if ((spot.y - limit) * s > 0.0f) spot.y = limit;
        } else {
            const float endBoards = s > 0.0f ? match.iceBottomY : match.iceTopY;
            const float deepest = endBoards - 24.0f * s;
            if ((spot.y - deepest) * s > 0.0f) spot.y = deepest;
        }
    }
    spot.x = std::clamp(spot.x, match.boxLineX + st.boardMargin, match.benchLineX - st.boardMargin);
    spot.y = std::clamp(spot.y, match.iceTopY + st.endMargin, match.iceBottomY - st.endMargin);
    // Clamping lets a NaN through, so this test comes last.
    if (!play::Finite(spot)) spot = glm::vec2(match.centerX, match.centerY);
    return spot;
}

}  // namespace rink
