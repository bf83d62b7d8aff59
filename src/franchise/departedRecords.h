// The bookkeeping of players who have left the world. A retired player, or
// one who vanished from every roster and the free-agent pool, is never asked
// about again: his archived contracts and his college seasons only made the
// save and every walk of those lists longer, year after year. His career
// stays in the history archive, his retirement in the retired lists.
#pragma once

#include <cstddef>

struct Franchise;

struct DepartedRecords {
    size_t contracts = 0;       // contract-history records dropped
    size_t collegeSeasons = 0;  // college-season entries dropped
};

// Drops the contract-history records and college-season entries of every
// player key that no roster, the pool, a loan, a waiver, a right, an offer
// sheet, a qualifying offer or the pool's since-map still names. The records
// kept keep their order. Returns how many of each went.
DepartedRecords DropDepartedPlayersRecords(Franchise& franchise);
