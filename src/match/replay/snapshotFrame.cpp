// Building and applying the match's snapshot items.
#include "match/replay/snapshotFrame.h"

#include <cmath>

#include "net/netSnapshot.h"

namespace rink {

// These functions turn match records into 32-bit words for a snapshot and read them back. Writing
// goes through the three item functions, which pass reals through ToFixed. Reading starts with
// DecodeSnapshotFrame, which rebuilds a snapshot from tagged bytes, and ApplySnapshot then looks
// up items by type and id and fills the caller's records. ApplySnapshot writes as it goes, so a
// caller hands it copies and keeps them only when it returns true.
std::int32_t ToFixed(float value) {
    const double v = static_cast<double>(value) * 256.0;
    // An infinity keeps its sign and goes to the matching end of the range, and NaN becomes 0.
    if (!std::isfinite(v)) return std::isnan(v) ? 0 : (v > 0 ? INT32_MAX : INT32_MIN);
    // The cast below truncates toward zero, so half is added away from zero first: v = 384.5
    // becomes 385 and -384.5 becomes -385.
    const double r = v >= 0.0 ? v + 0.5 : v - 0.5;
    // The ends are tested before the cast, because casting a double outside the int32 range is
    // undefined.
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(r);
}

// Undoes the scaling of ToFixed, so 384 gives 1.5 and positions come back in steps of 1/256.
float FromFixed(std::int32_t word) { return static_cast<float>(word) / 256.0f; }

SkateDir SkateDirForVelocity(float vx, float vy) {
    // Written as a negated >= so that a NaN speed also ends as Idle.
    if (!(std::sqrt(vx * vx + vy * vy) >= 18.0f)) return SkateDir::Idle;
    double a = std::atan2(static_cast<double>(vy), static_cast<double>(vx)) * 180.0 / 3.14159265358979323846;
    if (a < 0.0) a += 360.0;
    // Sectors are 45 degrees wide and centred on their direction, so Right wraps around 0. Y grows
    // downward: (20, 20) is 45 degrees, DownRight, and (0, -20) becomes 270, Up.
    if (a < 22.5 || a >= 337.5) return SkateDir::Right;
    if (a < 67.5) return SkateDir::DownRight;
    if (a < 112.5) return SkateDir::Down;
    if (a < 157.5) return SkateDir::DownLeft;
    if (a < 202.5) return SkateDir::Left;
    if (a < 247.5) return SkateDir::UpLeft;
    if (a < 292.5) return SkateDir::Up;
    return SkateDir::UpRight;
}

void SkaterItemWords(const OnIceSkater& s, int side, int slot, bool boxed, std::int32_t out[kSkaterWords]) {
    out[0] = side;
    out[1] = slot;
    out[2] = ToFixed(s.pos.x);
    out[3] = ToFixed(s.pos.y);
    out[4] = ToFixed(s.component.vel.x);
    out[5] = ToFixed(s.component.vel.y);
    out[6] = static_cast<std::int32_t>(s.facing);
    out[7] = s.component.frame;
    // The flags add up, so a boxed skater with a running fall timer and the pose set gives 1 + 2 +
    // 8 = 11. Only whether the fall timer runs is sent, not its time.
    out[8] = (boxed ? 1 : 0) | (s.fallTimer > 0.0f ? 2 : 0) | (s.component.downIdlePose ? 8 : 0);
    out[9] = ToFixed(s.pokeTimer);
    out[10] = ToFixed(s.actionTimer);
    out[11] = ToFixed(s.pokeDir.x);
    out[12] = ToFixed(s.pokeDir.y);
}

void GoalieItemWords(const GoalieComponent& g, int side, std::int32_t out[kGoalieWords]) {
    out[0] = side;
    out[1] = ToFixed(g.x);
    out[2] = ToFixed(g.y);
    out[3] = g.animFrame;
    // The condition covers both tests, so a goalie whose save timer still runs is sent as busy
    // even when saving is already false.
    out[4] = g.saving || g.saveTimer > 0.0f ? 4 : 0;
}

void PuckItemWords(const PuckSnapInput& puck, std::int32_t out[kPuckWords]) {
    out[0] = ToFixed(puck.x);
    out[1] = ToFixed(puck.y);
    out[2] = ToFixed(puck.vx);
    out[3] = ToFixed(puck.vy);
    out[4] = puck.possession;
    // A loose puck is written with carrier -1 whatever index the input still holds.
    out[5] = puck.possession == 0 ? -1 : puck.carrier;
}

bool DecodeSnapshotFrame(const std::uint8_t* bytes, int length, norvik::NetSnapshot& out) {
    if (bytes == nullptr || length < 2 || bytes[0] != kSnapshotTag) return false;
    // The base is built and finished once, on the first call, and then shared. Deltas must be
    // applied to this same empty snapshot, since frames are coded against it.
    static const norvik::NetSnapshot empty = [] {
        norvik::NetSnapshot s;
        s.Finish();
        return s;
    }();
    return norvik::NetSnapshotDelta::Apply(empty, bytes + 1, length - 1, out);
}

namespace {

// A facing word outside the directions keeps the skater's facing.
void ApplyFacing(OnIceSkater& s, std::int32_t word) {
    if (word >= 0 && word <= 8) s.facing = static_cast<SkateDir>(word);
}

}  // namespace

bool ApplySnapshot(const norvik::NetSnapshot& snapshot, OnIceSkater home[5], OnIceSkater away[5],
                   std::uint32_t* boxBits, GoalieComponent goalies[2], PuckSnapInput& puck, std::uint32_t& random,
                   std::int32_t* slotWords, int* slotWordCount) {
    const std::int32_t* w = nullptr;
    int n = 0;
    // The slot item is read before anything else is written. A count above kMaxSlotWords fails
    // before the copy, so a buffer of that size cannot be overrun.
    if (slotWords != nullptr || slotWordCount != nullptr) {
        if (!snapshot.FindItem(kItemSlots, 0, w, n) || n > kMaxSlotWords) return false;
        if (slotWords != nullptr)
            for (int i = 0; i < n; ++i) slotWords[i] = w[i];
        if (slotWordCount != nullptr) *slotWordCount = n;
    }
    // The generator state is written here, ahead of the skater checks, so a later failure leaves
    // random already changed.
    if (!snapshot.FindItem(kItemRandom, 0, w, n) || n != 1) return false;
    random = static_cast<std::uint32_t>(w[0]);

    std::uint32_t bits = 0;
    for (int pass = 0; pass < 2; ++pass) {
        OnIceSkater* skaters = pass == 0 ? home : away;
        for (int slot = 0; slot < 5; ++slot) {
            // Home and away share one id range: away slot 2 is item 7. The record is chosen by
            // this id, and the side and slot words inside the item are not read.
            const int k = pass * 5 + slot;
            if (!snapshot.FindItem(kItemSkater, static_cast<std::uint16_t>(k), w, n)) return false;
            if (n != kSkaterWords && n != kShortSkaterWords) return false;
            OnIceSkater& s = skaters[slot];
            s.pos = {FromFixed(w[2]), FromFixed(w[3])};
            s.component.vel = {FromFixed(w[4]), FromFixed(w[5])};
            ApplyFacing(s, w[6]);
            s.component.frame = w[7];
            // A short item has no words 9 to 12. The timers and poke direction are then cleared,
            // so values from an earlier frame do not linger.
            const bool full = n == kSkaterWords;
            s.pokeTimer = full ? FromFixed(w[9]) : 0.0f;
            s.actionTimer = full ? FromFixed(w[10]) : 0.0f;
            s.pokeDir = full ? glm::vec2(FromFixed(w[11]), FromFixed(w[12])) : glm::vec2(0.0f);
            // The movement direction is not in the item; it is worked out again from the velocity
            // just read.
            s.component.dir = SkateDirForVelocity(s.component.vel.x, s.component.vel.y);
            s.component.downIdlePose = (w[8] & 8) != 0;
            // Two bits per skater: for skater 7, boxed is bit 14 and down is bit 15.
            if ((w[8] & 1) != 0) bits |= 1u << (2 * k);
            if ((w[8] & 2) != 0) bits |= 1u << (2 * k + 1);
        }
        if (!snapshot.FindItem(kItemGoalie, static_cast<std::uint16_t>(pass), w, n) || n != kGoalieWords) return false;
        // Goalies are filled by side, home first, not by net; the caller places them at the nets.
        GoalieComponent& g = goalies[pass];
        g.x = FromFixed(w[1]);
        g.y = FromFixed(w[2]);
        g.animFrame = w[3];
        g.saving = (w[4] & 4) != 0;
    }
    if (!snapshot.FindItem(kItemPuck, 0, w, n) || n != kPuckWords) return false;
    // The possession code and carrier index the match later indexes by.
    if (w[4] < 0 || w[4] > 2 || (w[4] != 0 && (w[5] < -1 || w[5] > 4))) return false;
    // The puck is written only after its codes pass. A carrier of -1 is accepted even with a
    // holding side, so a reader must still check it before indexing.
    puck.x = FromFixed(w[0]);
    puck.y = FromFixed(w[1]);
    puck.vx = FromFixed(w[2]);
    puck.vy = FromFixed(w[3]);
    puck.possession = w[4];
    puck.carrier = w[5];
    if (boxBits != nullptr) *boxBits = bits;
    return true;
}

}  // namespace rink
