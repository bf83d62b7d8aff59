// The professional-contract index kept across a run of signings.
#include "franchise/proSeasonScope.h"

#include "franchise/franchise.h"

namespace {

// A run of signings happens on one thread; a scope on another never sees this one.
thread_local ProSeasonScope* active = nullptr;

}  // namespace

ProSeasonScope::ProSeasonScope(const Franchise& franchise) : franchise_(franchise), index_(own_), outer_(active) {
    active = this;
}

ProSeasonScope::ProSeasonScope(const Franchise& franchise, ProSeasonIndex& kept)
    : franchise_(franchise), index_(kept), outer_(active) {
    active = this;
}

ProSeasonScope::~ProSeasonScope() { active = outer_; }

const ProSeasonIndex& ProSeasonScope::Current() {
    index_.Update(franchise_);
    return index_;
}

const ProSeasonIndex* ScopedProSeasons(const Franchise& franchise) {
    for (ProSeasonScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return &scope->Current();
    return nullptr;
}

const ProSeasonIndex& UpToDateProSeasons(const Franchise& franchise, ProSeasonIndex& own) {
    if (const ProSeasonIndex* scoped = ScopedProSeasons(franchise)) return *scoped;
    own.Update(franchise);
    return own;
}
