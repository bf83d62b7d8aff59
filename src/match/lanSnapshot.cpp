// A LAN client's view of the host's world: the latest snapshot applied into
// one of two buffers, every frame drawn between the two, and its own skater
// moved from the local keys and pulled gently toward the host's place.
#include "match/lanSnapshot.h"

#include <cmath>

#include "net/netSnapshot.h"
#include "match/lanMatch.h"
#include "match/rinkModel.h"
#include "match/skating.h"
#include "match/rinkUpdate.h"

namespace {

// Keeps a joiner's rink in step with the host in two stages. NetClientApplyLatest unpacks a fresh
// snapshot over the older of two buffers and makes it the latest. NetClientRenderState then runs
// per frame and writes the live world as a blend from the previous buffer to the latest. The
// skater the local player drives is the exception: it is stepped from the held keys and corrected
// when a snapshot is applied. Buffers hold home skaters at 0..4 and away at 5..9, and goalies by
// side rather than by net.
int GoalieNetOfSide(const rink::MatchWorld& world, bool side) {
    // When home defends the top, home's goalie is in net 0 and away's in net 1; after the ends
    // change, the two swap.
    const bool homeDefendsTop = world.clock.homeAttackDir == AttackDir::Bottom;
    return homeDefendsTop == side ? 0 : 1;
}

float Distance2(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Squared once, so distances can be compared without a square root.
constexpr float kSnap2 = rink::kLanSnapDistance * rink::kLanSnapDistance;

glm::vec2 Blend(glm::vec2 from, glm::vec2 to, float c) { return from + (to - from) * c; }

// What the host's snapshot says of a skater. Who plays the slot is the
// events' to say: a line change stamped between two snapshots must not be
// undone by the older buffer.
void TakeSnapshotMotion(OnIceSkater& live, const OnIceSkater& snap) {
    live.pos = snap.pos;
    live.component.vel = snap.component.vel;
    live.component.dir = snap.component.dir;
    live.component.frame = snap.component.frame;
    live.component.downIdlePose = snap.component.downIdlePose;
    live.facing = snap.facing;
    live.pokeTimer = snap.pokeTimer;
    live.actionTimer = snap.actionTimer;
    live.pokeDir = snap.pokeDir;
    live.fallTimer = snap.fallTimer;
}

}  // namespace

namespace rink {

void NetClientApplyLatest(RinkModel& match) {
    if (!match.lan.netLive || !match.lan.netSnapshotFresh || match.lan.snapshot == nullptr) return;
    // Cleared before the snapshot is read, so one that cannot be applied is not tried again each
    // frame.
    match.lan.netSnapshotFresh = false;
    // The older buffer is overwritten; the current latest stays whole and becomes the start of the
    // next blend.
    const int b = 1 - match.lan.latestBuffer;
    rink::SnapBuffer& buf = match.lan.snapBuffers[b];
    // The buffer is first filled from the live world, so whatever ApplySnapshot does not write
    // holds a current value rather than one from two snapshots ago.
    for (int k = 0; k < 5; ++k) {
        buf.skaters[k] = match.world.skaters.home[k];
        buf.skaters[5 + k] = match.world.skaters.away[k];
    }
    buf.goalies[0] = match.world.skaters.goalies[GoalieNetOfSide(match.world, true)];
    buf.goalies[1] = match.world.skaters.goalies[GoalieNetOfSide(match.world, false)];
    const rink::PuckState& p = match.world.puck;
    const auto holder = static_cast<std::int32_t>(p.possession);
    buf.puck = {p.pos.x, p.pos.y, p.vel.x, p.vel.y, holder, holder == 0 ? -1 : p.carrierIndex};
    std::uint32_t boxBits = 0;
    std::uint32_t random = match.world.rng;
    std::int32_t slotWords[rink::kMaxSlotWords]{};
    int slotWordCount = 0;
    if (!rink::ApplySnapshot(*match.lan.snapshot, buf.skaters, buf.skaters + 5, &boxBits, buf.goalies, buf.puck, random,
                             slotWords, &slotWordCount))
        return;
    // Read before the count goes up; it makes the own skater snap to the host's place on the first
    // snapshot instead of drifting there.
    const bool first = match.lan.appliedCount == 0;
    ++match.lan.appliedCount;
    match.lan.latestBuffer = b;
    match.lan.sinceApply = 0.0f;
    match.lan.clientHasSnapshot = true;
    // Each skater has two bits, and the upper one means down: skater 3 uses bit 7. Just the fact
    // is taken from it, so the timer is set to a fixed 1.2 while the bit is set.
    for (int k = 0; k < 10; ++k) buf.skaters[k].fallTimer = (boxBits & (1u << (2 * k + 1))) != 0 ? 1.2f : 0.0f;
    match.world.rng = random;
    match.world.puck.possession = static_cast<Possession>(buf.puck.possession);
    match.world.puck.carrierIndex = buf.puck.possession == 0 ? -1 : buf.puck.carrier;
    // Word 0 is the number of pairs, word 1 the active bits of 12 rows, and then come pairs of row
    // and skater.
    if (slotWordCount >= 2) {
        for (int k = 0; k < 12; ++k)
            match.lan.slotActive[k] = (static_cast<std::uint32_t>(slotWords[1]) & (1u << k)) != 0;
        const int pairs = slotWords[0];
        if (pairs >= 1 && slotWordCount >= 4) {
            // Bounded by the words received as well as the stated count: with 6 words, pairs 0 and
            // 1 use words 2 to 5 and a third is not read.
            for (int i = 0; i < pairs && 3 + 2 * i < slotWordCount; ++i) {
                const std::int32_t row = slotWords[2 + 2 * i];
                const std::int32_t skater = slotWords[3 + 2 * i];
                // Pairs naming a row this machine does not have, or a skater outside 0..4, are
                // skipped.
                if (row >= 0 && static_cast<std::size_t>(row) < match.control.slots.size() &&
                    static_cast<std::size_t>(row) < match.control.slotStates.size() && skater >= 0 && skater <= 4)
                    match.control.slotStates[static_cast<std::size_t>(row)].skater = skater;
            }
        }
    }
    // The own skater: taken whole when it changed, else pulled toward the host.
    if (match.lan.localPeerId < 0 || static_cast<std::size_t>(match.lan.localPeerId) >= match.control.slots.size() ||
        static_cast<std::size_t>(match.lan.localPeerId) >= match.control.slotStates.size())
        return;
    const std::int32_t own = match.control.slotStates[static_cast<std::size_t>(match.lan.localPeerId)].skater;
    if (own < 0 || own > 4 || match.control.slots[static_cast<std::size_t>(match.lan.localPeerId)].position == 5)
        return;
    const bool side = match.control.slots[static_cast<std::size_t>(match.lan.localPeerId)].home;
    OnIceSkater& live = rink::SkatersOf(match.world, side)[own];
    const OnIceSkater& host = buf.skaters[(side ? 0 : 5) + own];
    // A newly controlled skater takes the host's state at once, because a quarter-step pull would
    // show it sliding from where it was last drawn.
    if (own != match.control.predictedSkater || first) {
        match.control.predictedSkater = own;
        live.pos = host.pos;
        live.component.vel = host.component.vel;
        live.component.frame = host.component.frame;
        live.facing = host.facing;
    } else if (Distance2(live.pos, host.pos) > kSnap2) {
        live.pos = host.pos;
        live.component.vel = host.component.vel;
    } else {
        // Closes a quarter of the gap per snapshot: 8 units off becomes 6, then 4.5 if the host's
        // place holds still. Small errors fade without a visible jump.
        live.pos += (host.pos - live.pos) * 0.25f;
        live.component.vel += (host.component.vel - live.component.vel) * 0.25f;
    }
}

void NetClientRenderState(RinkModel& match, float dt) {
    // Until a snapshot has been applied the buffers hold nothing to draw from.
    if (match.lan.appliedCount == 0) return;
    if (match.lan.clientFaceoffTimer > 0.0f) match.lan.clientFaceoffTimer -= dt;
    match.lan.sinceApply += dt;
    // The blend runs from 0 to 1 and then holds, so a late snapshot leaves the rink at the latest
    // state instead of guessing ahead. At 0.01 s after an apply, c is 0.3.
    const float c = match.lan.sinceApply >= rink::kLanSendPeriod ? 1.0f : match.lan.sinceApply * 30.0f;
    const rink::SnapBuffer& latest = match.lan.snapBuffers[match.lan.latestBuffer];
    const rink::SnapBuffer& previous = match.lan.snapBuffers[1 - match.lan.latestBuffer];

    int ownIndex = -1;  // 0..9 in the buffers
    bool ownSide = true;
    if (match.lan.localPeerId >= 0 && static_cast<std::size_t>(match.lan.localPeerId) < match.control.slots.size() &&
        static_cast<std::size_t>(match.lan.localPeerId) < match.control.slotStates.size()) {
        const std::int32_t own = match.control.slotStates[static_cast<std::size_t>(match.lan.localPeerId)].skater;
        ownSide = match.control.slots[static_cast<std::size_t>(match.lan.localPeerId)].home;
        const int k = (ownSide ? 0 : 5) + own;
        // Local keys move the skater in open play alone. During a faceoff, a stoppage, a fall or
        // time in the box, ownIndex stays -1 and the host's motion is drawn as for the others.
        if (own >= 0 && own <= 4 &&
            match.control.slots[static_cast<std::size_t>(match.lan.localPeerId)].position != 5 &&
            match.lan.clientFaceoffTimer <= 0.0f && !rink::InStoppage(match.world) &&
            latest.skaters[k].fallTimer <= 0.0f && !rink::IsBoxed(match, ownSide, own))
            ownIndex = k;
    }
    for (int k = 0; k < 10; ++k) {
        OnIceSkater& live = k < 5 ? match.world.skaters.home[k] : match.world.skaters.away[k - 5];
        if (k == ownIndex) {
            // Poke and action state still come from the host; the position does not, since it is
            // predicted here.
            live.pokeTimer = latest.skaters[k].pokeTimer;
            live.actionTimer = latest.skaters[k].actionTimer;
            live.pokeDir = latest.skaters[k].pokeDir;
            if (live.controlLock > 0.0f) {
                live.controlLock = std::max(0.0f, live.controlLock - dt);
            } else {
                // Opposite keys held together cancel to 0, and down is positive y.
                const glm::vec2 dir{
                    (match.lan.netInputHeld.right ? 1.0f : 0.0f) - (match.lan.netInputHeld.left ? 1.0f : 0.0f),
                    (match.lan.netInputHeld.down ? 1.0f : 0.0f) - (match.lan.netInputHeld.up ? 1.0f : 0.0f)};
                rink::StepSkater(match, live, dir, dt, 1.0f);
            }
            continue;
        }
        // Copies the latest state whole; the blend below then replaces position and velocity. When
        // the two places are too far apart it is skipped, and the skater appears at the new place
        // rather than gliding across the ice.
        TakeSnapshotMotion(live, latest.skaters[k]);
        const OnIceSkater& from = previous.skaters[k];
        if (Distance2(from.pos, latest.skaters[k].pos) <= kSnap2) {
            live.pos = Blend(from.pos, latest.skaters[k].pos, c);
            live.component.vel = Blend(from.component.vel, latest.skaters[k].component.vel, c);
        }
    }
    for (int side = 0; side < 2; ++side) {
        GoalieComponent& g = match.world.skaters.goalies[GoalieNetOfSide(match.world, side == 0)];
        // Everything but the place is taken from the latest buffer unblended.
        g = latest.goalies[side];
        const GoalieComponent& from = previous.goalies[side];
        if (Distance2({from.x, from.y}, {latest.goalies[side].x, latest.goalies[side].y}) <= kSnap2) {
            g.x = from.x + (latest.goalies[side].x - from.x) * c;
            g.y = from.y + (latest.goalies[side].y - from.y) * c;
        }
    }
    const glm::vec2 fromPos{previous.puck.x, previous.puck.y};
    const glm::vec2 toPos{latest.puck.x, latest.puck.y};
    const glm::vec2 fromVel{previous.puck.vx, previous.puck.vy};
    const glm::vec2 toVel{latest.puck.vx, latest.puck.vy};
    if (Distance2(fromPos, toPos) <= kSnap2) {
        match.world.puck.pos = Blend(fromPos, toPos, c);
        match.world.puck.vel = Blend(fromVel, toVel, c);
    } else {
        match.world.puck.pos = toPos;
        match.world.puck.vel = toVel;
    }
}

}  // namespace rink
