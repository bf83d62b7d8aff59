// How a league's clubs are grouped into conferences and divisions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TeamAlignment {
    std::string club;
    int32_t conference = 0;  // 0 or 1
    int32_t division = 0;    // 0-based

    bool operator==(const TeamAlignment&) const = default;
};

struct LeagueAlignment {
    int32_t conferences = 0;
    int32_t divisions = 0;
    std::vector<TeamAlignment> teams;

    bool operator==(const LeagueAlignment&) const = default;
};

// When some division 0..divisions-1 has no club (and there are at least two
// divisions and some clubs), deals the clubs, sorted by id, into
// min(divisions, clubs) even divisions; one conference below four divisions,
// else two split at the middle. Otherwise the alignment is left exactly as is.
void RepairDivisionSpans(LeagueAlignment& alignment);
