// The bookkeeping of players who have left the world, dropped.
#include "franchise/departedRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/rosterWalk.h"

namespace {

// A set of keys asked about once for every contract ever recorded: open
// addressing over a table of a power-of-two size at most half full, where a
// look-up is about one read (key 0 marks a free place and is kept aside).
class KeySet {
public:
    void Reserve(size_t keys) {
        size_t size = 2;
        shift_ = 63;
        while (size < 2 * keys) {
            size *= 2;
            --shift_;
        }
        table_.assign(size, 0);
    }
    void Add(uint64_t key) {
        if (key == 0) {
            zero_ = true;
            return;
        }
        for (size_t at = Home(key);; at = (at + 1) & (table_.size() - 1)) {
            if (table_[at] == key) return;
            if (table_[at] == 0) {
                table_[at] = key;
                return;
            }
        }
    }
    bool Has(uint64_t key) const {
        if (key == 0) return zero_;
        for (size_t at = Home(key);; at = (at + 1) & (table_.size() - 1)) {
            if (table_[at] == key) return true;
            if (table_[at] == 0) return false;
        }
    }

private:
    size_t Home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }
    std::vector<uint64_t> table_;
    int shift_ = 63;
    bool zero_ = false;
};

// Every key the franchise still names somewhere a later question may reach.
KeySet KeysStillNamed(const Franchise& f) {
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
    KeySet named;
    named.Reserve(keys.size());
    for (uint64_t key : keys) named.Add(key);
    return named;
}

}  // namespace

DepartedRecords DropDepartedPlayersRecords(Franchise& f) {
    const KeySet keys = KeysStillNamed(f);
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
