// One goalie on the ice. The match keeps one per net: entry 0 at the top
// (low-y) net, entry 1 at the bottom net; which side each plays for follows
// the ends the sides attack.
#pragma once

#include <cstdint>

struct GoalieComponent {
    float x = 0.0f;
    float y = 0.0f;
    float homeLineY = 0.0f;     // resting line in front of the net
    float outDir = 1.0f;        // +1 or -1: y direction out of the net toward play
    float reach = 0.0f;         // covering reach in rink units
    float speed = 0.0f;         // units per second
    float outDepth = 0.6f;      // how far he comes out, 0..1
    float reactionTime = 0.0f;  // seconds
    float freezeTimer = 0.0f;   // seconds he does not follow the puck across
    std::int32_t animFrame = 0;
    float animClock = 0.0f;
    float saveTimer = 0.0f;     // seconds left of the save pose
    bool saving = false;
};
