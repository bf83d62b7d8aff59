// The one gate every signing passes: the club, its roster ceiling, the
// league's age band, qualifying offers, college eligibility, professional
// history and cap room, checked in a fixed order with a fixed sentence for
// each refusal; on success the new contract.
#pragma once

#include <cstdint>
#include <string>

#include "franchise/contract.h"

class BuriedMinors;
struct Franchise;
struct FreeAgentWorldIndex;
struct KeyOnClubs;
struct Standings;

// Look-ups a caller signing many players in a row builds once and hands in;
// each must describe the world as it stands for the player and the club.
struct MarketLookups {
    const FreeAgentWorldIndex* freeAgents = nullptr;  // where he stands and whether he is free
    const BuriedMinors* buriedMinors = nullptr;       // the clubs' buried minor-league pay
    const KeyOnClubs* clubs = nullptr;                // what a walk of the clubs found of him
    // The professional games of his first pool entry (in roster walk order),
    // asked when the walk of the clubs found none.
    const int32_t* poolProGames = nullptr;
};

// The gate's answer without touching the franchise. On success `contract`
// holds the new terms; when needsContractId is set it still lacks its id
// (a rights-only hold never takes one). The look-ups, when given, answer
// instead of walks of the world: the buried minor-league pay for the pricing
// (see OfferedDealFor), and the professional games of a player the index
// found only in the pool, or of one whose walk of the clubs was made.
struct SigningTerms {
    bool ok = false;
    std::string message;  // the refusal, one sentence
    Contract contract;
    bool needsContractId = false;
};

SigningTerms SigningTermsFor(const Franchise& franchise, const std::string& club, int overall, int age,
                             uint64_t key, int year, const Standings& standings, bool emergency, int askingSalary,
                             int gamesPlayed, int seasonGames, const Contract* previous = nullptr,
                             const MarketLookups& lookups = {});

// The gate itself: on true the contract is written (a new id taken from the
// franchise counter unless it is a rights-only hold); on false the message
// holds the refusal and the contract and the franchise are unchanged.
bool PrepareSigning(Franchise& franchise, const std::string& club, int overall, int age, uint64_t key, int year,
                    const Standings& standings, Contract& contract, std::string& message, bool emergency,
                    int askingSalary, int gamesPlayed, int seasonGames, const Contract* previous = nullptr,
                    const MarketLookups& lookups = {});
