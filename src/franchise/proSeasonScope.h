// The professional-contract index kept across a run of signings. Every pool
// signing for a junior or college club asks which players ever held a
// professional contract, and the answer comes from an index of the whole
// contract history, which grows every year. While a ProSeasonScope lives,
// the index of its franchise is kept between signings and only the records
// added since are read (the history is only ever appended to). A caller that
// runs many scopes, one a day, may lend each the same index, which then
// carries over from one to the next. Outside a scope, or for another
// franchise, each caller builds its own as before.
#pragma once

#include "franchise/franchiseContracts.h"

struct Franchise;

class ProSeasonScope {
public:
    explicit ProSeasonScope(const Franchise& franchise);
    // Keeps `kept` up to date instead of an index of its own; the index must
    // outlive the scope.
    ProSeasonScope(const Franchise& franchise, ProSeasonIndex& kept);
    ~ProSeasonScope();
    ProSeasonScope(const ProSeasonScope&) = delete;
    ProSeasonScope& operator=(const ProSeasonScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    ProSeasonScope* Outer() const { return outer_; }
    // The index brought up to the history as it stands.
    const ProSeasonIndex& Current();

private:
    const Franchise& franchise_;
    ProSeasonIndex own_;
    ProSeasonIndex& index_;
    ProSeasonScope* outer_ = nullptr;
};

// The franchise's index brought up to date: the scope's when one covers the
// franchise, else `own` after updating it from the franchise.
const ProSeasonIndex& UpToDateProSeasons(const Franchise& franchise, ProSeasonIndex& own);
// The covering scope's index brought up to date, or null outside a scope.
const ProSeasonIndex* ScopedProSeasons(const Franchise& franchise);
