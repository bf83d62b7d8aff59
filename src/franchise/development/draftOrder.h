// The order of an entry draft and the projection text of a scouted rating:
// two small pure rules the draft, the draft screens and the online draft share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/development/positionGroup.h"
#include "franchise/standings.h"

// One pick of a draft.
struct DraftPick {
    int32_t round = 0;       // from 1
    int32_t overall = 0;     // from 1, counting on across rounds
    std::string issuingClub; // the club whose standing placed the pick; never changes
    std::string owner;       // the club that makes it
    uint64_t chosenKey = 0;  // 0 while unpicked, or when nobody was left

    bool operator==(const DraftPick&) const = default;
};

// Every round, every club of the table from the worst to the best; each pick
// owned by its issuing club. Empty for no rows or rounds below 1.
std::vector<DraftPick> BuildDraftOrder(const Standings& standings, int32_t rounds);

// "Elite upside", "Top-six potential" ... "Long shot" by the group's bars.
std::string ProjectionLabel(int32_t rating, PositionGroup group);
