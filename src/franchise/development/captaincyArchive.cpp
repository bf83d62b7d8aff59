// The yearly captaincy archive.
#include "franchise/development/captaincyArchive.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// A key of 0 marks a letter nobody wears, so one nonzero key, captain or alternate, is enough.
bool NamesAnyone(const TeamLeadership& letters) {
    return letters.captain != 0 ||
           std::any_of(std::begin(letters.alternates), std::end(letters.alternates),
                       [](uint64_t key) { return key != 0; });
}

}  // namespace

void ArchiveCaptaincySeason(Franchise& franchise, int32_t year) {
    auto& records = franchise.captaincyHistory;
    // Clearing the year's records first lets a second run for the same year replace them instead
    // of doubling them; other years keep their order.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const CaptaincyRecord& r) { return r.season == year; }),
                  records.end());
    ForEachRoster(franchise, [&](const std::string& club, const FranchiseRoster& roster) {
        // The letters are copied, so later changes to the squad leave the record alone.
        if (NamesAnyone(roster.leadership)) records.push_back(CaptaincyRecord{year, club, roster.leadership});
    });
}
