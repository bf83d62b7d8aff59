// Pass choice and aiming: how a carrier rates a team-mate as a receiver,
// how a pass is led to a moving receiver with its aim error, and the
// puck-travel model both share. Allocation-free pure functions.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

struct PassCandidate {
    glm::vec2 pos{0.0f};
    glm::vec2 vel{0.0f};
    std::int32_t slot = -1;  // on-ice index of the receiver; -1 an empty entry
};

struct PassParams {
    float laneRadius = 26.0f;
    float crowdWeight = 2.2f;
    float interceptWeight = 3.0f;
    float passSpeed = 280.0f;
    glm::vec2 passerVel{0.0f};
    float maxDistance = 260.0f;
    float shotLaneWidth = 22.0f;
    float maxNetGain = 20.0f;
    float ownBlueY = 0.0f;
    std::int32_t style = 0;    // PlayStyle: 0 BALANCED, 1 FORECHECK, 2 TRAP, 3 CYCLE
    std::int32_t passing = 50;  // 0..100
};

struct AimedPass {
    glm::vec2 dir{0.0f};
    std::int32_t target = -1;  // index into the candidates; -1 none
    glm::vec2 aimPoint{0.0f};
};

// Seconds for a pass launched at speed along a unit direction to cover s
// units (slowing at 0.75 per second); false when it never gets there.
bool PassTravelTime(float passSpeed, glm::vec2 unitDir, glm::vec2 passerVel, float s, float& t);

// Where a moving receiver meets a pass from `from`: four predictions; the
// receiver's current position when any of them gives up.
glm::vec2 PredictMeetPoint(glm::vec2 from, const PassCandidate& c, float passSpeed, glm::vec2 passerVel, bool& ok);

// The smallest margin (opponent reach time minus puck time) over the lane
// samples; 1.25 when nobody is nearer, -1e9 when the puck cannot get there.
float PassLaneMargin(glm::vec2 from, glm::vec2 meet, float passSpeed, glm::vec2 passerVel, const glm::vec2* opponents,
                     int opponentCount);

float PassCandidateScore(glm::vec2 from, glm::vec2 goal, const PassCandidate& candidate, const glm::vec2* opponents,
                         int opponentCount, const PassParams& params, float lineY, float dirSign);

AimedPass AimPassAtMoving(glm::vec2 stickDir, glm::vec2 from, glm::vec2 passerVel, const PassCandidate* candidates,
                          int count, int accuracy, float passSpeed, std::uint32_t noiseSeed, bool autoAim,
                          int forcedTarget);
