// The pending qualifying offers by club, and the look-up that prefers a scope.
#include "franchise/market/pendingOffers.h"

#include "franchise/franchise.h"

namespace {

// One off-season runs on one thread; a scope on another thread never sees this one.
thread_local PendingOffersScope* active = nullptr;

// Searches from the innermost scope outward, so a nested scope for another franchise does not hide
// an outer one covering this franchise.
PendingOffersScope* ScopeFor(const Franchise& franchise) {
    for (PendingOffersScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return scope;
    return nullptr;
}

}  // namespace

PendingOffersScope::PendingOffersScope(const Franchise& franchise) : franchise_(franchise), outer_(active) {
    active = this;
}

// Scopes must close in the reverse order of their opening, or `active` would be left pointing at a
// destroyed one.
PendingOffersScope::~PendingOffersScope() { active = outer_; }

// The returned reference holds only until the next rebuild, which clears the table.
const std::vector<int32_t>& PendingOffersScope::SalariesOf(const std::string& club) {
    if (!built_ || counted_ != franchise_.qualifyingOffers.size()) {
        byClub_.clear();
        for (const auto& [player, offer] : franchise_.qualifyingOffers) byClub_[offer.club].push_back(offer.salary);
        counted_ = franchise_.qualifyingOffers.size();
        built_ = true;
    }
    // Using find with a shared empty list answers for a club without offers and adds no entry to
    // the table.
    static const std::vector<int32_t> kNone;
    const auto it = byClub_.find(club);
    return it == byClub_.end() ? kNone : it->second;
}

const std::vector<int32_t>& PendingOfferSalaries(const Franchise& franchise, const std::string& club,
                                                 std::vector<int32_t>& own) {
    // Here `own` stays untouched, so callers must read the returned reference.
    if (PendingOffersScope* scope = ScopeFor(franchise)) return scope->SalariesOf(club);
    own.clear();
    for (const auto& [player, offer] : franchise.qualifyingOffers)
        if (offer.club == club) own.push_back(offer.salary);
    return own;
}

void NotePendingOffersChanged(const Franchise& franchise) {
    // Marks every covering scope, not just the innermost: an outer one keeps its own table and
    // answers again once the inner closes.
    for (PendingOffersScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) scope->Changed();
}
