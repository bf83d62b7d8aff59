// Who a portrait shows: the facts a portrait is drawn from, carried by value
// by every record that names a player with a face (ceremony steps, award
// cards) and handed unchanged to the portrait cache.
#pragma once

#include <cstdint>
#include <string>

struct PortraitRequest {
    uint64_t key = 0;         // the player key; 0 when the player has none
    std::string name;
    std::string clubId;       // the club whose jersey the portrait wears
    int32_t skinTone = -1;    // 0 to 5 a fixed tone; any other value asks for a derived one
    std::string nationality;  // three-letter code, empty when unknown
    bool bioKnown = false;    // nationality and body facts are the player's own
    char gender = 0;          // 'M', 'W' or 0 for none
    bool goalie = false;
    int32_t jersey = 0;       // the number on the shirt

    bool operator==(const PortraitRequest&) const = default;
};
