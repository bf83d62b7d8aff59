// A player's ratings as rows of a name and a value, in the order of the
// rating records: what the player card lists and the create-a-player screen
// draws as bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/player.h"

struct AttributeRow {
    std::string label;  // the rating's name in mixed case ("Puck Control")
    std::int32_t value = 0;

    bool operator==(const AttributeRow&) const = default;
};

// Fourteen rows, "Speed" to "Stick Checking".
std::vector<AttributeRow> SkaterAttributeRows(const SkaterRatings& ratings);
// Five rows, "Reflexes" to "Angles".
std::vector<AttributeRow> GoalieAttributeRows(const GoalieRatings& ratings);
