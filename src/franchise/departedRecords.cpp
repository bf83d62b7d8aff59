// The bookkeeping of players who have left the world, dropped.
#include "franchise/departedRecords.h"

#include <algorithm>
#include <unordered_set>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// Every key the franchise still names somewhere a later question may reach.
std::unordered_set<uint64_t> KeysStillNamed(const Franchise& f) {
    std::unordered_set<uint64_t> keys;
    auto add = [&](const auto& entry) { keys.insert(entry.player.key); };
    ForEachEntry(f.roster, add);
    ForEachEntry(f.freeAgentPool, add);
    for (const auto& [club, roster] : f.clubRosters) ForEachEntry(roster, add);
    for (const Loan& loan : f.loans) keys.insert(loan.playerKey);
    for (const PendingWaiver& waiver : f.waivers) keys.insert(waiver.playerKey);
    for (const DraftRight& right : f.draftRights) keys.insert(right.playerKey);
    for (const PendingOfferSheet& sheet : f.offerSheets) keys.insert(sheet.key);
    for (const auto& [key, offer] : f.qualifyingOffers) keys.insert(key);
    for (const auto& [key, season] : f.freeAgentSince) keys.insert(key);
    return keys;
}

}  // namespace

DepartedRecords DropDepartedPlayersRecords(Franchise& f) {
    const std::unordered_set<uint64_t> named = KeysStillNamed(f);
    DepartedRecords dropped;
    auto& history = f.contractHistory;
    const auto kept = std::stable_partition(history.begin(), history.end(),
                                            [&](const ContractRecord& r) { return named.count(r.playerKey) != 0; });
    dropped.contracts = static_cast<size_t>(history.end() - kept);
    history.erase(kept, history.end());
    for (auto it = f.collegeSeasons.begin(); it != f.collegeSeasons.end();) {
        if (named.count(it->first) != 0) {
            ++it;
            continue;
        }
        it = f.collegeSeasons.erase(it);
        ++dropped.collegeSeasons;
    }
    return dropped;
}
