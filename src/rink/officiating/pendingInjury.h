// An injury suffered in a match, handed to the franchise with the result.
#pragma once

#include <cstdint>
#include <string>

struct PendingInjury {
    bool home = false;         // the side the player plays for
    int32_t playerId = -1;     // in-match id
    std::string playerName;
    int32_t tier = 0;          // how serious; the season keeps only tier 3
    std::string injury;        // name of the injury kind
    int32_t days = 0;          // days out
    bool illness = false;
    int32_t totalDays = 0;     // the injury's full length

    bool operator==(const PendingInjury&) const = default;
};
