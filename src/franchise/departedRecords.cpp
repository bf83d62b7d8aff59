// The bookkeeping of players who have left the world, dropped.
#include "franchise/departedRecords.h"

#include <algorithm>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/keySort.h"
#include "franchise/rosterWalk.h"

namespace {

// Every key the franchise still names somewhere a later question may reach,
// sorted: one sort of a flat list costs less than a node per key.
std::vector<uint64_t> KeysStillNamed(const Franchise& f) {
    std::vector<uint64_t> keys;
    auto add = [&](const auto& entry) { keys.push_back(entry.player.key); };
    ForEachEntry(f.roster, add);
    ForEachEntry(f.freeAgentPool, add);
    for (const auto& [club, roster] : f.clubRosters) ForEachEntry(roster, add);
    for (const Loan& loan : f.loans) keys.push_back(loan.playerKey);
    for (const PendingWaiver& waiver : f.waivers) keys.push_back(waiver.playerKey);
    for (const DraftRight& right : f.draftRights) keys.push_back(right.playerKey);
    for (const PendingOfferSheet& sheet : f.offerSheets) keys.push_back(sheet.key);
    for (const auto& [key, offer] : f.qualifyingOffers) keys.push_back(key);
    for (const auto& [key, season] : f.freeAgentSince) keys.push_back(key);
    SortUniqueKeys(keys);
    return keys;
}

}  // namespace

DepartedRecords DropDepartedPlayersRecords(Franchise& f) {
    const std::vector<uint64_t> keys = KeysStillNamed(f);
    auto named = [&](uint64_t key) { return std::binary_search(keys.begin(), keys.end(), key); };
    DepartedRecords dropped;
    auto& history = f.contractHistory;
    // The records kept stay in their order; those dropped are erased.
    const auto kept =
        std::remove_if(history.begin(), history.end(), [&](const ContractRecord& r) { return !named(r.playerKey); });
    dropped.contracts = static_cast<size_t>(history.end() - kept);
    history.erase(kept, history.end());
    for (auto it = f.collegeSeasons.begin(); it != f.collegeSeasons.end();) {
        if (named(it->first)) {
            ++it;
            continue;
        }
        it = f.collegeSeasons.erase(it);
        ++dropped.collegeSeasons;
    }
    return dropped;
}
