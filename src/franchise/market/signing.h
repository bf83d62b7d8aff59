// Signing a free agent to a club: a record handed in by value, a key from
// the pool or from the roster that holds him, and placing a recruit from the
// pool without a contract. Every signing passes the gate of signingGate.h
// and logs one transaction; a refusal changes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/contract.h"
#include "franchise/franchiseRoster.h"
#include "franchise/market/signingGate.h"
#include "franchise/transaction.h"

struct Franchise;

struct SigningResult {
    bool success = false;
    std::string message;  // the refusal; empty on success (and when the holding club is unknown)
    Contract contract;    // the new contract on success, else a zero contract of type 1
    std::string club;     // the signing club
};

// Sign the record to the club's main list (squad Main) or its scratched list
// (any other squad). The pool is not touched: a caller signing a pool player
// removes him when the result succeeds. The look-ups (signingGate.h), when
// given, answer instead of walks of the world.
SigningResult SignSkaterTo(Franchise& franchise, FranchisePlayer player, const std::string& club, int32_t year,
                           int32_t day, Squad squad, bool emergency, int askingSalary, int gamesPlayed,
                           int seasonGames, const MarketLookups& lookups = {});
SigningResult SignGoalieTo(Franchise& franchise, FranchiseGoalie goalie, const std::string& club, int32_t year,
                           int32_t day, Squad squad, bool emergency, int askingSalary, int gamesPlayed,
                           int seasonGames, const MarketLookups& lookups = {});

// Sign by key from the pool, or from the roster of a lower club when he is a
// free agent there. The look-ups, when given, answer instead of scans.
SigningResult SignFreeAgentFromPool(Franchise& franchise, uint64_t key, const std::string& club, int32_t year,
                                    int32_t day, Squad squad, bool emergency, int gamesPlayed, int seasonGames,
                                    const MarketLookups& lookups = {});

// Takes a free agent off the holding club's squad onto the signing club's
// target squad: he moves first, and only then is his new contract written at
// the new club, so a refused move leaves him, the contract counter and the
// log exactly as they were ("The move failed."). The look-ups, when given,
// answer instead of walks of the world.
SigningResult SignFreeAgentFromRoster(Franchise& franchise, uint64_t key, const std::string& holdingClub,
                                      Squad holdingSquad, const std::string& club, int32_t year, int32_t day,
                                      Squad targetSquad, bool emergency, int askingSalary, int gamesPlayed,
                                      int seasonGames, const MarketLookups& lookups = {});

// Places a pool player on the club's squad with one transaction of the given
// type, his contract unchanged. False, changing nothing, for key 0, a club
// without a roster or at its ceiling, a key not in the pool, an injured
// player, one already on a club, or a professional joining an amateur league.
bool TransferFromPool(Franchise& franchise, uint64_t key, const std::string& club, Squad squad,
                      TransactionType type, int32_t year, int32_t day);
// What TransferFromPool checks before it moves anybody: true when it would
// place the pool player on the club.
bool PoolTransferAllowed(const Franchise& franchise, uint64_t key, const std::string& club);
