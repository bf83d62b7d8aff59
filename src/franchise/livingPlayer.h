// Whether a player key still plays somewhere in the franchise world, and who
// he is now: the user's club, the other clubs by id, then the free-agent pool.
// Retired players are on none of those lists, so they are never found.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "franchise/franchiseRoster.h"

struct Franchise;

struct LivingPlayerIdentity {
    std::string name;
    int32_t jerseyNumber = 0;
    int32_t age = 0;
    int32_t height = 0;
    int32_t weight = 0;
    int32_t overall = 0;     // skaters: 14 ratings / 14; goalies: 5 ratings / 5
    int32_t handedness = 0;  // the hand letter as a character code ('L', 'R')
    std::string nationality;     // three-letter code
    std::string archetypeLabel;  // "Sniper" .. "Def. D", "F" for another index; "" for goalies
    std::string archetypeCode;   // "SNP" .. "DDF", "FWD" for another index; "GOL" for goalies
    std::string position;        // "LW" .. "RD", "" for another index; "G" for goalies
    std::string club;            // the holding club; "" for a free agent
    int32_t isGoalie = 0;
    int32_t seasons = 0;
    int32_t skinTone = 0;
};

void FillLivingIdentityFromSkater(const Player& player, const std::string& club, LivingPlayerIdentity& identity);
void FillLivingIdentityFromGoalie(const Goalie& goalie, const std::string& club, LivingPlayerIdentity& identity);

// Searches one roster (skaters of the main, scratched and farm squads, then
// the goalies of the same squads) and reports `club` as the holder. The
// identity is left alone when the key is not there.
bool FindInFranchiseRoster(const FranchiseRoster& roster, const std::string& club, uint64_t key,
                           LivingPlayerIdentity& identity);

// The first match of the user's club, the world clubs by ascending id, then
// the pool (club ""); false for key 0 or an unknown key, identity untouched.
bool FindLivingPlayer(const Franchise& franchise, uint64_t key, LivingPlayerIdentity& identity);

// FindLivingPlayer for many keys in one walk of the world: each key found
// maps to the identity FindLivingPlayer would give (key 0 is never found).
std::unordered_map<uint64_t, LivingPlayerIdentity> FindLivingPlayers(const Franchise& franchise,
                                                                     const std::unordered_set<uint64_t>& keys);
