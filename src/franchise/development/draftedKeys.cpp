// Keys already drafted or held by rights.
#include "franchise/development/draftedKeys.h"

#include "franchise/franchise.h"

std::set<uint64_t> DraftedKeys(const Franchise& f) {
    std::set<uint64_t> keys;
    for (const DraftRight& r : f.draftRights) keys.insert(r.playerKey);
    for (const DraftRecord& r : f.draftPicks) keys.insert(r.playerKey);
    return keys;
}
