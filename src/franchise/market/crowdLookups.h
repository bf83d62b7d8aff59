// What the relief of crowded clubs asks of the whole world, kept through
// one run of it. Each crowded club's surplus player is chosen by asking
// which keys stand injured anywhere and which are on loan, its trade
// partners by every club's buried pay, its loan by Europe's clubs; walking
// the world for those at every crowded club made a late season's day, with
// dozens of them, pay dozens of walks for answers that one move changes for
// one player only.
//
// Only the moves of that relief may happen while one lives: a trade of a
// healthy player for picks, a loan of one to Europe or a release to the
// pool, each reported through Moved with the clubs it went between. A
// refused attempt changes nothing, so it needs no report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "franchise/salaryCap.h"
#include "league/leagueRules.h"

struct Franchise;

class CrowdLookups {
public:
    explicit CrowdLookups(const Franchise& franchise) : franchise_(franchise) {}
    CrowdLookups(const CrowdLookups&) = delete;
    CrowdLookups& operator=(const CrowdLookups&) = delete;

    // InjuredAnywhereKeys of the world as it stands, walked at the first question.
    const std::vector<uint64_t>& Injured();
    // True when a loan holds the key.
    bool OnLoan(uint64_t key);
    // The buried pay of every club (a tracked walk, taken at the first question).
    const BuriedMinors& Buried();
    // The lists of borrowing clubs LoanCrowdSurplusToEuro fills: moves
    // never add or remove a club.
    LeagueClubLists& Borrowers() { return borrowers_; }

    // After the key's player went from one club to another ("" for the
    // pool) and his rights and loans were written; nobody else moved.
    void Moved(uint64_t key, const std::string& from, const std::string& to);

private:
    const Franchise& franchise_;
    std::optional<std::vector<uint64_t>> injured_;  // ascending
    std::optional<std::vector<uint64_t>> loaned_;   // ascending
    std::optional<BuriedMinors> buried_;
    LeagueClubLists borrowers_;
};

// The keys that some roster's first entry of them holds injured, ascending:
// what InjuredOnRoster says of each key on each roster, from one walk of the
// world rather than one per player asked about.
std::vector<uint64_t> InjuredAnywhereKeys(const Franchise& franchise);
