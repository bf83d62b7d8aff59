// Separating bodies that overlap after everyone has moved, and the match's
// call of it with its radii and the boxed slots.
#include "match/bodyContacts.h"

#include <algorithm>
#include <cmath>

#include "match/checking.h"
#include "match/plays/playMath.h"
#include "match/rinkModel.h"
#include "match/officiating/rinkBoxQueries.h"

namespace rink {

namespace {

// The largest gap whose square is finite, so the distance of the pair is
// finite too.
constexpr float kMaxGap = 1.8e19f;

// A working copy of one player for the solver. Pushes change only these copies; the skaters and
// goalies are written once, after all steps are done.
struct Body {
    glm::vec2 pos{0.0f};
    float radius = 0.0f;
    glm::vec2 vel{0.0f};
    OnIceSkater* skater = nullptr;  // null for a goalie
};

// Pushes a body out of a goal frame's rectangle through its nearest side.
void PushOutOfFrame(Body& b, float minX, float maxX, float minY, float maxY) {
    // In all the branches below n points from the body into the frame, so subtracting n * depth
    // moves the body out.
    const glm::vec2 c = b.pos;
    glm::vec2 n(0.0f);
    float depth = 0.0f;
    // The comparisons are strict, so a centre exactly on an edge counts as outside. Its nearest
    // point is then itself, which gives no direction, and the edge has to be picked by hand.
    const bool inside = c.x > minX && c.x < maxX && c.y > minY && c.y < maxY;
    if (!inside) {
        const glm::vec2 q{std::clamp(c.x, minX, maxX), std::clamp(c.y, minY, maxY)};
        const float g = play::Len(q - c);
        if (g < 0.0001f) {
            // On the edge itself: leave through that edge.
            if (c.x <= minX) n = {1.0f, 0.0f};
            else if (c.x >= maxX) n = {-1.0f, 0.0f};
            else if (c.y <= minY) n = {0.0f, 1.0f};
            else n = {0.0f, -1.0f};
            depth = b.radius;
        } else {
            n = (q - c) / g;
            depth = b.radius - g;
        }
    } else {
        const float dl = c.x - minX, dr = maxX - c.x, dt = c.y - minY, db = maxY - c.y;
        const float dx = std::min(dl, dr);
        float dist = 0.0f;
        if (std::min(dt, db) < dx) {
            if (dt <= db) { n = {0.0f, 1.0f}; dist = dt; }
            else { n = {0.0f, -1.0f}; dist = db; }
        } else if (dl <= dr) { n = {1.0f, 0.0f}; dist = dl; }
        else { n = {-1.0f, 0.0f}; dist = dr; }
        // A centre inside must travel to the nearest side and then its own radius further: 4
        // inside the left side with radius 12 means a push of 16.
        depth = dist + b.radius;
    }
    if (depth <= 0.0f) return;
    b.pos -= n * depth;
    // Only the speed into the frame is removed; movement along its side stays, so a skater slides
    // past the net instead of sticking to it.
    const float vn = glm::dot(b.vel, n);
    if (vn > 0.0f) b.vel -= n * vn;
}

}  // namespace

void ResolveBodyContacts(SkaterSet& skaters, const RinkGeometry& rink, BodyRadii radii, const SideSlotFlags& offIce) {
    const float skaterR = radii.skater;
    const float goalieR = radii.goalie;
    // Room for five skaters a side and two goalies. Skaters are stored first, so skaterBodies
    // marks where the goalies begin; the write-back depends on that order.
    Body bodies[12];
    int count = 0;
    for (bool side : {true, false}) {
        OnIceSkater* team = side ? skaters.home : skaters.away;
        const SlotFlags& off = offIce[side ? 0 : 1];
        for (int i = 0; i < 5; ++i) {
            if (off[static_cast<std::size_t>(i)]) continue;
            bodies[count++] = Body{team[i].pos, skaterR, team[i].component.vel, &team[i]};
        }
    }
    const int skaterBodies = count;
    for (const GoalieComponent& g : skaters.goalies)
        bodies[count++] = Body{{g.x, g.y}, goalieR, glm::vec2(0.0f), nullptr};

    // Pushing one pair apart can press a body into another, so the pairs are gone through again
    // until a pass finds almost no overlap, or twelve passes are done.
    for (int pass = 0; pass < 12; ++pass) {
        float total = 0.0f;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                Body& a = bodies[i];
                Body& b = bodies[j];
                // Bodies a full reach apart along x or y cannot touch: most
                // pairs end here, before the square root. (For finite
                // coordinates the distance is never below either gap.)
                const float reach = a.radius + b.radius;
                const float gapX = std::fabs(b.pos.x - a.pos.x);
                const float gapY = std::fabs(b.pos.y - a.pos.y);
                // A gap that is NaN or above kMaxGap does not pass this test and goes on to the
                // finite checks below.
                if (reach >= 0.0001f && ((gapX >= reach && gapX <= kMaxGap) || (gapY >= reach && gapY <= kMaxGap)))
                    continue;
                if (!(a.radius > 0.0f) || !(b.radius > 0.0f) || !play::Finite(a.pos) || !play::Finite(b.pos)) continue;
                const float rr = a.radius + b.radius;
                const glm::vec2 delta = b.pos - a.pos;
                const float d = play::Len(delta);
                glm::vec2 n{1.0f, 0.0f};
                float overlap = 0.0f;
                // Two bodies on the same spot have no direction between them, so they keep the
                // default n and part along x by the full reach.
                if (d < 0.0001f) overlap = rr;
                else if (d < rr) { n = delta / d; overlap = rr - d; }
                if (overlap <= 0.0f) continue;
                a.pos -= n * (overlap / 2.0f);
                b.pos += n * (overlap / 2.0f);
                const float si = glm::dot(a.vel, n);
                const float sj = glm::dot(b.vel, n);
                // Only a closing pair is changed, and only along n: speeds of 100 and -20 both
                // become 40. A goalie's share of this stays in the working copy and is not written
                // to his component.
                if (sj - si < 0.0f) {
                    const float m = (si + sj) / 2.0f;
                    a.vel += n * (m - si);
                    b.vel += n * (m - sj);
                }
                total += overlap;
            }
        }
        if (total < 0.0001f) break;
    }

    for (const GoalNet& net : rink.nets) {
        // The frame is a rectangle reaching 22 behind the goal line, and 3 wider than the posts on
        // each side.
        const float back = net.facesDown ? net.goalLineY - 22.0f : net.goalLineY + 22.0f;
        const float minY = std::min(net.goalLineY, back), maxY = std::max(net.goalLineY, back);
        // Goalies are left out here, as they are held to their own band further down.
        for (int i = 0; i < skaterBodies; ++i)
            if (play::Finite(bodies[i].pos)) PushOutOfFrame(bodies[i], net.leftPostX - 3.0f, net.rightPostX + 3.0f, minY, maxY);
    }

    for (int i = 0; i < skaterBodies; ++i) {
        if (!play::Finite(bodies[i].pos)) continue;
        // A push never moves a skater through the boards.
        bodies[i].pos.x = std::clamp(bodies[i].pos.x, rink.boxLineX + 8.0f, rink.benchLineX - 8.0f);
        bodies[i].pos.y = std::clamp(bodies[i].pos.y, rink.iceTopY + 8.0f, rink.iceBottomY - 8.0f);
        bodies[i].skater->pos = bodies[i].pos;
        // Checked apart from the position, so a bad velocity does not cost the skater his
        // corrected place.
        if (play::Finite(bodies[i].vel)) bodies[i].skater->component.vel = bodies[i].vel;
    }
    for (int k = 0; k < 2; ++k) {
        GoalieComponent& g = skaters.goalies[k];
        const Body& b = bodies[skaterBodies + k];
        if (!play::Finite(b.pos)) continue;
        // Goalie k must belong to net k, since the posts are looked up by the same index.
        g.x = std::clamp(b.pos.x, rink.nets[k].leftPostX, rink.nets[k].rightPostX);
        // t is the distance from the home line in the direction outDir. With the line at 100 and
        // outDir -1, y = 80 gives t = 20 and stays; y = 40 gives 60, is held at 46 and becomes 54.
        const float t = std::clamp((b.pos.y - g.homeLineY) * g.outDir, -6.0f, 46.0f);
        g.y = g.homeLineY + g.outDir * t;
    }
}

}  // namespace rink

namespace rink {

void ResolveBodyContacts(RinkModel& match) {
    // Radii are read from the rules on each call, so a changed setting takes effect at the next
    // one.
    const rink::BodyRadii radii{rink::SkaterBodyRadius(match.world.clock.rules),
                                rink::GoalieBodyRadius(match.world.clock.rules)};
    rink::ResolveBodyContacts(match.world.skaters, match, radii, rink::BoxedSlots(match));
}

}  // namespace rink
