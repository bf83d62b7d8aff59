// A side's shape on the ice: the zone of the puck as the side attacks, the
// power-play umbrella test, the rim-around clear and the formation spot each
// computer skater holds when no role calls him.
#include <algorithm>
#include <cmath>

#include "rink/model/plays/playMath.h"
#include "rink/model/ai/rinkAi.h"
#include "rink/model/rinkModel.h"

// Turns the puck's position, possession and penalties into zone numbers and target spots for one
// side. Lengthwise distances are multiplied by the frame's s, so a positive result lies further
// towards the attacked goal whichever way the side plays, and one set of comparisons serves both.
// Only the rim-around changes the model, by releasing the puck; the others are const queries.
int RinkModel::PuckZoneFor(bool side) const {
    const rink::AiFrame f = rink::FrameFor(*this, side);
    const float h = (world.puck.pos.y - f.attackBlue) * f.s;
    if (!(h > 0.0f)) return 0;
    if ((world.puck.pos.y - f.attackGoal) * f.s > 0.0f) return 1;
    const bool wide = std::fabs(world.puck.pos.x - centerX) > 90.0f;
    // The first 60 units past the blue line give 3 near the boards and 5 in the middle. Deeper,
    // the middle gives 4, and the wide lanes give 2 past the dots or 3 before them.
    if (h <= 60.0f) return wide ? 3 : 5;
    if (!wide) return 4;
    return (world.puck.pos.y - f.attackDotY) * f.s > 0.0f ? 2 : 3;
}

bool RinkModel::UmbrellaSet(bool side, int skipIndex) const {
    const rink::AiFrame f = rink::FrameFor(*this, side);
    const OnIceSkater* team = SkatersOf(side);
    bool any = false;
    for (int i = 0; i < 5; ++i) {
        if (i == skipIndex || IsBoxed(side, i) || AssignOffenseRole(side, i) != 3) continue;
        any = true;
        float x = team[i].pos.x >= centerX ? centerX + 60.0f : centerX - 60.0f;
        x = std::clamp(x, boxLineX + 16.0f, benchLineX - 16.0f);
        const glm::vec2 spot{x, f.attackBlue + 12.0f * f.s};
        const glm::vec2 d = team[i].pos - spot;
        // 2116 is 46 squared, which spares a square root: offsets of 30 and 30 pass with 1800, 40
        // and 30 fail with 2500. The negated test also rejects a NaN distance.
        if (!(d.x * d.x + d.y * d.y <= 2116.0f)) return false;
    }
    // With nobody left to check the answer is false, not vacuously true.
    return any;
}

void RinkModel::ForceRimAround(bool side, int index) {
    if (index < 0 || index > 4) return;
    const rink::AiFrame f = rink::FrameFor(*this, side);
    OnIceSkater& k = SkatersOf(side)[index];
    const glm::vec2 target{k.pos.x >= centerX ? centerX - 175.0f : centerX + 175.0f, f.attackGoal + 8.0f * f.s};
    ReleaseAiPuck(side, index, 1.15f * k.passSpeed, rink::AiUnitTo(k.pos, target));
    // Cleared after the release, so the rim does not count as a shot whatever the release set.
    world.puck.shotInFlight = false;
}

glm::vec2 RinkModel::FormationSpot(bool side, int index) const {
    const Strategy& st = side ? setup.homeStrategy : setup.awayStrategy;
    const rink::AiFrame f = rink::FrameFor(*this, side);
    const float s = f.s;
    const bool mine = world.puck.possession == PossessionOf(side);
    const bool theirs = world.puck.possession == PossessionOf(!side);
    const float mid = (boxLineX + benchLineX) * 0.5f;
    // A strongSide of 0 keeps the shape on the middle line and 1 centres it on the puck: mid 400,
    // puck 500 and 0.4 give 440.
    const float lineX = mid + (world.puck.pos.x - mid) * st.strongSide;
    const bool puckInOwnZone = (world.puck.pos.y - f.ownBlue) * s < 0.0f;
    const bool puckInAttackZone = (world.puck.pos.y - f.attackBlue) * s > 0.0f;
    glm::vec2 spot;
    if (index >= 3) {
        const float spread = puckInOwnZone ? st.tightDefenceSpread : st.defenceSpread;
        spot.x = index == 4 ? lineX + spread : lineX - spread;
        spot.y = world.puck.pos.y - s * st.dBack;
        if (theirs && !puckInOwnZone && (world.puck.pos.y - f.attackBlue) * s > st.holdDepth)
            spot.y = f.attackBlue - 24.0f * s;
    } else {
        const float lead = mine ? st.leadAttack : (theirs ? -st.leadDefend : st.leadLoose);
        spot.y = world.puck.pos.y + s * lead;
        spot.x = index == 0 ? lineX - st.wingSpread : (index == 2 ? lineX + st.wingSpread : lineX);
    }
    const int ours = ServedMinorCount(side);
    const int other = ServedMinorCount(!side);
    if (ours != other) {
        const float toward = ours < other ? f.attackGoal : f.ownGoal;
        spot.y += 0.35f * (toward - spot.y);
        spot.x += 0.35f * (centerX - spot.x);
    }
    if (world.officiating.delayedPenaltyPending) {
        if (world.officiating.delayedPenaltySide != side) {
            // The call goes against them: the side is a skater up until they
            // touch the puck, so it pushes everybody a step deeper.
            spot.y += 0.25f * (f.attackGoal - spot.y);
            if (index >= 3) spot.x += 0.3f * (centerX - spot.x);
        } else if (index < 3) {
            // The offending side only has to touch the puck to stop play.
            spot += 0.5f * (world.puck.pos - spot);
        }
    }
    if (index < 3) {
        if (!puckInAttackZone) {
            // Applied after the pulls above, which can carry a forward over the line. Attacking
            // towards larger y with the line at 600 and a margin of 20, a spot at 610 comes back
            // to 580.
            const float limit = f.attackBlue - st.onsideMargin * s;
            if ((spot.y - limit) * s > 0.0f) spot.y = limit;
        } else {
            const float endBoards = s > 0.0f ? iceBottomY : iceTopY;
            const float deepest = endBoards - 24.0f * s;
            if ((spot.y - deepest) * s > 0.0f) spot.y = deepest;
        }
    }
    spot.x = std::clamp(spot.x, boxLineX + st.boardMargin, benchLineX - st.boardMargin);
    spot.y = std::clamp(spot.y, iceTopY + st.endMargin, iceBottomY - st.endMargin);
    // A NaN passes through both clamps because its comparisons are false, so the check must follow
    // them; centre ice is the fallback.
    if (!play::Finite(spot)) spot = glm::vec2(centerX, centerY);
    return spot;
}
