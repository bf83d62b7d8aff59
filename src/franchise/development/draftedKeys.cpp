// Keys already drafted or held by rights.
#include "franchise/development/draftedKeys.h"

#include <algorithm>

#include "franchise/franchise.h"

// Merges the held rights and the draft records into one ordered set; a key found in both lists, or
// twice in one, is kept once.
std::set<uint64_t> DraftedKeys(const Franchise& f) {
    std::set<uint64_t> keys;
    for (const DraftRight& r : f.draftRights) keys.insert(r.playerKey);
    for (const DraftRecord& r : f.draftPicks) keys.insert(r.playerKey);
    return keys;
}

std::vector<uint64_t> DraftedKeyList(const Franchise& f) {
    std::vector<uint64_t> keys;
    keys.reserve(f.draftRights.size() + f.draftPicks.size());
    for (const DraftRight& r : f.draftRights) keys.push_back(r.playerKey);
    for (const DraftRecord& r : f.draftPicks) keys.push_back(r.playerKey);
    std::sort(keys.begin(), keys.end());
    // Unique drops only neighbouring repeats, so the sort must come first: 7, 3, 7 becomes 3, 7,
    // 7, then 3, 7.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}
