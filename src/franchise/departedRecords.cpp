// The bookkeeping of players who have left the world, dropped.
#include "franchise/departedRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/keySlots.h"
#include "franchise/rosterWalk.h"

namespace {

// The keys still named, asked about once for every contract ever recorded;
// key 0, which the table cannot hold, is kept aside.
struct NamedKeys {
    KeySlots slots;
    bool zero = false;
    bool Has(uint64_t key) const { return key == 0 ? zero : slots.Find(key) != KeySlots::kNone; }
};

// Every key the franchise still names somewhere a later question may reach.
NamedKeys KeysStillNamed(const Franchise& f) {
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
    NamedKeys named;
    named.slots.Reserve(keys.size());
    for (uint64_t key : keys) {
        if (key == 0)
            named.zero = true;
        else
            named.slots.FindOrAdd(key, 0);
    }
    return named;
}

}  // namespace

DepartedRecords DropDepartedPlayersRecords(Franchise& f) {
    const NamedKeys keys = KeysStillNamed(f);
    auto named = [&](uint64_t key) { return keys.Has(key); };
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
