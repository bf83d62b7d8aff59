// Players a club of a league that may create them makes for itself, and the
// upkeep the season hub runs over a franchise world: letters for computer
// clubs with empty seats, authored skin tones restored, and the rights of
// professionals nobody holds given to their clubs.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "franchise/franchiseRoster.h"

struct Franchise;
struct AffiliationMap;

// The key roster generation gives a club's goalie of slot 40 or 41.
uint64_t RosterGoalieKey(const std::string& club, int slot);
// The next minted key: the mint counter plus one, with bit 63 set.
uint64_t MintPlayerKey(Franchise& franchise);

// A new skater of the club (on no roster yet): positions cycle with the
// index, a fourth-line forward or third-pair defenceman, a minted key.
FranchisePlayer GenerateClubSkater(Franchise& franchise, const std::string& club, bool defenceman, int index,
                                   std::set<std::string>* usedNames);
// A new goalie: the identity of the club's own generated goalie of slot 40
// or 41 when it lost one, else of slot 105 + index mod 8; a minted key.
FranchiseGoalie GenerateClubGoalie(Franchise& franchise, const std::string& club, const FranchiseRoster& roster,
                                   int index, std::set<std::string>* usedNames);

// Letters for every computer club with empty seats; returns the clubs changed.
int FillWorldVacancies(Franchise& franchise);

// Tone above 5 means still to restore: the lookup's answer 0..5 is taken.
using ToneLookup = std::function<int(uint64_t key, const std::string& name)>;
int HealAuthoredTones(FranchiseRoster& roster, const ToneLookup& lookup);
// The created players' chosen tones in the preferred league database, by key
// and name (-1 for a player without one); empty when it does not open or
// holds none.
ToneLookup AuthoredToneLookup();

// Rights for the main and scratched players of professional clubs whom
// nobody holds and who are not on loan; returns how many were given.
int ClaimUnownedProfessionals(Franchise& franchise, const AffiliationMap& affiliations);
