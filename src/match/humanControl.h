// Who drives which skater: the computer flags, the human slots and their
// input states, the devices polled, and the cooldowns and aims of the
// person's own skater.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "match/exhibitionConfig.h"

namespace rink {

// One human slot's input state.
struct SlotState {
    std::int32_t skater = 1;  // on-ice index 0..4 of the skater driven
    std::int32_t pendingPosition = 0;
    bool hasPending = false;
    bool up = false;
    bool left = false;
    bool down = false;
    bool right = false;
    float shotCharge = -1.0f;
    float passHold = -1.0f;
    bool goalieControl = false;
    std::int32_t goalieX = 0;
    std::int32_t goalieY = 0;
    float goalieSaveTimer = 0.0f;
    bool checkRequest = false;
    bool pokeRequest = false;
    bool hookRequest = false;
    float pokeCooldown = 0.0f;
    bool burst = false;
    // Seconds of play since the person last held a key.
    float keysIdle = 0.0f;
};

struct HumanControl {
    std::int32_t controlledIndex = 1;
    bool homeCpu = false;
    bool awayCpu = false;
    bool humanDriven[2][5]{};
    std::int32_t manualSwitch = 0;
    std::vector<PlayerSlot> slots;
    std::vector<SlotState> slotStates{SlotState{}};
    bool usesSlots = false;
    // Rows whose device went away, kept to restore them.
    std::vector<PlayerSlot> parkedSlots;
    std::int32_t polledDeviceCount = 1;
    // The one human without slots: his input state (directions, requests,
    // charges, goalie control) and the home skater he drives (controlledIndex).
    SlotState singleHuman;
    float pokeCooldown = 0.0f;
    float checkCooldown = 0.0f;
    glm::vec2 drawAim{0.0f};
    std::int32_t predictedSkater = -1;
};

}  // namespace rink
