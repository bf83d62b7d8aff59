// One skater on the ice: his movement and animation state, his match ratings
// and the abilities stamped from them. The match keeps five per side.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "league/player.h"

// Skating direction; screen y grows downward, so "up" is toward smaller y.
enum class SkateDir : std::int32_t {
    Idle = 0,
    Right = 1,
    UpRight = 2,
    Up = 3,
    UpLeft = 4,
    Left = 5,
    DownLeft = 6,
    Down = 7,
    DownRight = 8,
};

// What the skating step moves and the drawing code animates.
struct SkaterComponent {
    glm::vec2 vel{0.0f};       // rink units per second
    float maxSpeed = 190.0f;   // top speed before energy and team factors
    float accel = 500.0f;      // units per second squared
    float drag = 4.8f;         // exponential drag rate per second
    SkateDir dir = SkateDir::Idle;
    std::int32_t frame = 0;    // index into the current strip's play order
    float frameTime = 0.0f;    // seconds toward the next frame
    float frameDuration = 0.22f;
    bool downIdlePose = false;  // set when lineups are placed
};

struct OnIceSkater {
    SkaterComponent component;
    glm::vec2 pos{0.0f};
    SkateDir facing = SkateDir::Right;  // the last non-idle direction
    glm::vec2 anchor{0.0f};             // lineup spot of the last faceoff
    float controlLock = 0.0f;
    float hitFlash = 0.0f;
    float pokeTimer = 0.0f;
    float actionTimer = 0.0f;
    glm::vec2 pokeDir{0.0f};
    float fadeOut = 0.0f;
    float fallTimer = 0.0f;
    std::int32_t starTier = 0;  // 0, 1 or 2
    std::int32_t skinTone = 0;  // 0..5
    std::int32_t bodyType = 4;  // 0..8; 4 the standard body
    std::int32_t playerId = -1;  // below 0: nobody
    char hand = 'L';
    SkaterRatings ratings;
    float ratedMaxSpeed = 190.0f;
    float ratedAccel = 500.0f;
    float ratedDrag = 4.8f;
    float shotSpeed = 460.0f;
    float passSpeed = 280.0f;
    float checkPower = 210.0f;
    float shotReach = 0.0f;
    float shotSpread = 0.0f;
    float reactionTime = 0.0f;
    float pokeReach = 0.0f;
    float offenseSkill = 0.0f;
    float defenseRange = 110.0f;
    float turnLoss = 95.0f;
    float aggression = 0.2f;
    float carryScale = 0.85f;
    float defenseSkill = 0.0f;
    std::int32_t position = 0;  // the player's roster position
    float energy = 1.0f;        // 0..1
    bool bursting = false;
    std::int32_t stampCounter = 0;  // reset to 0 whenever a player is stamped in
    float changeGrace = 0.0f;       // seconds a player just sent on by a change is left alone
};
