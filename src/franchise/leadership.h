// Choosing a club's letters: a pure ranking of candidate skaters by
// experience, tenure, points, overall and ice time, with an incumbency
// margin that lets the current wearers keep their seats.
#pragma once

#include <cstdint>
#include <vector>

#include "franchise/franchiseRoster.h"

struct LeadershipCandidate {
    uint64_t key = 0;  // 0 is never chosen
    int32_t spare = -1;
    bool ineligible = false;
    int32_t seasons = 0;
    int32_t age = 0;
    int32_t tenure = -1;      // seasons with the club; -1 unknown
    int32_t overall = 0;
    int32_t points = -1;      // -1 without a season line
    int32_t iceMinutes = -1;  // -1 without a season line
};

// The letter format: 0 a captain and two alternates, 1 four alternates, any other two alternates.
using LeadershipConfig = int32_t;

// How many letters a format hands out.
int LettersOf(LeadershipConfig format);

// The keys by seat (captain first for format 0), at most LettersOf(format).
std::vector<uint64_t> ChooseLeadership(const std::vector<LeadershipCandidate>& candidates, LeadershipConfig format,
                                       const TeamLeadership& current, float margin);
