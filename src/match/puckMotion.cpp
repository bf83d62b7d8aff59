// The puck's motion: the carry, friction, the boards and their corners,
// the goal lines it crosses, the net frames swept along its path, and the
// blocked shot.
#include "match/puckMotion.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"
#include "match/puckContacts.h"

namespace rink {

namespace {

// The net is 22 units deep, and facesDown puts its back at the smaller y: a goal line at 100 gives
// a back at 78.
GoalNetBox NetBoxOf(const GoalNet& n) {
    return {n.leftPostX, n.rightPostX, n.goalLineY, n.facesDown ? n.goalLineY - 22.0f : n.goalLineY + 22.0f, 3.0f};
}

// The same net as one solid box, widened by the 3 units of frame on each side; it is what keeps a
// carried puck out. The min and max keep minY below maxY, as the clamps in ResolveBoxContact
// require.
norvik::ContactAABB FrameOf(const GoalNet& n) {
    const float back = n.facesDown ? n.goalLineY - 22.0f : n.goalLineY + 22.0f;
    return {n.leftPostX - 3.0f, std::min(n.goalLineY, back), n.rightPostX + 3.0f, std::max(n.goalLineY, back)};
}

// The boards, the point taken half a radius inside so a fast puck cannot pass through.
void Boards(PuckState& puck, const RinkGeometry& g, float restitution, float dt) {
    // Each wall is a slab one unit thick and far longer than that, so the contact normal points
    // straight across it. The side walls are settled first and the end walls then work on the
    // corrected position, so a puck beyond both is brought back on both axes.
    const float r = puck.radius;
    if (puck.pos.x < g.boxLineX + r) {
        const float e = std::fabs(puck.vel.y * dt) + r + 1.0f;
        // The fixed point makes the result independent of how far the puck overshot. With the line
        // at 0 and radius 4, a puck at x -30 is tested at x 2, overlaps by 2 and ends at x 4, one
        // radius inside.
        ResolveBoxContact({g.boxLineX - 1.0f, g.iceTopY - e, g.boxLineX, g.iceBottomY + e},
                          {g.boxLineX + r / 2.0f, puck.pos.y}, r, restitution, true, puck.pos, puck.vel);
    } else if (puck.pos.x > g.benchLineX - r) {
        const float e = std::fabs(puck.vel.y * dt) + r + 1.0f;
        ResolveBoxContact({g.benchLineX, g.iceTopY - e, g.benchLineX + 1.0f, g.iceBottomY + e},
                          {g.benchLineX - r / 2.0f, puck.pos.y}, r, restitution, true, puck.pos, puck.vel);
    }
    if (puck.pos.y < g.iceTopY + r) {
        const float e = std::fabs(puck.vel.x * dt) + r + 1.0f;
        ResolveBoxContact({g.boxLineX - e, g.iceTopY - 1.0f, g.benchLineX + e, g.iceTopY},
                          {puck.pos.x, g.iceTopY + r / 2.0f}, r, restitution, true, puck.pos, puck.vel);
    } else if (puck.pos.y > g.iceBottomY - r) {
        const float e = std::fabs(puck.vel.x * dt) + r + 1.0f;
        ResolveBoxContact({g.boxLineX - e, g.iceBottomY, g.benchLineX + e, g.iceBottomY + 1.0f},
                          {puck.pos.x, g.iceBottomY - r / 2.0f}, r, restitution, true, puck.pos, puck.vel);
    }
}

// Acts only in the four corner squares, where k is the centre of the rounding arc and the puck's
// centre may be at most q - r from it. With q 28 and r 4, a puck 30 away along (0.6, 0.8) is put
// back at 24, offset (14.4, 19.2).
void Corners(PuckState& puck, const RinkGeometry& g, float restitution) {
    const float r = puck.radius;
    const float q = g.cornerRadius;
    const bool cx = puck.pos.x < g.boxLineX + q || puck.pos.x > g.benchLineX - q;
    const bool cy = puck.pos.y < g.iceTopY + q || puck.pos.y > g.iceBottomY - q;
    if (!(cx && cy)) return;
    const glm::vec2 k{puck.pos.x < g.boxLineX + q ? g.boxLineX + q : g.benchLineX - q,
                      puck.pos.y < g.iceTopY + q ? g.iceTopY + q : g.iceBottomY - q};
    const glm::vec2 off = puck.pos - k;
    const float d = play::Len(off);
    if (d > q - r && d > 0.0001f) {
        const glm::vec2 n = off / d;
        puck.pos = k + n * (q - r);
        const float vn = glm::dot(puck.vel, n);
        // Only outward speed is turned back, so a puck already leaving the corner keeps its
        // velocity.
        if (vn > 0.0f) puck.vel -= n * vn * (1.0f + restitution);
    }
}

// The net whose goal line the step from oldPos crossed between the posts, -1 for none.
int CrossedNet(const RinkGeometry& g, glm::vec2 oldPos, glm::vec2 pos) {
    for (int k = 0; k < 2; ++k) {
        const GoalNet& n = g.nets[k];
        const float ly = n.goalLineY;
        // Net 0 is crossed toward smaller y and net 1 toward larger y, so a puck coming from
        // behind a net does not count. A step ending exactly on the line is not a crossing; the
        // next one, starting there, can be, which avoids reporting it twice.
        const bool through = k == 0 ? (oldPos.y >= ly && ly > pos.y) : (oldPos.y <= ly && ly < pos.y);
        if (!through || oldPos.y == pos.y) continue;
        // The x where the path meets the line: from (50, 104) to (58, 96) with the line at 100, t
        // is 0.5 and x is 54.
        const float t = (ly - oldPos.y) / (pos.y - oldPos.y);
        const float x = oldPos.x + (pos.x - oldPos.x) * t;
        if (x >= n.leftPostX && x <= n.rightPostX) return k;
    }
    return -1;
}

// The nets, swept along the path so a fast puck meets the frame.
void Nets(PuckState& puck, const RinkGeometry& g, glm::vec2 oldPos) {
    for (const GoalNet& n : g.nets) {
        const GoalNetBox box = NetBoxOf(n);
        const glm::vec2 cur = puck.pos;
        const int steps = NetSweepSteps(play::Len(cur - oldPos));
        bool hit = false;
        // The sweep covers the start of the path but not its end: 4 steps test at 0, 0.25, 0.5 and
        // 0.75, and the call after the loop tests the end point. The first hit stops it, and the
        // rest of this step's travel is dropped.
        for (int i = 0; i < steps && !hit; ++i) {
            const glm::vec2 at = oldPos + (cur - oldPos) * (static_cast<float>(i) / static_cast<float>(steps));
            const NetHit h = CollideGoalNet(box, puck.radius, at, puck.vel);
            if (h.hit) {
                puck.pos = h.pos;
                puck.vel = h.vel;
                hit = true;
            }
        }
        if (!hit) {
            const NetHit h = CollideGoalNet(box, puck.radius, puck.pos, puck.vel);
            if (h.hit) {
                puck.pos = h.pos;
                puck.vel = h.vel;
            }
        }
    }
}

}  // namespace

// The clamp turns an index of -1 into slot 0, and any possession other than Home picks the away
// side. The result is therefore a real carrier only when the puck is known to be held.
OnIceSkater& CarrierOf(const PuckState& puck, SkaterSet& skaters) {
    const int i = std::clamp(puck.carrierIndex, 0, 4);
    return puck.possession == Possession::Home ? skaters.home[i] : skaters.away[i];
}

const OnIceSkater& CarrierOf(const PuckState& puck, const SkaterSet& skaters) {
    const int i = std::clamp(puck.carrierIndex, 0, 4);
    return puck.possession == Possession::Home ? skaters.home[i] : skaters.away[i];
}

PuckStep UpdatePuck(PuckState& puck, const RinkGeometry& rink, const SkaterSet& skaters, PuckHandling handling,
                    const SlotFlags& blockersOff, float dt) {
    PuckStep step;
    // Zero, negative, NaN and infinite times change nothing, and the returned step keeps its
    // defaults.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return step;
    step.moved = true;
    const float r = puck.radius;
    // Repaired before any use, since one non-finite value would otherwise spread through every
    // later position.
    if (!play::Finite(puck.pos)) puck.pos = {rink.centerX, rink.centerY};
    if (!play::Finite(puck.vel)) puck.vel = glm::vec2(0.0f);

    // Carried: in front of the carrier, kept out of the net frames.
    if (puck.possession != Possession::Loose && puck.carrierIndex >= 0 && puck.carrierIndex <= 4) {
        const OnIceSkater& c = CarrierOf(puck, skaters);
        // The puck is placed afresh from the carrier each step, 13 times the direction vector
        // away, so nothing accumulates while it is carried.
        puck.pos = play::Finite(c.pos) ? c.pos + play::DirVector(c.component.dir) * 13.0f
                                       : glm::vec2(rink.centerX, rink.centerY);
        // A carrier skating along the boards never holds the puck beyond them.
        puck.pos.x = std::clamp(puck.pos.x, rink.boxLineX + r, rink.benchLineX - r);
        puck.pos.y = std::clamp(puck.pos.y, rink.iceTopY + r, rink.iceBottomY - r);
        // Takes the velocity argument the contact call demands; with bounce off it is never
        // changed.
        glm::vec2 none(0.0f);
        for (const GoalNet& n : rink.nets)
            ResolveBoxContact(FrameOf(n), puck.pos, r, handling.restitution, false, puck.pos, none);
        puck.vel = glm::vec2(0.0f);
        step.carried = true;
        return step;
    }
    // Also reached when a side has possession but the index lies outside 0 to 4; both fields are
    // reset together so they cannot disagree.
    puck.possession = Possession::Loose;
    puck.carrierIndex = -1;

    // Loose: friction and the step.
    if (puck.pickupLockout > 0.0f) puck.pickupLockout -= dt;
    // Exponential decay gives the same speed however the time is divided: two steps of 0.05 slow
    // the puck as much as one of 0.1.
    puck.vel *= std::exp(-handling.friction * dt);
    const glm::vec2 oldPos = puck.pos;
    puck.pos = puck.pos + puck.vel * dt;
    Boards(puck, rink, handling.restitution, dt);
    Corners(puck, rink, handling.restitution);
    // Taken after the boards but before the nets, because a push from a post or the back wall
    // would change the end of the path being tested.
    step.crossedNet = CrossedNet(rink, oldPos, puck.pos);
    Nets(puck, rink, oldPos);

    // A shot blocked by a skater of the other side.
    if (puck.shotInFlight && puck.lastCarrierKnown) {
        // The side opposite the last carrier; a true lastCarrierSide means home shot, so the away
        // skaters can block.
        const OnIceSkater* team = puck.lastCarrierSide ? skaters.away : skaters.home;
        for (int i = 0; i < 5; ++i) {
            if (blockersOff[static_cast<std::size_t>(i)]) continue;
            const glm::vec2 d = team[i].pos - puck.pos;
            // Reach is 9 units, compared squared: an offset of (5, 7) gives 74 and blocks, (6, 7)
            // gives 85 and does not. The negation skips a skater whose position is NaN.
            if (!(d.x * d.x + d.y * d.y <= 81.0f)) continue;
            // The lowest slot within reach blocks, not the nearest. The same step may also report
            // a crossed net.
            step.blocker = i;
            // Read before the velocity is scaled, so it is the speed at impact: a shot at 200
            // reports 200 and rebounds at 60 the opposite way.
            step.blockSpeed = play::Len(puck.vel);
            puck.shotInFlight = false;
            puck.pickupLockout = 0.1f;
            puck.vel *= -0.3f;
            break;
        }
    }
    return step;
}

}  // namespace rink
