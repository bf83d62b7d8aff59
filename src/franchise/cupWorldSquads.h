// The cup's national squads inside a franchise world: a squad turned back
// into a roster of the world's players, the user's men on it, filler
// players for nations short of a squad and the mending of older fillers.
// The spares of a single season's club are season::MakeScratches
// (franchise/season/scratchPlayers.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/cupField.h"
#include "franchise/franchiseRoster.h"
#include "franchise/season/scratchPlayers.h"
#include "league/nationalSquad.h"

struct Franchise;

namespace season {

// A nation with players in the world that cannot ice a squad, and what it
// lacks of 12 forwards, 6 defencemen and 2 goalies.
struct NationShortfall {
    Nationality nation = Nationality::CAN;
    int32_t missingForwards = 0;
    int32_t missingDefence = 0;
    int32_t missingGoalies = 0;

    bool operator==(const NationShortfall&) const = default;
};

// The squad's healthy players as the main lists of a fresh roster, found in
// the user's club, the pool, then the other clubs by id (the first copy of a
// key wins); shared numbers are mended, unknown keys skipped.
FranchiseRoster FranchiseSquadFor(const Franchise& franchise, const NationalSquad& squad);

// How many of the squad's skaters and goalies play for the user's club.
int PlayerClubMenOnSquad(const Franchise& franchise, const NationalSquad& squad);

// Nations that have candidates but cannot ice a squad, fewest missing first,
// equal totals in enumeration order.
std::vector<NationShortfall> ShortNations(const std::vector<IntlCandidate>& candidates);

// Free agents rated 12 in everything, made for the nations closest to a
// squad until `wantedFieldSize` nations are viable (or the world runs out of
// such nations); each takes a minted key and a number free in the pool.
// Returns how many were made.
int MintInternationalFillers(Franchise& franchise, const std::string& league, const std::string& club,
                             int wantedFieldSize);

// Fillers of older versions were rated far below 12: every skater of the
// world (clubs, the user's club, the pool; every list) whose 14 ratings add
// up to 27 or less, and every goalie whose 5 add up to 9 or less, has each
// rating below 12 raised to 12. Returns how many players were raised.
int RepairLegacyInternationalFillers(Franchise& franchise);

}  // namespace season
