// Seeding a new franchise world: depth skaters for every club, a goalie for
// thin European clubs, first rights at the professional clubs, and the
// initial contracts whose terms follow the league, the player's age and
// overall and the league's salary scale. Every value comes from the world
// itself and hashes of player keys; nothing is drawn at random.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "franchise/contract.h"

struct Franchise;
struct AffiliationMap;

// Three generated skaters (a left wing, a centre, a left defenceman) on the
// scratched list of every club that has none there yet (the other clubs by
// id, then the user's club), then one weakened generated goalie, under a
// freshly minted key, for every European club with one or two main goalies.
void SeedScratchedSkaters(Franchise& franchise);

// First rights over the main and scratched players of every top-league and
// farm club (the other clubs by id, then the user's club): the club itself,
// or for a tier-1 farm club's skaters up to 25 the first parent club (by
// ParentBefore) and its goalies up to 30 the second parent (the only one when
// there is one), marked with `year` as their draft year.
// Players already holding a right with a holder keep it.
void SeedDefaultRights(Franchise& franchise, const AffiliationMap& affiliations, int32_t year);
// Every parent club of each tier-1 farm club, in ParentBefore order.
std::unordered_map<std::string, std::vector<std::string>> ParentsByTier1(const AffiliationMap& affiliations);
// Who takes the first rights of a player of `club` that nobody holds: the
// club itself, or, with the parents of a tier-1 club, a skater up to 25 the
// first parent and a goalie up to 30 the second (the only one when alone).
// Seeding and the later claim of unowned professionals share this rule.
std::string DefaultRightsHolder(const std::vector<std::string>* parents, const std::string& club, int age,
                                bool goalie);

// A contract for every player without one (the user's club first, then the
// other clubs by id), in the franchise's start year; farm players whose
// rights a top club holds sign on the top league's terms. Players that hold
// a deal keep it, so a second run changes nothing. Every league whose scale
// it uses, and the franchise's own league, gets its finances entry (see
// SeedLeagueFinances). Ends with FloorTopOwnedMinors.
void SeedInitialContracts(Franchise& franchise);

// At farm clubs, a contracted player whose rights a top club holds is paid
// at least 700 (his minor salary on a two-way deal, else his salary).
void FloorTopOwnedMinors(Franchise& franchise);

// The contract of one player arriving in a league with the given salary
// scale (percent), starting in `firstSeason`: false when his deal is kept,
// true when a new one was written (a professional deal takes the next
// contract id). Entry-level deals need a top league and a drafted right.
bool AssignArrivalContract(Franchise& franchise, Contract& contract, PlayerPreference& preference, uint64_t playerKey,
                           int age, int overall, const std::string& league, int32_t scale, int32_t firstSeason);

// The finances entries a franchise keeps, filled from the built-in rules
// where missing; entries already there (possibly edited) stay. Look-ups never
// add entries, so these are the only places that do besides the save reader:
// the world's build gives its own league, the user's club's league and the
// league of every world club an entry; a loaded save gets its own league's
// entry, as every franchise built here has one.
void SeedWorldLeagueFinances(Franchise& franchise);
void SeedOwnLeagueFinances(Franchise& franchise);
