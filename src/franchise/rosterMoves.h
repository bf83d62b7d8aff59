// The primitives through which every roster flow moves a player and asks
// about him: the one movement between clubs (TransferPlayer) and between
// squads, rights, ownership, seat and head counts, number repair and the
// name and status look-ups by key. A refused change leaves everything as it was.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "franchise/franchiseRoster.h"
#include "franchise/transaction.h"

struct Franchise;
struct AffiliationMap;

struct SquadMove {
    bool moved = false;
    std::string name;
    std::string position;
};

// Moves a player between clubs (or out of the world when `to` is empty),
// enforcing the lower-league ceiling (not for trades) and the junior and
// college eligibility rules; appends one transaction as the log's last entry
// and takes the player's letters at the club he leaves.
bool TransferPlayer(Franchise& franchise, uint64_t playerKey, const std::string& from, Squad fromSquad,
                    const std::string& to, Squad toSquad, TransactionType type, int32_t seasonYear, int32_t day);
// What TransferPlayer checks before it moves anybody: true when it would
// move the player between clubs (to a different club, from `fromSquad`).
bool TransferAllowed(const Franchise& franchise, uint64_t playerKey, const std::string& from, Squad fromSquad,
                     const std::string& to, TransactionType type);
// The record move alone: no transaction, no letters. An injured player may
// only go from Main to Scratched within his club. A move to a main or
// scratched list takes a free number from his own upwards.
SquadMove MovePlayerBetweenSquads(Franchise& franchise, uint64_t playerKey, const std::string& from,
                                  Squad fromSquad, const std::string& to, Squad toSquad);

// Gives the rights to a club (an empty club changes nothing).
void TransferRights(Franchise& franchise, uint64_t playerKey, const std::string& club);
// The club holding the rights, "" when nobody does.
std::string RightsHolder(const Franchise& franchise, uint64_t playerKey);
// True when nobody holds the rights or the holder's organisation has no club
// in the taker's league or that club is the taker.
bool ClubMayTake(const Franchise& franchise, const AffiliationMap& affiliations, const std::string& club,
                 uint64_t playerKey);
// False while on loan, and for a farm club whose player's rights a top club holds.
bool ClubOwnsPlayer(const Franchise& franchise, const std::string& club, uint64_t playerKey);

// Healthy main skaters, scratched skaters and main goalies.
int OrganisationCount(const FranchiseRoster& roster);
// Open places of the healthy main squad: 12 forwards, 6 defencemen, 2 goalies.
int OpenSeats(const FranchiseRoster& roster);
// Gives every second wearer of a number on the main and scratched lists the
// next free number; returns (renumbered, still sharing).
std::pair<int, int> RepairDuplicateNumbers(FranchiseRoster& roster);

std::string PlayerNameForKey(const Franchise& franchise, uint64_t playerKey);
std::string PlayerNameOnRoster(const FranchiseRoster& roster, uint64_t playerKey);
// The highest-rated healthy main-squad player (a goalie must beat the best
// skater outright); 0 when none.
uint64_t FranchisePlayerKey(const FranchiseRoster& roster);
bool PlayerInjuredOrLoaned(const Franchise& franchise, uint64_t playerKey);

// Takes the key out of the roster's captain and alternate places; later
// alternates move up.
void StripLeadership(FranchiseRoster& roster, uint64_t playerKey);
