// An injury suffered in a match, handed to the franchise with the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The injuries that carry into the season: the ones that keep a player out
// for days (tier 3); the others end with the game.
inline std::vector<PendingInjury> SeasonTierInjuries(const std::vector<PendingInjury>& injuries) {
    std::vector<PendingInjury> kept;
    for (const PendingInjury& injury : injuries)
        if (injury.tier == 3) kept.push_back(injury);
    return kept;
}
