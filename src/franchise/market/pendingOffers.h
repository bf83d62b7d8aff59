// The qualifying offers a club has pending, as the pricing of a signing
// takes them off the club's cap room. Every price walks every pending offer
// of the league to find the club's; while a PendingOffersScope lives, the
// offers of its franchise are sorted by club once and again only after they
// changed (a change of their number, or a writer's note). Outside a scope,
// or for another franchise, each question walks the offers as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Franchise;

class PendingOffersScope {
public:
    explicit PendingOffersScope(const Franchise& franchise);
    ~PendingOffersScope();
    PendingOffersScope(const PendingOffersScope&) = delete;
    PendingOffersScope& operator=(const PendingOffersScope&) = delete;

    bool Covers(const Franchise& franchise) const { return &franchise_ == &franchise; }
    PendingOffersScope* Outer() const { return outer_; }
    const std::vector<int32_t>& SalariesOf(const std::string& club);
    void Changed() { built_ = false; }

private:
    const Franchise& franchise_;
    std::unordered_map<std::string, std::vector<int32_t>> byClub_;
    size_t counted_ = 0;  // the number of offers the table was taken from
    bool built_ = false;
    PendingOffersScope* outer_ = nullptr;
};

// The salaries of the club's pending qualifying offers in the offers' order
// (by player key): the covering scope's, or `own` filled by a walk.
const std::vector<int32_t>& PendingOfferSalaries(const Franchise& franchise, const std::string& club,
                                                 std::vector<int32_t>& own);
// To be told by whoever writes an offer over another (the number of offers
// stays and a scope could not tell).
void NotePendingOffersChanged(const Franchise& franchise);
