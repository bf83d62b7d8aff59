// The puck's tick: carried in front of its carrier, or sliding loose off
// the boards, corners and nets; shot blocks, saves and goals, icing, the
// pickup by the nearest skater, fumbled receptions and pass outcomes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "rink/plays/playMath.h"
#include "rink/puckContacts.h"
#include "rink/rinkModel.h"
#include "rink/teamTallies.h"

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
    const float r = puckRadius;
    const float restitution = puckHandling[1];
    if (!play::Finite(puckPos)) puckPos = {centerX, centerY};
    if (!play::Finite(puckVel)) puckVel = glm::vec2(0.0f);
    // The clocks of the debug lines: since the draw until the first pickup,
    // and from that pickup until the next release.
    if (drawTimer >= 0.0f) drawTimer += dt;
    if (drawActionClock >= 0.0f) drawActionClock += dt;

    // 1. Carried: in front of the carrier, kept out of the net frames.
    if (possession != Possession::Loose && carrierIndex >= 0 && carrierIndex <= 4) {
        const OnIceSkater& c = Carrier();
        puckPos = play::Finite(c.pos) ? c.pos + play::DirVector(c.component.dir) * 13.0f : glm::vec2(centerX, centerY);
        // A carrier skating along the boards never holds the puck beyond them.
        puckPos.x = std::clamp(puckPos.x, boxLineX + r, benchLineX - r);
        puckPos.y = std::clamp(puckPos.y, iceTopY + r, iceBottomY - r);
        glm::vec2 none(0.0f);
        for (const GoalNet& n : nets) ResolveBoxContact(FrameOf(n), puckPos, r, restitution, false, puckPos, none);
        puckVel = glm::vec2(0.0f);
        return;
    }
    possession = Possession::Loose;
    carrierIndex = -1;

    // 2. Loose: friction and the step.
    loosePuckClock += dt;
    if (pickupLockout > 0.0f) pickupLockout -= dt;
    puckVel *= std::exp(-puckHandling[0] * dt);
    const glm::vec2 oldPos = puckPos;
    puckPos = puckPos + puckVel * dt;

    // 3. Boards, the point taken half a radius inside so a fast puck cannot pass through.
    if (puckPos.x < boxLineX + r) {
        const float e = std::fabs(puckVel.y * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - 1.0f, iceTopY - e, boxLineX, iceBottomY + e}, {boxLineX + r / 2.0f, puckPos.y}, r,
                          restitution, true, puckPos, puckVel);
    } else if (puckPos.x > benchLineX - r) {
        const float e = std::fabs(puckVel.y * dt) + r + 1.0f;
        ResolveBoxContact({benchLineX, iceTopY - e, benchLineX + 1.0f, iceBottomY + e},
                          {benchLineX - r / 2.0f, puckPos.y}, r, restitution, true, puckPos, puckVel);
    }
    if (puckPos.y < iceTopY + r) {
        const float e = std::fabs(puckVel.x * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - e, iceTopY - 1.0f, benchLineX + e, iceTopY}, {puckPos.x, iceTopY + r / 2.0f}, r,
                          restitution, true, puckPos, puckVel);
    } else if (puckPos.y > iceBottomY - r) {
        const float e = std::fabs(puckVel.x * dt) + r + 1.0f;
        ResolveBoxContact({boxLineX - e, iceBottomY, benchLineX + e, iceBottomY + 1.0f},
                          {puckPos.x, iceBottomY - r / 2.0f}, r, restitution, true, puckPos, puckVel);
    }

    // 5. Corners.
    {
        const float q = cornerRadius;
        const bool cx = puckPos.x < boxLineX + q || puckPos.x > benchLineX - q;
        const bool cy = puckPos.y < iceTopY + q || puckPos.y > iceBottomY - q;
        if (cx && cy) {
            const glm::vec2 k{puckPos.x < boxLineX + q ? boxLineX + q : benchLineX - q,
                              puckPos.y < iceTopY + q ? iceTopY + q : iceBottomY - q};
            const glm::vec2 off = puckPos - k;
            const float d = play::Len(off);
            if (d > q - r && d > 0.0001f) {
                const glm::vec2 n = off / d;
                puckPos = k + n * (q - r);
                const float vn = glm::dot(puckVel, n);
                if (vn > 0.0f) puckVel -= n * vn * (1.0f + restitution);
            }
        }
    }

    // 6. Goal lines crossed between the posts on this step.
    int crossed = -1;
    for (int k = 0; k < 2 && crossed < 0; ++k) {
        const GoalNet& n = nets[k];
        const float ly = n.goalLineY;
        const bool through = k == 0 ? (oldPos.y >= ly && ly > puckPos.y) : (oldPos.y <= ly && ly < puckPos.y);
        if (!through || oldPos.y == puckPos.y) continue;
        const float t = (ly - oldPos.y) / (puckPos.y - oldPos.y);
        const float x = oldPos.x + (puckPos.x - oldPos.x) * t;
        if (x >= n.leftPostX && x <= n.rightPostX) crossed = k;
    }

    // 7. Nets, swept along the path so a fast puck meets the frame.
    for (const GoalNet& n : nets) {
        const GoalNetBox box = NetBoxOf(n);
        const glm::vec2 cur = puckPos;
        const int steps = NetSweepSteps(play::Len(cur - oldPos));
        bool hit = false;
        for (int i = 0; i < steps && !hit; ++i) {
            const glm::vec2 at = oldPos + (cur - oldPos) * (static_cast<float>(i) / static_cast<float>(steps));
            const NetHit h = CollideGoalNet(box, r, at, puckVel);
            if (h.hit) {
                puckPos = h.pos;
                puckVel = h.vel;
                hit = true;
            }
        }
        if (!hit) {
            const NetHit h = CollideGoalNet(box, r, puckPos, puckVel);
            if (h.hit) {
                puckPos = h.pos;
                puckVel = h.vel;
            }
        }
    }

    // 8. A shot blocked by a skater of the other side.
    if (shotInFlight && lastCarrierKnown) {
        const bool blockSide = !lastCarrierSide;
        OnIceSkater* team = SkatersOf(blockSide);
        for (int i = 0; i < 5; ++i) {
            if (IsBoxed(blockSide, i)) continue;
            const glm::vec2 d = team[i].pos - puckPos;
            if (!(d.x * d.x + d.y * d.y <= 81.0f)) continue;
            ++stats.teamTallies[rink::TallySide(blockSide)][rink::kTallyBlockedShots];
            if (team[i].playerId >= 0) ++SkaterLine(blockSide, i).blockedShots;
            const float speed = play::Len(puckVel);
            shotInFlight = false;
            pickupLockout = 0.1f;
            puckVel *= -0.3f;
            if (BlockInjury(blockSide, i, speed)) return;
            break;
        }
    }

    // 9. Save or goal.
    if (crossed >= 0 && ResolveGoalLine(crossed)) return;

    // 10. Icing.
    if (TestIcing()) return;

    // 11. Pickup.
    if (pickupLockout > 0.0f) return;
    TakeLoosePuck();
}
