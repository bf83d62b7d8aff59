// A player's international-cup honours merged from the three ways the archive
// records them: award rows naming him in a national squad, the cup games he
// played, and the nations' podium rows. One entry per season and national
// club, carrying the nation's medal when there is one, ordered by season.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/awardWinner.h"
#include "history/honoursRecords.h"

namespace honours {

struct CupHonour {
    int32_t seasonYear = 0;
    std::string clubId;  // the national side
    std::string medal;   // "gold", "silver", "bronze" or empty

    bool operator==(const CupHonour&) const = default;
};

// A nation's podium place in one season.
struct CupPodiumMedal {
    int32_t seasonYear = 0;
    std::string clubId;
    std::string medal;

    bool operator==(const CupPodiumMedal&) const = default;
};

// "gold" for ids 29 and 30, "silver" for 31 and 34, "bronze" for 32 and 35,
// empty for every other id (33, the plain squad selection, included).
std::string MedalWord(awards::AwardId id);

// Entries of season 0 or below are dropped; an appearance adds an entry only
// for a season and club not yet listed; an entry without a medal takes the
// podium's medal of its season and club; duplicates are left out; the result
// is sorted by season, stable.
std::vector<CupHonour> ReconcileCupHonours(const std::vector<CupHonour>& awardHonours,
                                           const std::vector<CupAppearance>& appearances,
                                           const std::vector<CupPodiumMedal>& podium);

}  // namespace honours
