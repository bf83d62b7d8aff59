// The world's answers kept through a run of crowd relief.
#include "franchise/market/crowdLookups.h"

#include <algorithm>

#include "franchise/franchise.h"
#include "franchise/rosterLookups.h"
#include "franchise/rosterWalk.h"

namespace {

void Insert(std::vector<uint64_t>& ascending, uint64_t key) {
    const auto at = std::lower_bound(ascending.begin(), ascending.end(), key);
    if (at == ascending.end() || *at != key) ascending.insert(at, key);
}

void Erase(std::vector<uint64_t>& ascending, uint64_t key) {
    const auto at = std::lower_bound(ascending.begin(), ascending.end(), key);
    if (at != ascending.end() && *at == key) ascending.erase(at);
}

}  // namespace

std::vector<uint64_t> InjuredAnywhereKeys(const Franchise& franchise) {
    std::vector<uint64_t> injured;
    std::vector<uint64_t> earlier;  // the roster's keys met so far
    ForEachRoster(franchise, [&](const std::string&, const FranchiseRoster& r) {
        earlier.clear();
        ForEachEntry(r, [&](const auto& entry) {
            const uint64_t key = entry.player.key;
            if (entry.injury.daysLeft > 0 && std::find(earlier.begin(), earlier.end(), key) == earlier.end())
                injured.push_back(key);
            earlier.push_back(key);
        });
    });
    std::sort(injured.begin(), injured.end());
    injured.erase(std::unique(injured.begin(), injured.end()), injured.end());
    return injured;
}

const std::vector<uint64_t>& CrowdLookups::Injured() {
    if (!injured_) injured_ = InjuredAnywhereKeys(franchise_);
    return *injured_;
}

bool CrowdLookups::OnLoan(uint64_t key) {
    if (!loaned_) {
        loaned_.emplace();
        for (const Loan& loan : franchise_.loans) loaned_->push_back(loan.playerKey);
        std::sort(loaned_->begin(), loaned_->end());
    }
    return std::binary_search(loaned_->begin(), loaned_->end(), key);
}

const BuriedMinors& CrowdLookups::Buried() {
    if (!buried_) {
        buried_.emplace();
        buried_->Track(franchise_);
    }
    return *buried_;
}

void CrowdLookups::Moved(uint64_t key, const std::string& from, const std::string& to) {
    if (buried_) buried_->Moved(franchise_, key, from, to);
    if (loaned_) {
        const bool lent = std::any_of(franchise_.loans.begin(), franchise_.loans.end(),
                                      [&](const Loan& l) { return l.playerKey == key; });
        if (lent)
            Insert(*loaned_, key);
        else
            Erase(*loaned_, key);
    }
    if (!injured_) return;
    // Only his own entries moved, so only his key can change, and only on
    // the two rosters the move touched. A key that stood injured somewhere
    // may have left that roster: the walk decides again.
    if (std::binary_search(injured_->begin(), injured_->end(), key)) {
        injured_.reset();
        return;
    }
    // Every other roster's first entry of him was healthy and still is.
    for (const std::string* club : {&from, &to}) {
        if (club->empty()) continue;  // the pool is no roster of the walk
        const FranchiseRoster* roster = RosterForClub(franchise_, *club);
        if (roster != nullptr && InjuredOnRoster(*roster, key)) {
            Insert(*injured_, key);
            return;
        }
    }
}
