// The yearly moves between leagues: every healthy world player weighed
// against the league ladder, moved to a club of a better-fitting league with
// room, kept, or released.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/market/releases.h"

struct Franchise;
struct AffiliationMap;

// One player's decision inputs.
struct MovementInputs {
    int32_t overall = 0;      // skaters: SkaterOverall; goalies: the mean of the five ratings
    bool isGoalie = false;
    int32_t age = 0;
    std::string league;       // league of his club
    bool drafted = false;     // among DraftedKeys
    int32_t collegeSeasons = 0;
    int32_t proGames = 0;     // both professional game counters
    bool turnedPro = false;   // a professional contract on record or running since before this year
    int32_t nationality = 2;  // Nationality index
};

// True when the player's place is to be decided again this year: he has
// outgrown or aged out of his league, reached the draft-age window outside
// the draft leagues, or fits a professional league above his own.
bool ShouldConsiderMove(const MovementInputs& in);

// His own league (stay), another league (move) or the empty text (release).
std::string DecideDestination(const MovementInputs& in);

// The whole pass over the world rosters (and the user's own junior club,
// when the franchise plays in a junior league and the world holds no roster
// of it). The seed is not used: the pass has no chance in it.
MovementSummary MoveLeagues(Franchise& franchise, const AffiliationMap& affiliations, uint32_t seed, int32_t day);
