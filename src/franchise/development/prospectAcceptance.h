// The user's answer to a prospect offer: whether the offer still holds when
// the user signs it (the rights, where the player stands now, his position
// and, on a professional club, the age and years since his draft), the hand
// over to PlaceProspect, and the settling of the players a placement pushed
// out of their organisations.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/development/chainPulls.h"
#include "franchise/franchiseRecords.h"
#include "franchise/franchiseRoster.h"

struct Franchise;
struct AffiliationMap;

// Where a player stands: the user's club first, then the world's clubs by
// id, then the free-agent pool (club empty, squad Main). Key 0 is never found.
struct ProspectWhereabouts {
    bool found = false;
    std::string club;  // empty for the pool
    Squad squad = Squad::Main;
    bool goalie = false;
};
ProspectWhereabouts LocateProspect(const Franchise& franchise, uint64_t key);

// True when the offer's prospect was placed on its destination club. A
// refusal before the placement changes nothing; the players a placement
// released are appended to `result` for ReleaseDisplacedPlayers, whatever
// the answer (without a result they go to the pool at once).
bool AcceptProspectOffer(Franchise& franchise, const AffiliationMap& affiliations, const ProspectOffer& offer,
                         int32_t year, int32_t day, ProspectSigningResult* result);

// Every released skater, then every released goalie, to the free-agent pool
// (rights, free-agent year, release transaction, alumnus, letters); the two
// lists are emptied.
void ReleaseDisplacedPlayers(Franchise& franchise, ProspectSigningResult& result, int32_t year, int32_t day);
