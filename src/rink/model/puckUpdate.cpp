// The puck's tick: carried in front of its carrier, or sliding loose off
// the boards, corners and nets; shot blocks, saves and goals, icing, the
// pickup by the nearest skater, fumbled receptions and pass outcomes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "rink/model/plays/playMath.h"
#include "rink/model/puckContacts.h"
#include "rink/model/rinkModel.h"
#include "rink/model/teamTallies.h"

namespace {

GoalNetBox NetBoxOf(const GoalNet& n) {
    return {n.leftPostX, n.rightPostX, n.goalLineY, n.facesDown ? n.goalLineY - 22.0f : n.goalLineY + 22.0f, 3.0f};
}

norvik::ContactAABB FrameOf(const GoalNet& n) {
    const float back = n.facesDown ? n.goalLineY - 22.0f : n.goalLineY + 22.0f;
    return {n.leftPostX - 3.0f, std::min(n.goalLineY, back), n.rightPostX + 3.0f, std::max(n.goalLineY, back)};
}


}  // namespace

void RinkModel::UpdatePuck(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const float r = world.puck.radius;
    const float restitution = puckHandling[1];
    if (!play::Finite(world.puck.pos)) world.puck.pos = {centerX, centerY};
    if (!play::Finite(world.puck.vel)) world.puck.vel = glm::vec2(0.0f);
    // The clocks of the debug lines: since the draw until the first pickup,
    // and from that pickup until the next release.
    if (world.officiating.drawTimer >= 0.0f) world.officiating.drawTimer += dt;
    if (world.officiating.drawActionClock >= 0.0f) world.officiating.drawActionClock += dt;

    // 1. Carried: in front of the carrier, kept out of the net frames.
    if (world.puck.possession != Possession::Loose && world.puck.carrierIndex >= 0 && world.puck.carrierIndex <= 4) {
        const OnIceSkater& c = Carrier();
        world.puck.pos =
            play::Finite(c.pos) ? c.pos + play::DirVector(c.component.dir) * 13.0f : glm::vec2(centerX, centerY);
        // A carrier skating along the boards never holds the puck beyond them.
        world.puck.pos.x = std::clamp(world.puck.pos.x, boxLineX + r, benchLineX - r);
        world.puck.pos.y = std::clamp(world.puck.pos.y, iceTopY + r, iceBottomY - r);
        glm::vec2 none(0.0f);
        for (const GoalNet& n : nets)
            ResolveBoxContact(FrameOf(n), world.puck.pos, r, restitution, false, world.puck.pos, none);
        world.puck.vel = glm::vec2(0.0f);
        return;
    }
    world.puck.possession = Possession::Loose;
    world.puck.carrierIndex = -1;

    // 2. Loose: friction and the step.
    world.officiating.loosePuckClock += dt;
    if (world.puck.pickupLockout > 0.0f) world.puck.pickupLockout -= dt;
    world.puck.vel *= std::exp(-puckHandling[0] * dt);
    const glm::vec2 oldPos = world.puck.pos;
    world.puck.pos = world.puck.pos + world.puck.vel * dt;

    // 3. Boards, the point taken half a radius inside so a fast puck cannot pass through.
    if (world.puck.pos.x < boxLineX + r) {
        const float e = std::fabs(world.puck.vel.y * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - 1.0f, iceTopY - e, boxLineX, iceBottomY + e},
                          {boxLineX + r / 2.0f, world.puck.pos.y}, r, restitution, true, world.puck.pos,
                          world.puck.vel);
    } else if (world.puck.pos.x > benchLineX - r) {
        const float e = std::fabs(world.puck.vel.y * dt) + r + 1.0f;
        ResolveBoxContact({benchLineX, iceTopY - e, benchLineX + 1.0f, iceBottomY + e},
                          {benchLineX - r / 2.0f, world.puck.pos.y}, r, restitution, true, world.puck.pos,
                          world.puck.vel);
    }
    if (world.puck.pos.y < iceTopY + r) {
        const float e = std::fabs(world.puck.vel.x * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - e, iceTopY - 1.0f, benchLineX + e, iceTopY},
                          {world.puck.pos.x, iceTopY + r / 2.0f}, r, restitution, true, world.puck.pos, world.puck.vel);
    } else if (world.puck.pos.y > iceBottomY - r) {
        const float e = std::fabs(world.puck.vel.x * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - e, iceBottomY, benchLineX + e, iceBottomY + 1.0f},
                          {world.puck.pos.x, iceBottomY - r / 2.0f}, r, restitution, true, world.puck.pos,
                          world.puck.vel);
    }

    // 5. Corners.
    {
        const float q = cornerRadius;
        const bool cx = world.puck.pos.x < boxLineX + q || world.puck.pos.x > benchLineX - q;
        const bool cy = world.puck.pos.y < iceTopY + q || world.puck.pos.y > iceBottomY - q;
        if (cx && cy) {
            const glm::vec2 k{world.puck.pos.x < boxLineX + q ? boxLineX + q : benchLineX - q,
                              world.puck.pos.y < iceTopY + q ? iceTopY + q : iceBottomY - q};
            const glm::vec2 off = world.puck.pos - k;
            const float d = play::Len(off);
            if (d > q - r && d > 0.0001f) {
                const glm::vec2 n = off / d;
                world.puck.pos = k + n * (q - r);
                const float vn = glm::dot(world.puck.vel, n);
                if (vn > 0.0f) world.puck.vel -= n * vn * (1.0f + restitution);
            }
        }
    }

    // 6. Goal lines crossed between the posts on this step.
    int crossed = -1;
    for (int k = 0; k < 2 && crossed < 0; ++k) {
        const GoalNet& n = nets[k];
        const float ly = n.goalLineY;
        const bool through =
            k == 0 ? (oldPos.y >= ly && ly > world.puck.pos.y) : (oldPos.y <= ly && ly < world.puck.pos.y);
        if (!through || oldPos.y == world.puck.pos.y) continue;
        const float t = (ly - oldPos.y) / (world.puck.pos.y - oldPos.y);
        const float x = oldPos.x + (world.puck.pos.x - oldPos.x) * t;
        if (x >= n.leftPostX && x <= n.rightPostX) crossed = k;
    }

    // 7. Nets, swept along the path so a fast puck meets the frame.
    for (const GoalNet& n : nets) {
        const GoalNetBox box = NetBoxOf(n);
        const glm::vec2 cur = world.puck.pos;
        const int steps = NetSweepSteps(play::Len(cur - oldPos));
        bool hit = false;
        for (int i = 0; i < steps && !hit; ++i) {
            const glm::vec2 at = oldPos + (cur - oldPos) * (static_cast<float>(i) / static_cast<float>(steps));
            const NetHit h = CollideGoalNet(box, r, at, world.puck.vel);
            if (h.hit) {
                world.puck.pos = h.pos;
                world.puck.vel = h.vel;
                hit = true;
            }
        }
        if (!hit) {
            const NetHit h = CollideGoalNet(box, r, world.puck.pos, world.puck.vel);
            if (h.hit) {
                world.puck.pos = h.pos;
                world.puck.vel = h.vel;
            }
        }
    }

    // 8. A shot blocked by a skater of the other side.
    if (world.puck.shotInFlight && world.puck.lastCarrierKnown) {
        const bool blockSide = !world.puck.lastCarrierSide;
        OnIceSkater* team = SkatersOf(blockSide);
        for (int i = 0; i < 5; ++i) {
            if (IsBoxed(blockSide, i)) continue;
            const glm::vec2 d = team[i].pos - world.puck.pos;
            if (!(d.x * d.x + d.y * d.y <= 81.0f)) continue;
            ++world.stats.teamTallies[rink::TallySide(blockSide)][rink::kTallyBlockedShots];
            if (team[i].playerId >= 0) ++SkaterLine(blockSide, i).blockedShots;
            const float speed = play::Len(world.puck.vel);
            world.puck.shotInFlight = false;
            world.puck.pickupLockout = 0.1f;
            world.puck.vel *= -0.3f;
            if (BlockInjury(blockSide, i, speed)) return;
            break;
        }
    }

    // 9. Save or goal.
    if (crossed >= 0 && ResolveGoalLine(crossed)) return;

    // 10. Icing.
    if (TestIcing()) return;

    // 11. Pickup.
    if (world.puck.pickupLockout > 0.0f) return;
    TakeLoosePuck();
}
