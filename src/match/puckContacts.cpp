// The puck's contact rules against the boards' boxes and the goal nets.
#include "match/puckContacts.h"

#include <algorithm>
#include <cmath>

#include "match/plays/playMath.h"

bool ResolveBoxContact(const norvik::ContactAABB& box, glm::vec2 point, float r, float restitution, bool bounce,
                       glm::vec2& pos, glm::vec2& vel) {
    // A non-finite point counts as no contact and leaves pos and vel as they were.
    if (!play::Finite(point)) return false;
    // The longer axis is taken to run along the wall. Clamping the point on that axis leaves only
    // the distance across the wall to count; a square box is treated as wide.
    const bool tall = (box.maxY - box.minY) > (box.maxX - box.minX);
    const glm::vec2 proj = tall ? glm::vec2(point.x, std::clamp(point.y, box.minY, box.maxY))
                                : glm::vec2(std::clamp(point.x, box.minX, box.maxX), point.y);
    const glm::vec2 q{std::clamp(proj.x, box.minX, box.maxX), std::clamp(proj.y, box.minY, box.maxY)};
    const float d = play::Len(q - proj);
    glm::vec2 n(0.0f);
    float pen = 0.0f;
    if (d > 0.0f) {
        n = (q - proj) / d;
        pen = r - d;
    } else {
        // Inside: leave through the nearest face; n points from that face into the box.
        const float left = proj.x - box.minX, right = box.maxX - proj.x;
        // Y grows downward here, so bottom is the maxY face. On equal distances the earlier face
        // wins, in the order left, right, bottom, top.
        const float bottom = box.maxY - proj.y, top = proj.y - box.minY;
        float best = left;
        n = {1.0f, 0.0f};
        if (right < best) { best = right; n = {-1.0f, 0.0f}; }
        if (bottom < best) { best = bottom; n = {0.0f, -1.0f}; }
        if (top < best) { best = top; n = {0.0f, 1.0f}; }
        pen = r + best;
    }
    // Written as a negation so that a NaN depth also ends as no contact.
    if (!(pen > 0.0f)) return false;
    pos = point - n * pen;
    if (bounce) {
        const float vn = glm::dot(vel, n);
        if (vn > 0.0f) {
            const float s = play::Len(vel);
            // A head-on hit keeps the plain restitution and a glancing one gains up to 0.35. With
            // restitution 0.6, speed 100 and 60 of it into the wall, k is 0.74 and the normal
            // speed becomes -44.4. The cap at 1 keeps that speed from growing.
            const float k = s >= 0.0001f ? restitution + 0.35f * (1.0f - std::fabs(vn) / s) : restitution;
            vel -= n * vn * (1.0f + std::min(k, 1.0f));
        }
    }
    return true;
}

namespace {

// Mirrors v about the surface and keeps 55 percent of both components, so sliding speed is lost as
// well: (30, 40) against (0, 1) gives (16.5, -22).
glm::vec2 Reflect(glm::vec2 v, glm::vec2 n) { return (v - 2.0f * glm::dot(v, n) * n) * 0.55f; }

}  // namespace

// Tests posts, side walls and back wall in that order, each on the position and velocity the
// previous one left. The mouth has no wall, so a puck can enter between the posts.
NetHit CollideGoalNet(const GoalNetBox& net, float r, glm::vec2 pos, glm::vec2 vel) {
    NetHit out{pos, vel, false};
    if (!play::Finite(pos) || !play::Finite(vel)) return out;
    const float t = net.frameThickness;
    for (const float px : {net.leftX, net.rightX}) {
        const glm::vec2 post{px, net.mouthY};
        const glm::vec2 off = out.pos - post;
        const float dist = play::Len(off);
        const float overlap = t + r - dist;
        if (overlap <= 0.0f) continue;
        // A puck centred on the post has no direction of its own, so it is pushed out along +x
        // instead of dividing by zero.
        const glm::vec2 n = dist > 0.0001f ? off / dist : glm::vec2(1.0f, 0.0f);
        if (glm::dot(out.vel, n) >= 0.0f) continue;  // moving away from the post
        out.pos = post + n * (t + r);
        out.vel = Reflect(out.vel, n);
        out.hit = true;
    }
    const float y0 = std::min(net.mouthY, net.backY), y1 = std::max(net.mouthY, net.backY);
    const bool alongWalls = out.pos.y + r > y0 && out.pos.y - r < y1;
    if (alongWalls) {
        // Only a centre outside the wall and moving toward it counts; a puck already between the
        // side walls is not turned by these two tests.
        if (out.pos.x < net.leftX && out.vel.x > 0.0f && out.pos.x + r > net.leftX) {
            out.pos.x = net.leftX - r;
            out.vel = Reflect(out.vel, {-1.0f, 0.0f});
            out.hit = true;
        }
        if (out.pos.x > net.rightX && out.vel.x < 0.0f && out.pos.x - r < net.rightX) {
            out.pos.x = net.rightX + r;
            out.vel = Reflect(out.vel, {1.0f, 0.0f});
            out.hit = true;
        }
    }
    // Back wall: a 1-thick slab beyond backY; hit from the mouth side or from behind.
    const float out1 = net.backY > net.mouthY ? 1.0f : -1.0f;  // from the mouth toward the back
    if (out.pos.x >= net.leftX && out.pos.x <= net.rightX) {
        // Multiplying by out1 lets one set of tests serve both nets. With the mouth at 100 and the
        // back at 78, a puck at y 80 has depth -2; with radius 4 and moving toward the back it is
        // set to y 82.
        const float depth = (out.pos.y - net.backY) * out1;  // < 0 in front of the wall
        const float vIn = out.vel.y * out1;
        if (depth < 0.0f && vIn > 0.0f && depth + r > 0.0f) {
            out.pos.y = net.backY - out1 * r;
            out.vel = Reflect(out.vel, {0.0f, -out1});
            out.hit = true;
        } else if (depth > 1.0f && vIn < 0.0f && depth - r < 1.0f) {
            out.pos.y = net.backY + out1 * (1.0f + r);
            out.vel = Reflect(out.vel, {0.0f, out1});
            out.hit = true;
        }
    }
    return out;
}

int NetSweepSteps(float distance) {
    // The negated test also sends a NaN distance to a single step. A path of 7 units gets 4.
    if (!(distance > 2.0f)) return 1;
    const float steps = std::ceil(distance / 2.0f);
    // The cap is applied while the value is still a float, so a huge distance never reaches the
    // integer conversion. Beyond 128 units the points lie more than 2 apart.
    return steps >= 64.0f ? 64 : static_cast<int>(steps);
}
