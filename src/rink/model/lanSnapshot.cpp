// A LAN client's view of the host's world: the latest snapshot applied into
// one of two buffers, every frame drawn between the two, and its own skater
// moved from the local keys and pulled gently toward the host's place.
#include <cmath>

#include "net/netSnapshot.h"
#include "rink/model/lanMatch.h"
#include "rink/model/rinkModel.h"
#include "rink/model/skating.h"

namespace {

// Net 0 is the top one. When home attacks the bottom it defends net 0 and away net 1; when the
// direction flips, so do the two.
int GoalieNetOfSide(const rink::MatchWorld& world, bool side) {
    const bool homeDefendsTop = world.clock.homeAttackDir == AttackDir::Bottom;
    return homeDefendsTop == side ? 0 : 1;
}

float Distance2(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Distances are compared squared, which saves the root: 48 becomes 2304.
constexpr float kSnap2 = rink::kLanSnapDistance * rink::kLanSnapDistance;

glm::vec2 Blend(glm::vec2 from, glm::vec2 to, float c) { return from + (to - from) * c; }

}  // namespace

// Turns the newest decoded snapshot into a buffer for drawing. The rest of the world takes its
// positions from the buffers in NetClientRenderState; the player's own skater is corrected here,
// once per snapshot.
void RinkModel::NetClientApplyLatest() {
    if (!lan.netLive || !lan.netSnapshotFresh || lan.snapshot == nullptr) return;
    lan.netSnapshotFresh = false;
    // The older buffer is the one filled, and latestBuffer moves to it only after ApplySnapshot
    // has succeeded.
    const int b = 1 - lan.latestBuffer;
    rink::SnapBuffer& buf = lan.snapBuffers[b];
    // The buffer starts as a copy of the live world because whole skaters and goalies are later
    // copied back from it. Whatever the snapshot does not write thus keeps its present value.
    for (int k = 0; k < 5; ++k) {
        buf.skaters[k] = world.skaters.home[k];
        buf.skaters[5 + k] = world.skaters.away[k];
    }
    buf.goalies[0] = world.skaters.goalies[GoalieNetOfSide(world, true)];
    buf.goalies[1] = world.skaters.goalies[GoalieNetOfSide(world, false)];
    const rink::PuckState& p = world.puck;
    const auto holder = static_cast<std::int32_t>(p.possession);
    buf.puck = {p.pos.x, p.pos.y, p.vel.x, p.vel.y, holder, holder == 0 ? -1 : p.carrierIndex};
    std::uint32_t boxBits = 0;
    std::uint32_t random = world.rng;
    std::int32_t slotWords[rink::kMaxSlotWords]{};
    int slotWordCount = 0;
    if (!rink::ApplySnapshot(*lan.snapshot, buf.skaters, buf.skaters + 5, &boxBits, buf.goalies, buf.puck, random,
                             slotWords, &slotWordCount))
        return;
    const bool first = lan.appliedCount == 0;
    ++lan.appliedCount;
    lan.latestBuffer = b;
    lan.sinceApply = 0.0f;
    lan.clientHasSnapshot = true;
    // Each skater has two bits and the odd one marks a fall, so skater 3 is read from bit 7. The
    // timer becomes a fixed 1.2 or 0, and serves here as a sign that he is down.
    for (int k = 0; k < 10; ++k) buf.skaters[k].fallTimer = (boxBits & (1u << (2 * k + 1))) != 0 ? 1.2f : 0.0f;
    world.rng = random;
    // Possession cannot be blended, so it changes at once, with the carrier forced to -1 when
    // nobody holds the puck.
    world.puck.possession = static_cast<Possession>(buf.puck.possession);
    world.puck.carrierIndex = buf.puck.possession == 0 ? -1 : buf.puck.carrier;
    if (slotWordCount >= 2) {
        for (int k = 0; k < 12; ++k) lan.slotActive[k] = (static_cast<std::uint32_t>(slotWords[1]) & (1u << k)) != 0;
        const int pairs = slotWords[0];
        if (pairs >= 1 && slotWordCount >= 4) {
            // The pair count comes from the message, so the loop also stops at the words received:
            // with 6 words it reads at most pairs 0 and 1. A skater outside 0 to 4, such as a
            // goalie's -1, leaves the row as it was.
            for (int i = 0; i < pairs && 3 + 2 * i < slotWordCount; ++i) {
                const std::int32_t row = slotWords[2 + 2 * i];
                const std::int32_t skater = slotWords[3 + 2 * i];
                if (row >= 0 && static_cast<std::size_t>(row) < control.slots.size() &&
                    static_cast<std::size_t>(row) < control.slotStates.size() && skater >= 0 && skater <= 4)
                    control.slotStates[static_cast<std::size_t>(row)].skater = skater;
            }
        }
    }
    // The own skater: taken whole when it changed, else pulled toward the host.
    if (lan.localPeerId < 0 || static_cast<std::size_t>(lan.localPeerId) >= control.slots.size() ||
        static_cast<std::size_t>(lan.localPeerId) >= control.slotStates.size())
        return;
    const std::int32_t own = control.slotStates[static_cast<std::size_t>(lan.localPeerId)].skater;
    if (own < 0 || own > 4 || control.slots[static_cast<std::size_t>(lan.localPeerId)].position == 5) return;
    const bool side = control.slots[static_cast<std::size_t>(lan.localPeerId)].home;
    OnIceSkater& live = SkatersOf(side)[own];
    const OnIceSkater& host = buf.skaters[(side ? 0 : 5) + own];
    // After a switch to another skater, or on the first snapshot, there is no prediction to
    // preserve, so the host's state is taken whole.
    if (own != control.predictedSkater || first) {
        control.predictedSkater = own;
        live.pos = host.pos;
        live.component.vel = host.component.vel;
        live.component.frame = host.component.frame;
        live.facing = host.facing;
    } else if (Distance2(live.pos, host.pos) > kSnap2) {
        live.pos = host.pos;
        live.component.vel = host.component.vel;
    } else {
        // A quarter of the gap is closed per snapshot, so an error of 16 shrinks to 12, then 9,
        // without a visible jump.
        live.pos += (host.pos - live.pos) * 0.25f;
        live.component.vel += (host.component.vel - live.component.vel) * 0.25f;
    }
}

void RinkModel::NetClientRenderState(float dt) {
    if (lan.appliedCount == 0) return;
    if (lan.clientFaceoffTimer > 0.0f) lan.clientFaceoffTimer -= dt;
    lan.sinceApply += dt;
    // The share of the way from the previous snapshot to the latest: 1/60 s after applying it is
    // 0.5. It stops at 1, so a late snapshot makes the picture wait rather than run past known
    // positions.
    const float c = lan.sinceApply >= rink::kLanSendPeriod ? 1.0f : lan.sinceApply * 30.0f;
    const rink::SnapBuffer& latest = lan.snapBuffers[lan.latestBuffer];
    const rink::SnapBuffer& previous = lan.snapBuffers[1 - lan.latestBuffer];

    int ownIndex = -1;  // 0..9 in the buffers
    bool ownSide = true;
    if (lan.localPeerId >= 0 && static_cast<std::size_t>(lan.localPeerId) < control.slots.size() &&
        static_cast<std::size_t>(lan.localPeerId) < control.slotStates.size()) {
        const std::int32_t own = control.slotStates[static_cast<std::size_t>(lan.localPeerId)].skater;
        ownSide = control.slots[static_cast<std::size_t>(lan.localPeerId)].home;
        // With own at -1 this index is -1 or 4, so the range test on own must stay ahead of the
        // buffer access in the condition below. When the condition fails, the own skater is drawn
        // from the buffers like the others.
        const int k = (ownSide ? 0 : 5) + own;
        if (own >= 0 && own <= 4 && control.slots[static_cast<std::size_t>(lan.localPeerId)].position != 5 &&
            lan.clientFaceoffTimer <= 0.0f && !InStoppage() && latest.skaters[k].fallTimer <= 0.0f &&
            !IsBoxed(ownSide, own))
            ownIndex = k;
    }
    for (int k = 0; k < 10; ++k) {
        OnIceSkater& live = k < 5 ? world.skaters.home[k] : world.skaters.away[k - 5];
        if (k == ownIndex) {
            // Movement is predicted, but these action values still come from the host.
            live.pokeTimer = latest.skaters[k].pokeTimer;
            live.actionTimer = latest.skaters[k].actionTimer;
            live.pokeDir = latest.skaters[k].pokeDir;
            if (live.controlLock > 0.0f) {
                live.controlLock = std::max(0.0f, live.controlLock - dt);
            } else {
                // Opposite keys cancel out, and down is positive y. While controlLock runs, the
                // keys do not move him.
                const glm::vec2 dir{(lan.netInputHeld.right ? 1.0f : 0.0f) - (lan.netInputHeld.left ? 1.0f : 0.0f),
                                    (lan.netInputHeld.down ? 1.0f : 0.0f) - (lan.netInputHeld.up ? 1.0f : 0.0f)};
                rink::StepSkater(*this, live, dir, dt, 1.0f);
            }
            continue;
        }
        // The copy leaves him at the latest place, which stands when the two snapshots lie more
        // than 48 apart; otherwise position and velocity are blended over it.
        live = latest.skaters[k];
        const OnIceSkater& from = previous.skaters[k];
        if (Distance2(from.pos, latest.skaters[k].pos) <= kSnap2) {
            live.pos = Blend(from.pos, latest.skaters[k].pos, c);
            live.component.vel = Blend(from.component.vel, latest.skaters[k].component.vel, c);
        }
    }
    for (int side = 0; side < 2; ++side) {
        // The buffers hold the goalies home first, while the world holds them by net, so the index
        // is worked out from the current attack direction.
        GoalieComponent& g = world.skaters.goalies[GoalieNetOfSide(world, side == 0)];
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
    // A puck that jumped, for instance to a new spot after a stoppage, is shown there at once
    // instead of sliding across the ice.
    if (Distance2(fromPos, toPos) <= kSnap2) {
        world.puck.pos = Blend(fromPos, toPos, c);
        world.puck.vel = Blend(fromVel, toVel, c);
    } else {
        world.puck.pos = toPos;
        world.puck.vel = toVel;
    }
}
