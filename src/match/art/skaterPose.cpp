// Choosing a skater's strip, cell and mirroring; see skaterPose.h.
#include "match/art/skaterPose.h"

#include "match/skaterStrips.h"

namespace rink {

namespace {

// Swaps left and right only; straight up, straight down and Idle come back unchanged, and applying
// it twice gives the first direction again.
SkateDir Mirrored(SkateDir d) {
    switch (d) {
        case SkateDir::Right: return SkateDir::Left;
        case SkateDir::Left: return SkateDir::Right;
        case SkateDir::UpRight: return SkateDir::UpLeft;
        case SkateDir::UpLeft: return SkateDir::UpRight;
        case SkateDir::DownLeft: return SkateDir::DownRight;
        case SkateDir::DownRight: return SkateDir::DownLeft;
        default: return d;
    }
}

}  // namespace

SkaterPose ChooseSkaterPose(const SkaterComponent& c, SkateDir facing, char hand, float fallTimer, bool hasFallDown) {
    SkaterPose pose;
    // A fallen skater returns early, so dir stays Idle and frame stays 0; only the flip depends on
    // his hand.
    if (fallTimer > 0.0f && hasFallDown) {
        pose.fallen = true;
        pose.flip = hand == 'L';
        return pose;
    }
    if (c.dir != SkateDir::Idle) {
        pose.dir = c.dir;
        pose.frame = c.frame;
        pose.moving = true;
    } else {
        pose.dir = facing;
        // This pose exists for one side only: facing DownLeft shows the DownRight strip flipped.
        // The early return keeps the left-hander's mirroring below from being applied on top.
        if (c.downIdlePose && fallTimer <= 0.0f && (facing == SkateDir::DownRight || facing == SkateDir::DownLeft)) {
            pose.dir = SkateDir::DownRight;
            pose.flip = facing == SkateDir::DownLeft;
            return pose;
        }
    }
    // A left-hander facing Right gets the Left strip drawn flipped, so he still faces right on
    // screen.
    if (hand == 'L') {
        pose.dir = Mirrored(pose.dir);
        pose.flip = true;
    }
    return pose;
}

int PlayOrderCell(std::string_view animId, int frame) {
    std::string_view order;
    for (const SkaterStrip& s : kSkaterStrips)
        if (s.animId == animId) order = s.playOrder;
    if (animId == kStickUpStrip.animId) order = kStickUpStrip.playOrder;
    if (order.empty()) return 0;
    const int n = static_cast<int>(order.size());
    // The remainder of a negative frame is negative, hence the added n: with four cells, frame -1
    // gives (4 - 1) % 4 = 3.
    const char c = order[static_cast<std::size_t>((n + frame % n) % n)];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace rink
