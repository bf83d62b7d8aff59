// Merging a player's cup honours, appearances and podium medals.
#include "history/cupHonours.h"

#include <algorithm>

namespace honours {

using awards::AwardId;

// Merges award entries, appearances and podium rows in memory, in passes whose order matters.
// ReconcileCupHonours first gathers entries in a working list, then fills in missing medals, and
// only then removes duplicates, because that comparison includes the medal. MedalWord separately
// maps award ids to medal words.
std::string MedalWord(AwardId id) {
    switch (id) {
        case AwardId::InternationalCup:
        case AwardId::GoldMedal: return "gold";
        case AwardId::SilverMedal:
        case AwardId::CupSilver: return "silver";
        case AwardId::BronzeMedal:
        case AwardId::CupBronze: return "bronze";
        default: return std::string();
    }
}

std::vector<CupHonour> ReconcileCupHonours(const std::vector<CupHonour>& awardHonours,
                                           const std::vector<CupAppearance>& appearances,
                                           const std::vector<CupPodiumMedal>& podium) {
    std::vector<CupHonour> work;
    for (const CupHonour& h : awardHonours)
        if (h.seasonYear > 0) work.push_back(h);

    // Captures work by reference, so it also sees entries added by the loop below: several
    // appearances for one season and club add a single entry.
    auto listed = [&work](int32_t season, const std::string& club) {
        return std::any_of(work.begin(), work.end(),
                           [&](const CupHonour& h) { return h.seasonYear == season && h.clubId == club; });
    };
    for (const CupAppearance& a : appearances) {
        if (a.seasonYear <= 0 || a.clubId.empty() || listed(a.seasonYear, a.clubId)) continue;
        work.push_back({a.seasonYear, a.clubId, std::string()});
    }

    for (CupHonour& h : work) {
        if (!h.medal.empty() || h.clubId.empty()) continue;
        for (const CupPodiumMedal& p : podium) {
            if (p.seasonYear == h.seasonYear && p.clubId == h.clubId && !p.medal.empty()) {
                h.medal = p.medal;
                break;
            }
        }
    }

    std::vector<CupHonour> result;
    for (const CupHonour& e : work) {
        // A plain entry gives way to one with a medal for the same season and club: of an empty
        // and a "gold" entry for 2030, only "gold" stays. Two different medals would both stay.
        if (e.medal.empty()) {
            const bool medalled = std::any_of(work.begin(), work.end(), [&e](const CupHonour& o) {
                return o.seasonYear == e.seasonYear && o.clubId == e.clubId && !o.medal.empty();
            });
            if (medalled) continue;
        }
        if (std::find(result.begin(), result.end(), e) != result.end()) continue;
        result.push_back(e);
    }
    // Stability keeps award entries ahead of those added from appearances within a season.
    std::stable_sort(result.begin(), result.end(),
                     [](const CupHonour& a, const CupHonour& b) { return a.seasonYear < b.seasonYear; });
    return result;
}

}  // namespace honours
