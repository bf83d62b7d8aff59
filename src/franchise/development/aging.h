// The yearly birthday of a club: every player a year older and a season more
// experienced, developing or declining by a seeded rule of age and
// experience, and perhaps retiring; the main squad then refilled from below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "franchise/development/offSeasonResult.h"
#include "franchise/franchiseRoster.h"

struct Franchise;

// The development phase of an age and a seasons count (both after the
// birthday): 0 up to 22 or up to 4 seasons, 1 up to 10 seasons, 2 up to 15, 3 beyond.
int DevelopmentPhase(int32_t age, int32_t seasons);

// Develops a skater whose age and experience are already this year's; every
// rating ends in 1..99.
DevDelta ApplyDevelopment(Player& player, uint32_t seed);
// The goalie's rule: bigger young gains, damped from 78 so that development
// alone never lifts a rating past 90. `seed` is the club's yearly seed.
DevDelta ApplyGoalieDevelopment(Goalie& goalie, uint32_t seed);

struct AgeDevelopResult {
    std::vector<RetiredPlayer> retired;  // in handling order
    int32_t openSkaterPlaces = 0;
    int32_t openGoaliePlaces = 0;
};

// Ages, develops and retires every player of the roster (skater squads
// main, scratched, farm, then the goalie squads), then refills the main squad
// from the scratched and farm squads. Retirements are logged, take the
// player's draft right and letters away; `season` is stored in each record.
// With a report, every delta, retiree and promoted name is appended to it
// and its open places are set. The caller files the retirees with the club.
AgeDevelopResult AgeDevelopRetire(Franchise& franchise, FranchiseRoster& roster, const std::string& club,
                                  int32_t season, uint32_t seed, int32_t day, OffSeasonResult* report);
