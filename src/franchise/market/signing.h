// Signing a free agent to a club: a record handed in by value, a key from
// the pool or from the roster that holds him, and placing a recruit from the
// pool without a contract. Every signing passes the gate of signingGate.h
// and logs one transaction; a refusal changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/contract.h"
#include "franchise/franchiseRoster.h"
#include "franchise/transaction.h"

class BuriedMinors;
struct Franchise;
struct FreeAgentWorldIndex;

struct SigningResult {
    bool success = false;
    std::string message;  // the refusal; empty on success (and when the holding club is unknown)
    Contract contract;    // the new contract on success, else a zero contract of type 1
    std::string club;     // the signing club
};

// Sign the record to the club's main list (squad Main) or its scratched list
// (any other squad). The pool is not touched: a caller signing a pool player
// removes him when the result succeeds.
SigningResult SignSkaterTo(Franchise& franchise, FranchisePlayer player, const std::string& club, int32_t year,
                           int32_t day, Squad squad, bool emergency, int askingSalary, int gamesPlayed,
                           int seasonGames);
SigningResult SignGoalieTo(Franchise& franchise, FranchiseGoalie goalie, const std::string& club, int32_t year,
                           int32_t day, Squad squad, bool emergency, int askingSalary, int gamesPlayed,
                           int seasonGames);

// Look-ups a caller signing many players in a row builds once and hands in;
// each must describe the world as it stands for the player and the club.
struct MarketLookups {
    const FreeAgentWorldIndex* freeAgents = nullptr;  // where he stands and whether he is free
    const BuriedMinors* buriedMinors = nullptr;       // the clubs' buried minor-league pay
};

// Sign by key from the pool, or from the roster of a lower club when he is a
// free agent there. The look-ups, when given, answer instead of scans.
SigningResult SignFreeAgentFromPool(Franchise& franchise, uint64_t key, const std::string& club, int32_t year,
                                    int32_t day, Squad squad, bool emergency, int gamesPlayed, int seasonGames,
                                    const MarketLookups& lookups = {});

// Takes a free agent off the holding club's squad onto the signing club's
// target squad: he moves first, and only then is his new contract written at
// the new club, so a refused move leaves him, the contract counter and the
// log exactly as they were ("The move failed.").
SigningResult SignFreeAgentFromRoster(Franchise& franchise, uint64_t key, const std::string& holdingClub,
                                      Squad holdingSquad, const std::string& club, int32_t year, int32_t day,
                                      Squad targetSquad, bool emergency, int askingSalary, int gamesPlayed,
                                      int seasonGames);

// Places a pool player on the club's squad with one transaction of the given
// type, his contract unchanged. False, changing nothing, for key 0, a club
// without a roster or at its ceiling, a key not in the pool, an injured
// player, one already on a club, or a professional joining an amateur league.
bool TransferFromPool(Franchise& franchise, uint64_t key, const std::string& club, Squad squad,
                      TransactionType type, int32_t year, int32_t day);
