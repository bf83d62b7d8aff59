// The puck against boxes and goal nets: the contact rule of the boards and
// net frames, and the net collision with its posts, side walls and back
// wall. Pure functions over plain values.
#pragma once

#include <glm/vec2.hpp>

namespace norvik {
struct ContactAABB {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};
}  // namespace norvik

struct GoalNetBox {
    float leftX = 0.0f;
    float rightX = 0.0f;
    float mouthY = 0.0f;
    float backY = 0.0f;
    float frameThickness = 3.0f;
};

struct NetHit {
    glm::vec2 pos{0.0f};
    glm::vec2 vel{0.0f};
    bool hit = false;
};

// Resolves a puck of radius r, taken at point, against the box: on contact
// pos becomes the pushed-out point and, when bounce is set and the puck
// moves into the box, vel reflects with the restitution (livelier for a
// glancing hit). False when there is no contact.
bool ResolveBoxContact(const norvik::ContactAABB& box, glm::vec2 point, float r, float restitution, bool bounce,
                       glm::vec2& pos, glm::vec2& vel);

NetHit CollideGoalNet(const GoalNetBox& net, float r, glm::vec2 pos, glm::vec2 vel);

// Points at which a path of that length is tested against a net: 1 up to
// 2 units, else one per 2 units, at most 64.
int NetSweepSteps(float distance);
