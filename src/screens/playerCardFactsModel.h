// What a list screen knows of the player whose card it opens: the facts it
// hands the card, which fills the rest from the franchise when it has one.
// Every fact a screen does not know keeps its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PlayerCardFacts {
    uint64_t key = 0;
    std::string name;
    std::string position;  // "G" for a goalie
    std::string clubId;
    std::string clubLabel;
    std::string league;
    int32_t runId = 0;
    std::string archetypeCode;  // "GOL" for a goalie
    std::string archetypeLabel;
    std::string nationality;  // three-letter code
    int32_t jersey = 0;
    int32_t age = 0;
    int32_t height = 0;
    int32_t weight = 0;
    char hand = 'L';
    int32_t overall = 0;
    int32_t injuryDays = 0;
    std::string captaincy;     // "CAPTAIN", "ALTERNATE CAPTAIN" or empty
    std::vector<int32_t> ratings;  // 14 for a skater, 5 for a goalie
};
